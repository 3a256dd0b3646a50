// The steering of a flight: accelerometer readings smoothed into an aim point, the aim turned into
// a steering value, the calibration and the sensitivity.
#include <gtest/gtest.h>

#include "Sources/GameSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/MainApp.h"
#include "support/ActiveState.h"
#include "support/Captured.h"

using namespace Framework;

namespace {

class Steer : public testing::Test {
protected:
    void SetUp() override { startOver(); }
    void TearDown() override { startOver(); }

    // No reading yet, nothing calibrated, the settings' defaults.
    static void startOver() {
        gSteering = Steering();
        Game::sAccelAim = _TPoint<float>(0, 0);
        Game::sAccelForceOffset = 0;
        Game::sHasAccelerometer = false;
        printedBy([] { settings().reset(); });
    }
    static GameSettings& settings() { return *GameSettings::getInstance(); }
    static Game* game() { return Game::getInstance(); }
    // Enough equal readings for the smoothing to settle.
    static void hold(float x, float y) {
        for (int i = 0; i < 400; ++i) game()->onAcceleration(x, y, 1);
    }
};

}  // namespace

TEST_F(Steer, TheSteeringValueFollowsTheAimTheModeTheInversionAndTheBias) {
    struct Case {
        const char* what;
        bool tilted;  // a level device held still, else a touch at (480, 100) before any reading
        int controlMode, invertAxis;
        float bias;
        float expected;
    };
    const Case cases[] = {
        {"a touch far right, left-right steering", false, 0, 1, 0, 0.5f},
        {"the same inverted", false, 0, 0, 0, -0.5f},
        {"a touch high up, up-down steering", false, 1, 1, 0, (100 / 320.0f - 0.5f) * 0.75f},
        // The level aim settles at (240, -80): (-80 / 320 - 0.5) x 0.75 = -0.5625, held at -0.5.
        {"a level device, up-down steering", true, 1, 1, 0, -0.5f},
        {"a level device, left-right steering", true, 0, 1, 0, 0},
        {"a bias of 2 saturates", true, 0, 1, 2, 0.5f},
        {"a bias of 2 inverted", true, 0, 0, 2, -0.5f},
        {"a small bias adds in", true, 0, 1, 0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        startOver();
        settings().controlMode = c.controlMode;
        settings().invertAxis = c.invertAxis;
        if (c.tilted)
            hold(0, 0);
        else
            game()->onTouch(TOUCH_BEGAN, 0, _TPoint<float>(480, 100));
        Game::sAccelForceOffset = c.bias;
        EXPECT_NEAR(Game::getAnalogControlPos(), c.expected, 1e-4f) << c.what;
    }
}

TEST_F(Steer, ReadingsAreSmoothedIntoTheAimAndFromTheFirstOnTouchesNoLongerSetIt) {
    game()->onTouch(TOUCH_BEGAN, 0, _TPoint<float>(30, 40));
    EXPECT_EQ(Game::sAccelAim, _TPoint<float>(30, 40));

    // One reading from rest moves a third of it into each axis and a tenth of the way to the target.
    game()->onAcceleration(0.3f, 0.6f, 1);
    EXPECT_TRUE(Game::sHasAccelerometer);
    EXPECT_FLOAT_EQ(gSteering.accelX, 0.1f);
    EXPECT_FLOAT_EQ(gSteering.accelY, 0.2f);
    const float targetX = 400 + 240 * 0.1f * 4.5f, targetY = 240 - 200 * 0.2f * 3.75f;
    EXPECT_FLOAT_EQ(Game::sAccelAim.x, 0.1f * targetY) << "the second axis drives x";
    EXPECT_FLOAT_EQ(Game::sAccelAim.y, 320 - 0.1f * targetX) << "the first axis drives y";

    const _TPoint<float> aim = Game::sAccelAim;
    game()->onTouch(TOUCH_BEGAN, 0, _TPoint<float>(30, 40));
    EXPECT_EQ(Game::sAccelAim, aim);

    hold(0, 0);
    EXPECT_NEAR(Game::sAccelAim.x, 240, 1e-3f);
    EXPECT_NEAR(Game::sAccelAim.y, -80, 1e-3f);
}

TEST_F(Steer, ReadingsReachTheSteeringWhateverScreenIsOn) {
    ActiveState other;
    ASSERT_TRUE(other.ok());
    MainApp::getInstance()->accelerating(0.3f, 0.6f, 1);
    EXPECT_TRUE(Game::sHasAccelerometer);
    EXPECT_FLOAT_EQ(gSteering.accelX, 0.1f);
}

TEST_F(Steer, CalibrationTakesTheTiltAsNeutralAndSwapsTheGains) {
    struct Case {
        float accelX, fix;
    };
    for (const Case& c : {Case{0.3f, 0}, Case{0, 0}, Case{-0.3f, 0.1f}, Case{-0.6f, 0.2f}, Case{-0.9f, 0.2f}}) {
        settings().accelGainX = 240;
        settings().accelGainY = 200;
        gSteering.accelX = c.accelX;
        Game::calibrateAccel();
        EXPECT_FLOAT_EQ(gSteering.rksAccelFix, c.fix) << c.accelX;
        EXPECT_EQ(settings().accelGainX, 200) << c.accelX;
        EXPECT_EQ(settings().accelGainY, 240) << c.accelX;
    }

    // The fix is added to every later reading of the first axis.
    gSteering = Steering();
    gSteering.rksAccelFix = 0.2f;
    game()->onAcceleration(0, 0, 1);
    EXPECT_FLOAT_EQ(gSteering.accelX, 0.2f / 3);
}

TEST_F(Steer, SensitivityScalesBothAxes) {
    Game::setSensitivity(0.5f);
    EXPECT_FLOAT_EQ(gSteering.sensitivity, 0.5f);
    EXPECT_FLOAT_EQ(gSteering.factorX, 1.5f);
    EXPECT_FLOAT_EQ(gSteering.factorY, 1.25f);

    game()->setCalibrationForce(7, 11);
    EXPECT_EQ(gSteering.gCalibSY, 7);
    EXPECT_EQ(gSteering.gCalibSX, 11);
}
