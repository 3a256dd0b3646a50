// The options screen in the running application with the generated asset folder: the page as the
// player sees it, a control turned off, the reset question answered No, and Back to the main menu.
// Each look is saved as a screenshot under the build folder.
#include <gtest/gtest.h>

#include "Framework/GUI_Manager/ButtonToggle.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/CustomSettings.h"
#include "Sources/Game_States/OptionsMenu.h"
#include "Sources/MainApp.h"
#include "support/AppHarness.h"
#include "support/ArtColours.h"

using namespace Framework;

TEST(OptionsRun, ThePageShowsItsControlsAnswersTheResetQuestionAndBackLeadsToTheMainMenu) {
    AppHarness harness;
    ASSERT_TRUE(harness.ok());
    harness.start();
    harness.data().money = 1234;
    // The HQ tutorial is over, so no tip holds the run up in the main menu.
    harness.data().menuTutorialStage = 2;
    printedBy([&] {
        harness.changeState(MainApp::STATE_MENU_LOADING);
        harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 600);
        harness.changeState(MainApp::STATE_OPTIONS);
        harness.framesUntilOn(MainApp::STATE_OPTIONS, 60);
        harness.frames(30);
    });
    ASSERT_TRUE(harness.isOn(MainApp::STATE_OPTIONS));
    const Frame page = AppHarness::readFrame();
    AppHarness::screenshot(page, "options");
    EXPECT_TRUE(AppHarness::shows(page, Rect(0, 0, 480, 320), Art::SETTINGS_NAVY, 300000))
        << "the page's background fills the screen";

    CustomSettings* settings = OptionsMenu::getInstance()->customSettings;
    ASSERT_NE(settings, nullptr);
    const Rect musicToggle = settings->musicToggle->getRect();
    printedBy([&] {
        harness.tap(musicToggle.x + musicToggle.w / 2, musicToggle.y + musicToggle.h / 2);
        harness.frames(10);
    });
    EXPECT_EQ(Music::getSettings(SETTING_STATUS), 0);
    const Frame musicOff = AppHarness::readFrame();
    AppHarness::screenshot(musicOff, "options-music-off");
    EXPECT_GT(AppHarness::pixelsDiffering(page, musicOff, musicToggle), 100) << "the switch shows its new state";

    GuiItem* reset = OptionsMenu::getInstance()->resetButton;
    ASSERT_NE(reset, nullptr);
    const Rect r = reset->getRect();
    printedBy([&] {
        harness.tap(r.x + r.w / 2, r.y + r.h / 2);
        harness.frames(40);
    });
    EXPECT_EQ(harness.states()->getPopupCount(), 1);
    AppHarness::screenshot("options-reset-question");
    printedBy([&] {
        harness.tap(300, 210);  // No
        harness.frames(40);
    });
    EXPECT_EQ(harness.states()->getPopupCount(), 0);
    EXPECT_EQ(harness.data().money, 1234) << "No erases nothing";

    GuiItem* back = OptionsMenu::getInstance()->backButton;
    ASSERT_NE(back, nullptr);
    const Rect b = back->getRect();
    printedBy([&] {
        harness.frames(5);
        harness.tap(b.x + b.w / 2, b.y + b.h / 2);
        harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 30);
    });
    EXPECT_TRUE(harness.isOn(MainApp::STATE_MAIN_MENU));
    EXPECT_EQ(GameSettings::getInstance()->musicStatus, 0) << "the page saved the settings record when it went";
    Music::setSettings(SETTING_STATUS, 1);
}
