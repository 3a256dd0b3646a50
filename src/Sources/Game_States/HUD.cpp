#include "Sources/Game_States/HUD.h"

#include "Sources/GameData.h"

namespace Framework {

HUD::HUD() {
    const GameData& data = *GameData::getInstance();
    showGauges = data.rocketLevel != -1 || data.gliderLevel != -1 || data.launcherLevel != -1;
}

}  // namespace Framework
