/*
 * Floats a text upward in screen space, so camera movement does not carry it along, and ends it by
 * its own fading.
 */
#include "Sources/PickupFeedback.h"

#include <utility>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Sources/Game_States/Game.h"

namespace Framework {

PickupFeedback::PickupFeedback(std::string text, Color color) : text(std::move(text)), color(color) {
    x = Game::sCameraFollowOffsetDest.x + 20;
    y = Game::sCameraFollowOffsetDest.y;
    setZOrder(-10);
    worldSpace = false;
    zoomed = false;
}

void PickupFeedback::update() {
    color.a *= 0.98f;
    // Copies the faded alpha into the packed colour, keeping its RGB bits. From full opacity the
    // text lasts about 114 updates and rises nearly 100 units.
    color.argb = colorByte(color.a) << 24 | (color.argb & 0xFFFFFFu);
    y -= riseSpeed;
    riseSpeed *= 0.97f;
    if (color.a <= 0.1f) alive = false;
}

void PickupFeedback::render(RenderManager& renderer) {
    renderer.pushState();
    renderer.enableColorMultiply();
    renderer.setColor(color);
    renderer.drawText(FONT_COMICANDY, text, x, y, ALIGN_LEFT);
    renderer.popState();
}

}  // namespace Framework
