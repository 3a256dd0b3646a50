#include "Sources/GameData.h"

namespace Framework {

GameData* GameData::getInstance() {
    static GameData* spInstance = new GameData();
    return spInstance;
}

void GameData::resetAwards() {}

void GameData::loadUser() {}

void GameData::saveUser() {}

}  // namespace Framework
