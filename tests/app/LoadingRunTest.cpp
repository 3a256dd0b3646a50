// The application object driven frame by frame with the generated asset folder,
// on a GL context of its own: through the menu loading into the main menu and
// through the game loading into the game. Each loading look is saved as a
// screenshot under the build folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/Game_States/Loader.h"
#include "Sources/Game_States/Loading.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/AppHarness.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

struct Handle {
    const char *name;
    Resource *resource;
};

bool loaded(const Handle &handle) { return handle.resource && handle.resource->mLoaded; }

}  // namespace

TEST(LoadingRun, BothLoadListsFillEveryHandleBehindTheirTwoLooksAndLeadOn) {
    AppHarness harness;
    ASSERT_TRUE(harness.ok());
    harness.start();
    // A flight the mentor has nothing to say before: his words would hold the game's intro.
    harness.data().flights = 1;
    // The HQ tutorial is over, so no tip holds the run up in the main menu.
    harness.data().menuTutorialStage = 2;
    MainApp *app = harness.app();
    StateManager *manager = harness.states();
    auto *menuLoading = static_cast<Loading *>(manager->findAppState(MainApp::STATE_MENU_LOADING));
    auto *gameLoading = static_cast<Loading *>(manager->findAppState(MainApp::STATE_GAME_LOADING));

    // The first loading of the run: nothing of the bird is loaded, so it is the
    // fast look.
    manager->changeState(MainApp::STATE_MENU_LOADING);
    std::vector<uint32_t> fast;
    const Printed menuRun = printedBy([&] {
        harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 400, [&](int frame) {
            if (frame == 60) fast = AppHarness::readFrame();
        });
    });
    EXPECT_EQ(manager->getActiveState(), manager->findAppState(MainApp::STATE_MAIN_MENU));
    EXPECT_TRUE(menuLoading->mFastMode);
    EXPECT_EQ(app->mCurrentSong, MainApp::SONG_MENU);
    ASSERT_FALSE(fast.empty());
    AppHarness::screenshot(fast, "loading-fast");
    EXPECT_EQ(AppHarness::pixelAt(fast, 20, 20), 0xFF000000u) << "a black screen";
    EXPECT_GT(
        AppHarness::pixelsDiffering(fast, std::vector<uint32_t>(fast.size(), 0xFF000000u), Rect(200, 120, 80, 80)), 100)
        << "with the loader animation in the middle";
    const Handle menuHandles[] = {
        {"SPRITE_MAINMENU", SPRITE_MAINMENU},
        {"SPRITE_SHOP", SPRITE_SHOP},
        {"SPRITE_DIALOGS", SPRITE_DIALOGS},
        {"SPRITE_OPTIONSMENU", SPRITE_OPTIONSMENU},
        {"SPRITE_TOLVO", SPRITE_TOLVO},
        {"FONT_COMICANDY", FONT_COMICANDY},
        {"FONT_COMIC2", FONT_COMIC2},
        {"SOUND_BUY", SOUND_BUY},
        {"SPRITE_MINI_LOADER", SPRITE_MINI_LOADER},
    };
    for (const Handle &handle : menuHandles) EXPECT_TRUE(loaded(handle)) << handle.name;
    EXPECT_EQ(AppHarness::complaintsIn(menuRun), "");

    // Now the bird and the in-game sprite are there: the cool look, which waits
    // for a tap.
    app->setupGameLoading();
    manager->changeState(MainApp::STATE_GAME_LOADING);
    std::vector<uint32_t> halfway, tapShown, tapHidden;
    const Printed gameRun = printedBy([&] {
        harness.framesUntilOn(MainApp::STATE_GAME, 2000, [&](int) {
            if (halfway.empty() && gameLoading->mLoader->getLoadIndex() == 11) halfway = AppHarness::readFrame();
            if (!gameLoading->mLoader->isPaused() || gameLoading->mStatus != STATUS_ON) return;
            const bool shown = getUpdateCount() % 100 < 50;
            std::vector<uint32_t> &wanted = shown ? tapShown : tapHidden;
            if (wanted.empty()) wanted = AppHarness::readFrame();
            if (!tapShown.empty() && !tapHidden.empty()) harness.touchDown(240, 160);
        });
    });
    EXPECT_EQ(manager->getActiveState(), manager->findAppState(MainApp::STATE_GAME));
    EXPECT_FALSE(gameLoading->mFastMode);
    ASSERT_FALSE(halfway.empty());
    ASSERT_FALSE(tapShown.empty());
    ASSERT_FALSE(tapHidden.empty());
    AppHarness::screenshot(halfway, "loading-cool-halfway");
    AppHarness::screenshot(tapShown, "loading-cool");
    EXPECT_NE(AppHarness::pixelAt(tapShown, 20, 20), 0xFF000000u) << "the in-game sprite's background";
    const Rect quote(120, 90, 240, 60), tapLine(120, 195, 240, 30);
    EXPECT_GT(AppHarness::pixelsDiffering(tapShown, tapHidden, tapLine), 100)
        << "\"Tap the screen to continue\" blinks";
    const Handle gameHandles[] = {
        {"IMAGE_STARS_BG", IMAGE_STARS_BG},
        {"SPRITE_WORLDFF", SPRITE_WORLDFF},
        {"SPRITE_WORLD", SPRITE_WORLD},
        {"SPRITE_CAPTIONS", SPRITE_CAPTIONS},
        {"SPRITE_GAME_PROPS", SPRITE_GAME_PROPS},
        {"FONT_LOADING", FONT_LOADING},
        {"SOUND_FIREWORK", SOUND_FIREWORK},
        {"SOUND_JETPACK", SOUND_JETPACK},
        {"SOUND_MISSILE", SOUND_MISSILE},
        {"SOUND_PICKUP", SOUND_PICKUP},
        {"SOUND_POGOSTICK", SOUND_POGOSTICK},
        {"SOUND_SPRING", SOUND_SPRING},
        {"SOUND_CANNON", SOUND_CANNON},
        {"SOUND_CATAPULT", SOUND_CATAPULT},
        {"SOUND_CRASH", SOUND_CRASH},
        {"SOUND_JUMP", SOUND_JUMP},
        {"SOUND_TRAMPOLINE", SOUND_TRAMPOLINE},
    };
    for (const Handle &handle : gameHandles) EXPECT_TRUE(loaded(handle)) << handle.name;
    EXPECT_EQ(AppHarness::complaintsIn(gameRun), "");

    // The tour's colours: on the world tour a brown quote and a light yellow tap
    // line on a brown shadow; on the USA tour a light blue quote and a white tap
    // line on grey. The gauge behind is brown too, so the world's browns are
    // counted against the USA frame's.
    SwitchTourData(TOUR_USA);
    printedBy([&] { app->setupGameLoading(); });
    manager->changeState(MainApp::STATE_GAME_LOADING);
    std::vector<uint32_t> usa;
    printedBy([&] {
        harness.framesUntilOn(MainApp::STATE_GAME, 1000, [&](int) {
            if (!usa.empty() || !gameLoading->mLoader->isPaused() || gameLoading->mStatus != STATUS_ON ||
                getUpdateCount() % 100 >= 50)
                return;
            usa = AppHarness::readFrame();
            harness.touchDown(240, 160);
        });
    });
    SwitchTourData(TOUR_CLASSIC);
    ASSERT_FALSE(usa.empty());
    AppHarness::screenshot(usa, "loading-cool-usa");
    EXPECT_EQ(manager->getActiveState(), manager->findAppState(MainApp::STATE_GAME));
    const struct {
        Rect area;
        uint32_t rgb;
        bool world;  // a colour of the world tour's look, else of the USA tour's
    } colours[] = {
        {quote, 0x996633, true},   {quote, 0xADBAFA, false},   {tapLine, 0xFFE96C, true},
        {tapLine, 0x996633, true}, {tapLine, 0xFFFFFF, false}, {tapLine, 0x7F7F7F, false},
    };
    for (const auto &c : colours) {
        const int world = AppHarness::pixelsNear(tapShown, c.area, c.rgb),
                  other = AppHarness::pixelsNear(usa, c.area, c.rgb);
        const int more = c.world ? world - other : other - world;
        EXPECT_GT(more, 100) << std::hex << c.rgb << std::dec << ": world " << world << ", USA " << other;
    }

    // Shutdown frees the loading states and writes the progress file.
    printedBy([&] { app->destroy(); });
    EXPECT_TRUE(fs::is_regular_file("data/GameData.dat"));
    EXPECT_EQ(manager->findAppState(MainApp::STATE_MENU_LOADING), nullptr);
    EXPECT_EQ(manager->findAppState(MainApp::STATE_GAME_LOADING), nullptr);
}
