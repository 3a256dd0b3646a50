#pragma once

#include <string>

#include "Sources/Entity.h"

namespace Framework {

class AnimatorFL;
class Tolvo;

// The catapult launch, the protagonist's launch behaviour when it owns the catapult. For now it lets
// the bird go at once from the cliff top and brings the flight buttons. It also holds the costume
// dressing of the launchers, which the shop's launcher preview shares.
class CatapultGameplay : public Entity {
public:
    explicit CatapultGameplay(Tolvo* protagonist);

    void update() override;

    // Dresses an animator playing the catapult animation of the bird's sprite in the costume that
    // follows the glider-class level on the USA tour; on the world tour it changes nothing.
    static void updateCatapultLayers(AnimatorFL& animator);

    // The costume dressing of every launcher: on tours other than the world tour, the three costume
    // sets are switched off inside the animation nested under containerName, and the one of the
    // progress record's gliderLevel (0 White, 1 Vorlak, 2 Cannon; others none) is shown as a layer
    // and switched on inside it.
    static void updateCostumeLayers(AnimatorFL& animator, const std::string& containerName);

    Tolvo* protagonist;
};

}  // namespace Framework
