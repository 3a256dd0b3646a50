/*
 * Checks the control settings' defaults and the copy they take of the audio settings. The first
 * test works on an object of its own: it watches the constructor reset it, moves each control off
 * its default and resets again. The second compares a saved copy with the live audio state, then
 * flips the vibration flag to show that the copy changes at the next save and not before.
 */
#include <gtest/gtest.h>

#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Sources/GameSettings.h"

using namespace Framework;

namespace {

void expectDefaultControls(const GameSettings& settings) {
    EXPECT_EQ(settings.sensitivity, 1);
    EXPECT_EQ(settings.controlMode, 1);
    EXPECT_EQ(settings.invertAxis, 1);
    EXPECT_EQ(settings.accelGainX, 240);
    EXPECT_EQ(settings.accelGainY, 200);
    EXPECT_EQ(settings.flyGuide, 1);
}

}  // namespace

TEST(GameSettings, ExistsBeforeStartAndStartsWithTheDefaults) {
    EXPECT_NE(GameSettings::getInstance(), nullptr);
    EXPECT_EQ(GameSettings::getInstance(), GameSettings::getInstance());
    // The capture opens after the getInstance calls, so it holds just what building this one
    // object prints: a single reset line.
    testing::internal::CaptureStdout();
    GameSettings fresh;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Reset Settings\n");
    expectDefaultControls(fresh);
    EXPECT_EQ(fresh.saved, 0);

    fresh.save();
    fresh.sensitivity = 3;
    fresh.controlMode = 0;
    fresh.invertAxis = 0;
    fresh.accelGainX = 200;
    fresh.accelGainY = 240;
    fresh.flyGuide = 0;
    fresh.load();  // reads nothing
    EXPECT_EQ(fresh.sensitivity, 3);
    fresh.reset();
    expectDefaultControls(fresh);
    EXPECT_EQ(fresh.saved, 1);  // the audio copies stay
    EXPECT_EQ(fresh.musicVolume, Music::getSettings(SETTING_VOLUME));
}

TEST(GameSettings, SaveTakesACopyOfTheAudioSettingsOfThatMoment) {
    AudioManager* audio = AudioManager::getInstance();
    // The audio manager is shared, so its flag is kept here and put back at the end.
    const bool vibration = audio->mVibrationEnabled;
    audio->mVibrationEnabled = true;
    GameSettings settings;
    settings.save();
    EXPECT_EQ(settings.saved, 1);
    EXPECT_EQ(settings.musicStatus, Music::getSettings(SETTING_STATUS));
    EXPECT_EQ(settings.musicVolume, Music::getSettings(SETTING_VOLUME));
    EXPECT_EQ(settings.soundStatus, Sound::getSettings(SETTING_STATUS));
    EXPECT_EQ(settings.soundVolume, Sound::getSettings(SETTING_VOLUME));
    EXPECT_EQ(settings.vibration, 1);
    audio->mVibrationEnabled = false;
    EXPECT_EQ(settings.vibration, 1);
    settings.save();
    EXPECT_EQ(settings.vibration, 0);
    audio->mVibrationEnabled = vibration;
}
