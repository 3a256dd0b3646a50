#include "Sources/Game_States/OptionsMenu.h"

namespace Framework {

OptionsMenu* OptionsMenu::getInstance() {
    static OptionsMenu* spInstance = new OptionsMenu();
    return spInstance;
}

}  // namespace Framework
