#include "Sources/Game_States/Game.h"

#include "Sources/AwardsManager.h"
#include "Sources/GameData.h"

namespace Framework {

Game* Game::getInstance() {
    static Game* spInstance = new Game();
    return spInstance;
}

void Game::setAward(std::string name) {
    if (AwardsManager::getInstance()->setAward(name)) GameData::getInstance()->newAwards += 1;
}

void Game::setState(int s) { state = s; }

void Game::calibrateAccel() {}

}  // namespace Framework
