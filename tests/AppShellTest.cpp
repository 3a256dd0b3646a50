/*
 * Runs the application shell inside the test process on scripted input and checks what it did from
 * the outside. A recording application object notes each call the shell makes on it, and a helper
 * prepares a run folder, a script and settings, then returns the exit status, the printed text and
 * that record together. The tests compare the order of calls, the converted touch and tilt values,
 * and the lines and status of failing steps. The shell, the sound player and the EGL globals live
 * in one process, so state left by a run is visible to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <mm/renderer.h>

#include "AppShell.h"
#include "SoundPlayer.h"
#include "bbutil.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"
#include "support/Xvfb.h"

using Framework::_TPoint;

namespace {

// An application object that writes down every call the shell makes on it.
class RecordingApp : public Framework::AppBase {
public:
    void initialize() override { journal.push_back("initialize"); }
    void updating() override {
        journal.push_back("update");
        // The entry just added is counted too, so frames are numbered from 1: the first update
        // passes 1 to the hook.
        if (onUpdate) onUpdate(int(std::count(journal.begin(), journal.end(), "update")));
    }
    void rendering() override { journal.push_back("render"); }
    // Readings stay out of the journal, so tests that compare the order of calls don't depend on
    // how many sensor readings arrive.
    void accelerating(float x, float y, float z) override { readings.push_back({x, y, z}); }
    void touchBegan(int id, _TPoint<float> position, _TPoint<float>) override { touch("began", id, position); }
    void touchMoved(int id, _TPoint<float> position, _TPoint<float>) override { touch("moved", id, position); }
    void touchEnded(int id, _TPoint<float> position, _TPoint<float>) override { touch("ended", id, position); }
    void touchCancelled(int id, _TPoint<float> position, _TPoint<float>) override { touch("cancelled", id, position); }

    // The order of calls across all kinds; touch entries carry only the kind and id, and their
    // positions go to touches in the same order.
    std::vector<std::string> journal;
    std::vector<_TPoint<float>> touches;
    std::vector<std::array<float, 3>> readings;
    std::function<void(int frame)> onUpdate;

private:
    void touch(const char* kind, int id, _TPoint<float> position) {
        journal.push_back(std::string(kind) + " " + std::to_string(id));
        touches.push_back(position);
    }
};

// The exit callback captures nothing and finds the application through this pointer. It is set
// before each run and is meant for use only while that run lasts.
RecordingApp* sRecording = nullptr;

struct Outcome {
    // Starts at a value that no test expects, so only a status returned by the shell can match.
    int status = -1;
    std::string out, err;
    RecordingApp app;
};

// Runs the program's shell on a script in a fresh run folder, with extra settings.
Outcome runScript(const std::string& script, const std::vector<std::pair<const char*, std::string>>& settings = {},
                  std::function<void(int frame)> onUpdate = nullptr) {
    // An EXPECT, because the fatal ASSERT form can't be used in a function that returns a value.
    EXPECT_TRUE(Xvfb::ensure());
    RunFolder folder;
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the shell opens it.
    std::ofstream("input.script") << script;
    ScopedSetting input("TOLVO_INPUT_SCRIPT", (folder.path() / "input.script").string());
    // Held until the function returns, so the settings cover the whole run, start-up and shutdown
    // included.
    std::vector<std::unique_ptr<ScopedSetting>> scoped;
    for (const auto& setting : settings) scoped.push_back(std::make_unique<ScopedSetting>(setting.first, setting.second));

    Outcome outcome;
    outcome.app.onUpdate = std::move(onUpdate);
    sRecording = &outcome.app;
    // Both captures begin after the preparation and are collected right after the run; Google Test
    // allows only one capture of each stream at a time.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    outcome.status = AppShell::run(outcome.app, [] { sRecording->journal.push_back("destroy"); });
    outcome.out = testing::internal::GetCapturedStdout();
    outcome.err = testing::internal::GetCapturedStderr();
    return outcome;
}

const std::string kStartupLines =
    "EGL for rendering with GL ES 1.1 initialized\n"
    "Signal BPS library that navigator and screen events will be requested, initialized\n"
    "Application logic initialized\n";

}  // namespace

TEST(AppShell, StartsUpRunsOneFramePerPassAndStillHandlesWhatFollowsTheExit) {
    Outcome run = runScript("3 exit\n3 down 10 10\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, kStartupLines);
    EXPECT_EQ(run.err, "");
    // Both events numbered 3 are handled in one pass before the third update: the exit doesn't
    // stop the touch behind it from being delivered, and that frame is still updated and drawn
    // before "destroy".
    EXPECT_EQ(run.app.journal, (std::vector<std::string>{"initialize", "update", "render", "update", "render", "began 0",
                                                         "update", "render", "destroy"}));
}

TEST(AppShell, ScalesTouchesToTheLogicalScreenAndDropsMoves) {
    Outcome run = runScript(
        "1 down 0 0\n1 move 100 100\n1 up 512 300\n"
        "2 down 1024 600\n2 move 10 10\n2 up 1024 600\n3 exit\n");
    EXPECT_EQ(run.app.journal, (std::vector<std::string>{"initialize", "began 0", "ended 0", "update", "render",
                                                         "began 0", "ended 0", "update", "render", "update", "render",
                                                         "destroy"}));
    // The 1024 x 600 display maps to 480 x 320: (512, 300) gives about 512 x 480 / 1024 = 240 and
    // 300 x 320 / 600 = 160. The six touch events leave four points, since the two moves are
    // dropped.
    const std::vector<_TPoint<float>> expected = {
        {0.0f, 0.0f}, {239.99998f, 160.0f}, {479.99997f, 320.0f}, {479.99997f, 320.0f}};
    EXPECT_EQ(run.app.touches, expected);
}

TEST(AppShell, HandsReadingsOnInUnitsOfGTurnedForTheLandscapeDisplay) {
    // The device's y becomes a negated x and z keeps its sign, both divided by 9.8: (0, 4.9, 9.8)
    // gives (-0.5, 0, 1). The tilt set at frame 2 is first seen by the reading of frame 3.
    Outcome run = runScript("1 tilt 0 9.8 0\n2 tilt 0 4.9 9.8\n3 exit\n");
    using Reading = std::array<float, 3>;
    // One reading every 25000 microseconds: frames 1 and 3 of the three.
    EXPECT_EQ(run.app.readings, (std::vector<Reading>{{-1.0f, 0.0f, 0.0f}, {-0.5f, 0.0f, 1.0f}}));
}

TEST(AppShell, PassesTheMusicContextsStateChangesToTheMusicPlayer) {
    TempFile track(waveFile(5.0), ".wav");
    ScopedSetting sink("TOLVO_AUDIO_SINK", "fakesink");
    // The player's own context, with its output attached.
    mmr_context_t* music = SoundPlayer::Instance()->mContext;
    ASSERT_NE(music, nullptr) << SoundPlayer::Instance()->mErrorText;
    ASSERT_EQ(mmr_input_attach(music, ("file://" + track.path()).c_str(), "track"), 0);
    std::vector<bool> playing;
    Outcome run = runScript("4 exit\n", {}, [&](int frame) {
        // The flag is read before this frame's own call, so each change shows one frame later:
        // play in frame 1 reads true in frame 2, stop in frame 2 reads false in frame 3.
        playing.push_back(SoundPlayer::Instance()->mIsPlaying);
        if (frame == 1) mmr_play(music);
        if (frame == 2) mmr_stop(music);
    });
    EXPECT_EQ(playing, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(run.err, "MMR_STOPPED\n");
}

TEST(AppShell, EndsWithStatus1AndNoFrameWithoutAnAccelerometer) {
    Outcome run = runScript("5 exit\n", {{"TOLVO_NO_ACCELEROMETER", "1"}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, kStartupLines);
    EXPECT_EQ(run.err, "Accelerometer not supported by device!");
    // No "destroy" here: this way out skips the exit callback, although the application was
    // already initialized.
    EXPECT_EQ(run.app.journal, std::vector<std::string>{"initialize"});
    bbutil_terminate();  // this path leaves the window to the end of the process
}

TEST(AppShell, AFailingStartUpStepPrintsItsLineReleasesEverythingAndEndsWithStatus1) {
    const std::string egl = "EGL for rendering with GL ES 1.1 initialized\n",
                      events = "Signal BPS library that navigator and screen events will be requested, initialized\n";
    // The expected output shows how far start-up got: nothing before EGL is ready, then one line,
    // then two. Where a window step fails, its own message comes first and the shell's line
    // follows.
    const struct {
        const char* setting;
        const char* value;
        std::string out, err;
    } cases[] = {
        {"TOLVO_FAIL", "screen_create_context", "", "screen_create_context failed\n"},
        {"TOLVO_FAIL", "bps_initialize", "", "bps_initialize failed\n"},
        {"TOLVO_FAIL", "screen_create_window", "", "screen_create_window: No such device\nbbutil_init_egl failed\n"},
        {"ORIENTATION", "45", "", "Navigator returned an unexpected orientation angle.\nbbutil_init_egl failed\n"},
        {"TOLVO_FAIL", "screen_request_events", egl, "screen_request_events failed\n"},
        {"TOLVO_FAIL", "navigator_request_events", egl + events, "navigator_request_events failed\n"},
        {"TOLVO_FAIL", "navigator_rotation_lock", egl + events, "navigator_rotation_lock failed\n"},
    };
    for (const auto& c : cases) {
        Outcome run = runScript("5 exit\n", {{c.setting, c.value}});
        EXPECT_EQ(run.status, 1) << c.value;
        EXPECT_EQ(run.out, c.out) << c.value;
        EXPECT_EQ(run.err, c.err) << c.value;
        // All these steps come before the application is initialized, so neither "initialize" nor
        // "destroy" may appear.
        EXPECT_TRUE(run.app.journal.empty()) << c.value;
        EXPECT_EQ(egl_disp, nullptr) << c.value;
        EXPECT_EQ(egl_surf, nullptr) << c.value;
    }
}

TEST(AppShell, AFailingEventReadEndsTheProgramWithALineAfterSavingTheData) {
    Outcome run = runScript("5 exit\n", {{"TOLVO_FAIL", "bps_get_event"}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "bps_get_event failed: the event service stopped; ending the program\n");
    // The read fails before the first frame, yet "destroy" still runs, because the application has
    // been initialized by then.
    EXPECT_EQ(run.app.journal, (std::vector<std::string>{"initialize", "destroy"}));
    EXPECT_EQ(egl_disp, nullptr);
}

TEST(AppShell, OpenUrlHandsTheAddressToTheNavigatorAndReportsAFailure) {
    {
        RecordingOpener opener;
        openURL("https://example.com/more-games");
        EXPECT_EQ(opener.arguments(), "1\nhttps://example.com/more-games\n");
    }
    // The first address is refused for its scheme; the second has an accepted scheme and fails in
    // the navigator call itself.
    const struct {
        const char* url;
        const char* fail;
        const char* err;
    } failures[] = {
        {"mailto:someone@example.com", "", "navigator_invoke: not an http or https address\n"},
        {"https://example.com", "navigator_invoke", "navigator_invoke failed\n"},  // a failure without a text
    };
    for (const auto& f : failures) {
        ScopedSetting fail("TOLVO_FAIL", f.fail);
        testing::internal::CaptureStderr();
        openURL(f.url);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), f.err) << f.url;
    }
}
