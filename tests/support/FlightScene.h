#pragma once

// GL tests of what a flight shows over its entities (the pause page, the ranking cues): the
// settings page's scene (see SettingsPageScene.h) with the in-game state set up on it as a flight
// starts, its intro far longer than any test, music off.
//
//     start();                    // the tour's second flight, flying
//     game()->setState(GAME_PAUSED);

#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "MemorySprite.h"
#include "SettingsPageScene.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"
#include "TestFiles.h"

class FlightScene : public SettingsPageScene {
protected:
    void SetUp() override {
        SettingsPageScene::SetUp();
        Framework::Music::mbEnabled = false;
        mProps.mAnims[0].duration = 1000;
        Framework::SPRITE_GAME_PROPS = &mProps;
        printedBy([] { Framework::CommonData::getInstance()->initialize(); });
    }
    void TearDown() override {
        printedBy([] { game()->destroy(); });
        Framework::SPRITE_GAME_PROPS = nullptr;
        SettingsPageScene::TearDown();
    }

    static Framework::Game* game() { return Framework::Game::getInstance(); }
    static Framework::GameData& data() { return *Framework::GameData::getInstance(); }
    static Framework::Tolvo* bird() { return Framework::Tolvo::spInstance; }
    // A new flight, the tour's second (the mentor has nothing to say before it), past its intro.
    static void start() {
        data().flights = 1;
        printedBy([] { game()->initialize(); });
        game()->setState(Framework::GAME_FLYING);
    }
    static void update(int count = 1) {
        printedBy([count] {
            for (int i = 0; i < count; ++i) game()->update();
        });
    }
    // A tap of the flight's touch routing at a logical point: down there, up at another.
    static void tap(Framework::_TPoint<float> down, Framework::_TPoint<float> up) {
        printedBy([&] {
            game()->onTouch(Framework::TOUCH_BEGAN, 0, down);
            game()->onTouch(Framework::TOUCH_ENDED, 0, up);
        });
    }
    static void tap(Framework::_TPoint<float> at) { tap(at, at); }

private:
    ScopedSetting mSink{"TOLVO_AUDIO_SINK", "fakesink"};
    Framework::SpriteFL mProps = memorySprite(1);
};
