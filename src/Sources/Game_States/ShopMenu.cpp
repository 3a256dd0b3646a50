#include "Sources/Game_States/ShopMenu.h"

namespace Framework {

namespace {
// Created by static initialisation, before the entry point.
ShopMenu* const spInstance = new ShopMenu();
}

ShopMenu* ShopMenu::getInstance() { return spInstance; }

}  // namespace Framework
