#pragma once

#include "Sources/Entity.h"

namespace Framework {

class AnimatorFL;
class Tolvo;

// The cannon launch, the protagonist's launch behaviour when it owns the cannon. For now it lets the
// bird go at once from the cliff top and brings the flight buttons. It also holds the costume
// dressing of the cannon animation, which the shop's launcher preview shares.
class CannonGameplay : public Entity {
public:
    explicit CannonGameplay(Tolvo* protagonist);

    void update() override;

    // Dresses an animator playing the cannon animation of the bird's sprite as the catapult is
    // dressed, with the costume sets nested under the barrel layer "Body Cannon 1".
    static void updateCannonLayers(AnimatorFL& animator);

    Tolvo* protagonist;
};

}  // namespace Framework
