/*
 * Turns the bird's fall into one steep launch, then switches the pad's collisions off, while the
 * pad itself goes on being drawn.
 */
#include "Sources/Trampoline.h"

#include "Framework/ResourceHUB.h"
#include "Sources/Tolvo.h"

namespace Framework {

namespace {

constexpr float PAD_BELOW = 35;
constexpr float BOUNCE_UP = -20, BOUNCE_FORWARD = 4.5f;

}  // namespace

Trampoline::Trampoline(_TPoint<float> pos) {
    x = pos.x;
    y = pos.y;
    halfWidth = 100;
    halfHeight = 10;
    collides = true;
    touchable = false;
    setZOrder(-5);
    animator = AnimatorFL(SPRITE_TOLVO, -1, 60);
    transform.scaleX = transform.scaleY = 0.5f;
    transform.applyScale = true;
}

void Trampoline::onCollision(Entity* other) {
    Tolvo* bird = Tolvo::spInstance;
    // y grows downward, so a vy above 1 is a fall and a smaller y means the bird is still above
    // the pad.
    if (!bird || other != bird || bird->vy <= 1 || bird->y >= y) return;
    collides = false;
    // The negative factor reverses the fall: a vy of 10 becomes -200, upward.
    bird->vy *= BOUNCE_UP;
    bird->vx *= BOUNCE_FORWARD;
    bird->y = y - 2;
    bird->animator.setAnim(TOLVO_ANIM_FALL_CATAPULT, -1);
    bird->updateLayers();
    bird->transform.rotZ = 45;
    bird->transform.applyRotation = true;
}

void Trampoline::render(RenderManager& renderer) {
    animator.setAnim(TOLVO_ANIM_TRAMPOLINE, -1);
    Transform pad = transform;
    pad.posY += PAD_BELOW;
    pad.applyTranslation = true;
    animator.render(renderer, pad);
}

}  // namespace Framework
