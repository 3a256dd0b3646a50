/*
 * Holds the control options in one instance that lives for the whole run, and copies the audio
 * settings out of the sound classes when save() is called.
 */
#include "Sources/GameSettings.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"

// Created by static initialisation, before the entry point.
GameSettings* GameSettings::spInstance = new GameSettings();

GameSettings* GameSettings::getInstance() { return spInstance; }

// reset() fills the six control options, which have no initial value in the class; the audio
// copies and the saved mark start at zero there.
GameSettings::GameSettings() { reset(); }

void GameSettings::reset() {
    sensitivity = 1;
    controlMode = 1;
    invertAxis = 1;
    flyGuide = 1;
    accelGainX = 240;
    accelGainY = 200;
    Framework::SystemOut::getInstance()->write("Reset Settings");
}

void GameSettings::load() {}

void GameSettings::save() {
    using namespace Framework;
    saved = 1;
    musicStatus = Music::getSettings(SETTING_STATUS);
    musicVolume = Music::getSettings(SETTING_VOLUME);
    soundStatus = Sound::getSettings(SETTING_STATUS);
    soundVolume = Sound::getSettings(SETTING_VOLUME);
    vibration = AudioManager::getInstance()->mVibrationEnabled;
}
