#include "Sources/Game_States/AboutMenu.h"

namespace Framework {

AboutMenu* AboutMenu::getInstance() {
    static AboutMenu* spInstance = new AboutMenu();
    return spInstance;
}

}  // namespace Framework
