#pragma once

// A flight driven whole, in-process, through the application object (see AppHarness.h, which it
// extends): a seeded progress record, the way into the game that the main menu's Fly takes, frames,
// tilt and touches at logical points, and the protagonist, the flight state and the progress record
// read back. Screenshots go under <build>/screenshots/ as with AppHarness.
//
//     FlightHarness flight;                 // at most one a process (see ok)
//     ASSERT_TRUE(flight.ok());
//     flight.data().rocketLevel = 1;        // seed the record before the flight is entered
//     ASSERT_TRUE(flight.enterFlight());    // loaded, "Tap the screen to continue" tapped, game on
//     flight.framesUntilState(Framework::GAME_FLYING, 600);  // the intro has played
//                                           // (enterFlying() does both; enterThrownByCatapult()
//                                           // also throws the bird off the cliff)
//     flight.tilt(0, 3);                    // an accelerometer reading, raw axes in m/s^2
//     flight.tap(440, 40);                  // the pause button
//     flight.bird()->stoppedTimer = 2;      // (any protagonist member can be read or set)
//     flight.frames(1);
//     flight.screenshot("flight-score-panel");
//
// The record starts as a new game whose next flight is the tour's second: the first flight of a
// tour leads to the traveler case instead of the score panel, and the mentor talks before some
// flights (set data().flights to 0 or to such a flight, then dismissTips(), to see either).
// Each test case of tests/app/ runs in its own process, so one harness a test case.

#include "AppHarness.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CatapultGameplay.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/Loader.h"
#include "Sources/Game_States/Loading.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/Tolvo.h"

class FlightHarness : public AppHarness {
public:
    FlightHarness() {
        start();
        data().flights = 1;
    }

    Framework::Game *game() const { return Framework::Game::getInstance(); }
    // The protagonist of the flight, or null outside one.
    Framework::Tolvo *bird() const { return Framework::Tolvo::spInstance; }
    // The flight's GameFlightState; -1 before the first flight.
    int flightState() const { return game()->state; }

    // Into the game as from the main menu: the menu's load list first, which leads on into the game
    // loading (set up anew for the seeded record), whose cool look is tapped on at "Tap the screen
    // to continue". Each frame of the way is handed to look. True once the game state is on: the
    // flight is built and its intro runs.
    bool enterFlight(int limit = 3000, const std::function<void(int frame)> &look = nullptr) {
        using Framework::MainApp;
        app()->setupGameLoading();
        app()->setupMenuLoading(MainApp::STATE_GAME_LOADING);
        changeState(MainApp::STATE_MENU_LOADING);
        auto *loading = static_cast<Framework::Loading *>(states()->findAppState(MainApp::STATE_GAME_LOADING));
        framesUntilOn(MainApp::STATE_GAME, limit, [&](int frame) {
            if (look) look(frame);
            if (loading->mStatus == Framework::STATUS_ON && loading->mLoader->isPaused()) tap(240, 160);
        });
        return isOn(MainApp::STATE_GAME);
    }

    // Into the game and through the intro, its log swallowed. True once the flight flies.
    bool enterFlying() {
        printedBy([&] {
            if (enterFlight()) framesUntilState(Framework::GAME_FLYING, 600);
        });
        return flightState() == Framework::GAME_FLYING;
    }

    // Into the game with the catapult (seed the rest of the record first), through the intro, and
    // thrown at full power: true once the launch is over and the bird flies high off the cliff.
    bool enterThrownByCatapult() {
        data().launcherLevel = 1;
        if (!enterFlying()) return false;
        auto *catapult = dynamic_cast<Framework::CatapultGameplay *>(bird()->entranceBehaviour);
        if (!catapult) return false;
        printedBy([&] {
            framesUntil([&] { return catapult->powerBar.power == 100; }, 200);
            tapLaunchButton();
            framesUntil([&] { return bird()->entranceBehaviour == nullptr; }, 600);
        });
        return bird()->released && !bird()->entranceBehaviour;
    }

    // A tap in the middle of the launch's one button, the 40 x 40 square at (417, 257): the run-up's jump,
    // the catapult's throw, the cannon's aim and shot.
    void tapLaunchButton() { tap(417 + 20, 257 + 20); }

    // Frames until the flight is in the state s, at most limit; the frames run.
    int framesUntilState(int s, int limit, const std::function<void(int frame)> &look = nullptr) {
        return framesUntil([&] { return flightState() == s; }, limit, look);
    }

    // Retry on the score panel, then frames until the new flight's intro runs, at most limit; the frames run.
    int retry(int limit = 300) {
        tap(144, 294);
        return framesUntil(
            [&] { return isOn(Framework::MainApp::STATE_GAME) && flightState() == Framework::GAME_INTRO; }, limit);
    }

    // Where the bird is drawn: its place relative to the camera, inside the camera zoom.
    Framework::_TPoint<float> birdOnScreen() const {
        using Framework::Game;
        return {(bird()->x - Game::sCamera.x) * Game::sZoom, (bird()->y - Game::sCamera.y) * Game::sZoom + 40};
    }

    // A pixel of the day sky: blue well above red and green.
    static bool skyBlue(uint32_t pixel) {
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        return b > 150 && b > r + 40 && b > g + 30;
    }

    // The bird at rest on the ground of the flight strip at x (past its launch): at the next touches
    // of the ground its stop timer runs, and about 3 s later the flight ends.
    void restAt(float x) {
        Framework::Tolvo &b = *bird();
        b.x = x;
        b.y = 4980;
        b.vx = b.vy = 0;
        b.animator.setAnim(Framework::TOLVO_ANIM_LANDED, -1);
    }
};
