#include "Sources/Game_States/MainMenu.h"

namespace Framework {

namespace {
// Created by static initialisation, before the entry point.
MainMenu* const spInstance = new MainMenu();
}

MainMenu* MainMenu::getInstance() { return spInstance; }

}  // namespace Framework
