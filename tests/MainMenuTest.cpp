/*
 * Drives a main menu inside the running application, on a layout built in memory. Taps go through
 * the application to the menu, which answers by asking the state manager for another screen,
 * opening the tips dialog or writing a log line, and the tests read those results. Some effects
 * wait for the next update, so the tests choose when frames run. Game data, tour, song and the
 * menu sprite pointer are process-wide: the fixture sets up what a test needs and puts sprite,
 * song and tour back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/MainMenu.h"
#include "Sources/Game_States/MenuFactory.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"
#include "support/AppScreens.h"
#include "support/Captured.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"
#include "support/Tips.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// A layer of the layout: the widget's layer name, its first animation and its centre.
struct LayoutItem {
    std::string layer;
    int anim;
    float x, y;
};

// The layout the tests use. Back lies partly under the more-games corner: its rectangle is
// (80, 35) to (120, 65).
const std::vector<LayoutItem> LAYOUT = {
    {"CheckBoxFly", 2, 240, 120},       {"CheckBoxShop", 5, 110, 200},   {"CheckBoxOptions", 8, 370, 200},
    {"CheckBoxTraveler", 11, 240, 200}, {"CheckBoxAbout", 18, 370, 270}, {"ButtonBack", 21, 100, 50},
    {"ButtonOpenFeint", 23, 240, 290},
};

// Animation 0 is the layout itself and 1 to 24 are looks. The count has to exceed every index the
// layout names, of which the highest is 23.
constexpr int ANIMS = 25;
constexpr float LOOK_SECONDS = 1.0f;  // every look lasts a second

// A menu sprite in memory: tile 0 is 80 x 40 (items of 40 x 20), tile 1 80 x 60 (Back's looks 21
// and 22). Every animation but the layout shows its tile from 0 to LOOK_SECONDS.
SpriteFL menuSprite(const std::vector<LayoutItem>& items) {
    SpriteFL sprite;
    sprite.mTiles.resize(2);
    sprite.mTiles[0].w = 80, sprite.mTiles[0].h = 40;
    sprite.mTiles[1].id = 1, sprite.mTiles[1].w = 80, sprite.mTiles[1].h = 60;
    sprite.mAnims.resize(ANIMS);
    for (int k = 1; k < ANIMS; ++k) {
        LayerFL look;
        look.name = "art";
        // Two keys with the same tile give the look a length without any change of picture, so a
        // test can tell a look that is playing from one that has ended.
        for (float time : {0.0f, LOOK_SECONDS}) {
            FrameFL key;
            key.kind = FrameFL::KIND_TILE;
            // This reads (k is 21 or 22) ? 1 : 0. Tile 1 makes Back 30 high instead of 20, so its
            // rectangle reaches down to y 65 and leaves tapBack() a strip below the corner to
            // touch.
            key.index = k == 21 || k == 22 ? 1 : 0;
            key.time = time;
            look.frames.push_back(key);
        }
        sprite.mAnims[k].layers.push_back(look);
        sprite.mAnims[k].duration = LOOK_SECONDS;
    }
    for (const LayoutItem& item : items) {
        LayerFL layer;
        layer.name = item.layer;
        FrameFL key;
        key.kind = FrameFL::KIND_ANIM;
        key.index = item.anim;
        key.transform.posX = item.x;
        key.transform.posY = item.y;
        layer.frames.push_back(key);
        sprite.mAnims[0].layers.push_back(layer);
    }
    return sprite;
}

const char* const REFUSAL[] = {"Grampa: No, dummy, just touch the shop\nflyer to go in.", "Tolvo: Kwawk!."};
const char* const MORE_GAMES_HOST = "TOLVO_MOREGAMES_HOST";

// A main menu of the tests' own, registered beside the application's screens (the application
// initialised once a process), on the test layout, with a new game whose HQ tutorial is over.
class MainMenuScreen : public testing::Test {
protected:
    static constexpr int MENU = 9004;

    // Sprite and song are saved after the application is initialised, so TearDown() restores what
    // the application runs with. The tutorial stage is set after reset(), so that it holds
    // whatever reset() writes; at stage 3 neither HQ dialogue starts and no tips get in the way of
    // the other tests.
    void SetUp() override {
        writeTipsSprite();
        initialisedApp();
        mSavedSprite = SPRITE_MAINMENU;
        mSavedSong = app()->mCurrentSong;
        useLayout(LAYOUT);
        closeTips();
        printedBy([] { data().reset(); });
        data().menuTutorialStage = 3;
        manager()->add(MENU, &menu);
    }
    // The menu is run to its end before anything it uses is taken away. It is a member of the
    // fixture, so it has to be out of the manager before the fixture is destroyed. SPRITE_MAINMENU
    // points at the member mLayout and would dangle if it were not put back.
    void TearDown() override {
        leave();
        manager()->remove(&menu, false);
        switchScreensOff();
        SPRITE_MAINMENU = mSavedSprite;
        app()->mCurrentSong = mSavedSong;
        printedBy([] { SwitchTourData(TOUR_CLASSIC); });
        closeTips();
    }

    static MainApp* app() { return MainApp::getInstance(); }
    static StateManager* manager() { return app()->getStateManager(); }
    static GameData& data() { return *GameData::getInstance(); }

    void useLayout(const std::vector<LayoutItem>& items) {
        mLayout = menuSprite(items);
        SPRITE_MAINMENU = &mLayout;
    }

    // Asks for the menu and runs frames until it is on: what it logged on the way.
    std::string enter() {
        return stdoutOf([&] {
            manager()->changeState(MENU);
            // The limit makes a menu that does not come on fail its test instead of hanging it.
            // The fade-in needs 24 updates of the 60.
            for (int i = 0; i < 60 && menu.mStatus != STATUS_ON; ++i) app()->updating();
        });
    }
    // Waits for STATUS_DEAD so that the next enter() begins with a full fade-in. A menu that is
    // already dead costs no frame, so TearDown() can call this again.
    void leave() {
        manager()->kill(&menu);
        printedBy([&] {
            for (int i = 0; i < 60 && menu.mStatus != STATUS_DEAD; ++i) app()->updating();
        });
    }
    std::string frames(int count) {
        return stdoutOf([&] {
            for (int i = 0; i < count; ++i) app()->updating();
        });
    }
    // A finger down and up at a logical point, as the shell hands them to the application.
    std::string tapAt(float x, float y) {
        // No frame runs between the two calls or after them. What the menu puts off until its next
        // update is therefore not yet visible when this returns.
        return stdoutOf([&] {
            app()->touchBegan(0, {x, y}, {x, y});
            app()->touchEnded(0, {x, y}, {x, y});
        });
    }
    std::string tap(GuiItem* item) {
        const Rect r = item->getRect();
        return tapAt(r.x + r.w / 2, r.y + r.h / 2);
    }
    // Back's part outside the more-games corner.
    std::string tapBack() { return tapAt(100, 62); }
    // Taps the item once to select it and once more to act, or once when it is selected already.
    void act(AnimatedButtonToggle* item) {
        // The state is looked at first because Fly is selected on entry: one tap already acts
        // there, and a second would reach a menu that is leaving.
        if (!item->getActive()) tap(item);
        tap(item);
    }
    // The states asked for since the menu came on (the menu goes off when another one is).
    static bool asked(int id) {
        AppState* screen = manager()->findAppState(id);
        return screen && screen->mTargetStatus == STATUS_ENTERING;
    }
    // The layout's items in drawing order. (A toggle's title follows its state, so they are told
    // apart by address.)
    std::vector<GuiItem*> itemOrder() {
        std::vector<GuiItem*> items;
        for (int i = 0; i < menu.menuFactory->getChildCount(); ++i) {
            GuiItem* item = nullptr;
            menu.menuFactory->enumChildItems(i, &item);
            items.push_back(item);
        }
        return items;
    }
    static std::vector<std::string> tipTexts() {
        std::vector<std::string> texts;
        for (const Tip& tip : TipsDialog::getInstance()->tips) texts.push_back(tip.text);
        return texts;
    }

    RunFolder mRun;
    ScopedSetting mSink{"TOLVO_AUDIO_SINK", "fakesink"};
    MainMenu menu;

private:
    SpriteFL mLayout;
    SpriteFL* mSavedSprite = nullptr;
    MainApp::SongID mSavedSong = MainApp::SONG_NONE;
};

}  // namespace

TEST_F(MainMenuScreen, OpensWithFlySelectedTheOthersAtTheirEndsAndTheTravelerHighlightedWhileAwardsWait) {
    // The on and off looks are neighbours: 11 and 12 as the layout names them, 13 and 14 once an
    // award waits. The case of 5 shows that more awards make no further difference.
    const struct {
        int newAwards;
        int travelerOn, travelerOff;
    } cases[] = {{0, 11, 12}, {1, 13, 14}, {5, 13, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newAwards);
        data().newAwards = c.newAwards;
        enter();
        ASSERT_EQ(menu.mStatus, STATUS_ON);
        EXPECT_EQ(menu.travelerItem->animOn, c.travelerOn);
        EXPECT_EQ(menu.travelerItem->animOff, c.travelerOff);
        EXPECT_EQ(menu.travelerItem->animator.currentAnim, c.travelerOff);
        EXPECT_TRUE(menu.flyItem->getActive());
        EXPECT_EQ(menu.flyItem->animator.currentAnim, 2);
        // The fade-in took 0.4 s: the selected look plays on, the others were wound to their ends.
        EXPECT_EQ(menu.flyItem->animator.playState, ANIM_PLAYING);
        for (AnimatedButtonToggle* item : {menu.shopItem, menu.optionsItem, menu.travelerItem, menu.aboutItem}) {
            EXPECT_FALSE(item->getActive()) << item->getTitle();
            EXPECT_EQ(item->animator.playState, ANIM_ENDED) << item->getTitle();
        }
        EXPECT_FALSE(menu.openFeintItem->getVisible());
        leave();
    }
}

TEST_F(MainMenuScreen, AFirstTapSelectsAndASecondActsWhileFlyActsAtOnce) {
    enter();
    tap(menu.flyItem);
    EXPECT_TRUE(asked(MainApp::STATE_GAME_LOADING));
    EXPECT_EQ(menu.mTargetStatus, STATUS_DEAD);
    leave();

    enter();
    // The order is taken before the tap, compared right after it and again one frame later,
    // because the move to the end is put off until the next update.
    const std::vector<GuiItem*> before = itemOrder();
    tap(menu.shopItem);
    EXPECT_TRUE(menu.shopItem->getActive());
    EXPECT_FALSE(menu.flyItem->getActive());
    EXPECT_EQ(menu.mTargetStatus, STATUS_ON) << "a first tap only selects";
    EXPECT_EQ(itemOrder(), before) << "the items stay in place under the touch that is being delivered";
    frames(1);
    EXPECT_EQ(itemOrder(), (std::vector<GuiItem*>{menu.backItem, menu.openFeintItem, menu.flyItem, menu.optionsItem,
                                                  menu.travelerItem, menu.aboutItem, menu.shopItem}))
        << "the selected item is drawn last, over the others";

    tap(menu.flyItem);
    EXPECT_TRUE(menu.flyItem->getActive());
    EXPECT_FALSE(menu.shopItem->getActive());
    // The first half of the test asked for this same screen. Entering the menu again took that
    // back, so the check speaks of this tap alone.
    EXPECT_FALSE(asked(MainApp::STATE_GAME_LOADING)) << "Fly, no longer selected, is only selected again";
    tap(menu.shopItem);
    tap(menu.shopItem);
    EXPECT_TRUE(asked(MainApp::STATE_SHOP));
}

TEST_F(MainMenuScreen, EveryItemLeadsToItsScreenAndOnlyTheShopChangesTheSong) {
    const struct {
        // Pointers to members, so each round reads the widget the menu holds after that enter()
        // and the table keeps no address from an earlier round.
        AnimatedButtonToggle* MainMenu::*item;
        int state;
        MainApp::SongID song;
    } cases[] = {
        {&MainMenu::flyItem, MainApp::STATE_GAME_LOADING, MainApp::SONG_MENU},
        {&MainMenu::shopItem, MainApp::STATE_SHOP, MainApp::SONG_SHOP},
        {&MainMenu::optionsItem, MainApp::STATE_OPTIONS, MainApp::SONG_MENU},
        {&MainMenu::aboutItem, MainApp::STATE_ABOUT, MainApp::SONG_MENU},
        {&MainMenu::travelerItem, MainApp::STATE_ACHIEVEMENTS, MainApp::SONG_MENU},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        enter();
        // Set after enter(), so that the comparison below starts from a known song whatever the
        // entry left.
        app()->mCurrentSong = MainApp::SONG_MENU;
        act(menu.*c.item);
        EXPECT_TRUE(asked(c.state));
        EXPECT_EQ(menu.mTargetStatus, STATUS_DEAD);
        EXPECT_EQ(app()->mCurrentSong, c.song);
        leave();
    }
}

TEST_F(MainMenuScreen, BackSavesAndReturnsToTheTitleOfTheTourUnlessTheShopSongIsCurrent) {
    const struct {
        TourType tour;
        MainApp::SongID song;
        int title;  // -1: Back does nothing at all
    } cases[] = {
        {TOUR_CLASSIC, MainApp::SONG_MENU, MainApp::STATE_TITLE_CLASSIC},
        {TOUR_USA, MainApp::SONG_MENU, MainApp::STATE_TITLE_USA},
        {TOUR_CLASSIC, MainApp::SONG_SHOP, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tour * 10 + c.song);
        printedBy([&] { SwitchTourData(c.tour); });
        const fs::path saved = "data/" + GetTour()->nameWithPrefix("GameData.dat");
        // The first and third cases share the classic file. Without this, the file saved in the
        // first would still exist in the third and break its check that nothing was saved.
        // Removing an absent file is no error.
        fs::remove(saved);
        enter();
        app()->mCurrentSong = c.song;
        tapBack();
        if (c.title < 0) {
            EXPECT_EQ(menu.mTargetStatus, STATUS_ON);
            EXPECT_FALSE(fs::exists(saved));
            EXPECT_EQ(app()->mCurrentSong, c.song);
        } else {
            EXPECT_TRUE(asked(c.title));
            EXPECT_TRUE(menu.unloadOnDestroy);
            EXPECT_TRUE(fs::is_regular_file(saved));
            EXPECT_EQ(app()->mCurrentSong, MainApp::SONG_NONE);
        }
        leave();
    }
}

TEST_F(MainMenuScreen, WhileTheHqTutorialWaitsForTheShopEveryOtherWayOutIsRefusedOnTheWorldTour) {
    const struct {
        AnimatedButtonToggle* MainMenu::*item;  // null: Back
    } ways[] = {
        {&MainMenu::flyItem}, {&MainMenu::optionsItem}, {&MainMenu::aboutItem}, {&MainMenu::travelerItem}, {nullptr}};
    // Stage 1 is the wait for the shop. One entry serves all five ways out, since a refusal leaves
    // the menu on; each dialogue is closed before the next tap, so the texts read belong to that
    // tap.
    data().menuTutorialStage = 1;
    enter();
    for (const auto& way : ways) {
        if (way.item)
            act(menu.*way.item);
        else
            tapBack();
        EXPECT_TRUE(TipsDialog::getInstance()->shown);
        EXPECT_EQ(tipTexts(), (std::vector<std::string>{REFUSAL[0], REFUSAL[1]}));
        EXPECT_EQ(tipFlags(), "1001 0111");
        EXPECT_EQ(menu.mTargetStatus, STATUS_ON);
        EXPECT_EQ(data().menuTutorialStage, 1);
        closeTips();
    }
    EXPECT_FALSE(fs::exists("data/GameData.dat")) << "a refused Back saves nothing";

    act(menu.shopItem);
    EXPECT_FALSE(TipsDialog::getInstance()->shown);
    EXPECT_TRUE(asked(MainApp::STATE_SHOP));
    EXPECT_EQ(data().menuTutorialStage, 2);
    leave();

    printedBy([] { SwitchTourData(TOUR_USA); });
    // The shop visit above raised the stage to 2. With it back at 1, the tour is what separates
    // this tap on Fly from the refused one.
    data().menuTutorialStage = 1;
    enter();
    tap(menu.flyItem);
    EXPECT_FALSE(TipsDialog::getInstance()->shown);
    EXPECT_TRUE(asked(MainApp::STATE_GAME_LOADING));
}

TEST_F(MainMenuScreen, TheHqTipsStartOnceFadedInWithTheIntroductionAndLaterTheHalfWayDialogue) {
    // Stage 0 starts the introduction and becomes 1. Stage 2 starts the half-way dialogue and
    // becomes 3 if there is a last distance: 3000 does it, 0 does not. Stage 3 stays silent with
    // the same 3000.
    const struct {
        int stage;
        float lastDistance;
        bool dialogue;
        int stageAfter;
    } cases[] = {{0, 0, true, 1}, {2, 0, false, 2}, {2, 3000, true, 3}, {3, 3000, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage * 10000 + c.lastDistance);
        data().menuTutorialStage = c.stage;
        data().lastDistance = c.lastDistance;
        // Asks for the menu directly, because enter() would run past the moment under test. At 60
        // updates a second the 0.4 s fade-in takes 24: after 23 the menu is still entering, and
        // one more turns it on and starts the dialogue.
        manager()->changeState(MENU);
        frames(23);
        EXPECT_EQ(menu.mStatus, STATUS_ENTERING);
        EXPECT_FALSE(TipsDialog::getInstance()->shown) << "not during the fade-in";
        frames(1);
        EXPECT_EQ(menu.mStatus, STATUS_ON);
        EXPECT_EQ(TipsDialog::getInstance()->shown, c.dialogue);
        EXPECT_EQ(data().menuTutorialStage, c.stageAfter);
        if (c.dialogue) {
            EXPECT_EQ(tipTexts().front().compare(0, 8, "Grampa: "), 0);
        }
        closeTips();
        leave();
    }
}

TEST_F(MainMenuScreen, AnItemMissingFromTheLayoutIsReportedOnceAndTheRestOfTheMenuWorks) {
    // Traveler, OpenFeint and Back are left out, while Shop comes as ButtonShop. The factory then
    // holds a child named Shop, but of a kind the menu's pointer cannot take, so shopItem stays
    // null just like the pointer of an absent item.
    std::vector<LayoutItem> items;
    for (const LayoutItem& item : LAYOUT)
        if (item.layer != "CheckBoxTraveler" && item.layer != "ButtonOpenFeint" && item.layer != "ButtonBack")
            items.push_back(item.layer == "CheckBoxShop" ? LayoutItem{"ButtonShop", 5, 110, 200} : item);
    useLayout(items);
    data().newAwards = 3;
    std::string log = enter();
    // The extra frames and the taps go into the same log, so a message repeated for each update or
    // touch would push its count above 1.
    log += frames(30);
    log += tapAt(240, 200);  // where the traveler case would be
    log += tapAt(240, 200);
    log += tap(menu.menuFactory->findChildItem("Shop"));  // a plain button: not selectable
    log += tap(menu.menuFactory->findChildItem("Shop"));
    EXPECT_EQ(menu.mTargetStatus, STATUS_ON);
    EXPECT_EQ(menu.shopItem, nullptr);
    EXPECT_EQ(menu.travelerItem, nullptr);
    for (const char* line : {"MenuFactory -> Traveler not found! ", "MenuFactory -> OpenFeint not found! ",
                             "MenuFactory -> Back not found! ", "MenuFactory -> Shop is not the kind of widget the screen needs"})
        EXPECT_EQ(countOf(log, line), 1) << line;

    tap(menu.optionsItem);
    tap(menu.optionsItem);
    EXPECT_TRUE(asked(MainApp::STATE_OPTIONS));
}

TEST_F(MainMenuScreen, TheTopLeftCornerOpensTheMoreGamesPageOfAWellFormedHostOnly) {
    RecordingOpener opener;
    enter();
    {
        // The two taps are at opposite ends of the corner, and an empty setting is reported like
        // an absent one. The point (119, 59) also lies inside Back's rectangle, so the corner has
        // to take the touch before Back does.
        ScopedSetting none(MORE_GAMES_HOST, "");
        EXPECT_EQ(countOf(tapAt(119, 59), "MainMenu -> more games: no host set in TOLVO_MOREGAMES_HOST"), 1);
        unsetenv(MORE_GAMES_HOST);
        EXPECT_EQ(countOf(tapAt(0, 0), "MainMenu -> more games: no host set in TOLVO_MOREGAMES_HOST"), 1);
    }
    // One reason for refusal per host: a space, a shell character, a path, an empty port, a port
    // of six digits, no name, two ports, an underscore, a user part. The opener's record further
    // down shows that none of them opened a page.
    const char* const refused[] = {"games example.com",       "games.example.com;reboot", "games.example.com/evil",
                                   "games.example.com:",      "games.example.com:123456", ":8080",
                                   "games.example.com:80:80", "games_example.com",        "user@games.example.com"};
    for (const char* host : refused) {
        ScopedSetting setting(MORE_GAMES_HOST, host);
        EXPECT_EQ(countOf(tapAt(10, 10), "MainMenu -> more games: TOLVO_MOREGAMES_HOST is not a host name"), 1) << host;
    }
    EXPECT_EQ(menu.mTargetStatus, STATUS_ON) << "Back, under the corner, got none of these touches";
    {
        ScopedSetting good(MORE_GAMES_HOST, "games-1.example.com:8443");
        EXPECT_EQ(tapAt(119, 59), "");
        EXPECT_EQ(opener.arguments(), "1\nhttps://games-1.example.com:8443/redirects/tolvo/moregames/\n")
            << "the one well-formed host, and nothing before it";
    }
    EXPECT_EQ(menu.mTargetStatus, STATUS_ON);

    // Just outside the corner, the touch is Back's.
    tapAt(120, 59);
    // At x 120 the touch is one unit past the corner and still counts as inside Back, whose right
    // edge is there.
    EXPECT_TRUE(asked(MainApp::STATE_TITLE_CLASSIC));
}

TEST_F(MainMenuScreen, ANewGameIsSavedAndFlownAtOnce) {
    // The 900 has to become 0 to show that the old game is gone. Fly asks for STATE_GAME_LOADING,
    // but a new game goes straight to STATE_GAME.
    data().money = 900;
    enter();
    printedBy([&] { menu.createNewGame(); });
    EXPECT_EQ(data().money, 0);
    EXPECT_TRUE(fs::is_regular_file("data/GameData.dat"));
    EXPECT_TRUE(asked(MainApp::STATE_GAME));
}
