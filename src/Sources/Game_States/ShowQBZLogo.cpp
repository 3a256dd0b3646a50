/*
 * Drives a picture's opacity from a count of updates and requests nextState when the count reaches
 * LAST_FRAME. update moves frame and alpha, and render only reads alpha. initialize resets both,
 * so the sequence starts over each time it runs.
 */
#include "Sources/Game_States/ShowQBZLogo.h"

#include <cstdio>

#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "Framework/Utils.h"

namespace Framework {

namespace {

constexpr int LAST_FRAME = 200;
constexpr int FADE_IN_UNTIL = 80;    // updates 0..79 fade in
constexpr int FADE_OUT_AFTER = 120;  // updates 121..200 fade out
// 80 steps of 0.0125 add up to 1, so the fade in ends at full opacity and the 80 fading updates
// after the hold bring it back to about 0.
constexpr float FADE_STEP = 0.0125f;

}  // namespace

ShowQBZLogo::ShowQBZLogo(std::string name, int nextState) : nextState(nextState), name(std::move(name)) {}

bool ShowQBZLogo::initialize() {
    alpha = 0;
    frame = 0;
    SPRITE_LOGO_QBZ = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", "Backgrounds/QBZ_LOGO"));
    return true;
}

void ShowQBZLogo::update() {
    // frame keeps rising past LAST_FRAME, so this equality requests the change just once per
    // initialize.
    if (frame == LAST_FRAME) mStateManager->changeState(nextState);
    if (frame < FADE_IN_UNTIL)
        alpha += FADE_STEP;
    else if (frame > FADE_OUT_AFTER)
        alpha -= FADE_STEP;
    frame += 1;
    std::fprintf(stderr, "time: %d\n", frame);
    std::fprintf(stderr, "alpha: %d\n", static_cast<int>(alpha));
}

void ShowQBZLogo::render(RenderManager& renderer) {
    renderer.pushState();
    renderer.enableColorMultiply();
    // White leaves the picture's own colours unchanged by the multiply; only the top byte, the
    // opacity, varies.
    renderer.setColor(Color(colorByte(alpha) << 24 | 0xFFFFFFu));
    // A 512 x 512 picture drawn at half size, centred on the screen.
    Transform t;
    t.pivotX = t.pivotY = 256;
    t.scaleX = t.scaleY = 0.5f;
    t.posX = 240;
    t.posY = 160;
    t.applyScale = t.applyPivot = t.applyTranslation = true;
    renderer.drawImageTransform(SPRITE_LOGO_QBZ, t);
    renderer.disableColorMultiply();
    renderer.popState();
}

}  // namespace Framework
