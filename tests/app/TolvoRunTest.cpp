// A whole flight of a bird that owns nothing, driven through the application object with the
// generated asset folder: it runs off the cliff, falls, crashes onto the strip, bounces, comes to
// rest and the flight ends on the score panel with the distance flown. The bird in the air and at
// rest is saved as a screenshot.
#include <gtest/gtest.h>

#include "Sources/CommonData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/World.h"
#include "support/ArtColours.h"
#include "support/FlightHarness.h"

using namespace Framework;

TEST(TolvoRun, ABirdWithNoGearRollsOffTheCliffComesToRestAndTheFlightEndsOnTheScorePanel) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    ASSERT_TRUE(flight.enterFlying());
    for (CommonData::Country& country : CommonData::getInstance()->countries) country.locked = false;
    Tolvo& bird = *flight.bird();
    printedBy([&] { flight.frames(1); });
    EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_RUN);

    // It runs along the cliff top and off its edge.
    printedBy([&] { flight.framesUntil([&] { return bird.animator.currentAnim != TOLVO_ANIM_RUN; }, 600); });
    EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_FLY);
    // The step that finds the edge is the one that moves on from it, by 4 at the most.
    EXPECT_GE(bird.x, 800);
    EXPECT_LT(bird.x, 808);
    EXPECT_NEAR(bird.y, World::sCliffY, 2) << "on the cliff top to its edge";

    // In the air, falling: the bird stays at its place on the screen, the camera zooming out.
    printedBy([&] { flight.framesUntil([&] { return bird.vy > 12; }, 600); });
    ASSERT_GT(bird.vy, 12);
    EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_FALL_START);
    EXPECT_EQ(bird.entranceBehaviour, nullptr) << "the run-up is over";
    EXPECT_LT(Game::sZoom, 1);
    const Frame air = AppHarness::readFrame();
    AppHarness::screenshot(air, "flight-bird-falling");
    // The bird is drawn where the camera follows it: its offset on the screen, inside the zoom.
    const _TPoint<float> seen = flight.birdOnScreen();
    EXPECT_TRUE(AppHarness::shows(air, Rect(seen.x - 30, seen.y - 30, 60, 60), Art::BIRD_BODY, 1000)) << "the bird";

    // It crashes onto the strip, bounces and comes to rest; about 3 s later the flight is over.
    printedBy([&] { flight.framesUntil([&] { return bird.animator.currentAnim == TOLVO_ANIM_CRASH; }, 600); });
    ASSERT_EQ(bird.animator.currentAnim, TOLVO_ANIM_CRASH);
    EXPECT_LT(bird.vy, 0) << "a bounce";
    printedBy([&] { flight.framesUntil([&] { return bird.vx == 0 && bird.lastStep.x == 0; }, 1200); });
    ASSERT_EQ(bird.vx, 0);
    ASSERT_EQ(flight.flightState(), GAME_FLYING);
    const float restX = bird.x, stopped = bird.stoppedTimer;
    const Frame rest = AppHarness::readFrame();
    AppHarness::screenshot(rest, "flight-bird-at-rest");
    const _TPoint<float> still = flight.birdOnScreen();
    EXPECT_TRUE(AppHarness::shows(rest, Rect(still.x - 30, still.y - 40, 60, 60), Art::BIRD_BODY, 1000)) << "the bird";
    EXPECT_EQ(flight.data().newAwards, 0);

    int waited = 0;
    printedBy([&] { waited = flight.framesUntilState(GAME_SCORE_PANEL, 400); });
    // At rest the stop timer grows in every third update only: what remains of its second takes three.
    EXPECT_NEAR(waited, 3 * 60 * (1 - stopped), 4);
    ASSERT_EQ(flight.flightState(), GAME_SCORE_PANEL);
    EXPECT_FLOAT_EQ(flight.data().lastDistance, restX / 50);
    EXPECT_GT(flight.data().lastDistance, 16);
    // Nothing bought and down from the cliff top, above the crash height, with no gear: the two
    // falls are won in this flight and the panel counts them.
    EXPECT_EQ(flight.game()->scorePanel->awardsUnlocked, 2);
    EXPECT_EQ(flight.data().newAwards, 2);
    for (const char* name : {"Ouch!", "Kamikaze"}) EXPECT_TRUE(CommonData::getInstance()->awards[name].pending) << name;
    printedBy([&] { flight.frames(2); });
    AppHarness::screenshot("flight-bird-score-panel");
}

TEST(TolvoRun, TheKiteOpenedInTheAirShowsOnTheBirdWithTheFlyGuideAndTheTiltTutorial) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    flight.data().gliderLevel = 0;
    ASSERT_TRUE(flight.enterFlying());
    Tolvo& bird = *flight.bird();
    bird.x = 2000;
    bird.y = 3000;
    printedBy([&] { flight.frames(30); });
    const Frame closed = AppHarness::readFrame();
    const _TPoint<float> shut = flight.birdOnScreen();

    // The kite's button, enabled high above the ground.
    printedBy([&] {
        flight.tap(378 + 20, 278 + 20);
        flight.frames(20);
    });
    ASSERT_TRUE(bird.gliderOpen);
    EXPECT_NE(bird.ingameBehaviour, nullptr);
    const Frame open = AppHarness::readFrame();
    AppHarness::screenshot(open, "flight-kite-open");
    const _TPoint<float> seen = flight.birdOnScreen();
    // The kite flies over the bird on its string, which the dive turns ahead of it; the tilt tutorial
    // stands above them both: a tablet over a note.
    const Rect kite(seen.x, seen.y - 50, 80, 60), tutorial(seen.x - 120, seen.y - 100, 120, 70);
    EXPECT_TRUE(AppHarness::shows(open, kite, Art::KITE_YELLOW, 200)) << "the kite";
    EXPECT_TRUE(AppHarness::shows(open, kite, Art::RED, 200)) << "the kite";
    EXPECT_FALSE(AppHarness::shows(closed, Rect(shut.x, shut.y - 50, 80, 60), Art::KITE_YELLOW, 1))
        << "no kite before it opened";
    EXPECT_TRUE(AppHarness::shows(open, tutorial, Art::TABLET_SCREEN, 1000)) << "the tutorial's tablet";
    EXPECT_TRUE(AppHarness::shows(open, tutorial, Art::CREAM, 3000)) << "the tutorial's note";
}
