#include "Sources/JumpEntrance.h"

#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"

namespace Framework {

JumpEntrance::JumpEntrance(Tolvo* protagonist) : protagonist(protagonist) {}

void JumpEntrance::update() {
    if (protagonist->x < 900) {
        protagonist->vx = 4;
        return;
    }
    alive = false;
    Game::getInstance()->initHUDFlyingButtons();
}

}  // namespace Framework
