// A rocket burn driven through the application object with the generated asset folder: a bird
// thrown off the cliff opens its kite and fires its fireworks while the button is held; the camera
// zooms out to the rocket's floor, the full tank burns down to nothing, and the kite takes the
// flight back with the camera's usual floor. The burn and its end are saved as screenshots.
#include <gtest/gtest.h>

#include "Sources/Game_States/Game.h"
#include "Sources/GliderGameplay.h"
#include "Sources/RocketGameplay.h"
#include "support/FlightHarness.h"

using namespace Framework;

TEST(RocketRun, AFullTankBurnsDownWhileHeldAndTheOpenKiteTakesTheFlightBack) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    flight.data().gliderLevel = 0;
    flight.data().rocketLevel = 0;
    ASSERT_TRUE(flight.enterThrownByCatapult());
    Tolvo& bird = *flight.bird();
    EXPECT_EQ(flight.data().fuel, 70);

    printedBy([&] {
        flight.tap(378 + 20, 278 + 20);  // the kite
        flight.frames(2);
    });
    ASSERT_TRUE(bird.gliderOpen);
    printedBy([&] {
        flight.touchDown(438 + 20, 218 + 20);  // the fireworks, held
        // No accelerometer here: the touch set the steering; it goes back to a slight climb.
        Game::sAccelAim = _TPoint<float>(240, 150);
        flight.frames(1);
    });
    ASSERT_NE(dynamic_cast<RocketGameplay*>(bird.ingameBehaviour), nullptr);
    EXPECT_TRUE(bird.rocketOn);
    EXPECT_EQ(Game::sZoomLimit, 0.5f);
    int burnt = 1;
    printedBy([&] { flight.frames(150); });
    burnt += 150;
    EXPECT_EQ(Game::sZoom, 0.5f) << "zoomed out to the rocket's floor";
    EXPECT_NEAR(flight.data().fuel, 70 - 151 * 0.2f, 0.01f);
    EXPECT_GT(bird.vx, 14) << "pushed to top speed";
    AppHarness::screenshot("rocket-burn");

    printedBy([&] { burnt += flight.framesUntil([&] { return !bird.rocketOn; }, 400); });
    EXPECT_EQ(burnt, 350) << "a full tank of fireworks";
    EXPECT_EQ(flight.data().fuel, 0);
    EXPECT_EQ(Game::sZoomLimit, 0.55f);
    printedBy([&] { flight.frames(1); });
    EXPECT_NE(dynamic_cast<GliderGameplay*>(bird.ingameBehaviour), nullptr) << "the kite flies on";
    printedBy([&] {
        flight.touchUp(438 + 20, 218 + 20);
        flight.frames(20);
    });
    EXPECT_TRUE(bird.gliderOpen);
    EXPECT_FALSE(bird.rocketOn);
    AppHarness::screenshot("rocket-burnt-out");
}
