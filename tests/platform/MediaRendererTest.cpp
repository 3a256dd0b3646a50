/*
 * Checks the mmr_ calls of a media renderer: state events, output volume, repeating, error codes
 * and context names. Its tests share a fixture that starts the event service, opens a connection
 * and prepares one context named "music". A call acts on a context and answers with its return
 * value, while state changes come back as texts from runPass(), so the tests alternate between
 * calls and passes. In those texts "state 3" follows a play, and "state 2" a stop or the end of an
 * input.
 */
#include <gtest/gtest.h>

#include <bps/mmrenderer.h>
#include <mm/renderer.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Passes.h"
#include "Standin.h"

namespace {

// A dictionary with one entry, made for a single parameters call; no test keeps or frees it.
strm_dict_t* dictionary(const char* key, const char* value) { return strm_dict_set(strm_dict_new(), key, value); }

std::string fileUrl(const std::string& path) { return "file://" + path; }

// A context "music" on the fake sink with its output attached and its events asked for.
class MediaRenderer : public testing::Test {
protected:
    // The order matters: the context needs the connection, and the output needs the context. A
    // fatal failure here makes googletest skip the test's body.
    void SetUp() override {
        ASSERT_EQ(bps_initialize(), BPS_SUCCESS);
        mConnection = mmr_connect(nullptr);
        ASSERT_NE(mConnection, nullptr);
        mContext = mmr_context_create(mConnection, "music", 0, 0500);
        ASSERT_NE(mContext, nullptr);
        ASSERT_EQ(mmr_output_attach(mContext, "audio:default", "audio"), 0);
        // Events are asked for by the context's name, so it must match the name given at creation.
        // A context with another name stays silent, which the last test relies on.
        ASSERT_EQ(mmrenderer_request_events("music", 0, 0), BPS_SUCCESS);
    }
    // Every test creates "music" anew, so the name must be free again after this; the context gets
    // no destroy call of its own.
    void TearDown() override {
        mmr_disconnect(mConnection);
        bps_shutdown();
    }

    // The code belongs to the latest call on the context: the table of refusals expects
    // MMR_ERROR_NONE again after a call that succeeds.
    uint32_t lastError() { return mmr_error_info(mContext)->error_code; }

    // Runs passes until one delivers the wanted event; false when none did in ten seconds.
    bool waitFor(const std::string& wanted, std::vector<std::string>* seen = nullptr) {
        // 1000 rounds with 10 ms of sleep make the ten seconds; the time the passes take comes on
        // top.
        for (int i = 0; i < 1000; ++i) {
            for (const std::string& event : runPass()) {
                if (seen) seen->push_back(event);
                // Returns in the middle of a pass: events after the wanted one are dropped and do
                // not reach seen.
                if (event == wanted) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // As a member it is set before SetUp connects and lasts until after TearDown.
    ScopedSetting mSink{"TOLVO_AUDIO_SINK", "fakesink"};
    // Must end well within waitFor's ten seconds, and the looping test needs it to come round
    // twice in that time.
    TempFile mShort{waveFile(0.2), ".wav"};
    mmr_connection_t* mConnection = nullptr;
    mmr_context_t* mContext = nullptr;
};

}  // namespace

TEST_F(MediaRenderer, ReportsPlayingAndStoppedOnRealTransitionsOnly) {
    ASSERT_EQ(mmr_input_attach(mContext, fileUrl(mShort.path()).c_str(), "autolist"), 0);
    // Repeating keeps the short file from ending by itself, so the state changes below come from
    // the calls alone.
    ASSERT_EQ(mmr_input_parameters(mContext, dictionary("repeat", "all")), 0);
    ASSERT_EQ(mmr_output_parameters(mContext, 0, dictionary("volume", "93")), 0);
    // Clears away what the set-up may have queued, so that the next list holds only what play
    // caused.
    runPass();
    EXPECT_EQ(mmr_play(mContext), 0);
    // Playing while already playing succeeds but is no transition: two calls, one "state 3".
    EXPECT_EQ(mmr_play(mContext), 0);
    EXPECT_EQ(runPass(), (std::vector<std::string>{"state 3"}));
    EXPECT_EQ(mmr_stop(mContext), 0);
    EXPECT_EQ(mmr_stop(mContext), 0);
    EXPECT_EQ(runPass(), (std::vector<std::string>{"state 2"}));
    // A stop leaves the input attached, so play works again without a new attach.
    EXPECT_EQ(mmr_play(mContext), 0);
    EXPECT_EQ(runPass(), (std::vector<std::string>{"state 3"}));
}

// The output's volume is that of every input attached to it, set before or after the attach.
TEST_F(MediaRenderer, EveryInputPlaysAtTheOutputsVolume) {
    // With no input there is no volume to read, hence -1. The 40 set next has to be remembered for
    // the input attached after it.
    EXPECT_EQ(standin::mediaVolume(mContext), -1);
    ASSERT_EQ(mmr_output_parameters(mContext, 0, dictionary("volume", "40")), 0);
    ASSERT_EQ(mmr_input_attach(mContext, fileUrl(mShort.path()).c_str(), "autolist"), 0);
    // The parameter is a percentage and the player's volume a fraction: "40" gives 0.4.
    EXPECT_FLOAT_EQ(standin::mediaVolume(mContext), 0.4);
    ASSERT_EQ(mmr_output_parameters(mContext, 0, dictionary("volume", "93")), 0);
    EXPECT_FLOAT_EQ(standin::mediaVolume(mContext), 0.93);
    // Attached over the earlier input without a detach; the new one has to take on 0.93 as well.
    ASSERT_EQ(mmr_input_attach(mContext, fileUrl(mShort.path()).c_str(), "autolist"), 0);
    EXPECT_FLOAT_EQ(standin::mediaVolume(mContext), 0.93);
}

TEST_F(MediaRenderer, AnInputThatEndsStopsButOneThatRepeatsLoops) {
    ASSERT_EQ(mmr_input_attach(mContext, fileUrl(mShort.path()).c_str(), "autolist"), 0);
    ASSERT_EQ(mmr_input_parameters(mContext, dictionary("repeat", "0")), 0);
    ASSERT_EQ(mmr_play(mContext), 0);
    // Nobody calls mmr_stop here: the end of the file alone brings the stopped event.
    EXPECT_TRUE(waitFor("state 2"));

    ASSERT_EQ(mmr_input_attach(mContext, fileUrl(mShort.path()).c_str(), "autolist"), 0);
    ASSERT_EQ(mmr_input_parameters(mContext, dictionary("repeat", "all")), 0);
    ASSERT_EQ(mmr_play(mContext), 0);
    std::vector<std::string> seen;
    // Gives up after 1000 rounds, so an input that does not loop fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 1000 && standin::mediaLoopCount(mContext) < 2; ++i) {
        for (const std::string& event : runPass()) seen.push_back(event);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(standin::mediaLoopCount(mContext), 2);
    // Starting over at the end of the file is no transition: two loops still give a single "state
    // 3".
    EXPECT_EQ(seen, (std::vector<std::string>{"state 3"}));
}

// The cases run in table order on one context. The first two need it without an input, and
// "attach" stands just before "repeat 2" so that the latter is refused for its value and not for a
// missing input.
TEST_F(MediaRenderer, RefusesWhatItCannotDoWithTheErrorCode) {
    // The name looks like media, so the refusal has to come from the contents.
    TempFile garbage("this is no sound at all, only a little text", ".mp4");
    const std::string missing = fileUrl("/nonexistent/app/native/assets/Music/Menu.mp4");
    // Named variables, because the lambdas hold them by reference and run only in the loop below.
    const std::string garbageUrl = fileUrl(garbage.path()), shortUrl = fileUrl(mShort.path());
    mmr_context_t* c = mContext;
    const struct {
        const char* what;
        std::function<int()> call;
        uint32_t code;
    } cases[] = {
        {"play without input", [&] { return mmr_play(c); }, MMR_ERROR_INVALID_STATE},
        {"repeat without input", [&] { return mmr_input_parameters(c, dictionary("repeat", "all")); },
         MMR_ERROR_INVALID_STATE},
        {"missing file", [&] { return mmr_input_attach(c, missing.c_str(), "autolist"); }, MMR_ERROR_MEDIA_UNAVAILABLE},
        {"not sound", [&] { return mmr_input_attach(c, garbageUrl.c_str(), "autolist"); },
         MMR_ERROR_UNSUPPORTED_MEDIA_TYPE},
        {"input type", [&] { return mmr_input_attach(c, shortUrl.c_str(), "video"); }, MMR_ERROR_UNSUPPORTED_VALUE},
        {"not a file", [&] { return mmr_input_attach(c, "http://example.com/a.mp4", "track"); },
         MMR_ERROR_UNSUPPORTED_VALUE},
        {"output url", [&] { return mmr_output_attach(c, "audio:other", "audio"); }, MMR_ERROR_OUTPUT_UNAVAILABLE},
        {"output type", [&] { return mmr_output_attach(c, "audio:default", "video"); }, MMR_ERROR_UNSUPPORTED_VALUE},
        {"second output", [&] { return mmr_output_attach(c, "audio:default", "audio"); },
         MMR_ERROR_UNSUPPORTED_OPERATION},
        {"volume too high", [&] { return mmr_output_parameters(c, 0, dictionary("volume", "101")); },
         MMR_ERROR_INVALID_PARAMETER},
        {"volume not a number", [&] { return mmr_output_parameters(c, 0, dictionary("volume", "loud")); },
         MMR_ERROR_INVALID_PARAMETER},
        {"unknown output parameter", [&] { return mmr_output_parameters(c, 0, dictionary("balance", "0")); },
         MMR_ERROR_INVALID_PARAMETER},
        {"unknown output", [&] { return mmr_output_parameters(c, 5, dictionary("volume", "50")); },
         MMR_ERROR_INVALID_PARAMETER},
        {"attach", [&] { return mmr_input_attach(c, shortUrl.c_str(), "track"); }, MMR_ERROR_NONE},
        {"repeat 2", [&] { return mmr_input_parameters(c, dictionary("repeat", "2")); }, MMR_ERROR_INVALID_PARAMETER},
    };
    for (const auto& each : cases) {
        // For example, volume "101" must return -1 and leave MMR_ERROR_INVALID_PARAMETER, while
        // "attach" returns 0 and leaves MMR_ERROR_NONE.
        EXPECT_EQ(each.call(), each.code == MMR_ERROR_NONE ? 0 : -1) << each.what;
        EXPECT_EQ(lastError(), each.code) << each.what;
    }
    // Neither the refusals nor the one successful attach may count as a change of state.
    EXPECT_EQ(runPass(), std::vector<std::string>{});
}

TEST_F(MediaRenderer, ContextsHaveOneNameEachAndOnlyWatchedOnesReport) {
    // Cleared first, so that EEXIST can only come from the call that follows.
    errno = 0;
    EXPECT_EQ(mmr_context_create(mConnection, "music", 0, 0500), nullptr);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(mmr_connect("elsewhere"), nullptr);

    // Set up like "music" except that its events are not requested; its play and stop must
    // therefore leave the pass empty.
    mmr_context_t* quiet = mmr_context_create(mConnection, "quiet", 0, 0500);
    ASSERT_NE(quiet, nullptr);
    ASSERT_EQ(mmr_output_attach(quiet, "audio:default", "audio"), 0);
    ASSERT_EQ(mmr_input_attach(quiet, fileUrl(mShort.path()).c_str(), "autolist"), 0);
    runPass();
    ASSERT_EQ(mmr_play(quiet), 0);
    ASSERT_EQ(mmr_stop(quiet), 0);
    EXPECT_EQ(runPass(), std::vector<std::string>{});
}
