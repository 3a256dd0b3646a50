#include "Sources/Stunt.h"

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"

namespace Framework {

namespace {

// The stunts of the game: their caption on the captions sprite and how long a caption stays once
// its stunt is no longer reported.
struct Caption {
    const char* name;
    int anim;
    float shownTime;
};
constexpr Caption CAPTIONS[] = {
    {"Attack Angle", 5, 1.5f}, {"Closed Loop", 6, 3},    {"Dive and Recover", 7, 4.5f}, {"Glider Dap", 8, 3},
    {"Hammerhead", 9, 1.5f},   {"Near Floor", 10, 1.5f}, {"Open Loop", 11, 3},
};
constexpr float DEFAULT_SHOWN_TIME = 3;

const Caption* captionOf(const std::string& name) {
    for (const Caption& c : CAPTIONS)
        if (name == c.name) return &c;
    return nullptr;
}

float widthIn(Font* font, const std::string& s) { return font ? static_cast<float>(font->getStringWidth(s)) : 0; }

}  // namespace

Stunt::Stunt() : animator(SPRITE_CAPTIONS, -1, 60) {}

void Stunt::update() {
    const Caption* caption = captionOf(name);
    if (getRuntime() - reportTime > (caption ? caption->shownTime : DEFAULT_SHOWN_TIME)) fadeState = 1;
    if (fadeState == 0) {
        targetTransform.scaleX = targetTransform.scaleY = 1.2f;
        targetTransform.posX = 430;
        targetTransform.posY = 140;
        targetTransform.applyScale = targetTransform.applyTranslation = true;
    } else {
        color.a -= 0.05f;
        color.argb = (color.argb & 0xFFFFFFu) | colorByte(color.a) << 24;
        targetTransform.posY -= 2;
        targetTransform.applyTranslation = true;
        if (color.a <= 0.1f) {
            active = false;
            return;
        }
    }
    if (!shownTransform.applyTranslation) {
        // The first sight of the caption: half as large again as where it heads.
        shownTransform = targetTransform;
        shownTransform.scaleX *= 1.5f;
        shownTransform.scaleY *= 1.5f;
    } else {
        shownTransform.posX += (targetTransform.posX - shownTransform.posX) / 20;
        shownTransform.posY += (targetTransform.posY - shownTransform.posY) / 20;
    }
    shownTransform.applyTranslation = true;
    shownTransform.scaleX += (targetTransform.scaleX - shownTransform.scaleX) / 5;
    shownTransform.scaleY += (targetTransform.scaleY - shownTransform.scaleY) / 5;
    shownTransform.applyScale = true;
    animator.update();
}

void Stunt::render(RenderManager& renderer) {
    renderer.pushState();
    renderer.setColor(color);
    renderer.multiplyColor(Color(0xFFFFFF00u));
    renderer.enableColorMultiply();
    renderer.setBlendingMode(BLEND_NORMAL);
    Transform t = shownTransform;
    t.posY -= 35;
    t.applyTranslation = true;
    // The counter stands left of the shown place.
    const std::string counter = label();
    t.posX -= widthIn(FONT_COMIC2, counter);
    if (const Caption* caption = captionOf(name)) animator.setAnim(caption->anim, -1);
    renderer.drawTextTransform(FONT_COMIC2, counter, t, ALIGN_LEFT | ALIGN_BOTTOM);
    // The image stands left of the counter, one digit's width apart.
    if (!counter.empty()) t.posX -= widthIn(FONT_COMIC2, "0");
    animator.render(renderer, t);
    renderer.popState();
}

std::string Stunt::label() const {
    // A single one-shot stunt shows only its image.
    if (value <= 1) return "";
    return text.empty() ? strFormat("x %i", static_cast<int>(value)) : strFormat("x %2.2f %s", value, text.c_str());
}

bool compareStunt(Stunt a, Stunt b) { return a.startTime < b.startTime; }

}  // namespace Framework
