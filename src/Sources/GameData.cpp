#include "Sources/GameData.h"

namespace Framework {

GameData* GameData::getInstance() {
    static GameData* spInstance = new GameData();
    return spInstance;
}

void GameData::saveUser() {}

}  // namespace Framework
