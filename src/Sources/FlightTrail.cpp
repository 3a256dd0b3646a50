/*
 * Sets a puff up once with a random size, then moves and shrinks just its transform, so culling
 * keeps testing the spot where it was left.
 */
#include "Sources/FlightTrail.h"

#include <algorithm>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"

namespace Framework {

FlightTrail::FlightTrail(_TPoint<float> position, float rotation, float speed) {
    x = position.x;
    y = position.y;
    animator = AnimatorFL(SPRITE_WORLD, -1, 60);
    animator.setAnim(19, -1);
    const float first = static_cast<float>(getRand(200, 250)) / 500;
    transform.scaleX *= first;
    transform.scaleY *= first;
    transform.applyScale = true;
    this->speed = std::max(speed, 10.0f);
    // 0.6 up to about 1.49 times the puff's size in all.
    const float second = static_cast<float>(getRand(200, 400)) / 200 * 1.5f;
    transform.scaleX *= second;
    transform.scaleY *= second;
    transform.applyRotation = true;
    transform.rotZ += rotation;
    cullTop = 50;
    cullHeight = 50;
    touchable = false;
    setZOrder(-4);
}

void FlightTrail::update() {
    // The flag comes from the last draw and starts out true, so a new puff outlives its first
    // update.
    if (!visible) alive = false;
    const _TPoint<float> along = getAngleVector(getRad(transform.rotZ));
    transform.posX -= speed * along.x;
    transform.posY -= speed * along.y;
    transform.applyScale = transform.applyTranslation = true;
    // The shrinking compounds: after ten updates about 0.35 of the starting size is left.
    transform.scaleX *= 0.9f;
    transform.scaleY *= 0.9f;
}

void FlightTrail::render(RenderManager& renderer) {
    renderer.setBlendingMode(BLEND_NORMAL);
    animator.render(renderer, transform);
}

}  // namespace Framework
