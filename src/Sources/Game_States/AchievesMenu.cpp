#include "Sources/Game_States/AchievesMenu.h"

namespace Framework {

AchievesMenu* AchievesMenu::getInstance() {
    static AchievesMenu* spInstance = new AchievesMenu();
    return spInstance;
}

}  // namespace Framework
