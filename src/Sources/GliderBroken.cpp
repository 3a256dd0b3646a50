/*
 * Moves and spins one sprite by a speed that grows downward each update, with no ground check.
 */
#include "Sources/GliderBroken.h"

#include "Framework/ResourceHUB.h"

namespace Framework {

GliderBroken::GliderBroken(_TPoint<float> position, int animation) : fallSpeed(-7) {
    x = position.x;
    y = position.y;
    animator = AnimatorFL(SPRITE_TOLVO, animation, 60);
    setZOrder(-6);
    // Half size, as the bird is drawn.
    Transform& t = animator.defaultTransform;
    t.scaleX *= 0.5f;
    t.scaleY *= 0.5f;
    t.applyScale = true;
}

void GliderBroken::update() {
    // The rest of this update still runs.
    if (!visible) alive = false;
    Transform& t = animator.defaultTransform;
    t.applyRotation = true;
    t.rotZ -= 7;
    y += fallSpeed;
    // From -7 the speed turns downward after about 42 updates.
    fallSpeed += 0.17f;
    animator.update();
}

void GliderBroken::render(RenderManager& renderer) { animator.render(renderer); }

}  // namespace Framework
