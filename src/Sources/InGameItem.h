#pragma once

#include "Framework/Utils.h"
#include "Sources/Entity.h"

namespace Framework {

// The kinds of pick-up.
enum PickupKind {
    PICKUP_FUEL_CAN = 0,
    PICKUP_MONEY_BAG = 1,
};

// What the score panel pays for a money bag, and what its pick-up text promises.
constexpr int MONEY_BAG_VALUE = 250;

// A fuel can or a money bag in the sky ahead of the bird. Touched by the bird, it tells the bird,
// shows what it gave as a floating text and goes; one the bird has left behind goes too.
class InGameItem : public Entity {
public:
    // A pick-up of a PickupKind at a world position; a kind that is neither never shows nor reacts.
    // The third argument is not used.
    InGameItem(const int& type, _TPoint<float> position, float);

    // Gone once 300 screen units behind the bird.
    void update() override;
    // Only the bird collects it.
    void onCollision(Entity* other) override;

    int itemType;
};

}  // namespace Framework
