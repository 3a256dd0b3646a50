/*
 * Exercises background music from Music, through the musicPlayer functions, down to the
 * SoundPlayer singleton and the media renderer, judging results by printed text and shared static
 * state. Two things move the music on, and both happen only when a test asks: Music::update
 * advances a fade by one step, and pumpEvents hands queued renderer states to the player. Most
 * tests begin with startSteady, change a track or a setting, then count updates or pump events
 * before looking at mpCurrentPlaying, mpNextToPlay and the volumes. Those pointers are static, so
 * the fixture clears them before and after a test. The last two tests need no fixture: one reads
 * error texts, the other runs in a process of its own.
 */
#include <bps/bps.h>
#include <bps/event.h>
#include <bps/mmrenderer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/Utils.h"
#include "SoundPlayer.h"
#include "support/Captured.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"

using namespace Framework;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Absolute in form, but writeTrack puts a dot in front, so files land below the working directory
// and a test must be in its run folder before writing.
const std::string ASSETS = "/app/native/assets/";

// Writes a track the player can play (any format GStreamer reads will do) under the run folder.
void writeTrack(const std::string& name, double seconds = 0.5) {
    fs::create_directories(fs::path("." + ASSETS + name).parent_path());
    // The content is wave data although the name ends in .mp4, because that ending is what the
    // player adds to a track's name. The temporary stream closes at the end of the statement, so
    // the file is complete before it is played.
    std::ofstream("." + ASSETS + name + ".mp4", std::ios::binary) << waveFile(seconds);
}

// The name is set before reset(), which also gives the track the settings volume of that moment:
// with the setting at 50 a new track starts at 0.5.
std::unique_ptr<Music> track(const std::string& name) {
    auto music = std::make_unique<Music>();
    music->mName = name;
    music->reset();
    return music;
}

// One loop pass of the event service, as the entry point runs it: the renderer's state changes go
// to the player. Returns the states reported.
std::vector<int> pumpEvents() {
    std::vector<int> states;
    // A timeout of 0 returns at once, and a null event means the queue is empty, which ends the
    // loop. The for has no step expression, so continue goes straight back to fetching the next
    // event.
    for (bps_event_t* event = nullptr; bps_get_event(&event, 0) == BPS_SUCCESS && event;) {
        if (bps_event_get_domain(event) != mmrenderer_get_domain() ||
            bps_event_get_code(event) != MMRENDERER_STATE_CHANGE)
            continue;
        states.push_back(mmrenderer_event_get_state(event));
        SoundPlayer::Instance()->stateChanged(states.back());
    }
    return states;
}

// Standard output comes first and standard error after it, whatever order they were printed in.
// Expected texts that mix both streams have to follow that order.
std::string quietly(const std::function<void()>& run) {
    const Printed printed = printedBy(run);
    return printed.out + printed.err;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Updates until the current track's fade has ended (or 200 updates); how many it took, with what each
// printed.
int updatesUntilSteady(std::vector<Printed>* printed = nullptr) {
    int updates = 0;
    // The body runs at least once, and the update that brings the step to 0 is counted too. A full
    // fade therefore gives 61, not 60. The limit of 200 keeps a fade that doesn't end from hanging
    // the run.
    do {
        const Printed p = printedBy(Music::update);
        if (printed) printed->push_back(p);
        ++updates;
    } while (Music::mpCurrentPlaying && Music::mpCurrentPlaying->mfVolumeStep != 0 && updates < 200);
    return updates;
}

// The player on its own media-renderer context with events asked for, a fake audio sink and two
// tracks in a fresh run folder, no track current as the program starts; the music settings come
// back as they were.
class MusicPlayer : public testing::Test {
protected:
    void SetUp() override {
        // Cleared first, so that the first play() in a test finds no current track and starts at
        // once instead of cross-fading.
        Music::mpCurrentPlaying = Music::mpNextToPlay = nullptr;
        ASSERT_EQ(bps_initialize(), BPS_SUCCESS);
        mPlayer = SoundPlayer::Instance();
        ASSERT_NE(mPlayer->mContext, nullptr) << mPlayer->mErrorText;
        // Needs both bps_initialize and a live context, hence its place after the two checks.
        // Without the request no state changes would arrive and pumpEvents would have nothing to
        // pass on.
        ASSERT_EQ(mmrenderer_request_events(mPlayer->getContext(), 0, 0), BPS_SUCCESS);
        writeTrack("BGM/Groovie Tolvoes");
        writeTrack("BGM/Shop");
    }
    void TearDown() override {
        // Stopping queues a last state change. It is pumped while the event service is still up,
        // so the player has handled it before bps_shutdown.
        quietly([] { musicPlayerStop(); });
        pumpEvents();
        bps_shutdown();
        Music::mbEnabled = mEnabled;
        Music::mfVolumeFromSettings = mVolume;
        // The tracks are fixture members, destroyed after TearDown. Clearing the static pointers
        // here keeps them from pointing at deleted tracks.
        Music::mpCurrentPlaying = Music::mpNextToPlay = nullptr;
    }

    // A track playing steadily at its volume, its state event handled.
    void startSteady(Music& music) {
        quietly([&] {
            music.play(-1, 1.0f);
            Music::update();
        });
        // Handling MMR_PLAYING makes it the player's last state, and stateChanged ends a play on
        // MMR_STOPPED only when coming from there.
        pumpEvents();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(music.isPlaying()) << mPlayer->mErrorText;
    }

    // Members are built in this order and before SetUp, so the sink setting is in place when SetUp
    // asks for the player.
    ScopedSetting mSink{"TOLVO_AUDIO_SINK", "fakesink"};
    RunFolder mFolder;
    SoundPlayer* mPlayer = nullptr;
    // Read when the fixture is built, before a test body can change the settings, so TearDown has
    // the earlier values to put back.
    bool mEnabled = Music::mbEnabled;
    float mVolume = Music::mfVolumeFromSettings;
    std::unique_ptr<Music> mMenu = track("BGM/Groovie Tolvoes"), mShop = track("BGM/Shop");
};

}  // namespace

TEST_F(MusicPlayer, CrossFadeToATrackNeverPlayedSwitchesAtTheSixtyFirstUpdate) {
    startSteady(*mMenu);
    EXPECT_EQ(mMenu->mfVolume, 1.0f);
    EXPECT_EQ(mPlayer->getVolume(), 1.0f);
    // Shop only becomes the next track here. The step is the way from 1 to 0 spread over 60
    // updates: -1/60 = -0.016667.
    EXPECT_EQ(quietly([&] { mShop->play(-1, 1.0f); }), "fadeOff -0.016667\n");
    EXPECT_EQ(Music::mpNextToPlay, mShop.get());

    std::vector<float> volumes;
    std::vector<Printed> printed;
    // The volume is read after the update, so index n holds the level after n + 1 updates. The
    // last entry comes from the update that made Shop current.
    while (Music::mpCurrentPlaying == mMenu.get() && volumes.size() < 100) {
        printed.push_back(printedBy(Music::update));
        volumes.push_back(mMenu->mfVolume);
    }
    ASSERT_EQ(volumes.size(), 61u);
    // Index 29 is the 30th update: 1 - 30/60 = 0.5, with a tolerance for the rounding of 30 float
    // additions.
    EXPECT_NEAR(volumes[29], 0.5f, 1e-5f);
    EXPECT_GT(volumes[59], 0.0f);  // a hair above 0 after 60 updates...
    EXPECT_EQ(printed[59].err, "setVolume: 0.000000\nset log vol to 0");  // not the -31 of the decibel formula
    for (const Printed& p : printed) EXPECT_FALSE(contains(p.err, "set log vol to -")) << p.err;
    // ...and at the 61st the new track starts at once at the settings volume: the level jumps to 100.
    EXPECT_EQ(volumes[60], 0.0f);
    EXPECT_TRUE(contains(printed[60].out, "next play\n")) << printed[60].out;
    EXPECT_TRUE(contains(printed[60].err, "SoundPlayer.play: " + ASSETS + "BGM/Shop.mp4\n")) << printed[60].err;
    EXPECT_TRUE(contains(printed[60].err, "set log vol to 100")) << printed[60].err;
    EXPECT_EQ(Music::mpCurrentPlaying, mShop.get());
    EXPECT_EQ(Music::mpNextToPlay, nullptr);
    EXPECT_EQ(mShop->mfVolume, 1.0f);
    EXPECT_EQ(mShop->mfVolumeStep, 0.0f);
    EXPECT_EQ(mPlayer->mRepeat, -1);
    pumpEvents();
    EXPECT_TRUE(mShop->isPlaying());
    // Both tracks share one player, so isPlaying() has to depend on which track is current as well
    // as on the player's own flag.
    EXPECT_FALSE(mMenu->isPlaying());
}

TEST_F(MusicPlayer, StoppingAndPlayingAnotherInOneCallStartsTheNewTrack) {
    startSteady(*mMenu);
    // No events are pumped between the stop and the play, so the old track's state change is still
    // queued when the new one has started.
    std::string printed = quietly([&] {
        mMenu->stop(0);
        mShop->play(-1, 1.0f);
    });
    EXPECT_TRUE(contains(printed, "SoundPlayer.play: " + ASSETS + "BGM/Shop.mp4\n")) << printed;
    EXPECT_EQ(Music::mpCurrentPlaying, mShop.get());
    EXPECT_EQ(Music::mpNextToPlay, nullptr);
    EXPECT_TRUE(mShop->isPlaying());
    pumpEvents();  // the stopped event of the old track comes after the new one started
    EXPECT_TRUE(mShop->isPlaying());
    // Playing it again while it plays changes nothing.
    EXPECT_EQ(quietly([&] { mShop->play(-1, 1.0f); }), "");
    EXPECT_TRUE(mShop->isPlaying());
}

TEST_F(MusicPlayer, StopZeroStopsAtOnceAndEndsAnyCrossFade) {
    startSteady(*mMenu);
    quietly([&] { mShop->play(-1, 1.0f); });
    ASSERT_EQ(Music::mpNextToPlay, mShop.get());
    // Shop is only the next track and Menu is the one heard, yet stopping Shop silences the player
    // and drops the pending switch.
    quietly([&] { mShop->stop(0); });  // the application stops the song it asked for last
    EXPECT_FALSE(musicPlayerIsPlaying());
    EXPECT_EQ(Music::mpNextToPlay, nullptr);
    const float volume = mMenu->mfVolume;
    // With the cross-fade ended, an update must neither print nor move the volume, or the waiting
    // track could still come in.
    const Printed printed = printedBy(Music::update);
    EXPECT_EQ(printed.out + printed.err, "");
    EXPECT_EQ(mMenu->mfVolume, volume);
    pumpEvents();
    EXPECT_EQ(mPlayer->mLastState, MMR_STOPPED);
    EXPECT_FALSE(mMenu->isPlaying());
}

TEST_F(MusicPlayer, AskingForTheCurrentTrackDuringACrossFadeKeepsIt) {
    startSteady(*mMenu);
    quietly([&] {
        mShop->play(-1, 1.0f);
        // Thirty steps of 1/60 bring Menu to about 0.5, the middle of the fade, so asking for it
        // again has to turn the step upwards from there.
        for (int i = 0; i < 30; ++i) Music::update();
        mMenu->play(-1, 1.0f);
    });
    EXPECT_EQ(Music::mpNextToPlay, nullptr);
    EXPECT_GT(mMenu->mfVolumeStep, 0.0f);
    updatesUntilSteady();
    EXPECT_EQ(Music::mpCurrentPlaying, mMenu.get());
    EXPECT_EQ(mMenu->mfVolume, 1.0f);
    EXPECT_TRUE(mMenu->isPlaying());
}

TEST_F(MusicPlayer, MusicOffFadesOutOverOneSecondAndOnBringsItBack) {
    startSteady(*mMenu);
    EXPECT_EQ(quietly([] { Music::setSettings(SETTING_STATUS, 0); }), "set volume setting to 0 \nfadeOff -0.016667\n");
    EXPECT_EQ(Music::getSettings(SETTING_STATUS), 0);
    // Sixty steps of -1/60 leave a float remainder just above 0, and the 61st update sets the
    // volume to exactly 0.
    EXPECT_EQ(updatesUntilSteady(), 61);
    EXPECT_EQ(mMenu->mfVolume, 0.0f);
    EXPECT_EQ(mPlayer->getVolume(), 0.0f);
    EXPECT_TRUE(mMenu->isPlaying());  // on at volume 0

    const std::string on = quietly([] { Music::setSettings(SETTING_STATUS, 1); });
    EXPECT_TRUE(contains(on, "set volume from settings 1.000000\n")) << on;
    EXPECT_EQ(updatesUntilSteady(), 61);
    EXPECT_EQ(mMenu->mfVolume, 1.0f);
    EXPECT_EQ(mPlayer->getVolume(), 1.0f);

    // On again while it plays at the settings volume: nothing to do.
    EXPECT_EQ(quietly([] { Music::setSettings(SETTING_STATUS, 1); }), "");
    // Switched on while stopped: it starts again.
    quietly([&] { mMenu->stop(0); });
    // No play() call is needed: the stopped track is still current, and switching the setting on
    // starts its file again.
    const std::string restarted = quietly([] { Music::setSettings(SETTING_STATUS, 1); });
    EXPECT_TRUE(contains(restarted, "SoundPlayer.play: " + ASSETS + "BGM/Groovie Tolvoes.mp4\n")) << restarted;
    EXPECT_TRUE(mMenu->isPlaying());
}

TEST_F(MusicPlayer, WithMusicOffAPlayedTrackIsCurrentButSilent) {
    quietly([] { Music::setSettings(SETTING_STATUS, 0); });
    EXPECT_EQ(quietly([&] { mMenu->play(-1, 1.0f); }), "");
    EXPECT_EQ(Music::mpCurrentPlaying, mMenu.get());
    EXPECT_FALSE(musicPlayerIsPlaying());
    // The player is given the file even with music off, under the full name built from folder,
    // track name and ending, but it isn't started.
    EXPECT_EQ(mPlayer->mFilename, ASSETS + "BGM/Groovie Tolvoes.mp4");
    EXPECT_EQ(quietly([] { Music::update(); }), "");
    const std::string unloaded = quietly([&] { mMenu->unload(); });
    EXPECT_EQ(unloaded, "musicPlayerUnload()\n");
    EXPECT_EQ(Music::mpCurrentPlaying, nullptr);
}

TEST_F(MusicPlayer, AVolumeSettingGlidesThereWithinASecond) {
    startSteady(*mMenu);
    // The setting 50 means a volume of 0.5, so the step is (0.5 - 1) / 60 = -0.008333. The printed
    // word is fadeOn even though the volume goes down.
    EXPECT_EQ(quietly([] { Music::setSettings(SETTING_VOLUME, 50); }), "fadeOn -0.008333\n");
    std::vector<Printed> printed;
    EXPECT_EQ(updatesUntilSteady(&printed), 61);
    // Exact equality holds because the last update sets the target itself instead of adding one
    // more step.
    EXPECT_EQ(mMenu->mfVolume, 0.5f);
    // 100 + 20 log10(0.5) is about 93.98, and the fraction is cut off.
    EXPECT_TRUE(contains(printed.back().err, "set log vol to 93")) << printed.back().err;
    EXPECT_EQ(Music::getSettings(SETTING_VOLUME), 50);
}

TEST_F(MusicPlayer, SettingsReadBackAsTheSettingsPageShowsThem) {
    // Volumes are held between 0 and 100, a status of 2 reads back as off, and the unknown code 7
    // reads 0 without printing. The status 1 row comes after the status 2 row, so music is on
    // again at the end.
    const struct {
        int code, value, readBack;
        const char* printed;
    } cases[] = {
        {SETTING_VOLUME, 150, 100, "return setting music VOLUME: 100\n"},
        {SETTING_VOLUME, 10, 9, "return setting music VOLUME: 9\n"},
        {SETTING_VOLUME, -5, 0, "return setting music VOLUME: 0\n"},
        {SETTING_STATUS, 2, 0, "return setting music STATUS: 0\n"},
        {SETTING_STATUS, 1, 1, "return setting music STATUS: 1\n"},
        {7, 1, 0, ""},
    };
    for (const auto& c : cases) {
        Music::setSettings(c.code, c.value);  // no current track: nothing else happens
        // No row expects -1, so it shows up if the lambda doesn't store a result.
        int readBack = -1;
        EXPECT_EQ(stdoutOf([&] { readBack = Music::getSettings(c.code); }), c.printed);
        EXPECT_EQ(readBack, c.readBack) << c.code << " set to " << c.value;
    }
    // A track starts at the settings volume.
    Music::setSettings(SETTING_VOLUME, 50);
    EXPECT_EQ(track("Any")->mfVolume, 0.5f);
    EXPECT_EQ(track("Any")->mfVolumeToGo, 0.5f);
}

TEST_F(MusicPlayer, RepeatAllLoopsForEverWhileOtherCountsGoToTheRendererAsNumbers) {
    writeTrack("BGM/Short", 0.1);
    mPlayer->setFilename((ASSETS + "BGM/Short.mp4").c_str());

    // Repeat 0: the track ends, and the stopped event says so.
    const Clock::time_point start = Clock::now();
    std::string printed = quietly([&] { mPlayer->play(0); });
    ASSERT_TRUE(mPlayer->mIsPlaying) << printed;
    std::string stopped;
    // The flag falls only when pumpEvents delivers the stopped event, so the loop must keep
    // pumping. Twenty seconds is the ceiling if that event doesn't come.
    while (mPlayer->mIsPlaying && Clock::now() - start < std::chrono::seconds(20)) {
        stopped += quietly([] { pumpEvents(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The measured time includes start-up and polling. Using it as the unit for the repeat check
    // below lets the wait grow with the speed of the machine.
    const Clock::duration toTheEnd = Clock::now() - start;
    EXPECT_FALSE(mPlayer->mIsPlaying);
    EXPECT_TRUE(contains(stopped, "MMR_STOPPED\n")) << stopped;

    // Repeat -1 ("all"): three times as long, and it still plays.
    printed = quietly([&] { mPlayer->play(-1); });
    ASSERT_TRUE(mPlayer->mIsPlaying) << printed;
    std::vector<int> states;
    for (const Clock::time_point again = Clock::now(); Clock::now() - again < 3 * toTheEnd;) {
        for (int state : pumpEvents()) states.push_back(state);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A single MMR_PLAYING over the whole wait shows that the loop goes round without a stop or a
    // restart reaching the player.
    EXPECT_EQ(states, std::vector<int>{MMR_PLAYING});
    EXPECT_TRUE(mPlayer->mIsPlaying);

    // A count goes as its number, which this renderer refuses: it takes "all", "none" and "0" only.
    printed = quietly([&] { mPlayer->play(2); });
    EXPECT_TRUE(contains(printed, "loops: 2\n")) << printed;
    EXPECT_TRUE(contains(printed, "Error al setear loop: invalid parameters\n")) << printed;
    EXPECT_FALSE(mPlayer->mIsPlaying);
}

TEST_F(MusicPlayer, AMissingFileGivesTheRenderersTextAndTheGameGoesOn) {
    // Loading prints nothing, even for a file that isn't there; the failure appears when play
    // opens it. The streams are compared separately: renderer details on standard error, the short
    // message on standard output.
    const Printed printed = printedBy([] { musicPlayerLoad("BGM/Nowhere"); musicPlayerPlay(-1); });
    // ASSETS begins with a slash of its own, so the address has two slashes after the working
    // directory, and the expected text must keep both.
    const std::string url = "file://" + fs::current_path().string() + "/" + ASSETS + "BGM/Nowhere.mp4";
    EXPECT_EQ(printed.err, "musicPlayerPlay(-1)\nloops: -1\nSoundPlayer.play: " + ASSETS +
                               "BGM/Nowhere.mp4\nLoad music file: " + url + "\nCan't open source\n");
    EXPECT_EQ(printed.out, "Error loading sound\n");
    EXPECT_FALSE(musicPlayerIsPlaying());

    auto missing = track("BGM/Nowhere");
    quietly([&] { missing->play(-1, 1.0f); });
    // A track that fails to start still becomes current. The update that follows prints nothing,
    // so the failed play isn't tried again on every pass.
    EXPECT_EQ(Music::mpCurrentPlaying, missing.get());
    EXPECT_FALSE(missing->isPlaying());
    EXPECT_EQ(quietly([] { Music::update(); }), "");
}

TEST_F(MusicPlayer, TheUrlHasNoLengthLimitAndTheWorkingDirectoryIsChecked) {
    fs::path deep = fs::current_path();
    while (deep.string().size() < 1500) deep /= std::string(100, 'd');
    // Each directory name has 100 characters, within the usual limit for one name, so only the
    // whole path grows long.
    fs::create_directories(deep);
    fs::current_path(deep);
    writeTrack("BGM/Deep");
    std::string printed = quietly([] { musicPlayerLoad("BGM/Deep"); musicPlayerPlay(-1); });
    EXPECT_TRUE(contains(printed, "Load music file: file://" + deep.string() + "/" + ASSETS + "BGM/Deep.mp4\n"));
    EXPECT_TRUE(musicPlayerIsPlaying()) << printed;

    fs::create_directory("gone");
    fs::current_path("gone");
    // The process is still inside the directory when it is removed, which makes reading the
    // working directory fail on Linux. The full path is used because relative names no longer
    // resolve from there.
    fs::remove(deep / "gone");
    printed = quietly([] { musicPlayerPlay(-1); });
    EXPECT_TRUE(contains(printed, "Can't read the working directory: ")) << printed;
    EXPECT_TRUE(contains(printed, "Error loading sound\n")) << printed;
    EXPECT_FALSE(musicPlayerIsPlaying());
    // Goes back to a directory that exists, since later calls that read the working directory
    // would fail from the removed one.
    fs::current_path(mFolder.path());
}

TEST_F(MusicPlayer, TheOutputLevelIsDecibelsClampedToTheRange) {
    const struct {
        float volume;
        const char* level;
    } cases[] = {{1.0f, "100"}, {0.5f, "93"}, {0.1f, "80"}, {0.0f, "0"},
                 {2.8e-7f, "0"},  // 100 + 20 log10 would be -31
                 {1.5f, "100"}};
    // At 1.5 the formula gives about 103.5 and the level stops at 100, while the volume reads back
    // as 1.5: only the output level is clamped. At 0 the logarithm has no finite value, and the
    // level is 0.
    for (const auto& c : cases) {
        const Printed printed = printedBy([&] { musicPlayerSetVolume(c.volume); });
        EXPECT_EQ(printed.err, strFormat("setVolume: %f\nset log vol to %s", c.volume, c.level));
        EXPECT_EQ(musicPlayerGetVolume(), c.volume);
    }
}

TEST_F(MusicPlayer, OnlyAStopAfterPlayingEndsThePlay) {
    // The rows overwrite the singleton's real state, so it is kept and put back for TearDown,
    // which stops the player through it.
    const bool playing = mPlayer->mIsPlaying;
    const int last = mPlayer->mLastState;
    const struct {
        bool playing;
        int last, state;
        bool after;
        const char* printed;
    } cases[] = {
        {true, MMR_PLAYING, MMR_STOPPED, false, "MMR_STOPPED\n"},
        {true, MMR_STOPPED, MMR_STOPPED, true, ""},
        {true, 0, MMR_STOPPED, true, ""},
        {false, MMR_STOPPED, MMR_PLAYING, true, ""},
        {false, MMR_PLAYING, MMR_STOPPED, false, ""},
    };
    for (const auto& c : cases) {
        mPlayer->mIsPlaying = c.playing;
        mPlayer->mLastState = c.last;
        // The text appears only when a running play ends: a stop after a stop, or after state 0,
        // leaves the flag set and prints nothing. The new state is recorded in all five rows.
        EXPECT_EQ(printedBy([&] { mPlayer->stateChanged(c.state); }).err, c.printed);
        EXPECT_EQ(mPlayer->mIsPlaying, c.after);
        EXPECT_EQ(mPlayer->mLastState, c.state);
    }
    mPlayer->mIsPlaying = playing;
    mPlayer->mLastState = last;
}

// Codes 13 and 14 share one text. Codes without a text are printed as unsigned numbers, so the
// largest one shows as 4294967295 and not as -1.
TEST(SoundPlayerText, EveryErrorCodeHasAText) {
    const struct {
        unsigned int code;
        const char* text;
    } cases[] = {
        {0, "No error\n"},
        {3, "An attempt to play or seek while there's no input attached or to talk to the context after it's been "
            "destroyed\n"},
        {10, "Can't open source\n"},
        {13, "No Memory or res unAvaiable\n"},
        {14, "No Memory or res unAvaiable\n"},
        {16, " DRM data store is corrupted\n"},
        {17, "unKnown error (code 17)\n"},
        {0xFFFFFFFFu, "unKnown error (code 4294967295)\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(SoundPlayer::errorText(c.code), c.text) << c.code;
    // A null context has no code to read, so the text comes without a number.
    EXPECT_EQ(SoundPlayer::mmrerror(nullptr), "unKnown error\n");
}

TEST(SoundPlayerSetUp, AFailedConnectionOnlyFillsTheErrorTextAndTheGameGoesOnSilently) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with no player yet
    // Checks made in the child process don't reach the parent, so the outcome travels as the exit
    // code. The inner braces end before std::exit, which doesn't destroy local objects; otherwise
    // the run folder and the setting would not be cleaned up. The failure setting is made before
    // Instance(), because the connection is attempted when the player is created.
    EXPECT_EXIT(
        {
            bool silent = false;
            {
                ScopedSetting failing("TOLVO_FAIL", "mmr_connect");
                RunFolder folder;
                writeTrack("BGM/Shop");
                SoundPlayer* player = SoundPlayer::Instance();
                const bool failed = player->mErrorText == "mmr_connect: No such device" && !player->mContext;
                const Printed printed = printedBy([] { musicPlayerLoad("BGM/Shop"); musicPlayerPlay(-1); });
                silent = failed && printed.out == "Error loading sound\n" && !musicPlayerIsPlaying();
            }
            std::exit(silent ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
