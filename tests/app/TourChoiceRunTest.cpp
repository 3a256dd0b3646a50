// The tour choice in the whole application with the generated asset folder (no screen leads to it:
// it is asked for by state id): both tours' completion from the files of a player who finished the
// world tour's tutorial and began the USA tour, then the USA tour chosen. Screenshots of the choice
// in both tours' artwork.
#include <gtest/gtest.h>

#include <fstream>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Sources/CommonData.h"
#include "Sources/Game_States/SelectTour.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/AppHarness.h"
#include "support/ProgressBytes.h"

using namespace Framework;

TEST(TourChoiceRun, ShowsBothToursCompletionAndAChoiceMakesTheUsaTourCurrent) {
    AppHarness harness;
    ASSERT_TRUE(harness.ok());
    // World: the tutorial finished, a catapult and the glider, Japan reached: 8 percent. USA: three
    // awards and one state reached in two flights: 4 percent.
    ProgressBytes world, usa;
    world.i32(24, 1).i32(28, 1).i32(72, 5).i32(88, 3).i32(92, 2).i32(96, 3).u8(108, 1).u8(111, 1).u8(365, 0);
    usa.i32(12, 777).i32(72, 2).i32(96, 3).u8(108, 1).u8(109, 1).u8(110, 1).u8(365, 0);
    std::ofstream("data/GameData.dat", std::ios::binary) << world.bytes;
    std::ofstream("data/usGameData.dat", std::ios::binary) << usa.bytes;
    harness.start();

    printedBy([&] {
        harness.app()->setupMenuLoading(MainApp::STATE_MAIN_MENU);
        harness.changeState(MainApp::STATE_MENU_LOADING);
        harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 600);  // the fonts the screens share
        harness.changeState(MainApp::STATE_SELECT_TOUR_0);
        harness.framesUntilOn(MainApp::STATE_SELECT_TOUR_0, 200);
        harness.frames(150);  // past the lock message's fade, had it been locked
    });
    ASSERT_TRUE(harness.isOn(MainApp::STATE_SELECT_TOUR_0));
    auto *choice = static_cast<SelectTour *>(harness.states()->findAppState(MainApp::STATE_SELECT_TOUR_0));
    EXPECT_EQ(choice->worldPercent, 8);
    EXPECT_EQ(choice->usaPercent, 4);
    EXPECT_TRUE(choice->usaEnabled);
    const Frame frame = AppHarness::readFrame();
    AppHarness::screenshot(frame, "tour-choice");
    EXPECT_GT(AppHarness::pixelsNear(frame, Rect(60, 195, 120, 20), 0xFFFFFF, 40), 100) << "the world percentage";
    EXPECT_GT(AppHarness::pixelsNear(frame, Rect(290, 195, 120, 20), 0xFFFFFF, 40), 100) << "the USA percentage";
    EXPECT_EQ(AppHarness::pixelsNear(frame, Rect(260, 228, 180, 30), 0xFFFFFF, 40), 0) << "no lock message";

    ASSERT_NE(choice->usaButton, nullptr);
    const Rect usaArea = choice->usaButton->getRect();
    printedBy([&] {
        harness.tap(usaArea.x + usaArea.w / 2, usaArea.y + usaArea.h / 2);
        harness.framesUntilOn(MainApp::STATE_INTRO_TO_MENU, 200);
    });
    EXPECT_TRUE(harness.isOn(MainApp::STATE_INTRO_TO_MENU)) << "the USA tour was flown before";
    EXPECT_EQ(GetTour()->getType(), TOUR_USA);
    EXPECT_EQ(CommonData::getInstance()->countries.size(), 12u);
    EXPECT_EQ(harness.data().money, 777);

    // The same screen in the USA tour's artwork.
    printedBy([&] {
        harness.changeState(MainApp::STATE_SELECT_TOUR_1);
        harness.framesUntilOn(MainApp::STATE_SELECT_TOUR_1, 200);
        harness.frames(30);
    });
    ASSERT_TRUE(harness.isOn(MainApp::STATE_SELECT_TOUR_1));
    AppHarness::screenshot("tour-choice-usa");
}
