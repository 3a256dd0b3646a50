// The glider-class gear's flight model without artwork: its tables by level and skill, the steering
// from the tilt, the glide's speed by its angle, the velocity it hands the bird, loops, daps and bad
// touchdowns, the dive and level-flight stunts and the fuel they give a rocket's owner.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Sources/GliderBroken.h"
#include "Sources/PickupFeedback.h"
#include "support/GliderScene.h"

using namespace Framework;

namespace {

constexpr float PI = 3.14159265f;

// Each test opens a flight with open(), overwrites the fields it is about, and then drives the
// glider in one of two ways. fly() runs whole updates, where steering, speed, ground and bird act
// on each other. checkStunts() runs the stunt check alone, so the angle, speed and position a test
// has set stay put. Settings made before open() are inputs to it, while glide fields set before it
// would be overwritten.
class Glider : public GliderScene {
protected:
    void SetUp() override {
        GliderScene::SetUp();
        data().gliderLevel = 0;
        data().rocketLevel = -1;
        data().aerodynamicLevel = 0;
        data().fuel = 0;
        // The vertical axis grows downward. With the ground at 5000 and a margin of 40, heights
        // past 4960 count as being at the ground, so 3000 is well up in the air.
        bird.groundY = 5000;
        bird.groundMargin = 40;
        bird.y = 3000;
        StuntsManager::getInstance()->initialize();
    }

    // Flying level at this speed, then taken over by a glider of the given level.
    GliderGameplay& open(float vx = 8, float vy = 0) {
        // The velocity has to be in place before initialize(), which derives the glide's speed and
        // angle from it.
        bird.vx = vx;
        bird.vy = vy;
        bird.lastStep = _TPoint<float>(vx, vy);
        glider.initialize();
        return glider;
    }
    void fly(int updates, const std::function<void()>& each = nullptr) {
        printedBy([&] {
            // A bad touchdown clears alive and ends the run early, so a broken glider is not
            // updated again. The hook runs ahead of each update, which lets a test pin a value
            // that the previous update has changed.
            for (int i = 0; i < updates && glider.alive; ++i) {
                if (each) each();
                glider.update();
            }
        });
    }
    void checkStunts(int times = 1) {
        printedBy([&] {
            for (int i = 0; i < times; ++i) glider.checkStunts();
        });
    }
    // The entities the glider has added since the flight began, of one kind.
    template <typename Kind>
    static int added() {
        int count = 0;
        // The list also holds what earlier cases added, so tests that count in a loop empty it
        // with removeAllEntities() first. The cast accepts classes derived from Kind too.
        for (Entity* e : EntityManager::getInstance()->pendingList) count += dynamic_cast<Kind*>(e) != nullptr;
        return count;
    }
    // No steering, no drag: what the glide does by itself.
    void hold() {
        // Both must be zero, since the rate climbs toward its destination by itself and would
        // start turning the glide again after one update.
        glider.steerRate = glider.steerRateDest = 0;
        glider.drag = 1;
    }

};

TEST_F(Glider, TheGearsLevelAndTheAerodynamicSkillSetTheGlidesLimitsAndItGoesOnAsTheBirdFlew) {
    const struct {
        int level, aerodynamic;
        float topSpeed, drag, steerRateDest;
    } cases[] = {
        {0, 0, 48, 0.996f, 0.027f},        {1, 0, 60, 0.9962f, 0.0285f},         {2, 0, 61, 0.9964f, 0.029f},
        {0, 3, 48 * 1.1f, 0.996f, 0.027f}, {1, 5, 60 * 1.15f, 0.9962f, 0.0285f}, {2, 7, 61 * 1.19f, 0.9964f, 0.029f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.aerodynamic));
        data().gliderLevel = c.level;
        data().aerodynamicLevel = c.aerodynamic;
        // Starts at another value than the 0.55 expected below, so that the check proves
        // initialize() changed it.
        Game::sZoomLimit = 0.5f;
        // A 3-4-5 triangle: the glide's speed must come out as 5 and its angle as atan2(4, 3).
        open(3, 4);
        EXPECT_FLOAT_EQ(glider.topSpeed, c.topSpeed);
        EXPECT_FLOAT_EQ(glider.drag, c.drag);
        EXPECT_FLOAT_EQ(glider.steerRateDest, c.steerRateDest);
        EXPECT_FLOAT_EQ(glider.speed, 5);
        EXPECT_FLOAT_EQ(glider.glideAngle, std::atan2(4.0f, 3.0f));
        // The first aim is a slight climb, whatever direction the bird was flying in.
        EXPECT_FLOAT_EQ(glider.glideAngleDest, -0.15f);
        EXPECT_EQ(glider.steerRate, 0);
        EXPECT_EQ(Game::sZoomLimit, 0.55f);
    }
}

TEST_F(Glider, TheTiltSetsTheDirectionTheGlideTurnsTowardAtTheRateOfTheLevelButNotOnTheGround) {
    const struct {
        int level;
        float aim;
        bool inTheAir;
    } cases[] = {{0, 0.3f, true}, {0, -0.2f, true}, {2, 0.3f, true}, {1, -0.4f, true}, {0, 0.3f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.aim) + (c.inTheAir ? " air" : " ground"));
        data().gliderLevel = c.level;
        // 4990 lies within the margin of 40 above the ground at 5000, so it counts as on the
        // ground without touching it.
        bird.y = c.inTheAir ? 3000 : 4990;
        open(8);
        steerAt(c.aim);
        fly(1);
        EXPECT_FLOAT_EQ(glider.glideAngleDest, 3 * c.aim);
        EXPECT_EQ(glider.glideAngle, 0) << "the rate starts at nothing";
        const float rate = glider.steerRate;
        // The rate closes a fiftieth of its gap per update, and only after the turn has been made.
        // At level 0 that is 0.027 / 50 = 0.00054.
        EXPECT_FLOAT_EQ(rate, glider.steerRateDest / 50);
        fly(1);
        // The turn is the gap to the aim times the rate: for a tilt of 0.3 at level 0, 0.9 *
        // 0.00054 = 0.000486. On the ground the rate still builds up, but the angle does not move.
        const float turned = c.inTheAir ? 3 * c.aim * rate : 0;
        EXPECT_NEAR(glider.glideAngle, turned, 1e-6f);
        EXPECT_NEAR(glider.lastTurn, std::fabs(turned), 1e-6f);
    }
}

TEST_F(Glider, AboveHorizontalSpeedTwelveTheAimDriftsSlowlyUpAndDown) {
    open(15);
    steerAt(0);
    // The glider changes the bird's velocity on every update, so it is put back each time to stay
    // above the limit. 120 updates of 1/60 second make the 2 seconds expected on the timer.
    fly(120, [&] { bird.vx = 15; });
    EXPECT_NEAR(glider.wobbleTimer, 2, 1e-3f);
    EXPECT_NEAR(Game::sAccelForceOffset, 0.5f * std::sin(2.0f / 3), 1e-4f);
    // Exactly 12 is not above the limit, and a single such update clears the timer instead of
    // pausing it.
    fly(1, [&] { bird.vx = 12; });
    EXPECT_EQ(glider.wobbleTimer, 0);
}

TEST_F(Glider, TheGlideGainsInADiveLosesInAClimbAndLeavesBodyPuffsInLevelFlight) {
    // The gain is not proportional to the angle. It jumps between bands, and a very steep dive
    // loses speed just as a climb does, so each row stands for one band.
    const struct {
        float angle, gain;
        bool bodyPuffs;
    } cases[] = {
        {-2.0f, -0.016f, false},                       // steep climb
        {-1.0f, -0.037f, false},                       // climb
        {-0.1f, -0.025f, false},                       // a quarter of the angle
        {-0.05f, 0.1f, true},                          // level
        {0, 0.1f, true},         {0.5f, 0.1f, false},  // dive
        {1.2f, 0.3f, false},                           // a quarter of the angle
        {2.0f, -0.02f, false},                         // steep dive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        open(0.5f);
        hold();
        // Set after open(), which would otherwise replace both with values from the bird's slow
        // 0.5.
        glider.glideAngle = c.angle;
        glider.speed = 10;
        // Cleared so that puffs left by the previous case are not taken for this one's.
        bird.bodyTrailTimer = 0;
        // The aim is three times the tilt, so a third of the angle makes the aim agree with the
        // glide.
        steerAt(c.angle / 3);
        fly(1);
        EXPECT_NEAR(glider.speed, 10 + c.gain, 1e-5f);
        EXPECT_EQ(bird.bodyTrailTimer > 0, c.bodyPuffs);
    }
    // Limited to 0..topSpeed once the gain is added.
    open(0.5f);
    hold();
    // Level flight would add 0.1 here, so the speed stays the same only if the limit is applied
    // after the gain.
    glider.speed = glider.topSpeed;
    fly(1);
    EXPECT_EQ(glider.speed, glider.topSpeed);
    glider.glideAngle = -2;
    // The steep climb's loss of 0.016 would take this to -0.006, so it must be stopped at 0.
    glider.speed = 0.01f;
    fly(1);
    EXPECT_EQ(glider.speed, 0);
}

TEST_F(Glider, TheBirdsVelocityFollowsTheGlideMoreSlowlyWhenTheGlideIsSlow) {
    open(0, 0);
    hold();
    glider.glideAngle = 0;
    glider.speed = 10;
    steerAt(0);
    fly(1);
    // The bird gets the speed from before this update's gain: with the level gain of 0.1 included
    // it would be 10.1 / 20 = 0.505, outside the tolerance.
    EXPECT_NEAR(bird.vx, 10.0f / 20, 1e-5f) << "a twentieth of the way";
    EXPECT_EQ(glider.inertia, 0);
    glider.speed = 2;
    glider.glideAngle = -2;  // a steep climb keeps it slow
    // 40 updates are more than the 30 needed to reach the cap, and the climb's loss of 0.016 each
    // time leaves the speed below its starting 2.
    fly(40);
    EXPECT_EQ(glider.inertia, 30) << "one more each slow update, at most 30";
    glider.speed = 20;
    fly(1);
    // One fast update takes two off, so the inertia fades twice as quickly as it built up.
    EXPECT_EQ(glider.inertia, 28);
}

TEST_F(Glider, AFullTiltAtSpeedFliesALoopThatPaysOnceOnePointFourPiHasBeenTurned) {
    const struct {
        float aim;
        int loopState;
        const char* stunt;
        int rocket;
    } cases[] = {
        {-0.5f, 1, "Open Loop", -1},
        {0.5f, 2, "Closed Loop", -1},
        {0.5f, 2, "Closed Loop", 0},  // with a rocket owned it brings fuel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stunt + std::to_string(c.rocket));
        data().rocketLevel = c.rocket;
        // 3 more would make 71.5, so the expected 70 checks the cap as well as the reward.
        data().fuel = 68.5f;
        StuntsManager::getInstance()->initialize();
        printedBy([] { EntityManager::getInstance()->removeAllEntities(); });
        open(20);
        steerAt(c.aim);
        fly(1);
        ASSERT_EQ(glider.loopState, c.loopState);
        // The cooldown is set to 2 seconds when the loop starts, and the same update already takes
        // its 1/60 off.
        EXPECT_EQ(glider.loopCooldown, 2 - 1.0f / 60);
        // Starts at 1 for the update above, which began the loop. The hook then counts those that
        // begin with the loop still on.
        int updates = 1;
        fly(600, [&] {
            if (glider.loopState != 0) ++updates;
        });
        EXPECT_EQ(glider.loopState, 0);
        EXPECT_GT(updates, 60) << "a loop takes its time";
        EXPECT_EQ(shown().name, c.stunt);
        // A value of 1 also shows that the ten seconds flown did not pay for a second loop.
        EXPECT_EQ(shown().value, 1);
        EXPECT_EQ(data().fuel, c.rocket >= 0 ? 70 : 68.5f) << "3 more, up to a full tank";
        EXPECT_EQ(added<PickupFeedback>(), c.rocket >= 0 ? 1 : 0);
    }
}

TEST_F(Glider, NoLoopStartsWhileTheDriftBiasesTheAimOrTheBirdIsSlowAndTheGroundEndsOneUnpaid) {
    open(20);
    steerAt(0.5f);
    // The offset is half the sine of a third of the timer, so 3 seconds give about 0.42. The speed
    // of 20 keeps the timer from being cleared.
    glider.wobbleTimer = 3;  // the drift's sine well away from its zero
    fly(1);
    EXPECT_EQ(glider.loopState, 0);
    EXPECT_GT(std::fabs(Game::sAccelForceOffset), 0.1f);

    // The offset is static and outlives the flight. Left over from the case above, it could block
    // the loop by itself and hide the effect of the speed.
    Game::sAccelForceOffset = 0;
    open(13);
    fly(1);
    EXPECT_EQ(glider.loopState, 0) << "13 is not fast enough";

    open(20);
    // The tilt given at the top is still in force, so the loop starts without another steerAt().
    fly(10);
    ASSERT_EQ(glider.loopState, 2);
    bird.y = bird.groundY;
    fly(1);
    EXPECT_EQ(glider.loopState, 0);
    EXPECT_EQ(shown().name, "") << "no stunt for a loop that touched the ground";
}

TEST_F(Glider, ATouchdownDapsInAFastShallowDiveBreaksTheGearWhenSteepAndIsHarmlessOtherwise) {
    enum Outcome { NOTHING, DAP, BREAK };
    // The rows sit on both sides of the limits: -0.7 is harmless and -0.71 breaks, 0.89 daps and
    // 0.9 breaks. A steep dive breaks the gear even at 8, while a shallow one at 10 is too slow to
    // dap.
    const struct {
        float angle, vx;
        Outcome outcome;
    } cases[] = {
        {0.5f, 20, DAP},      {0.89f, 20, DAP},    {0.5f, 10, NOTHING}, {0, 20, NOTHING},
        {-0.7f, 20, NOTHING}, {-0.71f, 20, BREAK}, {0.9f, 20, BREAK},   {1.3f, 8, BREAK},
    };
    for (int level = 0; level < 3; ++level)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(level) + " " + std::to_string(c.angle) + " at " + std::to_string(c.vx));
            data().gliderLevel = level;
            printedBy([] { EntityManager::getInstance()->removeAllEntities(); });
            // An earlier case may have broken the gear. With alive still false, fly() would not
            // run a single update.
            glider.alive = true;
            bird.gliderOpen = true;
            open(c.vx);
            glider.glideAngle = c.angle;
            glider.speed = 20;
            steerAt(c.angle / 3);
            bird.y = bird.groundY;
            fly(1);
            // A quarter of the glide is lost at the touch.
            EXPECT_GT(glider.speed, 20 * 0.74f);
            EXPECT_LT(glider.speed, 20 * 0.76f);
            // A dap turns the dive into a gentler climb: 0.5 becomes -0.15. Otherwise the angle is
            // left alone, even when the gear breaks.
            EXPECT_EQ(glider.glideAngle, c.outcome == DAP ? c.angle * -0.3f : c.angle);
            EXPECT_EQ(glider.alive, c.outcome != BREAK);
            EXPECT_EQ(bird.gliderOpen, c.outcome != BREAK);
            ASSERT_EQ(added<GliderBroken>(), c.outcome == BREAK ? 1 : 0);
            if (c.outcome == BREAK) {
                // The count asserted above guarantees that the list is not empty. The cast relies
                // on the broken gear being the last entity added.
                auto* broken = static_cast<GliderBroken*>(EntityManager::getInstance()->pendingList.back());
                EXPECT_EQ(broken->animator.currentAnim, TOLVO_ANIM_BROKEN_KITE + level);
            }
        }
}

TEST_F(Glider, ADapPaysWhenTheGlideClimbsOutWithinTwoSeconds) {
    for (float wait : {0.5f, 2.1f}) {
        SCOPED_TRACE(wait);
        StuntsManager::getInstance()->initialize();
        bird.dapCount = 0;
        open(20);
        glider.glideAngle = 0.5f;
        steerAt(0.5f / 3);
        bird.y = bird.groundY;
        fly(1);
        // Makes sure the touchdown was a dap, since the waiting below would mean nothing without
        // one.
        ASSERT_LT(glider.glideAngle, 0);
        // Back in the air, held level-down until the wait is over, then climbing.
        bird.y = 3000;
        glider.glideAngle = 0.2f;
        // 0.5 gives 30 checks, inside the two seconds, and 2.1 gives about 126, past them.
        checkStunts(static_cast<int>(wait * 60));
        glider.glideAngle = -0.2f;
        checkStunts();
        const bool paid = wait < 2;
        EXPECT_EQ(shown().name == "Glider Dap", paid);
        EXPECT_EQ(bird.dapCount, paid ? 1 : 0);
    }
}

TEST_F(Glider, AFastDiveOfHalfASecondRecoveredIntoAClimbPaysAndSpeedsTheBirdUpByTheLevel) {
    const float boosts[] = {1.205f, 1.208f, 1.21f};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        data().gliderLevel = level;
        // Starts the chain again for each level, so that the values 1 and 2 below hold every time.
        StuntsManager::getInstance()->initialize();
        open(10, 5);
        glider.speed = 10;
        glider.glideAngle = 0.5f;
        // 29 checks are 0.483 seconds, just short of the half second.
        checkStunts(29);
        glider.glideAngle = -0.5f;
        checkStunts();
        EXPECT_EQ(shown().name, "") << "not yet half a second";
        glider.glideAngle = 0.5f;
        // 3 checks alone are far too few. Together with the 29 from before they make 32 / 60 =
        // 0.533 seconds, so the climb that came too early did not throw away the time collected.
        checkStunts(3);
        glider.glideAngle = -0.5f;
        checkStunts();
        EXPECT_EQ(shown().name, "Dive and Recover");
        EXPECT_FLOAT_EQ(glider.speed, 12);
        EXPECT_FLOAT_EQ(bird.vx, 10 * boosts[level]);
        EXPECT_EQ(bird.motionTrailTimer, 0.5f);

        // A dive too slow to count neither adds nor resets; a loop's cooldown holds the recovery.
        bird.vx = 10;
        glider.glideAngle = 0.5f;
        checkStunts(40);
        bird.vx = 5, bird.vy = 0;
        // If these slow checks reset the dive, the 40 fast ones before them would be lost and the
        // recovery below would not pay.
        checkStunts(100);
        bird.vx = 10, bird.vy = 5;
        glider.glideAngle = -0.5f;
        glider.loopCooldown = 1;
        checkStunts();
        EXPECT_EQ(shown().value, 1);
        // The recovery is only put off by the cooldown, not dropped: the next check without it
        // pays for the same dive.
        glider.loopCooldown = 0;
        checkStunts();
        EXPECT_EQ(shown().value, 2) << "the chain grows";
    }
}

TEST_F(Glider, LevelFlightInTheAirCountsTheFeetFlownAndPastFiftyFeedsARocketsTank) {
    // An angle of 0.15 either way is already too steep, 4970 lies inside the ground's margin, and
    // 2 is too slow. Each failing row breaks just one of these conditions.
    const struct {
        float angle, y, vx;
        bool counts;
    } cases[] = {
        {0.14f, 3000, 5, true},   {-0.14f, 3000, 5, true}, {0.15f, 3000, 5, false},
        {-0.15f, 3000, 5, false}, {0, 4970, 5, false},     {0, 3000, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " " + std::to_string(c.y) + " " + std::to_string(c.vx));
        StuntsManager::getInstance()->initialize();
        open(c.vx);
        glider.glideAngle = c.angle;
        bird.y = c.y;
        bird.lastStep = _TPoint<float>(100, 0);  // 2 ft a report
        // 38 reports of 2 ft make the 76 expected below.
        checkStunts(38);
        EXPECT_EQ(shown().name == "Attack Angle", c.counts);
        if (c.counts) {
            EXPECT_EQ(shown().value, 76);
        }
    }

    const struct {
        int rocket;
        float fuel, fuelAfter;
        int texts;
    } tanks[] = {
        {-1, 10, 10, 0},
        {0, 10, 10 + 163 * 0.015f, 1},  // from the report that shows it on, a text after two seconds
        {0, 69.99f, 70, 1},
    };
    for (const auto& t : tanks) {
        SCOPED_TRACE(t.fuel);
        data().rocketLevel = t.rocket;
        data().fuel = t.fuel;
        StuntsManager::getInstance()->initialize();
        printedBy([] { EntityManager::getInstance()->removeAllEntities(); });
        open(5);
        glider.glideAngle = 0;
        bird.lastStep = _TPoint<float>(100, 0);
        checkStunts(200);
        EXPECT_NEAR(data().fuel, t.fuelAfter, 1e-3f);
        // The comparison above tolerates a thousandth too much, so the cap is checked exactly
        // here.
        EXPECT_LE(data().fuel, 70);
        EXPECT_EQ(added<PickupFeedback>(), t.texts);
    }
}

}  // namespace

TEST_F(Glider, TheAerodynamicSkillRaisesTheTopSpeedOfEveryGearByTheFactorOfItsLevel) {
    // The steps between levels are uneven, so each of them is listed and tried with each gear.
    const struct {
        int aerodynamic;
        float factor;
    } levels[] = {{0, 1}, {1, 1.02f}, {2, 1.05f}, {3, 1.1f}, {4, 1.12f}, {5, 1.15f}, {6, 1.17f}, {7, 1.19f}};
    const float topSpeeds[] = {48, 60, 61};  // kite, glider, propeller
    for (const auto& l : levels)
        for (int gear = 0; gear < 3; ++gear) {
            SCOPED_TRACE("aerodynamic " + std::to_string(l.aerodynamic) + ", gear " + std::to_string(gear));
            data().gliderLevel = gear;
            data().aerodynamicLevel = l.aerodynamic;
            open();
            EXPECT_FLOAT_EQ(glider.topSpeed, topSpeeds[gear] * l.factor);
            // The glide holds at that limit however steep the dive.
            hold();
            glider.glideAngle = 1;
            // 0.05 below the limit is less than the 0.1 that a mild dive gains in one update, so
            // the speed would overshoot if it were not held.
            glider.speed = glider.topSpeed - 0.05f;
            fly(1);
            EXPECT_EQ(glider.speed, glider.topSpeed);
        }
}
