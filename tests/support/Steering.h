#pragma once

#include "Sources/GameSettings.h"
#include "Sources/Game_States/Game.h"

// Puts the aim point where the flight's steering (Game::getAnalogControlPos) reads `value`, -0.5 to
// 0.5, under the control mode and axis the settings hold, while there is no bias.
inline void steerAt(float value) {
    const GameSettings& settings = *GameSettings::getInstance();
    const float v = settings.invertAxis == 0 ? -value : value;
    Framework::Game::sAccelAim = settings.controlMode == 0 ? Framework::_TPoint<float>((v + 0.5f) * 480, 160)
                                                           : Framework::_TPoint<float>(240, (v / 0.75f + 0.5f) * 320);
}
