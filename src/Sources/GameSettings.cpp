#include "Sources/GameSettings.h"

namespace {
// Created by static initialisation, before the entry point.
GameSettings* const spInstance = new GameSettings();
}

GameSettings* GameSettings::getInstance() { return spInstance; }

void GameSettings::load() {}

void GameSettings::save() {}
