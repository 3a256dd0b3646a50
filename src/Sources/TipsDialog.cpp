#include "Sources/TipsDialog.h"

#include <algorithm>
#include <utility>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Utils.h"

namespace Framework {

namespace {

constexpr float TYPE_INTERVAL = 0.01f;  // shorter than a frame: one character a frame
constexpr float RAISED_BY = 180.0f;     // how much higher the dialog stands when not at the bottom
constexpr unsigned int TEXT_COLOR = 0xFF5C302Cu;
constexpr int LINE_SPACING = 2;  // added to the font's line height for the dialog's text

// Animations of the tips sprite.
enum TipsAnim {
    BOX_OPEN = 0,
    BOX_CLOSE = 1,
    MENTOR_SPEAKING = 2,
    MENTOR_SILENT = 3,
    TOLVO_SILENT = 4,
    TOLVO_SPEAKING = 5,
    TAP_MARKER = 6,
};

}  // namespace

bool gWaitTouchRelease = false;

TipsDialog* TipsDialog::getInstance() {
    static TipsDialog* spInstance = new TipsDialog();
    return spInstance;
}

void TipsDialog::pushTip(std::string text) {
    tips.push_back({std::move(text), tolvoSpeaks, mentorSpeaks, textOnRight, boxAtBottom});
}

void TipsDialog::clearTips() {
    tips.clear();
    typeTimer = 0;
    charsShown = 0;
    mentorSpeaks = tolvoSpeaks = textOnRight = boxAtBottom = false;
}

void TipsDialog::showTips() {
    if (tips.empty()) return;
    typeTimer = 0;
    tipIndex = 0;
    charsShown = 0;
    active = shown = true;
    // Read again at every opening, so that the art is the current tour's; only the animators rebuilt
    // below used the last opening's copy.
    SPRITE_TIPS = static_cast<SpriteFL*>(
        ResourceManager::getInstance()->getResourceAnew("SPRITEFL", "Common/PopUp_Tips", SPRITE_TIPS));
    for (AnimatorFL* animator : {&boxAnim, &tolvoPortrait, &mentorPortrait, &tapAnim})
        *animator = AnimatorFL(SPRITE_TIPS, -1, 60);
    tolvoPortrait.setAnim(TOLVO_SILENT, -1);
    tolvoPortrait.stop();
    mentorPortrait.setAnim(MENTOR_SILENT, -1);
    mentorPortrait.stop();
    boxAnim.setAnim(BOX_OPEN, -1);
    boxAnim.play();
    tapAnim.setAnim(TAP_MARKER, -1);
    tapAnim.setLooped(true);
    tapAnim.play();
}

void TipsDialog::update() {
    if (!active) return;
    for (AnimatorFL* animator : {&boxAnim, &tolvoPortrait, &mentorPortrait, &tapAnim}) animator->update();
    // A tips sprite without animations (its file missing) must not hold the screens for good.
    if (boxAnim.currentAnim == BOX_CLOSE && (boxAnim.playState == ANIM_ENDED || !boxAnim.getAnim()))
        shown = active = false;

    typeTimer += FRAME_TIME;
    if (typeTimer > TYPE_INTERVAL) {
        ++charsShown;
        typeTimer = 0;
    }

    if (!hasCurrentTip()) return;
    const Tip& tip = tips[tipIndex];
    mentorPortrait.setAnim(tip.mentorSpeaks ? MENTOR_SPEAKING : MENTOR_SILENT, -1);
    mentorPortrait.play();
    tolvoPortrait.setAnim(tip.tolvoSpeaks ? TOLVO_SPEAKING : TOLVO_SILENT, -1);
    tolvoPortrait.play();
}

void TipsDialog::render(RenderManager& renderer) {
    if (!active) return;
    renderer.pushState();
    // The current line places the dialog; while it closes, the last line does.
    const Tip* placing = hasCurrentTip() ? &tips[tipIndex] : tips.empty() ? nullptr : &tips.back();
    if (placing && !placing->boxAtBottom) renderer.translate(0, -RAISED_BY, 0);
    for (AnimatorFL* animator : {&boxAnim, &mentorPortrait, &tolvoPortrait, &tapAnim}) animator->render(renderer);
    if (hasCurrentTip() && FONT_COMIC2) {
        const Tip& tip = tips[tipIndex];
        renderer.setColor(Color(TEXT_COLOR));
        const std::string typed = tip.text.substr(0, static_cast<size_t>(std::max(charsShown, 0)));
        FONT_COMIC2->mLineHeight += LINE_SPACING;
        if (!tip.tolvoSpeaks && !tip.mentorSpeaks)
            renderer.drawText(FONT_COMIC2, typed, 240, 260, ALIGN_CENTER);
        else if (tip.textOnRight)
            renderer.drawText(FONT_COMIC2, typed, 342, 225, ALIGN_RIGHT | ALIGN_TOP);
        else
            renderer.drawText(FONT_COMIC2, typed, 148, 225, ALIGN_LEFT | ALIGN_TOP);
        FONT_COMIC2->mLineHeight -= LINE_SPACING;
    }
    renderer.popState();
}

void TipsDialog::onTouchBegin(bool, int, _TPoint<float>) {
    if (gWaitTouchRelease) return;
    gWaitTouchRelease = true;
    charsShown = 0;
    ++tipIndex;
    // Past the last line the box closes; the dialog stays modal until it has. A queue emptied
    // while shown closes at the next tap too.
    if (shown && tipIndex >= static_cast<int>(tips.size()) && boxAnim.currentAnim != BOX_CLOSE) {
        boxAnim.setAnim(BOX_CLOSE, -1);
        boxAnim.play();
        mentorPortrait.setAnim(MENTOR_SILENT, -1);
        mentorPortrait.play();
        tolvoPortrait.setAnim(TOLVO_SILENT, -1);
        tolvoPortrait.play();
    }
}

void TipsDialog::onTouchMove(bool, int, _TPoint<float>) {}

void TipsDialog::onTouchEnd(bool, int, _TPoint<float>) { gWaitTouchRelease = false; }

}  // namespace Framework
