#include "Sources/Game_States/Game.h"

namespace Framework {

Game* Game::getInstance() {
    static Game* spInstance = new Game();
    return spInstance;
}

}  // namespace Framework
