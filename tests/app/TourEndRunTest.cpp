// The end of a tour, played in-process with the generated asset folder: a progress file holds no
// position and every flight starts in the first country, so the bird is placed a little before the
// tour's last border (the country tracker takes the borders on the way, one a frame) and flies over
// it by itself. The white fade, the ending cutscene, the end dialog over black and the credits
// follow, and the saved file counts the tour finished. Screenshots: tour-end-<tour>-*.png.
#include <gtest/gtest.h>

#include <string>

#include "Sources/CommonData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/ArtColours.h"
#include "support/CurrentTour.h"
#include "support/FlightHarness.h"
#include "support/SavedRecord.h"
#include "support/UndrawnFrames.h"

using namespace Framework;

namespace {

// The saved progress of the current tour.
GameData saved() { return savedRecord(GetTour()->nameWithPrefix("GameData.dat")); }

void playTheTourEnd(TourType tour, const std::string& name) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    // Only the frames that are read are drawn.
    const UndrawnFrames undrawn;
    makeTourCurrent(tour);
    flight.data().flights = 1;
    flight.data().gliderLevel = 0;
    ASSERT_TRUE(flight.enterFlying());
    const std::string shots = "tour-end-" + name + "-";
    const float length = GetTour()->getTourVar(TOUR_LENGTH);
    const int lastCountry = static_cast<int>(CommonData::getInstance()->countries.size()) - 1;

    // High over the last country, flying on towards its border.
    Tolvo& bird = *flight.bird();
    bird.x = length - 600;
    bird.y = 3000;
    bird.vx = 15;
    bird.vy = 0;
    Countries& tracker = flight.game()->countryTracker;
    printedBy([&] { flight.framesUntil([&] { return tracker.current == lastCountry; }, 30); });
    ASSERT_EQ(tracker.current, lastCountry);
    ASSERT_EQ(flight.flightState(), GAME_FLYING);
    EXPECT_LT(flight.bird()->x, length) << "the last border is still ahead";
    EXPECT_FLOAT_EQ(tracker.nextBorder, length);
    EXPECT_FALSE(flight.data().tourCompleted);

    printedBy([&] { flight.framesUntilState(GAME_ENDING_FADE, 300); });
    ASSERT_EQ(flight.flightState(), GAME_ENDING_FADE);
    EXPECT_GE(flight.bird()->x, length);
    // Counted finished from the fade's start, and saved at once.
    EXPECT_TRUE(saved().tourCompleted);
    EXPECT_EQ(saved().flights, 2);
    printedBy([&] { framesDrawnAtTheEnd(flight, 100); });
    const Frame white = AppHarness::readFrame();
    AppHarness::screenshot(white, shots + "1-white");
    EXPECT_GT(AppHarness::pixelsNear(white, {0, 0, 480, 320}, 0xFFFFFF, 6), 500000) << "the screen is white";

    // The ending cutscene (on the USA tour with its presenter's lines, tapped through) hands on to the
    // end dialog, whose dialogue over black is tapped through too; then the menus load for the credits.
    auto tapTips = [&](int frame) {
        if (frame % 10 == 0 && flight.tipShown()) flight.tap(240, 160);
    };
    auto active = [&](int id) { return flight.states()->getActiveState() == flight.states()->findAppState(id); };
    printedBy([&] { flight.framesUntil([&] { return active(MainApp::STATE_ENDING); }, 300); });
    ASSERT_TRUE(active(MainApp::STATE_ENDING));
    printedBy([&] { framesDrawnAtTheEnd(flight, 120); });
    AppHarness::screenshot(shots + "2-ending-cutscene");
    printedBy([&] { flight.framesUntil([&] { return active(MainApp::STATE_END_DIALOG); }, 3000, tapTips); });
    ASSERT_TRUE(active(MainApp::STATE_END_DIALOG));
    printedBy([&] { flight.framesUntil([&] { return flight.tipShown(); }, 200); });
    ASSERT_TRUE(flight.tipShown()) << "the tour's ending dialogue";
    printedBy([&] { framesDrawnAtTheEnd(flight, 60); });
    AppHarness::screenshot(shots + "3-end-dialog");
    printedBy([&] {
        flight.framesUntilOn(MainApp::STATE_ABOUT, 6000, [&](int frame) {
            tapTips(frame);
            if (flight.isOn(MainApp::STATE_MENU_LOADING) && frame % 10 == 0) flight.tap(240, 160);
        });
    });
    ASSERT_TRUE(flight.isOn(MainApp::STATE_ABOUT)) << "the credits";
    printedBy([&] { framesDrawnAtTheEnd(flight, 120); });
    const Frame credits = AppHarness::readFrame();
    AppHarness::screenshot(credits, shots + "4-credits");
    EXPECT_TRUE(AppHarness::shows(credits, {140, 10, 200, 35}, Art::DARK_BROWN, 1000)) << "the credits' title";
    EXPECT_TRUE(saved().tourCompleted);
    EXPECT_TRUE(flight.data().tourCompleted);
}

}  // namespace

TEST(TourEndRun, TheWorldTourEndsOverItsLastBorderInTheEndingAndTheCredits) { playTheTourEnd(TOUR_CLASSIC, "world"); }

TEST(TourEndRun, TheUsaTourEndsOverItsLastBorderInTheEndingAndTheCredits) { playTheTourEnd(TOUR_USA, "usa"); }
