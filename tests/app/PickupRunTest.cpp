// Pick-ups in a flight driven through the application object with the generated asset folder: rows
// of them come ahead of a bird thrown off the cliff; a money bag and a fuel can in its path are
// collected with their texts, the can's fuel and the totals, the panel counting the bag; the flight
// then ends and is left while the texts still float. The pick-ups and their texts are screenshotted.
#include <gtest/gtest.h>

#include "Sources/EntityManager.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/InGameItem.h"
#include "Sources/PickupFeedback.h"
#include "support/FlightEntities.h"
#include "support/FlightHarness.h"

using namespace Framework;

namespace {

int items() { return static_cast<int>(flightEntitiesOf<InGameItem>().size()); }
int texts() { return static_cast<int>(flightEntitiesOf<PickupFeedback>().size()); }

}  // namespace

TEST(PickupRun, ABagAndACanInTheBirdsPathAreCollectedAndTheFlightEndsWithTheirTextsAfloat) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    flight.data().rocketLevel = 0;
    ASSERT_TRUE(flight.enterThrownByCatapult());
    Tolvo& bird = *flight.bird();
    GameData& data = flight.data();
    data.fuel = 30;
    const int bags = data.moneyBagsPicked, cans = data.fuelCansPicked;

    // Past x 1000 rows come every 2500 units, each set well ahead of the bird.
    printedBy([&] { flight.framesUntil([&] { return items() > 0; }, 600); });
    EXPECT_GT(items(), 0);
    for (Entity* e : EntityManager::getInstance()->pendingList) {
        if (dynamic_cast<InGameItem*>(e)) {
            EXPECT_GE(e->x, bird.x + 1000);
        }
    }
    EXPECT_GT(bird.x, 1000);

    // Those go, and no more come: a bag and a can ahead of the bird instead, which is set flying
    // level at top speed.
    for (InGameItem* item : flightEntitiesOf<InGameItem>()) item->alive = false;
    bird.nextSpawnX = 1e9f;
    printedBy([&] { flight.frames(1); });
    ASSERT_EQ(items(), 0);
    bird.vx = 15;
    bird.vy = -2;
    EntityManager* entities = EntityManager::getInstance();
    entities->addEntity(new InGameItem(PICKUP_MONEY_BAG, _TPoint<float>(bird.x + 200, bird.y), 0));
    entities->addEntity(new InGameItem(PICKUP_FUEL_CAN, _TPoint<float>(bird.x + 400, bird.y - 10), 0));
    printedBy([&] { flight.frames(1); });
    AppHarness::screenshot("pickup-ahead");

    printedBy([&] { flight.framesUntil([&] { return texts() == 2; }, 60); });
    ASSERT_EQ(texts(), 2);
    EXPECT_EQ(items(), 0);
    EXPECT_EQ(data.moneyBagsPicked, bags + 1);
    EXPECT_EQ(data.fuelCansPicked, cans + 1);
    EXPECT_EQ(flight.game()->scorePanel->bagsCollected, 1);
    EXPECT_NEAR(data.fuel, 40, 0.01f);
    printedBy([&] { flight.frames(8); });
    AppHarness::screenshot("pickup-texts");

    // The flight ends at once, the texts still afloat; the panel counts the bag.
    flight.restAt(bird.x);
    bird.stoppedTimer = 1;
    printedBy([&] { flight.framesUntilState(GAME_SCORE_PANEL, 30); });
    ASSERT_EQ(flight.flightState(), GAME_SCORE_PANEL);
    EXPECT_EQ(texts(), 2);
    EXPECT_EQ(flight.game()->scorePanel->bagsCollected, 1);
    // Left with them: a retry builds a new flight.
    printedBy([&] {
        flight.changeState(MainApp::STATE_RETRY);
        flight.framesUntilState(GAME_INTRO, 300);
    });
    EXPECT_EQ(flight.flightState(), GAME_INTRO);
    EXPECT_EQ(texts(), 0);
}
