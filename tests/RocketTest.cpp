// The rocket flight on the generated bird sprite: its figures by gear level and skills, how long a
// tank lasts, the thrust along the steered direction, the zoom, the ground brake and the burnout that
// hands the flight back to the glider or to the bare bird.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Sources/GliderGameplay.h"
#include "Sources/RocketGameplay.h"
#include "support/ActiveState.h"
#include "support/BirdScene.h"
#include "support/Steering.h"

using namespace Framework;

namespace {

// Except for the burnout hand-over, which runs through the bird's own step(), the tests build a
// RocketGameplay on an airborne bird and call initialize() and update() themselves, so the effect
// of one update can be measured. Gear and skill levels go into data() before initialize(), which
// works out the thrust and fuel figures from them.
class Rocket : public BirdScene {
protected:
    // A bird in the air, its steering at the given aim (-0.5..0.5) with no bias.
    Tolvo& flying(float aim = 0) {
        Tolvo& bird = airborne(start(), 5000, 2000, 5, 1);
        bird.groundY = 4980;
        // The offset is static and outlives a flight: a rocket near the ground leaves -0.7 in it
        // and a fast one its wobble, which would bias the steering of the next table row.
        Game::sAccelForceOffset = 0;
        steerAt(aim);
        return bird;
    }
    // Updates until the rocket has burnt out; how many it took.
    static int updatesToBurnout(RocketGameplay& rocket) {
        int updates = 0;
        // The cap ends the loop should a rocket never burn out; the longest tank in the table
        // lasts 455 updates. A rocket already burnt out gives 0.
        while (rocket.alive && updates < 10000) {
            rocket.update();
            ++updates;
        }
        return updates;
    }
};

}  // namespace

TEST_F(Rocket, ItsFiguresComeFromTheGearLevelAndTheSkillsAndATankLastsByThem) {
    // The update count is 70 / fuelUse rounded up: 70 / 0.177 = 395.5 gives 396. The burnout
    // update adds no thrust, so the last row ends at 400 * 0.07 = 28, short of its limit of 30.
    // Its 70 / 0.175 is 400 on paper; the rounding of repeated float subtraction makes it 401.
    const struct Case {
        int rocketLevel, aerodynamicLevel, fuelLevel;
        float thrustStep, fuelUse, maxThrust;
        int updates;       // a full tank of 70
        float lastThrust;  // at burnout
    } cases[] = {
        {0, 0, 0, 0.03f, 0.2f, 10, 350, 10},
        {0, 0, 7, 0.03f, 0.177f, 10, 396, 10},
        {0, 1, 1, 0.04f, 0.19f, 10.1f, 369, 10.1f},
        {1, 3, 2, 0.08f, 0.17f, 21.6f, 412, 21.6f},
        {2, 7, 5, 0.57f, 0.154f, 35.1f, 455, 35.1f},
        // The turbo's tank runs out before its thrust has grown to the limit.
        {2, 0, 0, 0.07f, 0.175f, 30, 401, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rocketLevel) + " aerodynamic " + std::to_string(c.aerodynamicLevel) + " fuel " +
                     std::to_string(c.fuelLevel));
        data().rocketLevel = c.rocketLevel;
        data().aerodynamicLevel = c.aerodynamicLevel;
        data().fuelLevel = c.fuelLevel;
        Tolvo& bird = flying();
        data().fuel = 70;
        RocketGameplay rocket(&bird);
        rocket.initialize();
        EXPECT_TRUE(bird.rocketOn);
        EXPECT_EQ(Game::sZoomLimit, 0.5f);
        EXPECT_FLOAT_EQ(rocket.thrustStep, c.thrustStep);
        EXPECT_FLOAT_EQ(rocket.fuelUse, c.fuelUse);
        EXPECT_FLOAT_EQ(rocket.maxThrust, c.maxThrust);
        rocket.update();
        EXPECT_FLOAT_EQ(rocket.thrust, c.thrustStep) << "the thrust grows from nothing";
        EXPECT_FLOAT_EQ(data().fuel, 70 - c.fuelUse);
        // The update made above to see the first step counts towards the tank too, hence the + 1.
        EXPECT_EQ(updatesToBurnout(rocket) + 1, c.updates);
        EXPECT_NEAR(rocket.thrust, c.lastThrust, 1e-3f) << "grown a step an update, up to its limit";
        // Exactly 0, because burnout empties the tank instead of subtracting: at 0.177 an update,
        // 395 updates leave about 0.085, which is dropped.
        EXPECT_EQ(data().fuel, 0);
        EXPECT_FALSE(bird.rocketOn);
    }
}

TEST_F(Rocket, ItPushesAlongTheSteeredDirectionCancelsGravityAndBrakesNearTheGround) {
    // Forward speed gains thrust * cos(angle): 5 + 10 * cos(1) = 10.403. Without lift, vy is 1 *
    // 0.995 - 0.17 = 0.825. When lift counts, a fifth of it goes in before the damping: (1 - 0.2 *
    // 8.415) * 0.995 - 0.17 = -0.8495. At angle 0.1 the lift is only 0.998 and is left out.
    const struct Case {
        const char* what;
        float aim, angle, height;  // above the ground line
        float angleAfter, vx, vy;  // from vx 5, vy 1 at thrust 10
    } cases[] = {
        {"level: all the thrust forward, gravity cancelled", 0, 0, 1000, 0, 15, 0.825f},
        {"slightly down: too little lift to count", 0.05f, 0.1f, 1000, 0.1f, 14.950f, 0.825f},
        {"steeply up: the lift share counts", -0.5f, -1, 1000, -1, 10.403f, -0.8495f},
        {"the direction eases a 25th of the way to twice the aim", 0.25f, 0, 1000, 0.02f, 14.998f, 0.825f},
        {"within 50 of the ground a fifth of the speed", 0, 0, 50, 0, 3, 0.825f},
        {"just above that no brake", 0, 0, 50.5f, 0, 15, 0.825f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().rocketLevel = 0;
        Tolvo& bird = flying(c.aim);
        // y grows downwards, so a height above the ground is subtracted from the ground line.
        bird.y = bird.groundY - c.height;
        data().fuel = 70;
        RocketGameplay rocket(&bird);
        rocket.initialize();
        rocket.rocketAngle = c.angle;
        // With the thrust already at its limit, the update's growth step cannot lift it above 10,
        // which keeps the expected speeds round.
        rocket.thrust = rocket.maxThrust = 10;
        rocket.update();
        EXPECT_NEAR(rocket.rocketAngle, c.angleAfter, 1e-4f);
        EXPECT_NEAR(bird.vx, c.vx, 1e-3f);
        EXPECT_NEAR(bird.vy, c.vy, 1e-3f);
        EXPECT_TRUE(bird.transform.applyRotation);
        // The drawing takes the angle from before this update's easing, in degrees: in the row
        // with aim 0.25 rotZ stays 0 although the angle has become 0.5 / 25 = 0.02, and the thrust
        // already uses that new angle.
        EXPECT_NEAR(bird.transform.rotZ, c.angle * 57.29578f, 1e-3f) << "the bird drawn along the thrust";
        EXPECT_EQ(Game::sAccelForceOffset, c.height <= 50 ? -0.7f : 0) << "the steering pushed off the ground";
    }
}

TEST_F(Rocket, BurningItZoomsOutAndFastItWobblesTheSteering) {
    data().rocketLevel = 2;
    Tolvo& bird = flying();
    data().fuel = 70;
    RocketGameplay rocket(&bird);
    rocket.initialize();
    Game::sZoom = 1;
    rocket.update();
    // Outside a screen state the run time is 0: the first half of the zoom's 100 s cycle.
    EXPECT_NEAR(Game::sZoom, 1 - 0.8f / 30, 1e-5f);
    EXPECT_EQ(rocket.wobbleTimer, 0);
    // The first update ran at a speed of about 5 and left the timer at 0; 13 is fast enough to
    // start it.
    bird.vx = 13;
    rocket.update();
    EXPECT_FLOAT_EQ(rocket.wobbleTimer, 1 / 60.0f);
    // The sine is taken of a third of the timer: 1/60 / 3 = 1/180.
    EXPECT_NEAR(Game::sAccelForceOffset, 0.05f * std::sin(1 / 180.0f), 1e-7f);
}

TEST_F(Rocket, BurnoutHandsTheFlightToAnOpenGliderOrToTheBareBirdAndZoomsBackIn) {
    for (bool glider : {true, false}) {
        SCOPED_TRACE(glider ? "glider open" : "glider closed");
        data().rocketLevel = 1;
        data().gliderLevel = 0;
        Tolvo& bird = flying();
        data().fuel = 20;
        if (glider) tell(bird, MSG_TOGGLE_GLIDER);
        step(bird);
        tell(bird, MSG_ROCKET_ON);
        step(bird);
        // Fatal on purpose: without the rocket in charge, the burnout checks below would say
        // nothing about the hand-over.
        ASSERT_NE(dynamic_cast<RocketGameplay*>(bird.ingameBehaviour), nullptr);
        EXPECT_EQ(Game::sZoomLimit, 0.5f);
        // The last drop: not above what one update burns.
        data().fuel = 0.185f;
        step(bird);
        EXPECT_EQ(data().fuel, 0);
        EXPECT_FALSE(bird.rocketOn);
        EXPECT_EQ(bird.ingameBehaviour, nullptr) << "deleted in its last update";
        EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_ROCKET_STOP);
        EXPECT_EQ(Game::sZoomLimit, 0.55f) << "the camera may zoom in again, glider or not";
        // The successor only waits here until the next step installs it. A dynamic_cast of a null
        // pointer gives null, so the closed glider's case needs no branch of its own.
        EXPECT_EQ(dynamic_cast<GliderGameplay*>(bird.pendingIngameBehaviour) != nullptr, glider);
        step(bird);
        EXPECT_EQ(dynamic_cast<GliderGameplay*>(bird.ingameBehaviour) != nullptr, glider)
            << "the glider takes over at the next update";
        EXPECT_EQ(Game::sZoomLimit, 0.55f);
    }
}

// The tank holds exactly one update's burn, which pins the limit as inclusive: fuel equal to
// fuelUse already means burnout. That update still damps vy and cancels gravity.
TEST_F(Rocket, ATankNoFullerThanOneUpdatesBurnOutAtOnceWithNoThrust) {
    data().rocketLevel = 0;
    Tolvo& bird = flying();
    data().fuel = 0.2f;
    RocketGameplay rocket(&bird);
    rocket.initialize();
    rocket.update();
    EXPECT_FALSE(rocket.alive);
    EXPECT_EQ(data().fuel, 0);
    EXPECT_EQ(rocket.thrust, 0);
    EXPECT_NEAR(bird.vx, 5, 1e-6f) << "no thrust";
    EXPECT_NEAR(bird.vy, 1 * 0.995f - 0.17f, 1e-6f) << "gravity still cancelled";
    const float vx = bird.vx;
    rocket.update();
    EXPECT_EQ(bird.vx, vx) << "nothing more once burnt out";
}

TEST_F(Rocket, TheAerodynamicSkillRaisesTheThrustLimitByAFactorAndItsGrowthByAStepOfItsLevel) {
    // The factor multiplies the gear's limit while the step is added to its growth. For the turbo
    // at level 7 that gives 30 * 1.17 = 35.1 and 0.07 + 0.5 = 0.57, so the limit is reached in 62
    // updates.
    const struct {
        int aerodynamic;
        float thrustFactor, stepAdded;
    } levels[] = {{0, 1, 0},          {1, 1.01f, 0.01f}, {2, 1.05f, 0.02f}, {3, 1.08f, 0.03f},
                  {4, 1.11f, 0.05f},  {5, 1.13f, 0.07f}, {6, 1.15f, 0.1f},  {7, 1.17f, 0.5f}};
    const struct {
        float thrustStep, maxThrust;
    } gear[] = {{0.03f, 10}, {0.05f, 20}, {0.07f, 30}};  // fireworks, missile, turbo
    for (const auto& l : levels)
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE("aerodynamic " + std::to_string(l.aerodynamic) + ", gear " + std::to_string(level));
            data().rocketLevel = level;
            data().aerodynamicLevel = l.aerodynamic;
            data().fuelLevel = 0;
            RocketGameplay rocket(&flying());
            rocket.initialize();
            EXPECT_FLOAT_EQ(rocket.maxThrust, gear[level].maxThrust * l.thrustFactor);
            EXPECT_FLOAT_EQ(rocket.thrustStep, gear[level].thrustStep + l.stepAdded);
        }
}

TEST_F(Rocket, TheFuelEfficiencySkillLowersWhatEveryGearBurnsAnUpdateByTheSavingOfItsLevel) {
    // The saving is an absolute amount, the same for each gear, not a share of its burn: level 7
    // takes the fireworks from 0.2 to 0.177 and the turbo from 0.175 to 0.152.
    const struct {
        int fuelLevel;
        float saved;
    } levels[] = {{0, 0}, {1, 0.010f}, {2, 0.015f}, {3, 0.017f}, {4, 0.019f}, {5, 0.021f}, {6, 0.022f}, {7, 0.023f}};
    const float burns[] = {0.2f, 0.185f, 0.175f};  // fireworks, missile, turbo
    for (const auto& l : levels)
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE("fuel efficiency " + std::to_string(l.fuelLevel) + ", gear " + std::to_string(level));
            data().rocketLevel = level;
            data().aerodynamicLevel = 0;
            data().fuelLevel = l.fuelLevel;
            RocketGameplay rocket(&flying());
            rocket.initialize();
            EXPECT_FLOAT_EQ(rocket.fuelUse, burns[level] - l.saved);
            data().fuel = 70;
            rocket.update();
            EXPECT_FLOAT_EQ(data().fuel, 70 - (burns[level] - l.saved)) << "burnt from the tank";
        }
}

TEST_F(Rocket, BurningItZoomsOutFurtherInTheFirstHalfOfEveryHundredSecondsOfTheFlight) {
    // The run time counts modulo 100: 249 falls at 49, in the first half, and 150 at 50, which
    // already belongs to the second. A smaller zoom shows more of the world.
    const struct {
        float runtime, target;
    } cases[] = {{0, 0.2f}, {49.9f, 0.2f}, {50, 0.4f}, {99.9f, 0.4f}, {100, 0.2f}, {150, 0.4f}, {249, 0.2f}};
    data().rocketLevel = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runtime);
        Tolvo& bird = flying();
        data().fuel = 70;
        RocketGameplay rocket(&bird);
        rocket.initialize();
        // Gives the rocket a screen state to read its run time from; without one the time would be
        // 0 and each row would get the first half's target.
        ActiveState clock;
        ASSERT_TRUE(clock.ok());
        clock.state.mTime = c.runtime;
        // The zoom is static and keeps the last row's value, so it is put back to 1. One update
        // covers a thirtieth of the way: to 1 - 0.8 / 30 = 0.9733 for target 0.2, and to 0.98 for
        // 0.4.
        Game::sZoom = 1;
        rocket.update();
        EXPECT_NEAR(Game::sZoom, 1 + (c.target - 1) / 30, 1e-6f);
    }
}
