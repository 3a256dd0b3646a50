// The application object driven frame by frame with the generated asset folder: the menu loading
// into the main menu, the HQ tutorial's first lines tapped through, the mentor refusing the about
// screen while the tutorial waits for the shop, and then the about screen with its credits rising
// until a touch in its corner returns to the main menu. Each look is saved as a screenshot; only the
// frames that are read are drawn.
#include <gtest/gtest.h>

#include <string>

#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/Render_Manager/Font.h"
#include "Sources/Game_States/AboutMenu.h"
#include "Sources/Game_States/MainMenu.h"
#include "Sources/Game_States/TextBox.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "support/AppHarness.h"
#include "support/UndrawnFrames.h"

using namespace Framework;

namespace {

TipsDialog& tips() { return *TipsDialog::getInstance(); }

// Taps every 20 frames until the dialog has closed (at most 30 s); the taps it took.
int tapThroughTips(AppHarness& harness) {
    int taps = 0;
    for (int frame = 0; frame < 1800 && tips().shown; ++frame) {
        if (frame % 20 == 19) {
            harness.tap(240, 160);
            ++taps;
        }
        harness.frame();
    }
    return taps;
}

void tapItem(AppHarness& harness, GuiItem* item) {
    const Rect r = item->getRect();
    harness.tap(r.x + r.w / 2, r.y + r.h / 2);
    harness.frame();
}

}  // namespace

TEST(MenuRun, TheHqTeachesItsTutorialShowsTheMoneyAndLeadsToTheAboutScreenAndBack) {
    AppHarness harness;
    ASSERT_TRUE(harness.ok());
    harness.start();
    const UndrawnFrames undrawn;
    MainMenu& menu = *MainMenu::getInstance();
    harness.data().money = 1234;
    harness.data().menuTutorialStage = 0;

    harness.changeState(MainApp::STATE_MENU_LOADING);
    const Printed loadingRun = printedBy([&] { harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 600); });
    ASSERT_TRUE(harness.isOn(MainApp::STATE_MAIN_MENU));
    EXPECT_EQ(AppHarness::complaintsIn(loadingRun), "");

    // Faded in, the HQ introduction starts; its lines are tapped away one by one.
    ASSERT_TRUE(tips().shown);
    EXPECT_EQ(harness.data().menuTutorialStage, 1);
    printedBy([&] { framesDrawnAtTheEnd(harness, 90); });
    const Frame introduction = AppHarness::readFrame();
    AppHarness::screenshot(introduction, "main-menu-hq-tips");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(tapThroughTips(harness), 4); }).out.find("rror"), std::string::npos);
    EXPECT_FALSE(tips().shown);

    framesDrawnAtTheEnd(harness, 30);
    const Frame hq = AppHarness::readFrame();
    AppHarness::screenshot(hq, "main-menu");
    EXPECT_NE(AppHarness::pixelAt(hq, 240, 20), 0xFF000000u) << "the HQ's background";
    const Rect money(380, 0, 100, 50);
    EXPECT_GT(AppHarness::pixelsNear(hq, money, 0xFEDD6D), 150) << "the gold money text";
    EXPECT_GT(AppHarness::pixelsNear(hq, money, 0x262633), 50) << "its dark shadow";
    EXPECT_GT(AppHarness::pixelsDiffering(hq, introduction, Rect(100, 180, 280, 140)), 1000) << "the tips box gone";
    harness.data().money = 7;
    framesDrawnAtTheEnd(harness, 2);
    EXPECT_GT(AppHarness::pixelsDiffering(hq, AppHarness::readFrame(), money), 100) << "the money as it is now";

    // The tutorial only lets the player into the shop: About is refused.
    tapItem(harness, menu.aboutItem);
    EXPECT_TRUE(menu.aboutItem->getActive());
    tapItem(harness, menu.aboutItem);
    ASSERT_TRUE(tips().shown);
    printedBy([&] { framesDrawnAtTheEnd(harness, 60); });
    AppHarness::screenshot("main-menu-refusal");
    printedBy([&] { EXPECT_EQ(tapThroughTips(harness), 2); });
    EXPECT_TRUE(harness.isOn(MainApp::STATE_MAIN_MENU));

    // As though the shop had been visited: the about screen, its credits rising from below.
    harness.data().menuTutorialStage = 2;
    tapItem(harness, menu.aboutItem);
    tapItem(harness, menu.aboutItem);
    harness.framesUntilOn(MainApp::STATE_ABOUT, 60);
    ASSERT_TRUE(harness.isOn(MainApp::STATE_ABOUT));
    framesDrawnAtTheEnd(harness, 2);
    const Frame start = AppHarness::readFrame();
    framesDrawnAtTheEnd(harness, 300);
    const Frame about = AppHarness::readFrame();
    AppHarness::screenshot(about, "about");
    const Rect view(10, 70, 460, 230);
    EXPECT_GT(AppHarness::pixelsDiffering(start, about, view), 2000) << "the credits rose into view";
    EXPECT_GT(AppHarness::pixelsNear(about, view, 0x62A750, 24), 100) << "green headings";
    EXPECT_GT(AppHarness::pixelsNear(about, view, 0x996633, 24), 100) << "brown lines";

    // The corner leads straight back.
    harness.tap(30, 300);
    harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 60);
    EXPECT_TRUE(harness.isOn(MainApp::STATE_MAIN_MENU));
    EXPECT_EQ(AboutMenu::getInstance()->textBox, nullptr);

    // Left alone, the credits rise to their last line and the screen returns by itself.
    tapItem(harness, menu.aboutItem);
    tapItem(harness, menu.aboutItem);
    harness.framesUntilOn(MainApp::STATE_ABOUT, 60);
    ASSERT_TRUE(harness.isOn(MainApp::STATE_ABOUT));
    const TextBox& credits = *AboutMenu::getInstance()->textBox;
    // Lines are drawn line height + 3 apart.
    const float lastLine = credits.getRect().y + float(credits.lines.size() - 1) * (credits.font->mLineHeight + 3);
    harness.framesUntil([&] { return lastLine + credits.scrollPos < 200; }, 4000);
    framesDrawnAtTheEnd(harness, 2);
    AppHarness::screenshot("about-end");
    EXPECT_GT(AppHarness::pixelsNear(AppHarness::readFrame(), Rect(140, 180, 200, 40), 0x62A750, 24), 50)
        << "the closing heading";
    const int frames = harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 1000);
    EXPECT_TRUE(harness.isOn(MainApp::STATE_MAIN_MENU));
    EXPECT_GT(frames, 100) << "the last line went by before the screen left";
}
