/*
 * Moves the owner by the stored speed, then holds it at the floor.
 */
#include "Sources/HasPhysics.h"

#include "Sources/Entity.h"

namespace Framework {

namespace {

constexpr float FLOOR_Y = 280;

}  // namespace

HasPhysics::HasPhysics(Entity* owner) : owner(owner), speedY(0), enabled(true) {}

void HasPhysics::update() {
    if (!enabled) return;
    const float next = (speedY + 0.25f) * 0.997f;
    owner->y += speedY;
    speedY = next;
    if (owner->y > FLOOR_Y) {
        owner->y = FLOOR_Y;
        // A speed of 8 at landing becomes -2, upward.
        speedY = next * -0.25f;
    }
}

}  // namespace Framework
