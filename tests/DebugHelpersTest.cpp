/*
 * Checks the console writer, the named stopwatches and the millisecond clock through captured
 * output and readings taken around each call.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Framework/Debug_Helpers/Profiler.h"
#include "Framework/Debug_Helpers/SystemOut.h"
#include "bbutil.h"
#include "support/Registry.h"

using namespace Framework;

TEST(SystemOut, WritesEachTextAsOneLineUnchanged) {
    struct Case {
        // The percent signs must come out as written, so the text can't be used as a printf
        // format, and a text that ends in a newline still gets a second one.
        std::string text, printed;
    } cases[] = {{"", "\n"}, {"line\n", "line\n\n"}, {"100% %s %d", "100% %s %d\n"}, {"===> x", "===> x\n"}};
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        SystemOut::getInstance()->write(c.text);
        std::fflush(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    }
}

TEST(Profiler, MeasuresNamedStopwatches) {
    // The stopwatches are the program's, kept by name: names of this run's own.
    const std::string neverStarted = freshName("never started "), frame = freshName("frame ");
    Profiler* profiler = Profiler::getInstance();
    double before = getTime();
    // Ending a name that was not started still creates its entry, which is why find returns a unit
    // here.
    profiler->endProfiling(neverStarted);
    const TimeUnit* unit = profiler->find(neverStarted);
    ASSERT_NE(unit, nullptr);
    EXPECT_GE(unit->start, before);  // started at 0: the duration is the clock itself
    EXPECT_EQ(unit->count, 1);

    profiler->startProfiling(frame);
    profiler->endProfiling(frame);
    profiler->startProfiling(frame);
    profiler->endProfiling(frame);
    unit = profiler->find(frame);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->count, 2);
    // Two calls in a row can read the same clock value, so a duration of 0 passes.
    EXPECT_GE(unit->start, 0);
    EXPECT_EQ(unit->total, unit->total2);
    EXPECT_EQ(profiler->find("missing"), nullptr);
}

TEST(Clock, GetTimeIsMillisecondsTimesThousand) {
    uint32_t ms = timeIntervalSinceReferenceDate();
    double t = getTime();
    // The milliseconds are read first, so the later reading can only be equal or larger.
    // Multiplying by 1000.0 works in double, where a 32-bit product would wrap.
    EXPECT_GE(t, ms * 1000.0);
    EXPECT_LT(t - ms * 1000.0, 5e6);  // within a few seconds of wall time
}
