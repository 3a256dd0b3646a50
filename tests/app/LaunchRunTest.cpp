// Flights launched by the catapult and by the cannon, driven through the application object with
// the generated asset folder from seeded records: the bird waits in its launcher under the gauge, the
// launch buttons throw or shoot it along the launcher's angle, and the launcher stays behind on the
// cliff until it is out of sight. Each launcher is saved as a screenshot before and after its launch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Sources/CannonGameplay.h"
#include "Sources/CatapultGameplay.h"
#include "Sources/EntityManager.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Prop.h"
#include "Sources/World.h"
#include "support/FlightEntities.h"
#include "support/FlightHarness.h"

using namespace Framework;

namespace {

// A catapult flight whose button is pressed when the gauge shows power: the bird leaves along the
// catapult's angle at the speed of that power, and the flight goes on until the catapult has gone.
void throwAt(float power, const std::string& name) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    flight.data().launcherLevel = 1;
    ASSERT_TRUE(flight.enterFlying());
    Tolvo& bird = *flight.bird();
    auto* catapult = dynamic_cast<CatapultGameplay*>(bird.entranceBehaviour);
    ASSERT_NE(catapult, nullptr);
    EXPECT_FALSE(bird.released);
    EXPECT_EQ(bird.x, 480);
    EXPECT_EQ(bird.y, World::sCliffY - 150);
    ASSERT_NE(flight.game()->hud->findButton(MSG_CATAPULT_FIRE), nullptr);

    printedBy([&] { flight.framesUntil([&] { return catapult->powerBar.power == power; }, 200); });
    ASSERT_EQ(catapult->powerBar.power, power);
    AppHarness::screenshot(name + "-waiting");
    printedBy([&] { flight.tapLaunchButton(); });
    EXPECT_TRUE(catapult->powerBar.stopped);
    EXPECT_EQ(flight.game()->hud->findButton(MSG_CATAPULT_FIRE), nullptr) << "the flight buttons instead";

    // The arm swings at half speed and lets go 0.65 s before its end.
    int swing = 0;
    printedBy([&] { swing = flight.framesUntil([&] { return bird.released; }, 600); });
    ASSERT_TRUE(bird.released);
    EXPECT_NEAR(swing, (1.2f - 0.65f) * 120, 2);
    EXPECT_EQ(catapult->powerBar.power, power) << "the power of the press";
    const float speed = 250 * power / 100 + 50;
    EXPECT_NEAR(std::hypot(bird.lastStep.x, bird.lastStep.y), speed, speed * 0.01f);
    EXPECT_NEAR(std::atan2(bird.lastStep.y, bird.lastStep.x), -0.16f, 1e-3f);
    printedBy([&] { flight.frames(3); });
    AppHarness::screenshot(name + "-thrown");

    // The launch ends once the bird is 500 away; the catapult stays until out of sight, then goes.
    printedBy([&] { flight.framesUntil([&] { return bird.entranceBehaviour == nullptr; }, 600); });
    EXPECT_EQ(bird.entranceBehaviour, nullptr);
    printedBy([&] { flight.framesUntil([&] { return flightEntitiesOf<Prop>().empty(); }, 600); });
    EXPECT_TRUE(flightEntitiesOf<Prop>().empty());
    printedBy([&] { flight.frames(60); });
    EXPECT_EQ(flight.flightState(), GAME_FLYING);
}

}  // namespace

TEST(LaunchRun, TheCatapultAtItsWeakestThrowsTheBirdAt50AlongItsAngle) { throwAt(0, "launch-catapult-weakest"); }

TEST(LaunchRun, TheCatapultAtItsStrongestThrowsTheBirdAt300AlongItsAngle) { throwAt(100, "launch-catapult-strongest"); }

TEST(LaunchRun, TheCannonLockedMidSwingShootsTheBirdAlongItsBarrel) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    flight.data().launcherLevel = 2;
    ASSERT_TRUE(flight.enterFlying());
    Tolvo& bird = *flight.bird();
    auto* cannon = dynamic_cast<CannonGameplay*>(bird.entranceBehaviour);
    ASSERT_NE(cannon, nullptr);
    EXPECT_FALSE(bird.released);
    // Half way up its swing.
    printedBy([&] { flight.framesUntil([&] { return cannon->swingFrames >= 44; }, 400); });
    AppHarness::screenshot("launch-cannon-aiming");
    printedBy([&] {
        flight.tapLaunchButton();
        flight.frames(1);
    });
    ASSERT_EQ(cannon->phase, CANNON_LOCKED);
    const float aim = cannon->barrelProp->transform.rotZ;
    EXPECT_LT(aim, -10) << "nose up";
    ASSERT_NE(flight.game()->hud->findButton(MSG_CANNON_FIRE), nullptr);
    EXPECT_EQ(flight.game()->hud->findButton(MSG_CANNON_AIM), nullptr);
    printedBy([&] { flight.frames(20); });
    EXPECT_GT(cannon->powerBar.power, 0) << "the gauge swings once the aim is locked";
    AppHarness::screenshot("launch-cannon-locked");

    printedBy([&] { flight.tapLaunchButton(); });
    EXPECT_EQ(flight.game()->hud->findButton(MSG_CANNON_FIRE), nullptr) << "the flight buttons instead";
    printedBy([&] { flight.framesUntil([&] { return bird.released; }, 600); });
    ASSERT_TRUE(bird.released);
    EXPECT_EQ(bird.entranceBehaviour, nullptr) << "the shot ends the launch";
    EXPECT_NEAR(std::hypot(bird.lastStep.x, bird.lastStep.y), 500, 5);
    EXPECT_NEAR(std::atan2(bird.lastStep.y, bird.lastStep.x), getRad(aim), 1e-3f) << "along the locked barrel";
    printedBy([&] { flight.frames(2); });
    AppHarness::screenshot("launch-cannon-shot");
    printedBy([&] { flight.framesUntil([&] { return flightEntitiesOf<Prop>().empty(); }, 600); });
    EXPECT_TRUE(flightEntitiesOf<Prop>().empty()) << "the cannon goes once out of sight";
}
