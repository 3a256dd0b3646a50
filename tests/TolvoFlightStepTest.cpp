// The protagonist's own step on the generated bird sprite: gravity, drag and the speed limit, the
// shown speed, the poses of jumping and falling, the touchdown with its crash, bounce and broken
// gear, the consumables on the ground, the stop that ends the flight, the camera and the HUD buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Sources/CannonGameplay.h"
#include "Sources/CatapultGameplay.h"
#include "Sources/FlightTrail.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/GliderBroken.h"
#include "Sources/GliderGameplay.h"
#include "Sources/SpeedEffect.h"
#include "Sources/TipsDialog.h"
#include "Sources/World.h"
#include "support/BirdScene.h"

using namespace Framework;

using FlightStep = BirdScene;

namespace {

// Lies 20 above the 5000 from which altitude is measured.
constexpr float STRIP = 4980;  // the ground line under a bird in the flight pose

std::string pose(const Tolvo& bird) { return std::to_string(bird.animator.currentAnim); }

}  // namespace

// The position moves by the speed the bird came in with; drag, gravity and the limit shape the
// speed for the next step. In the glide, y goes from 3000 to 2995, and vy becomes -5 * 0.997 +
// 0.17 = -4.815. In the limited case the bird still moves the full 30 before its speed is cut to
// 15. A fall at 15 would grow to 15.125 and is cut back.
TEST_F(FlightStep, TheBirdMovesByItsSpeedThenDragAndGravityActWithinTheSpeedLimit) {
    const struct Case {
        const char* what;
        bool released;
        float vx, vy;
        float dx, dy, vxAfter, vyAfter;
    } cases[] = {
        {"a glide", true, 10, -5, 10, -5, 10 * 0.997f, -5 * 0.997f + 0.17f},
        {"limited to 15 either way", true, 30, -30, 30, -30, 15, -15},
        {"a fall at the limit", true, 0, 15, 0, 15, 0, 15},
        {"creeping speeds stop", true, 0.09f, -0.17f, 0.09f, -0.17f, 0, 0},
        {"in the launcher: not moved", false, 10, -5, 0, 0, 10, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tolvo& bird = airborne(start(), 2000, 3000, c.vx, c.vy);
        // Set after airborne, for the launcher case: with released false, neither position nor
        // speed may change.
        bird.released = c.released;
        step(bird);
        EXPECT_FLOAT_EQ(bird.x, 2000 + c.dx);
        EXPECT_FLOAT_EQ(bird.y, 3000 + c.dy);
        EXPECT_FLOAT_EQ(bird.vx, c.vxAfter);
        EXPECT_FLOAT_EQ(bird.vy, c.vyAfter);
        EXPECT_EQ(bird.prevPosition.x, 2000);
        EXPECT_NEAR(bird.lastStep.x, c.dx, 1e-3f);
        EXPECT_NEAR(bird.lastStep.y, c.dy, 1e-3f);
        // Distance is x over 50 and altitude the height above 5000 over 30: the glide ends at 2010
        // and 2995, which gives 40.2 and about 66.8.
        EXPECT_FLOAT_EQ(bird.distance, bird.x / 50);
        EXPECT_FLOAT_EQ(bird.altitude, (5000 - bird.y) / 30);
    }
    // A boost lifts the bird past the limit for the next step.
    Tolvo& bird = airborne(start(), 2000, 3000, 0, -30);
    bird.boostTimer = 0.25f;
    step(bird);
    // Drag and gravity alone would give -29.74. The boost lets the bird climb at up to 23 instead
    // of 15, so the result is -23, and the timer loses one frame.
    EXPECT_FLOAT_EQ(bird.vy, -23);
    EXPECT_FLOAT_EQ(bird.boostTimer, 0.25f - 1 / 60.0f);
    // Behind the start the distance is none.
    airborne(bird, -300, 3000, 0, 0);
    step(bird);
    // x / 50 would be about -6 here, so the distance is held at zero.
    EXPECT_EQ(bird.distance, 0);
}

TEST_F(FlightStep, TheShownSpeedIsTwiceTheStepOnTheGroundAndTheLevelsScaleInFlightTremblingAtTheTop) {
    const struct Case {
        int anim, maxSpeedLevel;
        float x, vx, shown;
    } cases[] = {
        {TOLVO_ANIM_RUN, 0, 300, 5, 10},
        {TOLVO_ANIM_FLY, 0, 2000, 1.5f, 4.5f},
        {TOLVO_ANIM_FLY, 7, 2000, 2, 11.5f},
        {TOLVO_ANIM_FALL, 3, 2000, 2, 9},
    };
    // Running doubles the step: 5 shows 10. In the air the factor depends on the level: 1.5 shows
    // 4.5 at level 0, while a step of 2 shows 9 at level 3 and 11.5 at level 7.
    for (const Case& c : cases) {
        data().maxSpeedLevel = c.maxSpeedLevel;
        Tolvo& bird = airborne(start(), c.x, 1000, c.vx, 0);
        bird.animator.setAnim(c.anim, -1);
        step(bird);
        EXPECT_FLOAT_EQ(bird.displaySpeed, c.shown) << c.anim << " level " << c.maxSpeedLevel;
    }
    data().maxSpeedLevel = 0;
    Tolvo& bird = airborne(start(), 2000, 1000, 5, 0);
    bool trembled = false;
    for (int i = 0; i < 20; ++i) {
        // Renewed before each step, because drag would otherwise lower the speed and the expected
        // 15 (5 times 3 at level 0) with it.
        bird.vx = 5;
        bird.vy = 0;
        step(bird);
        EXPECT_GE(bird.displaySpeed, 15 - 2.0f - 1e-4f);
        EXPECT_LE(bird.displaySpeed, 15 + 1.8f + 1e-4f);
        // One reading may happen to lie close to 15, so it is enough that one of the 20 strays by
        // more than 0.1.
        trembled |= std::fabs(bird.displaySpeed - 15) > 0.1f;
    }
    EXPECT_TRUE(trembled) << "at 14 and more the needle trembles";
}

TEST_F(FlightStep, JumpsTakeOffFromRestAndFreeFallsTakeTheFallPoseOfTheLauncher) {
    const struct Case {
        const char* what;
        int launcher, anim;
        float animTime, vy;
        bool gliderOpen;
        int animAfter;
        float vyAfter;  // before the step's own gravity and drag
    } cases[] = {
        {"the jump takes off after half a second", -1, TOLVO_ANIM_JUMP, 0.51f, 0, false, TOLVO_ANIM_JUMP, -12},
        {"not before", -1, TOLVO_ANIM_JUMP, 0.5f, 0, false, TOLVO_ANIM_JUMP, 0},
        {"the short jump at once", -1, TOLVO_ANIM_SHORT_JUMP, 0, 0, false, TOLVO_ANIM_SHORT_JUMP, -8},
        {"no launcher: falling starts", -1, TOLVO_ANIM_FLY, 0, 7.6f, false, TOLVO_ANIM_FALL_START, 7.6f},
        {"slower, still flying", -1, TOLVO_ANIM_FLY, 0, 7.3f, false, TOLVO_ANIM_FLY, 7.3f},
        {"then the fall", -1, TOLVO_ANIM_FALL_START, 0, 13.1f, false, TOLVO_ANIM_FALL, 13.1f},
        {"the catapult's fall", 1, TOLVO_ANIM_FLY, 0, 8, false, TOLVO_ANIM_FALL_CATAPULT, 8},
        {"the cannon's fall", 2, TOLVO_ANIM_FLY, 0, 8, false, TOLVO_ANIM_FALL_CANNON, 8},
        {"the trampoline's fall", 0, TOLVO_ANIM_FLY, 0, 8, false, TOLVO_ANIM_FALL, 8},
        {"open gear flies", -1, TOLVO_ANIM_FALL, 0, 8, true, TOLVO_ANIM_FLY, 8},
    };
    // The launcher level picks the fall pose: -1 and 0 share the common one, 1 has the catapult's,
    // 2 the cannon's. Falling starts somewhere between 7.3 and 7.6, so the cases at 8 are past it.
    // An open glider overrides the fall and brings back the flight pose.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().launcherLevel = c.launcher;
        Tolvo& bird = airborne(start(), 2000, 1000, 0, c.vy);
        bird.animator.setAnim(c.anim, -1);
        bird.animator.animTime = c.animTime;
        bird.gliderOpen = c.gliderOpen;
        step(bird);
        EXPECT_EQ(bird.animator.currentAnim, c.animAfter);
        // The last step is checked rather than vy, because a jump sets the speed before the bird
        // moves: the step then shows the clean -12 or -8, while vy has already had drag and
        // gravity applied.
        EXPECT_NEAR(bird.lastStep.y, c.vyAfter, 1e-3f);
    }
}

TEST_F(FlightStep, ATouchdownCrashesLandsOrBreaksTheGliderAndThenBouncesOrSlides) {
    struct Case {
        const char* what;
        float x, vx, vy;
        bool glider, rocket;
        int gliderLevel;
        int animAfter, nextAfter;
        bool gliderAfter;
        float vxAfter, vyAfter;
        int brokenAnim;  // the piece that falls away, -1 for none
    };
    // The factors can be read off the rows. A crash keeps 0.75 of vx and turns vy by -0.2: 6 and 8
    // become 4.5 and -1.6. An open glider in a crash turns 10 into -9, a burning rocket into -7. A
    // slide keeps 0.9 of vx and drops vy: 3 becomes 2.7. In the last row 0.5 * 0.9 = 0.45 is below
    // 0.5, so the bird stops.
    const Case cases[] = {
        {"slow with the kite open: it breaks", 2000, 0, 9.9f, true, false, 0, TOLVO_ANIM_LANDED, -1, false, 0,
         9.9f * -0.2f, TOLVO_ANIM_BROKEN_KITE},
        {"the propeller breaks", 2000, 0, 6, true, false, 2, TOLVO_ANIM_LANDED, -1, false, 0, 6 * -0.2f,
         TOLVO_ANIM_BROKEN_PROPELLER},
        {"at 10 with the glider open: a crash that keeps it", 2000, 0, 10, true, false, 1, TOLVO_ANIM_CRASH,
         TOLVO_ANIM_FLY, true, 0, -9, -1},
        {"a crash without gear", 2000, 6, 8, false, false, -1, TOLVO_ANIM_CRASH, TOLVO_ANIM_FLY, false, 4.5f, -1.6f,
         -1},
        {"the rocket burning: no pose, a bounce", 2000, 0, 10, false, true, -1, TOLVO_ANIM_FLY, -1, false, 0, -7, -1},
        {"slow: a landing and a slide", 2000, 3, 0.3f, false, false, -1, TOLVO_ANIM_LANDED, -1, false, 2.7f, 0, -1},
        {"on the cliff: no bounce", 500, 8, 6, false, false, -1, TOLVO_ANIM_CRASH, TOLVO_ANIM_FLY, false, 7.2f, 0, -1},
        {"rising: no pose", 2000, 8, -6, false, false, -1, TOLVO_ANIM_FLY, -1, false, 6, -6, -1},
        {"a slide below 0.5 stops", 2000, 0.5f, 0.1f, false, false, -1, TOLVO_ANIM_LANDED, -1, false, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level decides which piece breaks off: 0 is the kite, 2 the propeller.
        data().gliderLevel = c.gliderLevel;
        // Starts 5 below the ground line, so the check on y below shows that the touchdown lifts
        // the bird back onto it.
        Tolvo& bird = airborne(start(), c.x, STRIP + 5, c.vx, c.vy);
        bird.groundY = STRIP;
        bird.gliderOpen = c.glider;
        bird.rocketOn = c.rocket;
        // A tilt to start from: touchdowns that take a landing or crash pose must level the bird,
        // which the last check of the loop tests.
        bird.transform.rotZ = 30;
        if (c.glider) bird.ingameBehaviour = new GliderGameplay(&bird);
        // Called directly and not through step, so that no drag or gravity mixes into the expected
        // speeds.
        printedBy([&] { bird.updateLandHit(); });
        EXPECT_EQ(pose(bird), std::to_string(c.animAfter));
        EXPECT_EQ(bird.animator.nextAnim, c.nextAfter);
        EXPECT_EQ(bird.gliderOpen, c.gliderAfter);
        EXPECT_FLOAT_EQ(bird.vx, c.vxAfter);
        EXPECT_FLOAT_EQ(bird.vy, c.vyAfter);
        EXPECT_EQ(bird.y, STRIP);
        const auto pieces = entitiesOf<GliderBroken>();
        ASSERT_EQ(pieces.size(), c.brokenAnim < 0 ? 0u : 1u);
        if (c.brokenAnim >= 0) {
            EXPECT_EQ(pieces[0]->animator.currentAnim, c.brokenAnim);
            EXPECT_EQ(pieces[0]->x, c.x);
            // The broken gear steers no more: its behaviour goes at the next behaviour update.
            bird.updateBehaviour();
            EXPECT_EQ(bird.ingameBehaviour, nullptr);
        } else if (c.glider) {
            // A crash that keeps the glider must keep its behaviour as well, even after the update
            // that would drop it.
            bird.updateBehaviour();
            EXPECT_NE(bird.ingameBehaviour, nullptr);
        }
        if (c.animAfter != TOLVO_ANIM_FLY) {
            EXPECT_EQ(bird.transform.rotZ, 0);
        }
    }
}

// Traced from above the line: STRIP - 0.3 plus 0.5 ends 0.2 below it and touches down, while STRIP
// - 0.5 plus 0.5 ends on it and does not. In the third row the bird gets 0.2 below the line but is
// too slow.
TEST_F(FlightStep, TheStepTouchesDownOnlyBelowTheGroundLineAndStillMoving) {
    const struct Case {
        float y, vx, vy;
        bool touched;
    } cases[] = {
        {STRIP - 0.3f, 0, 0.5f, true},   // below after the step, at 0.5
        {STRIP - 0.5f, 0, 0.5f, false},  // exactly on the line
        {STRIP, 0, 0.2f, false},         // below, but slower than 0.5
    };
    for (const Case& c : cases) {
        Tolvo& bird = airborne(start(), 2000, c.y, c.vx, c.vy);
        bird.animator.setAnim(TOLVO_ANIM_LANDED, -1);
        step(bird);
        // Both conditions are needed: the second row also ends with y equal to STRIP, but its vy
        // has grown to about 0.67, which tells it apart from a touchdown.
        EXPECT_EQ(bird.y == STRIP && bird.vy == 0, c.touched) << c.y << " " << c.vy << ": y " << bird.y;
    }
}

TEST_F(FlightStep, ABirdAtRestEndsTheFlightAboutThreeSecondsLaterOnTheScorePanelWithItsDistance) {
    const struct Case {
        const char* what;
        float x, vx;
        int updates;
        float lastDistance;  // -1: where it came to rest
    } cases[] = {
        {"at rest on the strip", 5000, 0, 183, 100},
        {"sliding from 3", 5000, 3, 196, -1},
        // A flight that ends behind its start scores no distance.
        {"at rest behind the start", -100, 0, 183, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Left of 800 the ground is the cliff top, so the bird and its ground line both start
        // there.
        Tolvo& bird = airborne(start(), c.x, c.x < 800 ? World::sCliffY : STRIP, c.vx, 0);
        bird.groundY = c.x < 800 ? World::sCliffY : STRIP;
        bird.animator.setAnim(TOLVO_ANIM_LANDED, -1);
        // A marker value that matches no case, so a distance that was not written would show.
        data().lastDistance = 55;
        int updates = 0;
        // Three seconds are 180 updates, and the cases take a few more. The cap of 400 ends the
        // loop if the flight does not.
        while (game()->state == GAME_FLYING && updates < 400) {
            step(bird);
            ++updates;
        }
        EXPECT_EQ(game()->state, GAME_SCORE_PANEL);
        EXPECT_EQ(updates, c.updates);
        // The bird at 5000 scores 5000 / 50 = 100. The sliding one is measured where it stopped,
        // and the one at -100 scores 0 instead of -2.
        EXPECT_FLOAT_EQ(data().lastDistance, c.lastDistance < 0 ? bird.x / 50 : c.lastDistance);
        // The large negative value keeps the timer from reaching its limit a second time, which
        // would end the same flight again.
        EXPECT_EQ(bird.stoppedTimer, -10000) << "never again in this flight";
    }
}

TEST_F(FlightStep, TheFirstFlightOfTheWorldTourEndsAfterTheMentorsWordInsteadOfTheScorePanel) {
    Tolvo& bird = airborne(start(), 5000, STRIP, 0, 0);
    data().flights = 1;
    // The bird is set up as already at rest for a while, with no movement in its last step, so a
    // single call reaches the end of the flight.
    bird.stoppedTimer = 2;
    bird.lastStep = _TPoint<float>(0, 0);
    printedBy([&] { bird.updateLandHit(); });
    EXPECT_TRUE(TipsDialog::getInstance()->shown);
    // The score panel must not open behind the dialog; the game stays in flight while the mentor
    // speaks.
    EXPECT_EQ(game()->state, GAME_FLYING);
    printedBy([] { TipsDialog::getInstance()->clearTips(); });
    // clearTips empties the queue but leaves the dialog open, so it is hidden by hand. The
    // instance is shared and would otherwise stay open into later tests.
    TipsDialog::getInstance()->shown = TipsDialog::getInstance()->active = false;
}

TEST_F(FlightStep, TheSpringThePogoStickAndTheRollersActAtGroundContact) {
    // Items are numbered from 1, since 0 in itemInUse means that none is active, so the counts are
    // indexed by the number less one.
    data().itemCount[ITEM_ROLLERS - 1] = 1;
    Tolvo& bird = airborne(start(), 2000, STRIP, 2, 0);
    bird.groundY = STRIP;
    HUD& hud = *game()->hud;
    // The flight buttons as the run-up leaves them, and a jump button of the rollers' own.
    game()->initHUDFlyingButtons();
    // Added last, so buttons.back() finds it further down. It starts disabled to show that the
    // rollers switch it on.
    hud.addButton("", _TPoint<float>(417, 257), 65, MSG_JUMP, 0, nullptr);
    hud.disableButton(MSG_JUMP);
    // One ground contact, run through the item code alone. The tilt of 20 makes sure that each
    // item levels the bird.
    auto touchdown = [&] {
        bird.transform.rotZ = 20;
        printedBy([&] { bird.updateItemsBehaviour(); });
        EXPECT_EQ(bird.transform.rotZ, 0);
    };

    data().itemInUse = ITEM_SPRING;
    touchdown();
    EXPECT_EQ(bird.vx, 72);
    EXPECT_EQ(bird.boostTimer, 0.7f);
    EXPECT_EQ(data().itemInUse, 0) << "used up";
    EXPECT_EQ(pose(bird), std::to_string(TOLVO_ANIM_HOP));
    EXPECT_EQ(bird.animator.nextAnim, TOLVO_ANIM_FLY);

    // Two short hops and a last long one.
    const struct Hop {
        int anim, next;
        float boost;
        int inUse;
    } hops[] = {{TOLVO_ANIM_HOP, TOLVO_ANIM_ITEM_TAKE, 0.25f, ITEM_POGO},
                {TOLVO_ANIM_HOP, TOLVO_ANIM_ITEM_TAKE, 0.25f, ITEM_POGO},
                {TOLVO_ANIM_FLY, -1, 0.7f, 0}};
    data().itemInUse = ITEM_POGO;
    for (const Hop& hop : hops) {
        // Slowed again before each hop, so that reaching 10 is the work of that hop and not left
        // over from the one before.
        bird.vx = 1;
        touchdown();
        EXPECT_EQ(bird.vx, 10);
        EXPECT_EQ(pose(bird), std::to_string(hop.anim));
        EXPECT_EQ(bird.animator.nextAnim, hop.next);
        EXPECT_EQ(bird.boostTimer, hop.boost);
        EXPECT_EQ(data().itemInUse, hop.inUse);
    }

    // A run of 1.5 s of ground contact with the jump button, then a lift-off with a 1 s boost.
    data().itemInUse = ITEM_ROLLERS;
    // Clears the 0.7 s left by the last pogo hop, so that the 1.0 expected later can come from the
    // rollers alone.
    bird.boostTimer = 0;
    // 90 contacts of 1/60 s make the 1.5 s. Each turns a speed of 1 into (1 + 1) * 1.5 = 3, and
    // the item remains in use up to the last one.
    for (int i = 0; i < 90; ++i) {
        bird.vx = 1;
        touchdown();
        EXPECT_EQ(bird.vx, 3);
        EXPECT_EQ(pose(bird), std::to_string(TOLVO_ANIM_ROLL));
    }
    EXPECT_TRUE(hud.buttons.back().enabled);
    EXPECT_EQ(data().itemInUse, ITEM_ROLLERS);
    // Now 60 above the ground line with the run used up, the bird lifts off: the item ends, its
    // timer returns to 0 and the jump button goes off again.
    bird.y = STRIP - 60;
    touchdown();
    EXPECT_EQ(data().itemInUse, 0);
    EXPECT_EQ(bird.boostTimer, 1.0f);
    EXPECT_EQ(bird.rollersTimer, 0);
    EXPECT_FALSE(hud.buttons.back().enabled);
    EXPECT_EQ(pose(bird), std::to_string(TOLVO_ANIM_FLY));

    // On rollers every touchdown slides.
    data().itemInUse = ITEM_ROLLERS;
    airborne(bird, 2000, STRIP + 5, 8, 6);
    printedBy([&] { bird.updateLandHit(); });
    EXPECT_EQ(bird.vy, 0);
    // The slide comes first, 8 * 0.9 = 7.2, then the push of the rollers, (7.2 + 1) * 1.5 = 12.3.
    // Without rollers, a touchdown at this speed would crash and bounce.
    EXPECT_FLOAT_EQ(bird.vx, (8 * 0.9f + 1) * 1.5f);
    EXPECT_EQ(pose(bird), std::to_string(TOLVO_ANIM_ROLL));
}

TEST_F(FlightStep, TopSpeedWithThePropellerOrTheTurboBringsTheSuperSpeedPoseSpeedLinesAndAShake) {
    data().rocketLevel = 2;
    // Level 1 is the glider and not the propeller, so the turbo alone has to meet the condition.
    data().gliderLevel = 1;
    Tolvo& bird = airborne(start(), 2000, 3000, 15, 0);
    bird.rocketOn = true;
    // Half a frame short of 2.5 s, so the next step of 1/60 s crosses the threshold.
    bird.setSpeedTimer(2.5f - 1 / 120.0f);
    step(bird);
    EXPECT_EQ(pose(bird), std::to_string(TOLVO_ANIM_SUPER_SPEED));
    EXPECT_EQ(entitiesOf<SpeedEffect>().size(), 1u);
    // Lines come every 0.05 s.
    for (int i = 0; i < 12; ++i) {
        // Drag takes 15 down to 14.955 in one step, so top speed is renewed each time to keep the
        // timer running.
        bird.vx = 15;
        step(bird);
    }
    // 0.05 s is three frames, so 12 frames add about four lines to the first. The margin of one
    // allows for rounding in the timer.
    EXPECT_NEAR(double(entitiesOf<SpeedEffect>().size()), 5, 1);

    // Past 5 s the camera shakes: it moves by more than its own step.
    bird.setSpeedTimer(5);
    float shake = 0;
    for (int i = 0; i < 10; ++i) {
        const _TPoint<float> from = Game::sCamera;
        bird.vx = 15;
        step(bird);
        // What remains after taking off the camera's own speed is the shake. Absolute values are
        // summed so that swings to either side do not cancel out.
        shake += std::fabs(Game::sCamera.x - from.x - Game::sCameraSpeed.x);
    }
    EXPECT_GT(shake, 0);

    // Without the condition the pose goes.
    const struct Case {
        const char* what;
        float vx;
        int rocketLevel;
        bool rocketOn;
    } cases[] = {{"at 14.9", 14.9f, 2, true}, {"the missile", 15, 1, true}, {"the turbo off", 15, 2, false}};
    for (const Case& c : cases) {
        data().rocketLevel = c.rocketLevel;
        Tolvo& fast = airborne(start(), 2000, 3000, c.vx, 0);
        fast.rocketOn = c.rocketOn;
        // Each case is tried twice: the pose must not start at the 2.5 s threshold, and, once on,
        // must be given up even with the timer at 4.
        fast.setSpeedTimer(2.5f);
        step(fast);
        EXPECT_EQ(pose(fast), std::to_string(TOLVO_ANIM_FLY)) << c.what;
        fast.animator.setAnim(TOLVO_ANIM_SUPER_SPEED, -1);
        fast.setSpeedTimer(4);
        step(fast);
        EXPECT_EQ(pose(fast), std::to_string(TOLVO_ANIM_FLY)) << c.what;
    }
}

TEST_F(FlightStep, TheCameraClosesOnTheBirdAndZoomsOutWithItsSpeedAboveTheLimit) {
    const struct Case {
        const char* what;
        bool released;
        float x, y, vx;
        float zoom, limit;
        _TPoint<float> dest;
        float zoomAfter;
    } cases[] = {
        {"over the strip", true, 2000, 3000, 10, 1, 0.55f, {150, 180}, 1 + ((1 - 10 / 35.0f) - 1) / 30},
        {"on the cliff: no zoom", true, 500, 1000, 10, 1, 0.55f, {150, 230}, 1},
        {"not below the limit", true, 2000, 3000, 35, 0.5f, 0.55f, {25, 180}, 0.55f},
        {"in the launcher: the offset it set",
         false,
         2000,
         3000,
         10,
         1,
         0.55f,
         {80, 160},
         1 + ((1 - 10 / 35.0f) - 1) / 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tolvo& bird = airborne(start(), c.x, c.y, c.vx, 0);
        bird.released = c.released;
        // From a camera at 0, the new position equals the speed, which makes the step easy to
        // read.
        Game::sCamera = _TPoint<float>(0, 0);
        Game::sCameraFollowOffset = _TPoint<float>(200, 230);
        // A destination that differs from those the flight sets, so the launcher case shows that
        // it is left alone.
        Game::sCameraFollowOffsetDest = _TPoint<float>(80, 160);
        Game::sZoom = c.zoom;
        Game::sZoomLimit = c.limit;
        bird.updateCamera();
        // The speed uses the offset and zoom from before this call. At zoom 1 it is (2000 - 200) /
        // 5 = 360 across and (3000 - 230) * 0.5 = 1385 down; offset and zoom are eased towards
        // their goals for the next frame.
        EXPECT_FLOAT_EQ(Game::sCameraSpeed.x, (c.x - 200 / c.zoom) / 5);
        EXPECT_FLOAT_EQ(Game::sCameraSpeed.y, (c.y - 230 / c.zoom) * 0.5f);
        EXPECT_EQ(Game::sCamera.x, Game::sCameraSpeed.x);
        EXPECT_FLOAT_EQ(Game::sCameraFollowOffsetDest.x, c.dest.x);
        EXPECT_FLOAT_EQ(Game::sCameraFollowOffsetDest.y, c.dest.y);
        EXPECT_FLOAT_EQ(Game::sCameraFollowOffset.x, 200 + (c.dest.x - 200) / 30);
        // The zoom aims at 1 - vx / 35 and covers a thirtieth of the way: a speed of 10 aims at
        // 0.714 and reaches about 0.990. A start at 0.5 is below the limit and is raised to 0.55.
        EXPECT_FLOAT_EQ(Game::sZoom, c.zoomAfter);
    }
    // The view never sinks far below the ground.
    Tolvo& bird = airborne(start(), 2000, 6000, 0, 0);
    Game::sZoom = 0.8f;
    Game::sCamera = _TPoint<float>(0, 4900);
    bird.updateCamera();
    // At zoom 0.8 the bound is 5000 - 300 = 4700, although both the bird at 6000 and the old
    // camera at 4900 lie lower.
    EXPECT_LE(Game::sCamera.y, 5000 - 240 / 0.8f);
    // Zoom and limit are static and outlive the test, so they are put back.
    Game::sZoom = 1;
    Game::sZoomLimit = 0.55f;
}

TEST_F(FlightStep, TheHudButtonsFollowTheGroundTheGearAndTheItemInUse) {
    data().gliderLevel = 0;
    data().rocketLevel = 0;
    for (int kind : {ITEM_SPRING, ITEM_POGO, ITEM_ROLLERS}) data().itemCount[kind - 1] = 1;
    const struct Case {
        const char* what;
        float aboveGround;
        bool glider, rocket;
        int item;
        bool gearEnabled, itemsEnabled;
    } cases[] = {
        {"high up", 500, false, false, 0, true, true},
        {"within 20 of the ground", 19, true, false, 0, false, true},
        {"20 above", 20, false, false, 0, true, true},
        {"the rocket burning", 500, false, true, 0, true, false},
        {"an item in use", 500, true, false, ITEM_SPRING, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tolvo& bird = airborne(start(), 2000, 0, 0, 0);
        // Run for each case, so that buttons switched off in one do not carry over into the next.
        game()->initHUDFlyingButtons();  // as the run-up leaves them
        bird.groundY = STRIP;
        bird.y = STRIP - c.aboveGround;
        bird.gliderOpen = c.glider;
        bird.rocketOn = c.rocket;
        data().itemInUse = c.item;
        // The ground blocks only the gear: at 19 above it glider and rocket are off, at 20 they
        // are on. A burning rocket or an item in use blocks the items instead and leaves the gear
        // on.
        bird.updateHUDButtons();
        for (const HUDButton& b : game()->hud->buttons) {
            const bool gear = b.msgDown == MSG_TOGGLE_GLIDER || b.msgDown == MSG_ROCKET_ON;
            EXPECT_EQ(b.enabled, gear ? c.gearEnabled : c.itemsEnabled) << b.msgDown;
            // The glider button shows the open glider even while it is disabled near the ground,
            // as in the second case.
            EXPECT_EQ(b.toggled, b.msgDown == MSG_TOGGLE_GLIDER && c.glider) << b.msgDown;
        }
        // Two gear buttons and one for each of the three items.
        EXPECT_EQ(game()->hud->buttons.size(), 5u);
    }
}

TEST_F(FlightStep, TheRunUpWaitsForTheIntroStandingStillAndTheLaunchersDoNot) {
    for (int launcher : {-1, 0, 1, 2}) {
        data().launcherLevel = launcher;
        Tolvo& bird = start();
        game()->setState(GAME_INTRO);
        const _TPoint<float> at(bird.x, bird.y);
        // The entrance behaviour depends on the launcher, so a cast that yields null tells that
        // this launcher is not in play.
        auto* catapult = dynamic_cast<CatapultGameplay*>(bird.entranceBehaviour);
        auto* cannon = dynamic_cast<CannonGameplay*>(bird.entranceBehaviour);
        const float power = catapult ? catapult->powerBar.power : 0, swing = cannon ? cannon->swingFrames : 0;
        // Ten steps under the intro: a run-up or trampoline start must not move, while the gauge
        // gains 3 a step, 30 in total, and the barrel counts 10 frames.
        step(bird, 10);
        if (launcher <= 0) {
            EXPECT_EQ(bird.x, at.x) << launcher;
            EXPECT_EQ(bird.y, at.y) << launcher;
            EXPECT_EQ(pose(bird), std::to_string(TOLVO_ANIM_IDLE));
            EXPECT_TRUE(bird.animator.looped);
            game()->setState(GAME_FLYING);
            step(bird);
            EXPECT_EQ(pose(bird), std::to_string(TOLVO_ANIM_RUN)) << "off it runs";
        } else if (catapult) {
            EXPECT_FLOAT_EQ(catapult->powerBar.power - power, 30) << "the gauge swings under the intro";
        } else {
            ASSERT_NE(cannon, nullptr);
            EXPECT_EQ(cannon->swingFrames - swing, 10) << "the barrel swings under the intro";
        }
    }
}

TEST_F(FlightStep, TrailPuffsFollowTheBodyAndTheMotionWhileTheirTimersRunAndTheBirdIsFast) {
    const struct Case {
        const char* what;
        float vx, bodyTimer, motionTimer;
        size_t puffs;
    } cases[] = {
        {"body", 10, 0.5f, 0, 1},
        {"motion", 10, 0, 0.5f, 1},
        {"both", 10, 0.5f, 0.5f, 2},
        {"too slow", 8, 0.5f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().gliderLevel = 1;
        Tolvo& bird = airborne(start(), 2000, 3000, c.vx, 0);
        bird.bodyTrailTimer = c.bodyTimer;
        bird.motionTrailTimer = c.motionTimer;
        // Places the previous position 10 to the left at the same height, so the motion points
        // straight along x and the expected puff rotation is 0.
        bird.prevPosition = _TPoint<float>(1990, 3000);
        step(bird);
        const auto puffs = entitiesOf<FlightTrail>();
        ASSERT_EQ(puffs.size(), c.puffs);
        // Too slow for trails, so there is no first puff to look at.
        if (c.puffs == 0) continue;
        EXPECT_FLOAT_EQ(bird.bodyTrailTimer, c.bodyTimer > 0 ? c.bodyTimer - 1 / 60.0f : 0);
        EXPECT_FLOAT_EQ(bird.motionTrailTimer, c.motionTimer > 0 ? c.motionTimer - 1 / 60.0f : 0);
        // When both timers run, the first puff is the one along the body, so that case is checked
        // by the first branch.
        const FlightTrail& first = *puffs[0];
        if (c.bodyTimer > 0) {
            // Ahead along the body, 20 higher for the glider, drawn from 70 behind its own rotation.
            EXPECT_FLOAT_EQ(first.x, 2200);
            EXPECT_FLOAT_EQ(first.y, 2980);
            EXPECT_EQ(first.transform.pivotX, -70);
            EXPECT_TRUE(first.transform.applyPivot && first.transform.applyTranslation);
            EXPECT_NEAR(std::hypot(first.transform.posX, first.transform.posY), 5 * first.speed, 1e-3);
        } else {
            // Behind the bird along its motion, spread sideways.
            EXPECT_NEAR(first.x, 1900 + 50 * (1 + std::cos(0.5f)) / 2, 50 * (1 - std::cos(0.5f)) / 2 + 1e-3);
            EXPECT_NEAR(first.y, 3000, 50 * std::sin(0.5f));
            EXPECT_NEAR(first.transform.rotZ, 0, 1e-3);
        }
    }
}
