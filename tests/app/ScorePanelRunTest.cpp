// The end of a flight driven whole: a stunt's caption while flying, the score panel's show from the
// landing to its buttons, and each button's way out, with what it pays into the saved progress.
// Only the frames that are read are drawn.
#include <gtest/gtest.h>

#include "Framework/GUI_Manager/Button.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/StuntsManager.h"
#include "support/ArtColours.h"
#include "support/FlightHarness.h"
#include "support/SavedRecord.h"
#include "support/UndrawnFrames.h"

using namespace Framework;

namespace {

// The flight in the air, then brought to rest far out with what it earned: the panel's show runs.
// The rest itself wins nothing unless nothing was bought (its height on the cliff top is forgotten).
ScorePanel* landed(FlightHarness& flight, int bags, int awards) {
    // Returns null when the flight never gets airborne or doesn't reach the panel within five
    // frames, so callers must check the pointer before using it.
    if (!flight.enterFlying()) return nullptr;
    ScorePanel* panel = flight.game()->scorePanel;
    // Bags and awards are written straight into the panel while the bird still flies, so the
    // counts are in place before the show starts.
    panel->bagsCollected = bags;
    panel->awardsUnlocked = awards;
    StuntsManager& stunts = *StuntsManager::getInstance();
    stunts.setStunt("Open Loop", "", 0, 1500, 1, 4, 5);
    stunts.setStunt("Open Loop", "", 0, 1500, 1, 4, 5);
    flight.restAt(15000);
    flight.bird()->highWithoutGear = false;
    // With the rest timer already at 1.1, the flight ends within a few frames instead of first
    // sitting out the bird's stop.
    flight.bird()->stoppedTimer = 1.1f;
    printedBy([&] { flight.framesUntilState(GAME_SCORE_PANEL, 5); });
    return flight.flightState() == GAME_SCORE_PANEL ? panel : nullptr;
}

// Frames until the panel shows its buttons; the frames run.
void untilDone(FlightHarness& flight, ScorePanel& panel) {
    // The phase is a set of bits, so the done bit is masked out rather than compared. Running out
    // of the 3000 frames fails nothing here; a caller that depends on the buttons has to check the
    // phase itself.
    printedBy([&] { flight.framesUntil([&] { return (panel.phase & PHASE_DONE) != 0; }, 3000); });
}

TEST(ScorePanelRun, AStuntsCaptionShowsWhileFlyingAndRetryPaysTheShowsTotalAndFliesAgain) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    const UndrawnFrames undrawn;
    flight.data().money = 1000;
    ASSERT_TRUE(flight.enterFlying());
    StuntsManager::getInstance()->setStunt("Open Loop", "", 0, 1500, 1, 4, 5);
    printedBy([&] { flight.frames(40); });
    StuntsManager::getInstance()->setStunt("Open Loop", "", 0, 1500, 1, 4, 5);
    printedBy([&] { framesDrawnAtTheEnd(flight, 20); });
    const Frame caption = AppHarness::readFrame();
    AppHarness::screenshot(caption, "flight-6-stunt-caption");
    EXPECT_TRUE(AppHarness::shows(caption, Rect(280, 80, 150, 50), Art::CAPTION, 1000))
        << "the caption left of (430, 105)";
    EXPECT_GT(AppHarness::pixelsNear(caption, Rect(300, 125, 180, 40), 0x22DD22, 40), 50) << "the combo money";

    ScorePanel* panel = flight.game()->scorePanel;
    panel->bagsCollected = 12;
    flight.restAt(15000);
    flight.bird()->stoppedTimer = 1.1f;
    printedBy([&] { flight.framesUntilState(GAME_SCORE_PANEL, 5); });
    ASSERT_EQ(flight.flightState(), GAME_SCORE_PANEL);
    ASSERT_EQ(panel->bonusMap.count("Open Loop"), 1u);
    printedBy([&] { flight.framesUntil([&] { return panel->bagsShown >= 10; }, 600); });
    printedBy([&] { framesDrawnAtTheEnd(flight, 2); });
    const Frame counting = AppHarness::readFrame();
    AppHarness::screenshot(counting, "flight-7-score-panel-counting");
    EXPECT_FALSE(panel->retryButton->getVisible());
    // From 10 bags one bag stands for them all, its count beside it in dark grey (thin letters: their
    // cores only come near the colour).
    EXPECT_TRUE(AppHarness::shows(counting, Rect(340, 150, 25, 30), Art::MONEY_BAG, 500)) << "a bag";
    EXPECT_TRUE(AppHarness::shows(counting, Rect(365, 150, 30, 20), 0x232323, 50, 60)) << "its count";

    untilDone(flight, *panel);
    ASSERT_TRUE(panel->phase & PHASE_DONE);
    printedBy([&] { framesDrawnAtTheEnd(flight, 40); });
    const Frame done = AppHarness::readFrame();
    AppHarness::screenshot(done, "flight-8-score-panel-done");
    const float total = panel->total;
    EXPECT_NEAR(total, 13 * panel->shownDistance + 12 * 250 + 2 * 1500, 0.5f);

    const int flights = flight.data().flights;
    printedBy([&] { flight.retry(); });
    ASSERT_TRUE(flight.isOn(MainApp::STATE_GAME));
    EXPECT_EQ(flight.flightState(), GAME_INTRO) << "a fresh flight";
    EXPECT_EQ(flight.app()->mCurrentSong, MainApp::SONG_CUTSCENE);
    const GameData saved = savedRecord();
    EXPECT_EQ(saved.money, static_cast<int>(1000 + total));
    EXPECT_EQ(saved.flights, flights + 1);
    EXPECT_EQ(saved.bestDistance, 300);
    EXPECT_TRUE(flight.game()->scorePanel->bonusMap.empty()) << "the new flight's panel";
}

TEST(ScorePanelRun, HomeLoadsTheMenusIntoTheMainMenuAndSavesThePayment) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    const UndrawnFrames undrawn;
    flight.data().money = 50;
    // The HQ tutorial is over, so no tip holds the run up in the main menu.
    flight.data().menuTutorialStage = 2;
    flight.data().gliderLevel = 0;
    ScorePanel* panel = landed(flight, 0, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->homeButton->getTitle(), "Home");
    untilDone(flight, *panel);
    const float total = panel->total;
    printedBy([&] {
        flight.tap(336, 294);
        flight.frames(1);
    });
    EXPECT_EQ(savedRecord().money, static_cast<int>(50 + total)) << "saved before the menus load";
    EXPECT_EQ(flight.app()->mCurrentSong, MainApp::SONG_MENU);
    bool loading = false;
    printedBy([&] {
        flight.framesUntilOn(MainApp::STATE_MAIN_MENU, 3000, [&](int) {
            if (flight.isOn(MainApp::STATE_MENU_LOADING)) {
                loading = true;
                flight.tap(240, 160);
            }
        });
    });
    EXPECT_TRUE(loading) << "through the menu loading";
    EXPECT_TRUE(flight.isOn(MainApp::STATE_MAIN_MENU));
    EXPECT_EQ(flight.bird(), nullptr) << "the flight is gone";
}

TEST(ScorePanelRun, WithAwardsWonHomeReadsCashInAndLeadsToTheTravelerCase) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    ScorePanel* panel = nullptr;
    {
        const UndrawnFrames undrawn;
        panel = landed(flight, 3, 2);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->homeButton->getTitle(), "Cash In");
        untilDone(flight, *panel);
    }
    // Drawn: the frame it ends on is saved.
    printedBy([&] { flight.framesUntil([] { return getUpdateCount() % 100 < 50; }, 100); });
    AppHarness::screenshot("flight-9-score-panel-awards");
    const UndrawnFrames undrawn;
    printedBy([&] {
        flight.tap(336, 294);
        flight.framesUntilOn(MainApp::STATE_ACHIEVEMENTS, 3000, [&](int) {
            if (flight.isOn(MainApp::STATE_MENU_LOADING)) flight.tap(240, 160);
        });
    });
    EXPECT_TRUE(flight.isOn(MainApp::STATE_ACHIEVEMENTS));
}

}  // namespace
