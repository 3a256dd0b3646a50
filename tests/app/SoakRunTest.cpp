// A long session in-process: a hundred flights in a row through the score panel's Retry, each
// launched, steered by tilt for a while and ended by the bird's own stop once it has been put to
// rest. In the sanitizer build the leak checker looks at what is left at the end; in the other
// builds the process's memory after the hundredth flight stays within 5 % of what it was after the
// tenth and within 1 MB of what it was after the twentieth, and the registry keeps one copy of each
// sprite that is read anew every flight. No frame is read, so none is drawn.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/ScorePanel.h"
#include "support/FlightHarness.h"
#include "support/Registry.h"
#include "support/SavedRecord.h"
#include "support/UndrawnFrames.h"

using namespace Framework;

namespace {

// The resident memory of the process, in kB.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

constexpr int FLIGHTS = 100;

}  // namespace

TEST(SoakRun, AHundredFlightsInARowThroughRetryKeepTheirMemory) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    const UndrawnFrames undrawn;
    ASSERT_TRUE(flight.enterFlying());
    const int firstFlight = flight.data().flights;
    long afterTenth = 0, afterTwentieth = 0, afterLast = 0;
    for (int n = 1; n <= FLIGHTS; ++n) {
        SCOPED_TRACE("flight " + std::to_string(n));
        // Tilted one way and the other for a while, then brought to rest not far out (the panel's
        // count of the miles is short) to end through the bird's own stop.
        printedBy([&] {
            for (int f = 1; f <= 90; ++f) {
                if (f % 20 == 0) flight.tilt(0, f % 40 ? 3.0f : -3.0f);
                flight.frame();
            }
        });
        flight.restAt(1500 + n);
        flight.bird()->stoppedTimer = 1.1f;
        printedBy([&] { flight.framesUntilState(GAME_SCORE_PANEL, 60); });
        ASSERT_EQ(flight.flightState(), GAME_SCORE_PANEL) << "the flight ends";
        ScorePanel& panel = *flight.game()->scorePanel;
        printedBy([&] { flight.framesUntil([&] { return (panel.phase & PHASE_DONE) != 0; }, 3000); });
        ASSERT_TRUE(panel.phase & PHASE_DONE);
        if (n == 10) afterTenth = residentKb();
        if (n == 20) afterTwentieth = residentKb();
        if (n == FLIGHTS) {
            afterLast = residentKb();
            break;
        }
        printedBy([&] {
            flight.retry();
            // The mentor talks before some flights.
            flight.framesUntilState(GAME_FLYING, 1200, [&](int f) {
                if (f % 10 == 0 && flight.tipShown()) flight.tap(240, 160);
            });
        });
        ASSERT_EQ(flight.flightState(), GAME_FLYING);
    }
    EXPECT_EQ(savedRecord().flights, firstFlight + FLIGHTS - 1);
    EXPECT_EQ(registeredCopies("Common/ScorePanel", "SPRITE"), 1);
    EXPECT_LE(registeredCopies("Common/PopUp_Tips", "SPRITE"), 1);
    std::cout << "soak: resident memory after flight 10: " << afterTenth << " kB, after flight 20: " << afterTwentieth
              << " kB, after flight " << FLIGHTS << ": " << afterLast << " kB (" << afterLast - afterTwentieth
              << " kB more than after flight 20)\n";
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory in quarantine, so only the other builds measure it.
    EXPECT_LE(afterLast, afterTenth * 105 / 100);
    EXPECT_LE(afterLast - afterTwentieth, 1024);
#endif
}
