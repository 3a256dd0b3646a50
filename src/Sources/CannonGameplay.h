#pragma once

namespace Framework {

class AnimatorFL;

// The cannon launch. For now it holds the costume dressing of the cannon animation, which the shop's
// launcher preview shares.
class CannonGameplay {
public:
    // Dresses an animator playing the cannon animation of the bird's sprite as the catapult is
    // dressed, with the costume sets nested under the barrel layer "Body Cannon 1".
    static void updateCannonLayers(AnimatorFL& animator);
};

}  // namespace Framework
