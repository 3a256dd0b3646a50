/*
 * Scatters a streak ahead of a given heading, then drives it backwards along that heading until it
 * is out of view.
 */
#include "Sources/SpeedEffect.h"

#include <cmath>

#include "Framework/Render_Manager/RenderManager.h"

namespace Framework {

SpeedEffect::SpeedEffect(SpriteFL* sprite, int animation, float, _TPoint<float> position, float angle) {
    animator = AnimatorFL(sprite, -1, 60);
    animator.setAnim(animation, -1);
    x = position.x;
    y = position.y;
    speed = static_cast<float>(getRand(10, 50));
    const _TPoint<float> ahead = getAngleVector(angle);
    // A start 1000 units ahead takes 100 updates to come back at speed 10, and about 21 at speed
    // 49.
    x += ahead.x * 1000;
    y += ahead.y * 1000;
    // Across the path; the two draws in this order.
    const float across = static_cast<float>(static_cast<double>(angle) + M_PI / 2);
    // For a heading of 0 the cosine is practically 0 and the sine 1, so x stays put and y shifts
    // by up to 500 either way.
    x += static_cast<float>(getRand(-500, 500)) * std::cos(across);
    y += static_cast<float>(getRand(-500, 500)) * std::sin(across);
    transform.rotZ = getDeg(angle);
    transform.applyRotation = true;
    cullTop = 50;
    cullHeight = 50;
    touchable = false;
}

void SpeedEffect::update() {
    if (!visible && lifeTimer > 1) alive = false;
    lifeTimer += FRAME_TIME;
    // The heading is kept solely as the drawn rotation, in degrees, so it is turned back into
    // radians here.
    const _TPoint<float> along = getAngleVector(getRad(transform.rotZ));
    x -= speed * along.x;
    y -= speed * along.y;
    animator.update();
}

void SpeedEffect::render(RenderManager& renderer) {
    renderer.setBlendingMode(BLEND_NORMAL_UNTINTED);
    animator.render(renderer, transform);
}

}  // namespace Framework
