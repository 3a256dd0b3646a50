#pragma once

// A bird of the test's own and the glider-class gear that takes it over, on the world tour's
// catalogue and the settings' defaults, steered left to right by the aim (see Steering.h) with no
// bias, and a captions sprite of twelve empty animations for the stunts they report. One fixture
// for the glider's flight and the stunts it reports.

#include <gtest/gtest.h>

#include "Captured.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "MemorySprite.h"
#include "RunFolder.h"
#include "Sources/CommonData.h"
#include "Sources/EntityManager.h"
#include "Sources/GameData.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/GliderGameplay.h"
#include "Sources/StuntsManager.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Steering.h"

class GliderScene : public testing::Test {
protected:
    void SetUp() override {
        printedBy([] {
            SwitchTourData(TOUR_CLASSIC);
            Framework::CommonData::getInstance()->initialize();
            GameSettings::getInstance()->reset();
        });
        GameSettings::getInstance()->controlMode = 0;
        GameSettings::getInstance()->invertAxis = 1;
        Framework::Game::sAccelForceOffset = 0;
        Framework::SPRITE_CAPTIONS = &mCaptions;
    }
    void TearDown() override {
        Framework::SPRITE_CAPTIONS = nullptr;
        printedBy([] { Framework::EntityManager::getInstance()->removeAllEntities(); });
        Framework::StuntsManager::getInstance()->reset();
        Framework::Game::sAccelForceOffset = 0;
        Framework::Game::sAccelAim = Framework::_TPoint<float>();
        printedBy([] { GameSettings::getInstance()->reset(); });
    }

    static Framework::GameData& data() { return *Framework::GameData::getInstance(); }
    static const Framework::Stunt& shown() { return Framework::StuntsManager::getInstance()->currentStunt; }

    RunFolder mFolder;
    Framework::SpriteFL mCaptions = memorySprite(12);
    Framework::Tolvo bird;
    Framework::GliderGameplay glider{&bird};
};
