#pragma once

#include <string>

namespace Framework {

class AnimatorFL;

// The catapult launch. For now it holds the costume dressing of the catapult animation, which the
// shop's launcher preview shares.
class CatapultGameplay {
public:
    // Dresses an animator playing the catapult animation of the bird's sprite in the costume that
    // follows the glider-class level on the USA tour; on the world tour it changes nothing.
    static void updateCatapultLayers(AnimatorFL& animator);

    // The costume dressing of every launcher: on tours other than the world tour, the three costume
    // sets are switched off inside the animation nested under containerName, and the one of the
    // progress record's gliderLevel (0 White, 1 Vorlak, 2 Cannon; others none) is shown as a layer
    // and switched on inside it.
    static void updateCostumeLayers(AnimatorFL& animator, const std::string& containerName);
};

}  // namespace Framework
