/*
 * Checks the scripted event service and its accelerometer by playing small input scripts and
 * comparing what each pass of event reads yields. Script lines start with the frame at which they
 * take effect. A Session puts the script in place and starts the services, runPasses then reads
 * frame by frame, and the events come back as strings. Time is counted in frames, not on a clock,
 * so the expected readings can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Passes.h"
#include "Standin.h"

namespace {

using Passes = std::vector<std::vector<std::string>>;

// A screen context and the event service, with screen and navigator events asked for, playing a script.
class Session {
public:
    // Members are built in declaration order, so the script file exists and the setting names it
    // before the context and the service start.
    explicit Session(const std::string& script, bool requestEvents = true)
        : mScript(script), mSetting("TOLVO_INPUT_SCRIPT", mScript.path()) {
        // EXPECT rather than ASSERT, because a gtest ASSERT returns from the function and cannot
        // be used in a constructor.
        EXPECT_EQ(screen_create_context(&mContext, SCREEN_APPLICATION_CONTEXT), 0);
        EXPECT_EQ(bps_initialize(), BPS_SUCCESS);
        if (requestEvents) {
            EXPECT_EQ(screen_request_events(mContext), 0);
            EXPECT_EQ(navigator_request_events(0), BPS_SUCCESS);
        }
    }
    ~Session() {
        bps_shutdown();
        screen_destroy_context(mContext);
    }
    void accelerometer(unsigned int rate, bool skipDuplicates = false) {
        ASSERT_EQ(sensor_set_rate(SENSOR_TYPE_ACCELEROMETER, rate), BPS_SUCCESS);
        ASSERT_EQ(sensor_set_skip_duplicates(SENSOR_TYPE_ACCELEROMETER, skipDuplicates), BPS_SUCCESS);
        ASSERT_EQ(sensor_request_events(SENSOR_TYPE_ACCELEROMETER), BPS_SUCCESS);
    }

private:
    TempFile mScript;
    ScopedSetting mSetting;
    screen_context_t mContext = nullptr;
};

// The exit comes before a move in the same frame, which shows that an exit does not cut off the
// events after it.
const char kScript[] =
    "# touches, a tilt and the exit\n"
    "1 down 10 20\n"
    "1 up 30 40\n"
    "\n"
    "2 tilt 0 4.9 9.8\n"
    "3 exit\n"
    "3 move 5 6\n";

// Each call builds a fresh Session, so frame count, tilt and sensor timing start over.
Passes playScript(int passes) {
    Session session(kScript);
    session.accelerometer(25000);
    return runPasses(passes);
}

}  // namespace

TEST(EventService, DeliversEachFrameItsScriptCommandsInOrderThenItsReadings) {
    // At 25000 microseconds a reading falls due in frames 1, 3 and 4 but not in 2 or 5. The tilt
    // of frame 2 therefore first shows in frame 3, after that frame's commands.
    const Passes expected = {
        {"down 10 20", "up 30 40", "accel 0 0 9.8"},
        {},
        {"exit", "move 5 6", "accel 0 4.9 9.8"},
        {"accel 0 4.9 9.8"},
        {},
    };
    EXPECT_EQ(playScript(5), expected);
    // The same script gives the same frames every run.
    EXPECT_EQ(playScript(5), expected);
}

TEST(EventService, CountsAFrameAtTheFirstReadAfterTheQueueWasDrained) {
    Session session("1 down 1 1\n1 up 2 2\n9 exit\n");
    EXPECT_EQ(standin::frameNumber(), 0);
    bps_event_t* event = nullptr;
    ASSERT_EQ(bps_get_event(&event, 0), BPS_SUCCESS);
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(bps_get_event(&event, 0), BPS_SUCCESS);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(standin::frameNumber(), 1);
    // The empty read ends frame 1 without starting frame 2; the next read does that, so three more
    // passes end at 4.
    ASSERT_EQ(bps_get_event(&event, 0), BPS_SUCCESS);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(standin::frameNumber(), 1);
    runPasses(3);
    EXPECT_EQ(standin::frameNumber(), 4);
}

TEST(EventService, ReadsFailWhileTheServiceIsDownOrMadeToFail) {
    bps_event_t* event = nullptr;
    EXPECT_EQ(bps_get_event(&event, 0), BPS_FAILURE);
    ASSERT_EQ(bps_initialize(), BPS_SUCCESS);
    EXPECT_EQ(bps_get_event(&event, 0), BPS_SUCCESS);
    {
        ScopedSetting fail("TOLVO_FAIL", "bps_get_event");
        EXPECT_EQ(bps_get_event(&event, 0), BPS_FAILURE);
        EXPECT_EQ(event, nullptr);
    }
    bps_shutdown();
    EXPECT_EQ(bps_get_event(&event, 0), BPS_FAILURE);
}

TEST(EventService, QueuesOnlyTheEventsThatWereAskedFor) {
    // One screen event and one navigator event, with neither kind requested.
    Session session("1 down 1 1\n1 exit\n", false);
    EXPECT_EQ(runPasses(2), (Passes{{}, {}}));
}

TEST(EventService, SetsTheOrientationWhenItIsUnset) {
    // The cast gives both list elements the same type, which the braced list needs.
    for (const char* before : {static_cast<const char*>(nullptr), "90"}) {
        if (before) {
            setenv("ORIENTATION", before, 1);
        } else {
            unsetenv("ORIENTATION");
        }
        screen_context_t context = nullptr;
        ASSERT_EQ(screen_create_context(&context, SCREEN_APPLICATION_CONTEXT), 0);
        ASSERT_NE(getenv("ORIENTATION"), nullptr);
        EXPECT_STREQ(getenv("ORIENTATION"), before ? before : "0");
        screen_destroy_context(context);
    }
}

TEST(Sensor, ReadsEveryRateMicrosecondsOfFrameTime) {
    const struct {
        unsigned int rate;
        int frames;
        size_t readings;
    } cases[] = {{25000, 60, 40}, {10000, 60, 99}, {1000000, 121, 3}, {16666, 6, 6}};
    for (const auto& c : cases) {
        // The exit lies far beyond the frames played, so the passes hold readings alone and their
        // sizes can be summed.
        Session session("1000 exit\n");
        session.accelerometer(c.rate);
        size_t readings = 0;
        for (const auto& pass : runPasses(c.frames)) readings += pass.size();
        EXPECT_EQ(readings, c.readings) << c.rate;
    }
    Session session("1000 exit\n");
    session.accelerometer(25000);
    std::vector<size_t> perFrame;
    for (const auto& pass : runPasses(10)) perFrame.push_back(pass.size());
    // Frames 1 to 4 stand at 0, 16667, 33333 and 50000 microseconds; readings due at 0, 25000 and
    // 50000 land in frames 1, 3 and 4.
    EXPECT_EQ(perFrame, (std::vector<size_t>{1, 0, 1, 1, 0, 1, 1, 0, 1, 1}));
}

TEST(Sensor, SkipsRepeatedReadingsOnlyWhenAsked) {
    Session session("5 tilt 1 2 3\n9 exit\n");
    session.accelerometer(25000, true);
    Passes passes = runPasses(8);
    EXPECT_EQ(passes[0], (std::vector<std::string>{"accel 0 0 9.8"}));
    // Index 5 is frame 6: frame 5 sets the tilt but has no reading due.
    EXPECT_EQ(passes[5], (std::vector<std::string>{"accel 1 2 3"}));  // the first reading after the tilt
    size_t readings = 0;
    for (const auto& pass : passes) readings += pass.size();
    EXPECT_EQ(readings, 2u);
}

TEST(Sensor, AnAccelerometerMadeUnsupportedRefusesEverything) {
    // The service is up throughout, so the refusals below come from the setting and not from a
    // stopped service.
    ASSERT_EQ(bps_initialize(), BPS_SUCCESS);
    EXPECT_TRUE(sensor_is_supported(SENSOR_TYPE_ACCELEROMETER));
    EXPECT_FALSE(sensor_is_supported(1));
    {
        ScopedSetting none("TOLVO_NO_ACCELEROMETER", "1");
        EXPECT_FALSE(sensor_is_supported(SENSOR_TYPE_ACCELEROMETER));
        EXPECT_EQ(sensor_set_rate(SENSOR_TYPE_ACCELEROMETER, 25000), BPS_FAILURE);
        EXPECT_EQ(sensor_request_events(SENSOR_TYPE_ACCELEROMETER), BPS_FAILURE);
    }
    bps_shutdown();
}
