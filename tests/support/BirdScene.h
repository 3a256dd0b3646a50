#pragma once

// A flight as the in-game state builds it, on the generated bird sprite of the tour, flying from the
// start, with no song and nothing bought; tests set the protagonist's members and run its step
// directly. One fixture for the protagonist's tests.
//
//     Tolvo& bird = start();              // the tour's second flight, the run-up waiting
//     airborne(bird, 2000, 3000, 10, 0);  // past its launch, in the flight pose
//     step(bird);                          // one update of its own

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "Captured.h"
#include "FlightEntities.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Music.h"
#include "MemorySprite.h"
#include "RunFolder.h"
#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/EntityManager.h"
#include "Sources/GameData.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "TestFiles.h"

class BirdScene : public testing::Test {
protected:
    void SetUp() override {
        Framework::Music::mbEnabled = false;
        useTour(TOUR_CLASSIC);
        // An intro far longer than any test runs; start() leaves it at once.
        mProps.mAnims[0].duration = 1000;
        Framework::SPRITE_GAME_PROPS = &mProps;
    }
    void TearDown() override {
        end();
        Framework::SPRITE_GAME_PROPS = nullptr;
        Framework::SPRITE_TOLVO = mSavedBird;
        Framework::SPRITE_TUTORIAL_GUI = mSavedTutorial;
        printedBy([] {
            SwitchTourData(TOUR_CLASSIC);
            Framework::GameData::getInstance()->reset();
        });
        Framework::Music::mbEnabled = true;
    }

    // A new game of the tour, with the tour's own bird and tilt tutorial sprites.
    void useTour(TourType tour) {
        printedBy([&] {
            SwitchTourData(tour);
            Framework::CommonData::getInstance()->initialize();
            GameSettings::getInstance()->reset();
            for (auto [sprite, name] :
                 {std::pair{&mBird, "Common/Tolvo"}, std::pair{&mTutorial, "Common/TutorialGUI"}}) {
                sprite->unload();
                sprite->mName = name;
                sprite->load();
            }
        });
        Framework::SPRITE_TOLVO = &mBird;
        Framework::SPRITE_TUTORIAL_GUI = &mTutorial;
    }

    static Framework::Game* game() { return Framework::Game::getInstance(); }
    static Framework::GameData& data() { return *Framework::GameData::getInstance(); }

    // The tour's second flight (no mentor before it, a score panel after it), built and flying.
    Framework::Tolvo& start() {
        end();
        data().flights = 1;
        printedBy([] { game()->initialize(); });
        mStarted = true;
        game()->setState(Framework::GAME_FLYING);
        return *Framework::Tolvo::spInstance;
    }
    void end() {
        if (mStarted) printedBy([] { game()->destroy(); });
        mStarted = false;
    }

    // The bird past its launch behaviour, out of any launcher, at (x, y) with that speed, in the
    // flight pose.
    static Framework::Tolvo& airborne(Framework::Tolvo& bird, float x, float y, float vx, float vy) {
        delete std::exchange(bird.entranceBehaviour, nullptr);
        bird.released = true;
        bird.x = x;
        bird.y = y;
        bird.vx = vx;
        bird.vy = vy;
        bird.animator.setAnim(Framework::TOLVO_ANIM_FLY, -1);
        return bird;
    }
    static void step(Framework::Tolvo& bird, int count = 1) {
        printedBy([&] {
            for (int i = 0; i < count; ++i) bird.update();
        });
    }
    static void tell(Framework::Tolvo& bird, int message) {
        printedBy([&] { bird.onGetMessage(nullptr, message, 0, nullptr); });
    }

    // Every award open to be granted, none granted yet.
    static void freshAwards() {
        GetTour()->createGameAwards();
        for (Framework::CommonData::Country& country : Framework::CommonData::getInstance()->countries)
            country.locked = false;
    }
    // The awards granted since, by name.
    static std::set<std::string> awardsGranted() {
        std::set<std::string> names;
        for (const auto& [name, award] : Framework::CommonData::getInstance()->awards)
            if (award.pending) names.insert(name);
        return names;
    }

    // The entities of the flight of one kind, live or waiting to join.
    template <typename Kind>
    static std::vector<Kind*> entitiesOf() {
        return flightEntitiesOf<Kind>();
    }

    RunFolder mFolder{true};
    ScopedSetting mSink{"TOLVO_AUDIO_SINK", "fakesink"};
    Framework::SpriteFL mBird, mTutorial;
    Framework::SpriteFL mProps = memorySprite(1);
    Framework::SpriteFL* mSavedBird = Framework::SPRITE_TOLVO;
    Framework::SpriteFL* mSavedTutorial = Framework::SPRITE_TUTORIAL_GUI;
    bool mStarted = false;
};
