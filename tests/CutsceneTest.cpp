#include <gtest/gtest.h>

#include <string>

#include "Framework/Render_Manager/RenderManager.h"
#include "Sources/Game_States/Cutscene.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"
#include "support/AssetFiles.h"
#include "support/Captured.h"
#include "support/Registry.h"
#include "support/RunFolder.h"
#include "support/ScreenStage.h"
#include "support/Tips.h"

using namespace Framework;

constexpr int END_DIALOG = MainApp::STATE_END_DIALOG;

// The cutscene that leads to the end dialog asks for nothing but the change; the game and menu
// loadings that the other two prepare are the application's (tests/app).
TEST(Cutscene, PlaysAtThreeQuartersSpeedThenLeavesForASecondOnTheTourSong) {
    const struct {
        const char* sprite;
        int frames;  // -1 writes no sprite
        TourType tour;
        int askedAt;
        MainApp::SongID song;
        int presenterLines;
        const char* why;
    } cases[] = {
        {"Common/END", 301, TOUR_CLASSIC, 121, MainApp::SONG_CUTSCENE, 0, "1.505 s take 120.4 updates"},
        {"Common/END", 301, TOUR_USA, 121, MainApp::SONG_USA_3, 4, "the USA ending"},
        {"Common/OP", 251, TOUR_USA, 101, MainApp::SONG_CUTSCENE, 0, "the USA opening, 1.255 s"},
        {"Common/END", -1, TOUR_CLASSIC, 1, MainApp::SONG_CUTSCENE, 0, "a missing animation counts as ended"},
    };
    MainApp* app = MainApp::getInstance();
    const MainApp::SongID songBefore = app->mCurrentSong;
    for (const auto& c : cases) {
        RunFolder run;
        RenderManager::getInstance();  // serves the sprite's key
        if (c.frames >= 0) writeAsset(std::string(c.sprite) + ".ttr", timedSprite(c.frames, 200).text());
        printedBy([&] { SwitchTourData(c.tour); });
        closeTips();
        app->mCurrentSong = MainApp::SONG_TITLE;
        Cutscene cutscene(c.sprite, END_DIALOG);
        ScreenStage stage(&cutscene, MainApp::STATE_ENDING, {END_DIALOG});
        stage.manager.changeState(MainApp::STATE_ENDING);
        int askedAt = 0, updates = 0;
        const Printed printed = printedBy([&] {
            updates = stage.updatesUntilOn(END_DIALOG, 400, [&](int update) {
                if (!askedAt && stage.asked(END_DIALOG)) askedAt = update;
                // No touch skips a cutscene that does not lead to the menu.
                for (int type : {TOUCH_BEGAN, TOUCH_ENDED}) stage.manager.translateTouch(type, 0, {240, 160});
            });
        });
        EXPECT_EQ(askedAt, c.askedAt) << c.why;
        // Asked for while on, it fades out from just above 1 in 62 updates; asked for in its first
        // update, from 1/60 in two.
        EXPECT_EQ(updates, c.askedAt + (c.askedAt > 61 ? 62 : 2)) << c.why;
        EXPECT_EQ(cutscene.animator.playState, ANIM_STOPPED) << c.why;
        EXPECT_EQ(app->mCurrentSong, c.song) << c.why;
        EXPECT_EQ(countOf(printed.out, "Cutscene State..."), 1) << c.why;
        EXPECT_EQ(countOf(printed.out, std::string("Cutscene -> ") + c.sprite + " has no animation; skipped"),
                  c.frames < 0)
            << c.why;
        const TipsDialog& tips = *TipsDialog::getInstance();
        EXPECT_EQ(tips.shown, c.presenterLines > 0) << c.why;
        EXPECT_EQ(static_cast<int>(tips.tips.size()), c.presenterLines) << c.why;
        if (c.presenterLines) {
            EXPECT_EQ(tips.tips.front().text.rfind("Presenter: ", 0), 0u) << tips.tips.front().text;
        }
    }
    printedBy([] { SwitchTourData(TOUR_CLASSIC); });
    closeTips();
    app->mCurrentSong = songBefore;
}

// Every run of a cutscene reads its sprite anew in place of the copy that its last run read.
TEST(Cutscene, EveryRunReadsItsSpriteInPlaceOfTheLastRunsCopy) {
    const struct {
        int id;
        const char* sprite;
        int next;
    } registrations[] = {
        {MainApp::STATE_INTRO_TO_GAME, "Common/OP", MainApp::STATE_GAME_LOADING},
        {MainApp::STATE_INTRO_TO_MENU, "Common/OP", MainApp::STATE_MENU_LOADING},
        {MainApp::STATE_ENDING, "Common/END", END_DIALOG},
    };
    MainApp* app = MainApp::getInstance();
    const MainApp::SongID songBefore = app->mCurrentSong;
    RunFolder run;
    RenderManager::getInstance();  // serves the sprite's key
    printedBy([] { SwitchTourData(TOUR_CLASSIC); });
    for (const auto& r : registrations) {
        SCOPED_TRACE(r.id);
        writeAsset(std::string(r.sprite) + ".ttr", timedSprite(600, 60).text());  // no run reaches its end
        Cutscene cutscene(r.sprite, r.next);
        const int before = registeredCopies(r.sprite, "SPRITE");
        for (int visit = 0; visit < 3; ++visit) {
            ScreenStage stage(&cutscene, r.id, {r.next});
            bool entered = false;
            printedBy([&] { entered = stage.enter(); });
            ASSERT_TRUE(entered);
            EXPECT_EQ(registeredCopies(r.sprite, "SPRITE"), before + 1) << "run " << visit;
            EXPECT_EQ(cutscene.animator.sprite, cutscene.sprite);
        }
    }
    app->mCurrentSong = songBefore;
}
