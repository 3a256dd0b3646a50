// Linked into the game's unit tests: before each test, whatever ran before it in the process, the
// process-wide singletons the tests share are put back as a fresh process has them, so that the
// executable passes in one process in any order, as each test does in a process of its own under
// CTest. Where the game has a reset of its own, that is what is used. Fixtures set up what a test
// needs on top of this.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "AppScreens.h"
#include "Captured.h"
#include "Registry.h"
#include "Renderer.h"
#include "RunFolder.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/AchievesMenu.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Game_States/Loading.h"
#include "Sources/RankingCue.h"
#include "Sources/StuntsManager.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Sources/World.h"
#include "Tips.h"

namespace {

// No flight: no entity, protagonist or world, and none of the flight screen's parts.
void endFlight() {
    Framework::Game::getInstance()->destroy();
    delete Framework::Tolvo::spInstance;
    delete Framework::World::spInstance;
    Framework::StuntsManager::getInstance()->reset();
}

// No song playing, current or waiting: the player stopped, as before the first song of a run.
void stopMusic() {
    if (Framework::Music* current = Framework::Music::mpCurrentPlaying) {
        current->stop(0);
        current->unload();
    }
    Framework::Music::mpNextToPlay = nullptr;
}

// The world tour with nothing built or read: empty catalogues, an all-zero progress record, the
// settings' defaults.
void forgetProgress() {
    SwitchTourData(TOUR_CLASSIC);
    Framework::CommonData::getInstance()->destroy();
    *Framework::GameData::getInstance() = Framework::GameData{};
    GameSettings::getInstance()->reset();
}

// The game's global values that live from one flight or screen to the next, as they stood before
// the first test; restore() puts them back.
class FreshGlobals {
public:
    FreshGlobals() {
        using namespace Framework;
        // The flight's camera, zoom and steering, and what the protagonist carries between flights.
        keep(Game::sCamera, Game::sCameraSpeed, Game::sCameraFollowOffset, Game::sCameraFollowOffsetDest, Game::sZoom,
             Game::sZoomLimit, Game::sAccelAim, Game::sAccelForceOffset, Game::sHasAccelerometer, gSteering,
             World::sCliffY, gTimeTemp, gSpeedTimer, gFirstFlightTipShown, gPogoCounter);
        // The HUD's skin and needle, the screens' one-time tutorials and pacing, the cue list's tidying.
        keep(gSkin, gSpeedTime, gAdvanceTutorialTimer, gFirstTimeThisTipIsShown, gIsFirstFastLoading,
             gIsFirstCoolLoading, RankingCue::sUpdateRankCues);
        // Sound and music switched on at full volume, no song current.
        keep(Sound::mbEnabled, Sound::mfVolumeFromSettings, Music::mbEnabled, Music::mfVolumeFromSettings,
             MainApp::getInstance()->mCurrentSong);
    }
    void restore() const {
        for (const std::function<void()>& back : mRestores) back();
    }

private:
    template <typename T, typename... More>
    void keep(T& global, More&... more) {
        mRestores.push_back([&global, fresh = global] { global = fresh; });
        if constexpr (sizeof...(more) > 0) keep(more...);
    }
    std::vector<std::function<void()>> mRestores;
};

class KnownState : public testing::EmptyTestEventListener {
    // Taken before the first test runs, once every static of the program has been initialised.
    void OnTestProgramStart(const testing::UnitTest&) override { mGlobals = std::make_unique<FreshGlobals>(); }
    void OnTestStart(const testing::TestInfo&) override {
        // Whatever a screen or the flight writes on its way out goes into a folder of its own.
        RunFolder scratch;
        forgetGraphics();
        if (Framework::RenderManager::spInstance) readyRenderer();
        switchScreensOff();
        closeTips();
        printedBy([] {
            endFlight();
            stopMusic();
            forgetProgress();
        });
        mGlobals->restore();
        std::srand(1);
    }

    std::unique_ptr<FreshGlobals> mGlobals;
};

const bool sListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new KnownState);
    return true;
}();

}  // namespace
