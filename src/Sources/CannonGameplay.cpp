#include "Sources/CannonGameplay.h"

#include "Sources/CatapultGameplay.h"
#include "Sources/Game_States/Game.h"

namespace Framework {

CannonGameplay::CannonGameplay(Tolvo* protagonist) : protagonist(protagonist) {}

void CannonGameplay::update() {
    alive = false;
    Game::getInstance()->initHUDFlyingButtons();
}

void CannonGameplay::updateCannonLayers(AnimatorFL& animator) {
    CatapultGameplay::updateCostumeLayers(animator, "Body Cannon 1");
}

}  // namespace Framework
