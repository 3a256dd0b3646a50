// A flight with a seeded ranking list, driven whole through the application object with the
// generated asset folder: the ranking cues along the way, the pause page with a setting changed on
// it, and the flight resumed by its Back. Each look is saved as a screenshot.
#include <gtest/gtest.h>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/ButtonMultiToggle.h"
#include "Sources/CommonData.h"
#include "Sources/EntityManager.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/CustomSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/InGameMenu.h"
#include "Sources/RankingCue.h"
#include "support/ArtColours.h"
#include "support/FlightHarness.h"

using namespace Framework;

TEST(PauseRun, RankingCuesStandAlongTheFlightWhichPausesOnItsSettingsAndResumes) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    flight.app()->mScores = {{900, 0, "Leader"}, {75, 0, "Ann"}, {55, 1, "Bo"}, {35, 0, "Cy"}};
    // The falls are won already, so no award's banner covers the cues at rest.
    for (const char* name : {"Ouch!", "Kamikaze"}) CommonData::getInstance()->awards.at(name).got = true;
    ASSERT_TRUE(flight.enterFlying());
    ASSERT_EQ(flight.game()->rankingCues.size(), 3u);

    // At rest at distance 30 the three tags stand ahead of the bird, 3 units a distance to go, each a
    // name over a pole: yellow for the player's own entry (Bo's), pale over deep blue for the others.
    flight.restAt(30 * 50);
    printedBy([&] { flight.frames(60); });
    const Frame cues = AppHarness::readFrame();
    AppHarness::screenshot(cues, "flight-ranking-cues");
    for (RankingCue* cue : flight.game()->rankingCues) {
        const bool own = cue->cueDistance == 55;
        EXPECT_FLOAT_EQ(cue->x, 200 + (cue->cueDistance - 30) * 3.0f) << cue->label;
        EXPECT_TRUE(AppHarness::shows(cues, Rect(cue->x - 20, cue->y - 30, 40, 30), own ? 0xFFFF00 : 0xD0DBF3, 30, 30))
            << cue->label;
        EXPECT_TRUE(
            AppHarness::shows(cues, Rect(cue->x - 1, cue->y + 15, 3, 320 - cue->y - 15), own ? 0x7F7F00 : 0x1A6CA4, 20))
            << cue->label << "'s pole";
    }

    // The pause: the settings page in its frame, the flight standing still behind it.
    printedBy([&] {
        flight.tap(440, 40);
        flight.frames(30);
    });
    ASSERT_EQ(flight.flightState(), GAME_PAUSED);
    InGameMenu* page = flight.game()->inGameMenu;
    ASSERT_NE(page, nullptr);
    const Frame paused = AppHarness::readFrame();
    AppHarness::screenshot(paused, "flight-pause-page");
    EXPECT_EQ(AppHarness::pixelAt(paused, 0.2f, 160), 0xFFFFFF00u) << "the thin yellow frame";
    EXPECT_TRUE(AppHarness::shows(paused, Rect(10, 260, 100, 50), Art::CREAM, 5000)) << "Back";
    // The bird at rest counts toward the flight's end only while the flight runs.
    const float stopped = flight.bird()->stoppedTimer;
    printedBy([&] { flight.frames(30); });
    EXPECT_EQ(flight.bird()->stoppedTimer, stopped) << "the flight stands still";

    // A change on the page reaches the steering at once.
    ButtonMultiToggle* sensitivity = page->settingsPage->sensitivityToggle;
    ASSERT_NE(sensitivity, nullptr);
    const Rect s = sensitivity->getRect();
    printedBy([&] {
        flight.tap(s.x + s.w / 2, s.y + s.h / 2);
        flight.frames(2);
    });
    EXPECT_EQ(GameSettings::getInstance()->sensitivity, 2);
    EXPECT_FLOAT_EQ(gSteering.factorX, 1.5f);
    AppHarness::screenshot("flight-pause-page-low-sensitivity");

    // Back resumes the flight where it stopped.
    ASSERT_NE(page->backButton, nullptr);
    const Rect b = page->backButton->getRect();
    printedBy([&] {
        flight.tap(b.x + b.w / 2, b.y + b.h / 2);
        flight.frames(10);
    });
    EXPECT_EQ(flight.flightState(), GAME_FLYING);
    EXPECT_GT(flight.bird()->stoppedTimer, stopped);
    AppHarness::screenshot("flight-resumed");
}
