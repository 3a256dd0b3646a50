// The traveler case in the whole application with the generated asset folder: entered through the
// menu loading after a flight that won awards, its tutorial's introduction tapped through, an award
// cashed in, the closing lines a second later, and Back to the main menu. Screenshots of the case
// before and after the cash-in and of another country's page.
#include <gtest/gtest.h>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Sources/Award.h"
#include "Sources/CommonData.h"
#include "Sources/Game_States/AchievesMenu.h"
#include "Sources/Game_States/AwardContainer.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"
#include "support/AppHarness.h"
#include "support/ArtColours.h"

using namespace Framework;

namespace {

// Taps the tips dialog until it has closed; false when it was still open after the limit.
bool tapThroughTips(AppHarness &harness, int limit = 60) {
    TipsDialog *tips = TipsDialog::getInstance();
    printedBy([&] {
        for (int tap = 0; tap < limit && tips->shown; ++tap) {
            harness.tap(240, 160);
            harness.frames(20);
        }
    });
    return !tips->shown;
}

void tapOn(AppHarness &harness, const GuiItem *item) {
    ASSERT_NE(item, nullptr);
    const Rect r = item->getRect();
    harness.tap(r.x + r.w / 2, r.y + r.h / 2);
    harness.frames(2);
}

}  // namespace

TEST(TravelerCaseRun, AfterAFlightWithAwardsWonTheCaseMarksThemAndACashInPays) {
    AppHarness harness;
    ASSERT_TRUE(harness.ok());
    harness.start();

    // Back from the second flight: the first award and Japan's arrival award won, neither cashed in,
    // the menu and shop tutorials done, the traveler case's not begun.
    GameData &data = harness.data();
    data.flights = 2;
    data.money = 300;
    data.newAwards = 2;
    data.menuTutorialStage = 2;
    data.shopTutorialStage = 3;
    data.caseTutorialStage = 0;
    CommonData *catalogue = CommonData::getInstance();
    catalogue->countries[1].locked = false;
    for (const char *name : {"Ouch!", "Sushi"}) {
        catalogue->awards.at(name).got = true;
        catalogue->awards.at(name).pending = true;
    }

    printedBy([&] {
        harness.app()->setupMenuLoading(MainApp::STATE_ACHIEVEMENTS);
        harness.changeState(MainApp::STATE_MENU_LOADING);
        harness.framesUntilOn(MainApp::STATE_ACHIEVEMENTS, 600);
    });
    ASSERT_TRUE(harness.isOn(MainApp::STATE_ACHIEVEMENTS));
    AchievesMenu &screen = *AchievesMenu::getInstance();
    ASSERT_NE(SPRITE_TRAVELERCASE, nullptr);
    harness.frames(2);
    EXPECT_TRUE(TipsDialog::getInstance()->shown) << "the tutorial's introduction";
    EXPECT_EQ(data.caseTutorialStage, 1);
    AppHarness::screenshot("traveler-case-tutorial");
    ASSERT_TRUE(tapThroughTips(harness));

    harness.frames(10);
    const Frame waiting = AppHarness::readFrame();
    AppHarness::screenshot(waiting, "traveler-case");
    EXPECT_TRUE(AppHarness::shows(waiting, Rect(0, 0, 240, 320), Art::CASE_PAGE, 100000)) << "the case's left page";
    EXPECT_TRUE(AppHarness::shows(waiting, Rect(50, 75, 150, 85), Art::FIRST_FLAG, 15000))
        << "the first country's flag";
    EXPECT_EQ(screen.currentCountryName, "New Zealand");
    ASSERT_EQ(screen.awardRows.at(0).size(), 1u);
    AnimatedButtonToggle *cash = screen.awardRows[0][0]->cashButton;
    ASSERT_NE(cash, nullptr);
    EXPECT_TRUE(cash->getVisible());

    // Back is refused until the first cash-in.
    printedBy([&] { tapOn(harness, screen.backButton); });
    EXPECT_TRUE(TipsDialog::getInstance()->shown) << "the scolding";
    ASSERT_TRUE(tapThroughTips(harness));
    EXPECT_TRUE(harness.isOn(MainApp::STATE_ACHIEVEMENTS));

    printedBy([&] { tapOn(harness, cash); });
    EXPECT_EQ(data.money, 800);
    EXPECT_EQ(data.newAwards, 1);
    EXPECT_FALSE(catalogue->awards.at("Ouch!").pending);
    harness.frames(2);
    const Frame cashed = AppHarness::readFrame();
    AppHarness::screenshot(cashed, "traveler-case-cashed");
    const Rect cashArea = cash->getRect(), money(10, 55, 150, 20), reward(400, 55, 65, 20);
    EXPECT_GT(AppHarness::pixelsDiffering(waiting, cashed, cashArea), 50) << "the button in its cashed look";
    EXPECT_GT(AppHarness::pixelsDiffering(waiting, cashed, money), 20) << "the money shown";
    EXPECT_GT(AppHarness::pixelsDiffering(waiting, cashed, reward), 20) << "the reward now \"$ 0\"";

    // A second later the tutorial moves on and its closing lines play.
    harness.frames(70);
    EXPECT_EQ(data.caseTutorialStage, 3);
    EXPECT_TRUE(TipsDialog::getInstance()->shown) << "the closing lines";
    ASSERT_TRUE(tapThroughTips(harness));

    // Japan's page, its box marked while Sushi waits.
    printedBy([&] { tapOn(harness, screen.countryButtons.at(1)); });
    EXPECT_EQ(screen.currentCountryName, "Japan");
    harness.frames(5);
    AppHarness::screenshot("traveler-case-japan");

    printedBy([&] {
        tapOn(harness, screen.backButton);
        harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 100);
    });
    EXPECT_TRUE(harness.isOn(MainApp::STATE_MAIN_MENU));

    // The USA tour's case: its own art, colours and the state's name over the page.
    printedBy([&] {
        SwitchTourData(TOUR_USA);
        catalogue->destroy();
        catalogue->initialize();
    });
    catalogue->countries[1].locked = false;
    catalogue->awards.at("Oops, I did it again!").got = true;
    catalogue->awards.at("Mr. President").got = catalogue->awards.at("Mr. President").pending = true;
    printedBy([&] {
        harness.changeState(MainApp::STATE_ACHIEVEMENTS);
        harness.framesUntilOn(MainApp::STATE_ACHIEVEMENTS, 100);
        tapOn(harness, screen.countryButtons.at(1));
        harness.frames(5);
    });
    ASSERT_TRUE(harness.isOn(MainApp::STATE_ACHIEVEMENTS));
    EXPECT_FALSE(TipsDialog::getInstance()->shown) << "no tutorial on this tour";
    EXPECT_EQ(screen.currentCountryName, "Washington D.C.");
    const Frame usa = AppHarness::readFrame();
    AppHarness::screenshot(usa, "traveler-case-usa");
    EXPECT_GT(AppHarness::pixelsNear(usa, Rect(330, 15, 120, 22), 0xCC3333, 40), 50) << "the state's name in red";
}
