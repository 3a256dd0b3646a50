// Flights driven whole through the application object with the generated asset folder: the way in
// through the loading, the intro with its calibration, flying, the pause, the end of a flight, the
// first flight of a tour and the tour's end. Each phase is saved as a screenshot.
#include <gtest/gtest.h>

#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Sources/EntityManager.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/TourData.h"
#include "Sources/World.h"
#include "support/ArtColours.h"
#include "support/FlightHarness.h"

using namespace Framework;

TEST(FlightRun, TheLoadingLeadsIntoTheIntroWhichCalibratesTheTiltAndFlies) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    GameData& data = flight.data();
    data.gliderLevel = 0;
    data.rocketLevel = 0;
    data.itemCount[ITEM_POGO - 1] = 2;
    // The device is held tilted all along, from the first screen on (readings reach the steering
    // once a screen is on).
    printedBy([&] { flight.frames(1); });
    for (int i = 0; i < 60; ++i) flight.tilt(0, 2.94f);  // -0.3 g on the first axis

    Frame loading;
    Printed log = printedBy([&] {
        ASSERT_TRUE(flight.enterFlight(3000, [&](int) {
            if (loading.empty() && getUpdateCount() % 100 < 50 && flight.isOn(MainApp::STATE_GAME_LOADING) &&
                static_cast<Loading*>(flight.states()->findAppState(MainApp::STATE_GAME_LOADING))->mLoader->isPaused())
                loading = AppHarness::readFrame();
        }));
    });
    ASSERT_FALSE(loading.empty());
    AppHarness::screenshot(loading, "flight-0-loading");
    EXPECT_EQ(AppHarness::complaintsIn(log), "");

    // The flight is built: the world and the bird, which stands at the start of the cliff top.
    EXPECT_EQ(flight.flightState(), GAME_INTRO);
    ASSERT_NE(flight.bird(), nullptr);
    EXPECT_NEAR(flight.bird()->x, -200, 10);
    EXPECT_NEAR(flight.bird()->y, World::sCliffY - 5, 1);
    EXPECT_EQ(data.flights, 2);
    EXPECT_EQ(data.fuel, 70);
    EXPECT_EQ(flight.app()->mCurrentSong, MainApp::SONG_CUTSCENE);
    flight.frames(30);
    const Frame intro = AppHarness::readFrame();
    AppHarness::screenshot(intro, "flight-1-intro");
    EXPECT_EQ(flight.flightState(), GAME_INTRO);
    EXPECT_TRUE(AppHarness::shows(intro, Rect(160, 90, 160, 80), Art::GOLD, 3000))
        << "the intro's \"Ready?\" mid-screen";

    // At the intro's end the tilt held becomes the neutral one and the gains swap.
    GameSettings& settings = *GameSettings::getInstance();
    printedBy([&] { flight.framesUntilState(GAME_FLYING, 300); });
    ASSERT_EQ(flight.flightState(), GAME_FLYING);
    EXPECT_NEAR(gSteering.rksAccelFix, 0.1f, 1e-3f);
    EXPECT_EQ(settings.accelGainX, 200);
    EXPECT_EQ(settings.accelGainY, 240);

    // Past the run-up the flight buttons of the gear and items owned come.
    printedBy([&] { flight.framesUntil([&] { return flight.bird()->entranceBehaviour == nullptr; }, 400); });
    ASSERT_EQ(flight.bird()->entranceBehaviour, nullptr);
    printedBy([&] { flight.frames(10); });
    const Frame flying = AppHarness::readFrame();
    AppHarness::screenshot(flying, "flight-2-flying");
    const _TPoint<float> seen = flight.birdOnScreen();
    const struct {
        const char* what;
        Rect area;
        uint32_t colour;
        int least;
    } drawn[] = {
        {"the kite button", Rect(378, 278, 40, 40), Art::CREAM, 1500},
        {"the fireworks button", Rect(438, 218, 40, 40), Art::CREAM, 1500},
        {"the pogo button", Rect(45.5f, 281, 40, 38), Art::CREAM, 1500},
        {"the pause button's bars", Rect(410, 20, 60, 40), Art::BROWN, 1000},
        {"the bird at its place on the screen", Rect(seen.x - 30, seen.y - 30, 60, 60), Art::BIRD_BODY, 1000},
        {"the gauges' dial and digits", Rect(0, 0, 160, 120), Art::CREAM, 6000},
    };
    for (const auto& d : drawn) EXPECT_TRUE(AppHarness::shows(flying, d.area, d.colour, d.least)) << d.what;
    const Rect skyArea(200, 100, 60, 40);
    EXPECT_GT(AppHarness::pixelsMatching(flying, skyArea, FlightHarness::skyBlue), 0.9 * 128 * 75) << "the sky";

    // Steering: a tilt moves the steering value off the neutral one.
    const float neutral = Game::getAnalogControlPos();
    for (int i = 0; i < 60; ++i) flight.tilt(0, -7);
    EXPECT_NE(Game::getAnalogControlPos(), neutral);

    // A tap on the pause button pauses and saves.
    std::filesystem::remove("data/GameData.dat");
    printedBy([&] {
        flight.tap(440, 40);
        flight.frames(2);
    });
    EXPECT_EQ(flight.flightState(), GAME_PAUSED);
    EXPECT_TRUE(std::filesystem::exists("data/GameData.dat"));
    AppHarness::screenshot("flight-3-paused");
    EXPECT_EQ(AppHarness::pixelAt(AppHarness::readFrame(), 0.2f, 160), 0xFFFFFF00u) << "the pause page's frame";

    // Back to flying, the bird comes to rest far out: the flight ends on the score panel.
    flight.game()->setState(GAME_FLYING);
    flight.restAt(5000);
    flight.bird()->stoppedTimer = 1.1f;
    printedBy([&] { flight.framesUntilState(GAME_SCORE_PANEL, 5); });
    EXPECT_EQ(flight.flightState(), GAME_SCORE_PANEL);
    EXPECT_EQ(data.lastDistance, 100);
    flight.frames(1);
    AppHarness::screenshot("flight-4-score-panel");

    // A tap where the Retry button stands uses up no pogo stick: the HUD's pogo button lies under it.
    flight.tap(70, 300);
    EXPECT_FALSE(flight.game()->hud->buttons.back().pressed);
    EXPECT_EQ(data.itemCount[ITEM_POGO - 1], 2);
}

TEST(FlightRun, TheFirstFlightOfATourEndsInTheTravelerCaseAfterTheMentorsWord) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    flight.data().flights = 0;
    printedBy([&] { ASSERT_TRUE(flight.enterFlight()); });
    // The mentor talks before the first flight, holding the intro.
    printedBy([&] { flight.frames(5); });
    EXPECT_TRUE(flight.tipShown());
    AppHarness::screenshot("flight-first-tip");
    const float held = flight.game()->stateTimer;
    printedBy([&] { flight.frames(30); });
    EXPECT_EQ(flight.game()->stateTimer, held);
    printedBy([&] { flight.dismissTips(); });
    ASSERT_FALSE(flight.tipShown());
    printedBy([&] { flight.framesUntilState(GAME_FLYING, 300); });
    ASSERT_EQ(flight.flightState(), GAME_FLYING);

    // At rest the world tour's mentor has a word first; then the menus load into the traveler case.
    flight.restAt(5000);
    flight.bird()->stoppedTimer = 1.1f;
    printedBy([&] { flight.framesUntil([&] { return flight.tipShown(); }, 5); });
    EXPECT_TRUE(flight.tipShown());
    printedBy([&] {
        flight.dismissTips();
        flight.framesUntilOn(MainApp::STATE_ACHIEVEMENTS, 2000, [&](int) {
            if (flight.isOn(MainApp::STATE_MENU_LOADING)) flight.tap(240, 160);
        });
    });
    EXPECT_TRUE(flight.isOn(MainApp::STATE_ACHIEVEMENTS));
    EXPECT_EQ(flight.app()->mCurrentSong, MainApp::SONG_MENU);
    EXPECT_EQ(flight.bird(), nullptr) << "the flight is gone";
    EXPECT_TRUE(EntityManager::getInstance()->liveList.empty());
}

TEST(FlightRun, PastTheTourEndTheFlightFadesToWhiteAndTheEndingFollows) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    flight.data().rocketLevel = 1;
    ASSERT_TRUE(flight.enterFlying());
    ASSERT_NE(SOUND_JETPACK, nullptr);
    const int burning = SOUND_JETPACK->play(true);
    ASSERT_GE(burning, 0);

    // The bird passes the last border: one country a frame, then the fade.
    flight.bird()->x = GetTour()->getTourVar(TOUR_LENGTH) + 1;
    printedBy([&] { flight.framesUntilState(GAME_ENDING_FADE, 20); });
    ASSERT_EQ(flight.flightState(), GAME_ENDING_FADE);
    EXPECT_TRUE(flight.data().tourCompleted);
    printedBy([&] { flight.frames(50); });
    const Frame fading = AppHarness::readFrame();
    AppHarness::screenshot(fading, "flight-5-ending-fade");
    const uint32_t grey = AppHarness::pixelAt(fading, 100, 60);
    EXPECT_GT(grey & 0xFF, 0x60u) << "half-way to white";
    EXPECT_LT(grey & 0xFF, 0xA0u);
    EXPECT_TRUE(SOUND_JETPACK->isPlaying(burning));

    printedBy([&] { flight.framesUntilOn(MainApp::STATE_ENDING, 200); });
    EXPECT_TRUE(flight.isOn(MainApp::STATE_ENDING));
    EXPECT_FALSE(SOUND_JETPACK->isPlaying(burning)) << "the rocket's loop stops with the flight";
    EXPECT_EQ(flight.bird(), nullptr);
}
