#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "SoundPlayer.h"
#include "support/RunFolder.h"
#include "support/WavFile.h"

using namespace Framework;
namespace fs = std::filesystem;

// For a person at a desktop with speakers: plays a chime three times through OpenAL, then a short
// tone as looping music through the media renderer for three seconds. Run it by hand, outside ctest
// (whose null sound driver hears nothing):
//     build/release/tests/game_tests --gtest_also_run_disabled_tests --gtest_filter='Audible.*'
TEST(Audible, DISABLED_PlaysAChimeAndALoopingTrackOnTheDesktop) {
    RunFolder folder;
    WavShape chime, tone;
    chime.frames = 44100 / 4;
    chime.period = 100;  // 441 Hz
    tone.frames = 44100 / 2;
    tone.period = 150;  // 294 Hz, half a second, looped
    fs::create_directories("app/native/assets/SFX");
    fs::create_directories("app/native/assets/BGM");
    ASSERT_TRUE(writeBytes("app/native/assets/SFX/Chime.wav", wavBytes(chime)));
    ASSERT_TRUE(writeBytes("app/native/assets/BGM/Tone.mp4", wavBytes(tone)));

    AudioManager* audio = AudioManager::getInstance();
    ASSERT_NE(audio->mAlContext, nullptr) << "no sound card";
    auto* sound = static_cast<Sound*>(ResourceManager::getInstance()->getResource("SOUND", "Chime"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(sound->play(false), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    auto* music = static_cast<Music*>(ResourceManager::getInstance()->getResource("MUSIC", "BGM/Tone"));
    music->play(-1, 1.0f);
    EXPECT_TRUE(music->isPlaying()) << SoundPlayer::Instance()->mErrorText;
    for (int frame = 0; frame < 180; ++frame) {  // three seconds of frames
        Music::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    music->stop(0);
}
