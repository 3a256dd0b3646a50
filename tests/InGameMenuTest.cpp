/*
 * Pauses a running flight by tapping its pause button, then checks the menu page that appears: its
 * contents, its look, its effect on settings and how the flight resumes. The tests share a fixture
 * that starts the flight and adds an entity whose counters show whether the game still updates and
 * draws. Most tests act through taps and read the result from the game's state, so pausing has to
 * come first. The last one builds pages directly and swaps global sprite pointers to see which get
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/ButtonMultiToggle.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/EntityManager.h"
#include "Sources/Game_States/CustomSettings.h"
#include "Sources/Game_States/InGameMenu.h"
#include "Sources/Game_States/MenuFactory.h"
#include "support/FlightScene.h"

using namespace Framework;

namespace {

// An entity of the flight that counts its updates and draws.
class CountingEntity : public Entity {
public:
    CountingEntity() { worldSpace = zoomed = false; }
    void update() override { ++updates; }
    void render(RenderManager&) override { ++draws; }
    int updates = 0, draws = 0;
};

const _TPoint<float> PAUSE_BUTTON(440, 40);

StateManager* manager() { return MainApp::getInstance()->getStateManager(); }

class PauseScene : public FlightScene {
protected:
    // A flight with a counting entity in it, paused by its pause button.
    void pausedFlight() {
        // The ASSERT macros below return from the function they stand in, which is why this helper
        // returns void.
        start();
        counter = new CountingEntity();
        EntityManager::getInstance()->addEntity(counter);
        update();
        tap(PAUSE_BUTTON);
        ASSERT_EQ(game()->state, GAME_PAUSED);
        ASSERT_NE(game()->inGameMenu, nullptr);
    }
    // Needs a paused flight, since it reads through inGameMenu. The result leaves the lambda by
    // the reference capture.
    GuiItem* pageItem(const char* title) {
        GuiItem* item = nullptr;
        printedBy([&] { item = game()->inGameMenu->settingsPage->menuFactory->findChildItem(title); });
        return item;
    }

    CountingEntity* counter = nullptr;
};

}  // namespace

TEST_F(PauseScene, ThePausePageHoldsTheSettingsPageWithAPlainBackAndNoReset) {
    pausedFlight();
    InGameMenu* page = game()->inGameMenu;
    ASSERT_EQ(page->getChildCount(), 1);
    GuiItem* only = nullptr;
    page->enumChildItems(0, &only);
    EXPECT_EQ(only, page->settingsPage);
    const Rect r = page->settingsPage->getRect();
    // The rectangle is compared as one vector, so a failure prints all four values together.
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}), (std::vector<float>{0, 0, 480, 320}));
    EXPECT_EQ(page->backButton, pageItem("Back"));
    EXPECT_EQ(
        (std::vector<int>{page->backButton->animPress, page->backButton->animDisable, page->backButton->animRelease}),
        (std::vector<int>{-1, -1, -1}));
    // Reset is hidden, not removed: the lookup must still find it for getVisible() to be called.
    EXPECT_FALSE(pageItem("Reset")->getVisible()) << "no data reset in the middle of a flight";
    EXPECT_EQ(page->openFeintButton, pageItem("OpenFeint"));
    EXPECT_TRUE(page->openFeintButton->getVisible());
}

TEST_F(PauseScene, TheFlightStandsStillWhilePausedAndBackNeedsACompleteClickToResumeIt) {
    pausedFlight();
    // Taken after pausing, so updates and draws made during the setup don't count.
    const int updates = counter->updates, draws = counter->draws;
    update(30);
    // The 30 updates draw nothing themselves, so this one call accounts for the single extra draw.
    printedBy([] { game()->render(*RenderManager::getInstance()); });
    EXPECT_EQ(counter->updates, updates) << "the entities stand still";
    EXPECT_EQ(counter->draws, draws + 1) << "and are still drawn";

    // A click on OpenFeint, a touch begun on Back and ended elsewhere, and one on the hidden Reset.
    tap(settingsItemAt("ButtonOpenFeint"));
    tap(settingsItemAt("ButtonBack"), {240, 160});
    tap(settingsItemAt("ButtonReset"));
    EXPECT_EQ(game()->state, GAME_PAUSED);
    // The state alone would not show a popup opened over the pause page by one of these taps.
    EXPECT_EQ(manager()->getPopupCount(), 0);

    tap(settingsItemAt("ButtonBack"));
    EXPECT_EQ(game()->state, GAME_FLYING);
    update();
    // Exactly one more: the 30 updates spent paused are not caught up.
    EXPECT_EQ(counter->updates, updates + 1) << "the flight goes on where it stopped";
}

TEST_F(PauseScene, ChangesOnThePausePageReachTheFlightAtOnce) {
    pausedFlight();
    // Starts from default steering, so the factor of 1.5 below must come from the tap. It is a
    // global, hence the second reset at the end.
    gSteering = Steering();
    tap(settingsItemAt("MultiToggle3Sensitivity"));
    EXPECT_EQ(settings().sensitivity, 2);
    EXPECT_FLOAT_EQ(gSteering.factorX, 1.5f) << "low sensitivity";
    tap(settingsItemAt("CheckBoxInvertAxis"));
    EXPECT_EQ(settings().invertAxis, 0);

    // Leaving the page and pausing again shows the settings as they are now.
    tap(settingsItemAt("ButtonBack"));
    tap(PAUSE_BUTTON);
    ASSERT_EQ(game()->state, GAME_PAUSED);
    // The page is fetched again through game(), not kept from before the resume.
    EXPECT_EQ(game()->inGameMenu->settingsPage->sensitivityToggle->getState(), 2);
    gSteering = Steering();
}

TEST_F(PauseScene, ItIsABlackPageInAThinYellowFrame) {
    pausedFlight();
    renderer.clearScreen();
    renderer.pushState();
    game()->inGameMenu->render(renderer);
    renderer.popState();
    const Pixel YELLOW{255, 255, 0, 255};
    // Samples 0.2 inside each edge hit the frame, while x = 2 and x = 478 are already black, so
    // each side is less than 2 units thick.
    expectPixels({{0.2f, 160, YELLOW},
                  {479.8f, 160, YELLOW},
                  {240, 0.2f, YELLOW},
                  {240, 319.8f, YELLOW},
                  {2, 160, BLACK},
                  {240, 160, BLACK},
                  {478, 300, BLACK},
                  {settingsItemAt("ButtonBack").x, 20, RED}});  // the layout's Back (animation 24) over it
}

TEST_F(PauseScene, ItLoadsTheSpritesItNeedsOnlyWhenNoScreenHasYet) {
    // Each half clears one of the two globals and leaves the other set, which shows that they are
    // loaded independently.
    SpriteFL *layout = SPRITE_OPTIONSMENU, *before = SPRITE_DIALOGS;
    SPRITE_DIALOGS = nullptr;
    {
        InGameMenu* page = nullptr;
        printedBy([&] { page = new InGameMenu(); });
        ASSERT_NE(SPRITE_DIALOGS, nullptr);
        EXPECT_EQ(SPRITE_DIALOGS->mName, "Common/Box_generic");
        EXPECT_EQ(SPRITE_OPTIONSMENU, layout) << "the loaded one is kept";
        EXPECT_NE(page->backButton, nullptr);
        printedBy([&] { delete page; });
    }
    SPRITE_OPTIONSMENU = nullptr;
    // The sprite loaded in the first half; an equal pointer afterwards means the second page did
    // not load it again.
    SpriteFL* dialogs = SPRITE_DIALOGS;
    InGameMenu* page = nullptr;
    printedBy([&] { page = new InGameMenu(); });
    ASSERT_NE(SPRITE_OPTIONSMENU, nullptr);
    EXPECT_EQ(SPRITE_OPTIONSMENU->mName, "Common/Ingame");
    EXPECT_EQ(SPRITE_DIALOGS, dialogs);
    EXPECT_EQ(page->backButton, nullptr) << "this folder has no options sprite: a page without items";
    printedBy([&] { delete page; });
    SPRITE_DIALOGS = before;
}
