#include <gtest/gtest.h>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Splash.h"
#include "Sources/MainApp.h"
#include "support/Captured.h"
#include "support/RunFolder.h"
#include "support/ScreenStage.h"

using namespace Framework;

namespace {

constexpr int TITLE = MainApp::STATE_TITLE_CLASSIC, TO_GAME = MainApp::STATE_INTRO_TO_GAME,
              TO_MENU = MainApp::STATE_INTRO_TO_MENU;

// The title on a state manager of its own, in a run folder without assets; the progress record's
// flights and the current song come back as they were.
class TitleScreen : public testing::Test {
protected:
    void SetUp() override {
        // Requested before a test builds its title, since loading looks the type keys up in the
        // registry.
        RenderManager::getInstance();  // serves the keys of what the title loads
        mFlights = GameData::getInstance()->flights;
        mSong = MainApp::getInstance()->mCurrentSong;
    }
    void TearDown() override {
        GameData::getInstance()->flights = mFlights;
        MainApp::getInstance()->mCurrentSong = mSong;
    }

    // Updates until the title is on; the updates run.
    int comeOn(ScreenStage& stage) {
        int updates = 0;
        // Swallows what the screens print; the limit of 200 updates ends the run if the title
        // never comes on.
        printedBy([&] { updates = stage.updatesUntilOn(TITLE, 200); });
        return updates;
    }

    RunFolder run;

private:
    int32_t mFlights = 0;
    MainApp::SongID mSong = MainApp::SONG_NONE;
};

}  // namespace

TEST_F(TitleScreen, FadesInForASecondWithTheTitleSongAndAnInvisibleButton) {
    Splash title("LOGO", 0);
    // Without flights the game intro is the default, already set by the constructor.
    EXPECT_EQ(title.nextState, TO_GAME) << "before its first update";
    ScreenStage stage(&title, TITLE, {TO_GAME, TO_MENU});
    stage.manager.changeState(TITLE);
    // Sets a different song first, so that the check below proves the title changed it.
    MainApp::getInstance()->mCurrentSong = MainApp::SONG_MENU;
    // A second is 60 updates; the fade has to pass 1 and not just reach it, which takes one more.
    EXPECT_EQ(comeOn(stage), 61);
    EXPECT_GT(title.fade, 1.0f);
    EXPECT_EQ(MainApp::getInstance()->mCurrentSong, MainApp::SONG_TITLE);
    ASSERT_EQ(title.getChildCount(), 1);
    ASSERT_NE(title.hiddenButton, nullptr);
    EXPECT_FALSE(title.hiddenButton->getVisible());
    // The title handles the hidden button's click, returning 1, and leaves a press unhandled with
    // 0.
    EXPECT_EQ(title.onGetMessage(title.hiddenButton, GUI_MSG_CLICK, 0, nullptr), 1);
    EXPECT_EQ(title.onGetMessage(title.hiddenButton, GUI_MSG_PRESS, 0, nullptr), 0);
}

TEST_F(TitleScreen, ATapOutsideTheMarginsLeadsToTheIntroThatTheFlightsMade) {
    // The margin is 100 wide and belongs to the dead area: 101, 101 works, while an x or a y of
    // exactly 100 does nothing. One flight is enough for the menu intro.
    const struct {
        int flights;
        float x, y;
        int leadsTo;  // 0: the tap does nothing
    } cases[] = {
        {0, 240, 160, TO_GAME}, {1, 240, 160, TO_MENU}, {12, 101, 101, TO_MENU}, {0, 100, 200, 0},
        {0, 200, 100, 0},       {0, 60, 300, 0},        {0, 400, 40, 0},
    };
    for (const auto& c : cases) {
        GameData::getInstance()->flights = c.flights;
        Splash title("LOGO", 0);
        ScreenStage stage(&title, TITLE, {TO_GAME, TO_MENU});
        stage.manager.changeState(TITLE);
        // The touch while it fades in is not delivered.
        printedBy([&] { stage.updatesUntilOn(TITLE, 30); });
        stage.manager.translateTouch(TOUCH_BEGAN, 0, {240, 160});
        // 30 updates already ran above, so 31 more make the usual 61: the early touch neither
        // shortened nor restarted the fade.
        ASSERT_EQ(comeOn(stage), 31);
        EXPECT_FALSE(stage.asked(TO_GAME) || stage.asked(TO_MENU));

        stage.manager.translateTouch(TOUCH_BEGAN, 0, {c.x, c.y});
        // Checks both intros, so asking for the wrong one fails as well as asking for none.
        for (int id : {TO_GAME, TO_MENU}) EXPECT_EQ(stage.asked(id), id == c.leadsTo) << c.x << ", " << c.y;
        if (!c.leadsTo) continue;
        // The release that follows reaches a screen that is leaving, so nothing.
        stage.manager.translateTouch(TOUCH_ENDED, 0, {c.x, c.y});
        int updates = 0;
        printedBy([&] { updates = stage.updatesUntilOn(c.leadsTo, 200); });
        EXPECT_EQ(updates, 62) << "a second of fading out";
        EXPECT_LT(title.fade, 0.0f);
        EXPECT_EQ(title.getChildCount(), 0) << "the hidden button goes with the screen";
    }
}

TEST_F(TitleScreen, ComingOnAgainStartsTheFadeAndTheSongOver) {
    Splash title("LOGO", 1);
    ScreenStage stage(&title, TITLE, {TO_GAME, TO_MENU});
    stage.manager.changeState(TITLE);
    ASSERT_EQ(comeOn(stage), 61);
    stage.manager.translateTouch(TOUCH_BEGAN, 0, {240, 160});
    printedBy([&] { stage.updatesUntilOn(TO_GAME, 200); });
    // Stands for another screen's music, so the title has to start its own song again.
    MainApp::getInstance()->mCurrentSong = MainApp::SONG_CUTSCENE;
    const int countBefore = title.mUpdateCount;

    stage.manager.changeState(TITLE);
    EXPECT_EQ(comeOn(stage), 62) << "the stand-in goes off first, then a second from black";
    EXPECT_EQ(MainApp::getInstance()->mCurrentSong, MainApp::SONG_TITLE);
    EXPECT_EQ(title.getChildCount(), 1);
    EXPECT_EQ(title.mUpdateCount, countBefore + 61) << "the count, and so the blink, runs on";
}
