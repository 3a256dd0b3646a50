// Run-up flights played whole through the application object with the generated asset folder: a
// bird with nothing bought runs to the cliff edge, leaps off on the jump button, falls and lands;
// a trampoline's owner bounces high off it. Each phase is saved as a screenshot.
#include <gtest/gtest.h>

#include "Sources/EntityManager.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Trampoline.h"
#include "Sources/World.h"
#include "support/ArtColours.h"
#include "support/FlightHarness.h"

using namespace Framework;

namespace {

// The grass on the cliff top.
constexpr uint32_t GRASS = 0x5FAF48;

}  // namespace

TEST(RunUpRun, ABirdWithNothingBoughtLeapsFromTheCliffOnTheJumpButtonAndLandsFarOut) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    GameData& data = flight.data();
    ASSERT_EQ(data.flights, 1) << "the tour's second flight: no tips before it, the score panel after it";
    ASSERT_TRUE(flight.enterFlight());
    Tolvo& bird = *flight.bird();

    // The intro: the bird stands on the cliff top under the sky, the jump button alone on the HUD.
    printedBy([&] { flight.frames(20); });
    ASSERT_EQ(flight.flightState(), GAME_INTRO);
    const Frame intro = AppHarness::readFrame();
    AppHarness::screenshot(intro, "runup-1-intro");
    ASSERT_EQ(flight.game()->hud->buttons.size(), 1u);
    EXPECT_EQ(flight.game()->hud->buttons[0].msgDown, MSG_JUMP);
    EXPECT_FALSE(flight.game()->hud->showGauges) << "nothing bought, no gauges";
    EXPECT_TRUE(AppHarness::shows(intro, Rect(417, 257, 40, 40), Art::CREAM, 1500)) << "the jump button";
    EXPECT_GT(AppHarness::pixelsMatching(intro, Rect(0, 0, 480, 60), FlightHarness::skyBlue), 40000) << "the sky";
    EXPECT_GT(AppHarness::pixelsNear(intro, Rect(0, 240, 480, 80), GRASS, 12), 20000) << "the cliff top";
    const _TPoint<float> standing = flight.birdOnScreen();
    EXPECT_TRUE(AppHarness::shows(intro, Rect(standing.x - 25, standing.y - 50, 50, 50), Art::BIRD_BODY, 600))
        << "the bird";

    // The run: from the intro's end at 4 units a frame (2.8 while it stands above the cliff top).
    printedBy([&] { flight.framesUntilState(GAME_FLYING, 300); });
    ASSERT_EQ(flight.flightState(), GAME_FLYING);
    const int flyingAt = flight.framesRun();
    printedBy([&] { flight.framesUntil([&] { return bird.x >= 600; }, 400); });
    ASSERT_GE(bird.x, 600);
    ASSERT_LT(bird.x, 604);
    EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_RUN);

    // The jump button, pressed past x 550: the full jump, which crouches for half a second, then
    // leaps off at 6 units a frame, seen as it leaves the cliff top, and rises high over the edge.
    printedBy([&] { flight.tapLaunchButton(); });
    EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_JUMP);
    const float pressedAt = bird.x;
    printedBy([&] { flight.framesUntil([&] { return bird.vy < 0; }, 60); });
    EXPECT_FLOAT_EQ(bird.x, pressedAt + 6) << "standing through the crouch, then 6 in the leap's first step";
    float top = bird.y;
    Frame leap;
    _TPoint<float> leaping;
    printedBy([&] {
        flight.framesUntil([&] { return bird.vy >= 0; }, 120,
                           [&](int) {
                               top = std::min(top, bird.y);
                               if (!leap.empty() || bird.y > World::sCliffY - 60) return;
                               leap = AppHarness::readFrame();
                               leaping = flight.birdOnScreen();
                           });
    });
    EXPECT_LT(top, World::sCliffY - 350) << "the top of the jump";
    ASSERT_FALSE(leap.empty());
    AppHarness::screenshot(leap, "runup-2-jump");
    EXPECT_TRUE(AppHarness::shows(leap, Rect(leaping.x - 25, leaping.y - 25, 50, 50), Art::BIRD_BODY, 600))
        << "the bird";
    EXPECT_GT(AppHarness::pixelsNear(leap, Rect(0, 240, 480, 80), GRASS, 12), 5000) << "the cliff it leaps from";

    // Past x 900 the run-up is over and the flight buttons come: none for a bird with nothing.
    printedBy([&] { flight.framesUntil([&] { return bird.entranceBehaviour == nullptr; }, 200); });
    ASSERT_EQ(bird.entranceBehaviour, nullptr);
    EXPECT_GE(bird.x, 900);
    EXPECT_TRUE(flight.game()->hud->buttons.empty());

    // Falling toward the strip far below, with the mountains on the horizon.
    printedBy([&] { flight.framesUntil([&] { return bird.y > 3500; }, 400); });
    ASSERT_GT(bird.y, 3500);
    const Frame falling = AppHarness::readFrame();
    AppHarness::screenshot(falling, "runup-3-falling");
    const _TPoint<float> seen = flight.birdOnScreen();
    EXPECT_TRUE(AppHarness::shows(falling, Rect(seen.x - 30, seen.y - 30, 60, 60), Art::BIRD_BODY, 600)) << "the bird";
    EXPECT_TRUE(AppHarness::shows(falling, Rect(410, 20, 60, 40), Art::BROWN, 1000)) << "the pause button's bars";

    // It crashes onto the strip and bounces.
    printedBy([&] { flight.framesUntil([&] { return bird.animator.currentAnim == TOLVO_ANIM_CRASH; }, 300); });
    ASSERT_EQ(bird.animator.currentAnim, TOLVO_ANIM_CRASH);
    printedBy([&] { flight.frames(6); });
    AppHarness::screenshot("runup-4-landing");

    // At rest, the flight ends on the score panel with the distance the jump gave: the run to x 900,
    // about 1100 further while the bird falls 3500 units at up to 15 a frame with its speed of 6
    // dying by 0.3 % a frame, and the bounces and slide: some 44 miles.
    printedBy([&] { flight.framesUntilState(GAME_SCORE_PANEL, 900); });
    ASSERT_EQ(flight.flightState(), GAME_SCORE_PANEL);
    EXPECT_LT(flight.framesRun() - flyingAt, 1000);
    EXPECT_GT(data.lastDistance, 40);
    EXPECT_LT(data.lastDistance, 50);
    printedBy([&] { flight.frames(2); });
    AppHarness::screenshot("runup-5-score-panel");
}

TEST(RunUpRun, TheTrampolinesOwnerBouncesOffItHighIntoTheAirWithTheGaugesShowing) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    flight.data().launcherLevel = 0;
    ASSERT_TRUE(flight.enterFlying());
    Tolvo& bird = *flight.bird();
    EXPECT_TRUE(flight.game()->hud->showGauges) << "the trampoline is gear";
    Trampoline* trampoline = nullptr;
    for (Entity* e : EntityManager::getInstance()->liveList)
        if (auto* t = dynamic_cast<Trampoline*>(e)) trampoline = t;
    ASSERT_NE(trampoline, nullptr);

    // A short jump from x 400 comes down onto the trampoline.
    printedBy([&] { flight.framesUntil([&] { return bird.x >= 400; }, 400); });
    AppHarness::screenshot("trampoline-1-run");
    printedBy([&] { flight.tapLaunchButton(); });
    EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_SHORT_JUMP);
    printedBy([&] { flight.framesUntil([&] { return !trampoline->collides; }, 200); });
    ASSERT_FALSE(trampoline->collides) << "bounced";
    EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_FALL_CATAPULT);
    EXPECT_EQ(trampoline->animator.animTime, 0) << "the pad stands still";

    // Thrown up almost straight: 300 above the cliff top the flight buttons come (none here).
    const float bouncedAt = bird.x;
    int rising = 0;
    printedBy([&] { rising = flight.framesUntil([&] { return bird.vy >= 0; }, 200); });
    EXPECT_LT(bird.y, World::sCliffY - 600);
    EXPECT_NEAR(bird.x - bouncedAt, 2.8f * rising, 0.5f) << "at 2.8 a frame while the run-up lasts";
    EXPECT_TRUE(flight.game()->hud->buttons.empty());
    const Frame high = AppHarness::readFrame();
    AppHarness::screenshot(high, "trampoline-2-high");
    EXPECT_TRUE(AppHarness::shows(high, Rect(0, 0, 160, 120), Art::CREAM, 6000)) << "the gauges' dial and digits";
    const _TPoint<float> seen = flight.birdOnScreen();
    EXPECT_TRUE(AppHarness::shows(high, Rect(seen.x - 30, seen.y - 30, 60, 60), Art::BIRD_BODY, 600)) << "the bird";

    // With nothing to fly on, the height does not carry it far: it leaves the run-up at x 900 still
    // going 2.8 a frame, and lands short of where a full jump's 6 a frame take it.
    printedBy([&] { flight.framesUntilState(GAME_SCORE_PANEL, 1500); });
    ASSERT_EQ(flight.flightState(), GAME_SCORE_PANEL);
    EXPECT_GT(flight.data().lastDistance, 900 / 50.0f);
    EXPECT_LT(flight.data().lastDistance, 35);
    AppHarness::screenshot("trampoline-3-score-panel");
}
