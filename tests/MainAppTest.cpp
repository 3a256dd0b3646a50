/*
 * Exercises the one application object that the whole test program shares: its screens and touch
 * routing, the two load lists, the songs and the award checks made in a frame. State outlives each
 * test, so the tests first bring screens, tips, handles or songs to a known start and put back the
 * switches they flip. Screen tests register an OwnScreen and read its journal after updating(),
 * rendering() and touch calls. Load list tests call the setup methods first, then either run the
 * steps through the Loader or turn them into text to compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/LoadCallMethodEvent.h"
#include "Sources/Game_States/LoadFontEvent.h"
#include "Sources/Game_States/LoadImageEvent.h"
#include "Sources/Game_States/LoadSoundEvent.h"
#include "Sources/Game_States/LoadSpriteFLEvent.h"
#include "Sources/Game_States/Loader.h"
#include "Sources/Game_States/Loading.h"
#include "Sources/Game_States/PauseEvent.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"
#include "support/AppScreens.h"
#include "support/Captured.h"
#include "support/CurrentTour.h"
#include "support/RecordingState.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"
#include "support/Tips.h"

using namespace Framework;

namespace {

MainApp* app() { return initialisedApp(); }

// The screens as the first frame after initialize() finds them, whatever earlier tests switched:
// all dead and never updated, those that initialize() asked for asked for again.
void startOver() {
    app();
    switchScreensOff();
    // changeState() only files the request; no screen is active until the next update of the
    // manager.
    for (int id : screensAskedAtStart()) app()->getStateManager()->changeState(id);
}

// A test's own screen, registered under an id; when the test ends it is taken off and out of the
// registry, so that later tests can switch screens.
class OwnScreen : public RecordingState {
public:
    // The screen uses the journal until its destructor has finished, so a test must declare the
    // journal before the screen.
    OwnScreen(int id, std::vector<std::string>* journal) : RecordingState("r", journal) {
        app()->getStateManager()->add(id, this);
    }
    ~OwnScreen() override {
        StateManager* manager = app()->getStateManager();
        // The manager outlives this object, so it must hold no pointer to it afterwards. kill()
        // needs updates to take effect, hence up to three of them until the screen is dead, and
        // only then is it removed. The limit keeps a screen that will not die from hanging the
        // tests.
        manager->kill(this);
        for (int i = 0; i < 3 && mStatus != STATUS_DEAD; ++i) manager->update();
        manager->remove(this, false);
    }
};

}  // namespace

TEST(MainApp, RegistersEveryStateAndStartsWithTheFirstLogo) {
    StateManager* manager = app()->getStateManager();
    // The ids run from 0 to 19 with a gap at 3, which the next check pins as unused.
    for (int id : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
        EXPECT_NE(manager->findAppState(id), nullptr) << id;
    EXPECT_EQ(manager->findAppState(3), nullptr);
    startOver();
    // The start request is still waiting here, and the single updating() below must both activate
    // the logo and bring it to STATUS_ON.
    ASSERT_EQ(manager->getActiveState(), nullptr);
    app()->updating();
    ASSERT_EQ(manager->getActiveState(), manager->findAppState(MainApp::STATE_QBZ_LOGO));
    EXPECT_EQ(manager->getActiveState()->mStatus, STATUS_ON);
    EXPECT_EQ(getUpdateCount(), 1);
    switchScreensOff();
}

TEST(MainApp, FrameUpdatesThenDrawsAndRoutesTouchesToTheActiveState) {
    std::vector<std::string> journal;
    OwnScreen screen(100, &journal);
    StateManager* manager = app()->getStateManager();
    manager->changeState(100);
    // Entering may take more than one frame, so it gets up to three, and the assertion after the
    // loop stops the test if the screen is not on by then.
    for (int i = 0; i < 3 && screen.mStatus != STATUS_ON; ++i) {
        app()->updating();
        app()->rendering();
    }
    ASSERT_EQ(screen.mStatus, STATUS_ON);
    // Drops what the screen wrote while it was entering, so that the journal holds exactly one
    // frame and its touches.
    journal.clear();

    app()->updating();
    // Separates the two halves of the frame: an update during rendering() or a render during
    // updating() would land on the wrong side.
    journal.push_back("--");
    app()->rendering();
    // Each touch has its own x, so the journal shows both the type code, 0 to 3, and that the
    // position came through with the right event.
    app()->touchBegan(0, _TPoint<float>(10, 5), _TPoint<float>());
    app()->touchMoved(0, _TPoint<float>(11, 5), _TPoint<float>());
    app()->touchEnded(0, _TPoint<float>(12, 5), _TPoint<float>());
    app()->touchCancelled(0, _TPoint<float>(13, 5), _TPoint<float>());
    EXPECT_EQ(journal, (std::vector<std::string>{"r update", "--", "r render", "r touch 0 10", "r touch 1 11",
                                                 "r touch 2 12", "r touch 3 13"}));

    // The pause flag stops updating and drawing alike. It belongs to the shared application, so it
    // is cleared again below.
    app()->mPaused = true;
    journal.clear();
    app()->updating();
    app()->rendering();
    EXPECT_TRUE(journal.empty());
    app()->mPaused = false;
}

TEST(MainApp, AShownTipFreezesTheScreensAndTakesEveryTouchUntilItHasClosed) {
    RunFolder folder;
    writeTipsSprite();
    std::vector<std::string> journal;
    OwnScreen screen(101, &journal);
    StateManager* manager = app()->getStateManager();
    manager->changeState(101);
    // The screen has to be on before the tip is shown, since a shown tip would stop the updates it
    // needs to enter.
    for (int i = 0; i < 3 && screen.mStatus != STATUS_ON; ++i) app()->updating();
    ASSERT_EQ(screen.mStatus, STATUS_ON);

    // The dialog is shared too, and a tip left by an earlier test would add a line for the tap to
    // get through.
    closeTips();
    TipsDialog* tips = TipsDialog::getInstance();
    tips->pushTip("Grampa: Ok.");
    printedBy([tips] { tips->showTips(); });
    journal.clear();
    const _TPoint<float> at(10, 5);
    app()->updating();
    app()->rendering();
    app()->touchBegan(0, at, at);  // taps the only line away: the box starts closing
    app()->touchEnded(0, at, at);
    // Animation 1 is the box closing. It is checked first because the loop below is about touches
    // that arrive while it plays.
    ASSERT_EQ(tips->boxAnim.currentAnim, 1);
    int frames = 0;
    // Sends all four kinds of touch before each update; none may reach the screen's journal. The
    // limit of 600 frames ends the loop should the box never close.
    for (; tips->shown && frames < 600; ++frames) {
        app()->touchBegan(0, at, at);
        app()->touchMoved(0, at, at);
        app()->touchEnded(0, at, at);
        app()->touchCancelled(0, at, at);
        app()->updating();
    }
    EXPECT_GT(frames, 1) << "the box takes a while to close";
    // Drawn under the dialog all along, updated only in the frame whose dialog update closed it.
    EXPECT_EQ(journal, (std::vector<std::string>{"r render", "r update"}));

    // With the box gone the same touches must reach the screen again.
    journal.clear();
    app()->touchBegan(0, at, at);
    app()->touchEnded(0, at, at);
    EXPECT_EQ(journal, (std::vector<std::string>{"r touch 0 10", "r touch 2 10"}));
    closeTips();
}

namespace {

// The cast is unchecked, so the id must be that of one of the two loading states.
Loading* loadingState(int id) { return static_cast<Loading*>(app()->getStateManager()->findAppState(id)); }

// Every handle that the menu and game load lists fill, in list order.
std::vector<void*> listHandles() {
    // Returns the pointer values and not the handles' addresses, so two results can be compared to
    // see whether a handle was given another resource. The four handles that both lists fill stand
    // here once, which makes 24.
    return {SPRITE_MAINMENU,   SPRITE_SHOP,    SPRITE_DIALOGS, SPRITE_OPTIONSMENU, SPRITE_TOLVO, FONT_COMICANDY,
            FONT_COMIC2,       SOUND_BUY,      IMAGE_STARS_BG, SPRITE_WORLDFF,     SPRITE_WORLD, SPRITE_CAPTIONS,
            SPRITE_GAME_PROPS, SOUND_FIREWORK, SOUND_JETPACK,  SOUND_MISSILE,      SOUND_PICKUP, SOUND_POGOSTICK,
            SOUND_SPRING,      SOUND_CANNON,   SOUND_CATAPULT, SOUND_CRASH,        SOUND_JUMP,   SOUND_TRAMPOLINE};
}

// Empties the handles of both lists, as the program starts with them.
void emptyListHandles() {
    // Only the pointers are cleared and no resource is released. A step fills an empty handle
    // only, so without this the first run could pass on what earlier tests had loaded.
    SPRITE_MAINMENU = SPRITE_SHOP = SPRITE_DIALOGS = SPRITE_OPTIONSMENU = SPRITE_TOLVO = nullptr;
    SPRITE_WORLDFF = SPRITE_WORLD = SPRITE_CAPTIONS = SPRITE_GAME_PROPS = nullptr;
    FONT_COMICANDY = FONT_COMIC2 = nullptr;
    IMAGE_STARS_BG = nullptr;
    SOUND_BUY = SOUND_FIREWORK = SOUND_JETPACK = SOUND_MISSILE = SOUND_PICKUP = SOUND_POGOSTICK = SOUND_SPRING =
        SOUND_CANNON = SOUND_CATAPULT = SOUND_CRASH = SOUND_JUMP = SOUND_TRAMPOLINE = nullptr;
}

// Runs a whole load list; the number of calls it took.
int runSteps(Loader& loader) {
    int calls = 0;
    printedBy([&] {
        // A step that never completes would keep the index in place for good; the limit of 100
        // calls turns that into a wrong count instead of a hang.
        for (; loader.getLoadIndex() < loader.getLoadEventsCount() && calls < 100; ++calls) loader.doLoading();
    });
    return calls;
}

}  // namespace

TEST(MainApp, TheLoadListsFillTheirHandlesAndASecondRunRequestsNothing) {
    RunFolder run;
    emptyListHandles();
    printedBy([] {
        // The menu list takes the state to go to afterwards, while the game list has a fixed one.
        app()->setupMenuLoading(MainApp::STATE_ACHIEVEMENTS);
        app()->setupGameLoading();
    });
    Loading* menu = loadingState(MainApp::STATE_MENU_LOADING);
    Loading* game = loadingState(MainApp::STATE_GAME_LOADING);
    EXPECT_EQ(menu->mNextState, MainApp::STATE_ACHIEVEMENTS);
    EXPECT_EQ(game->mNextState, MainApp::STATE_GAME);
    EXPECT_TRUE(menu->mFastMode);

    // One call per step: the menu list has an unload method, eight resources and the pause, the
    // game list an unload method, twenty resources and the pause. A higher count would mean that a
    // step had to be repeated.
    EXPECT_EQ(runSteps(*menu->mLoader), 10);
    EXPECT_EQ(runSteps(*game->mLoader), 22);
    EXPECT_TRUE(menu->mLoader->isPaused()) << "both lists end in a pause step";
    EXPECT_TRUE(game->mLoader->isPaused());

    // Both lists have run by now, each beginning with a method that unloads the other's things,
    // and still no handle may be empty.
    const std::vector<void*> handles = listHandles();
    for (std::size_t i = 0; i < handles.size(); ++i) EXPECT_NE(handles[i], nullptr) << "handle " << i;

    // Refilled and run again: every handle keeps its resource (an FL sprite asked for anew would be a
    // new one), and the run still takes a step per call.
    printedBy([] {
        app()->setupMenuLoading(MainApp::STATE_MAIN_MENU);
        app()->setupGameLoading();
    });
    EXPECT_EQ(runSteps(*menu->mLoader), 10);
    EXPECT_EQ(runSteps(*game->mLoader), 22);
    EXPECT_EQ(listHandles(), handles);
}

namespace {

// What one step of a load list does, written as "<registry key> <asset> -> <handle>", "method
// <name>" or "pause", so that a table can pin every step.
std::string stepText(LoadEvent* step) {
    // Steps are recognised by the address of the handle they fill, not by its value, so the text
    // comes out the same whether or not the handle has been loaded.
    struct Handle {
        const void* address;
        const char* name;
    };
    static const Handle kHandles[] = {
        {&SPRITE_MAINMENU, "SPRITE_MAINMENU"},     {&SPRITE_SHOP, "SPRITE_SHOP"},
        {&SPRITE_DIALOGS, "SPRITE_DIALOGS"},       {&SPRITE_OPTIONSMENU, "SPRITE_OPTIONSMENU"},
        {&SPRITE_TOLVO, "SPRITE_TOLVO"},           {&FONT_COMICANDY, "FONT_COMICANDY"},
        {&FONT_COMIC2, "FONT_COMIC2"},             {&SOUND_BUY, "SOUND_BUY"},
        {&IMAGE_STARS_BG, "IMAGE_STARS_BG"},       {&SPRITE_WORLDFF, "SPRITE_WORLDFF"},
        {&SPRITE_WORLD, "SPRITE_WORLD"},           {&SPRITE_CAPTIONS, "SPRITE_CAPTIONS"},
        {&SPRITE_GAME_PROPS, "SPRITE_GAME_PROPS"}, {&SOUND_FIREWORK, "SOUND_FIREWORK"},
        {&SOUND_JETPACK, "SOUND_JETPACK"},         {&SOUND_MISSILE, "SOUND_MISSILE"},
        {&SOUND_PICKUP, "SOUND_PICKUP"},           {&SOUND_POGOSTICK, "SOUND_POGOSTICK"},
        {&SOUND_SPRING, "SOUND_SPRING"},           {&SOUND_CANNON, "SOUND_CANNON"},
        {&SOUND_CATAPULT, "SOUND_CATAPULT"},       {&SOUND_CRASH, "SOUND_CRASH"},
        {&SOUND_JUMP, "SOUND_JUMP"},               {&SOUND_TRAMPOLINE, "SOUND_TRAMPOLINE"},
    };
    auto loads = [](const char* type, const void* handle, const std::string& asset) {
        // The fallback name makes a step with an unlisted handle fail the comparison with readable
        // text.
        std::string name = "another handle";
        for (const Handle& h : kHandles)
            if (h.address == handle) name = h.name;
        return std::string(type) + " " + asset + " -> " + name;
    };
    // The casts name the resource template, so a step class derived from it is matched as well,
    // and the resource type tells the four kinds apart.
    if (auto* s = dynamic_cast<LoadResourceEvent<SpriteFL>*>(step)) return loads(s->mType, s->mTarget, s->mAssetName);
    if (auto* s = dynamic_cast<LoadResourceEvent<Font>*>(step)) return loads(s->mType, s->mTarget, s->mAssetName);
    if (auto* s = dynamic_cast<LoadResourceEvent<Image>*>(step)) return loads(s->mType, s->mTarget, s->mAssetName);
    if (auto* s = dynamic_cast<LoadResourceEvent<Sound>*>(step)) return loads(s->mType, s->mTarget, s->mAssetName);
    if (auto* s = dynamic_cast<LoadCallMethodEvent<MainApp>*>(step)) {
        // The right method on a different object would act on the wrong state, so the object is
        // checked before the method pointer is compared.
        if (s->mObject != app()) return "method of another object";
        return s->mMethod == &MainApp::unloadGameStuff  ? "method unloadGameStuff"
               : s->mMethod == &MainApp::unloadMenuStuff ? "method unloadMenuStuff"
                                                         : "another method";
    }
    return dynamic_cast<PauseEvent*>(step) ? "pause" : "another step";
}

std::vector<std::string> stepsOf(Loader& loader) {
    std::vector<std::string> steps;
    for (const auto& step : loader.mLoadEvents) steps.push_back(stepText(step.get()));
    return steps;
}

}  // namespace

TEST(MainApp, EachStepOfTheLoadListsLoadsItsOwnAssetIntoItsOwnHandle) {
    // The lists are set up but not run, so no asset is needed. Steps left over from an earlier
    // setup would make the result longer than the table.
    printedBy([] {
        app()->setupMenuLoading(MainApp::STATE_MAIN_MENU);
        app()->setupGameLoading();
    });
    // Both lists contain these four steps in this order, after their own sprites; in the game list
    // the sounds follow them. Whichever list runs first fills the handles and the other finds them
    // set.
    const std::vector<std::string> shared = {
        "SPRITEFL Common/Tolvo -> SPRITE_TOLVO", "FONT Fonts/FON2 -> FONT_COMICANDY",
        "FONT Fonts/Larkspurn6 -> FONT_COMIC2", "SOUND Buy -> SOUND_BUY"};
    std::vector<std::string> menu = {
        "method unloadGameStuff", "SPRITEFL Common/Menu -> SPRITE_MAINMENU", "SPRITEFL Common/Shop -> SPRITE_SHOP",
        "SPRITEFL Common/Box_generic -> SPRITE_DIALOGS", "SPRITEFL Common/Ingame -> SPRITE_OPTIONSMENU"};
    menu.insert(menu.end(), shared.begin(), shared.end());
    menu.push_back("pause");
    std::vector<std::string> game = {"method unloadMenuStuff",
                                     "IMAGE Common/StarsBG -> IMAGE_STARS_BG",
                                     "SPRITEFL Common/WorldFF -> SPRITE_WORLDFF",
                                     "SPRITEFL Common/World -> SPRITE_WORLD",
                                     "SPRITEFL Common/Captions -> SPRITE_CAPTIONS",
                                     "SPRITEFL Common/Redy-Go -> SPRITE_GAME_PROPS"};
    game.insert(game.end(), shared.begin(), shared.end());
    for (const char* sound : {"Firework -> SOUND_FIREWORK", "Jet Pack -> SOUND_JETPACK", "Missile -> SOUND_MISSILE",
                              "Pick up -> SOUND_PICKUP", "Pogo Stick -> SOUND_POGOSTICK", "Spring -> SOUND_SPRING",
                              "Cannon -> SOUND_CANNON", "Catapult -> SOUND_CATAPULT", "Crash -> SOUND_CRASH",
                              "Jump -> SOUND_JUMP", "Trampoline -> SOUND_TRAMPOLINE"})
        game.push_back(std::string("SOUND ") + sound);
    game.push_back("pause");
    EXPECT_EQ(stepsOf(*loadingState(MainApp::STATE_MENU_LOADING)->mLoader), menu);
    EXPECT_EQ(stepsOf(*loadingState(MainApp::STATE_GAME_LOADING)->mLoader), game);
}

namespace {

// How many times a run started the music player.
int playerStarts(const std::function<void()>& run) { return countOf(printedBy(run).err, "SoundPlayer.play: "); }

}  // namespace

TEST(MainApp, SongsStartOnceAndOnlyWhileMusicIsOn) {
    RunFolder run;  // no tracks: the player fails to open them, which is all the same here
    ScopedSetting sink("TOLVO_AUDIO_SINK", "fakesink");
    MainApp* a = app();
    // Asking for the song that is already current does nothing, so a song remembered from an
    // earlier test could swallow the first request.
    a->mCurrentSong = MainApp::SONG_NONE;
    // No track asked for yet.
    MUSIC_GROOVIETOLVOES = MUSIC_SHOP = MUSIC_DAWNFEATHER = MUSIC_RIDEOFTOLVOES = MUSIC_TRIPCONTINUES = nullptr;

    // Two requests and one start: the second finds the song already current.
    EXPECT_EQ(playerStarts([&] {
                  a->playSong(MainApp::SONG_MENU);
                  a->playSong(MainApp::SONG_MENU);
              }),
              1);
    EXPECT_EQ(a->mCurrentSong, MainApp::SONG_MENU);
    ASSERT_NE(MUSIC_GROOVIETOLVOES, nullptr);
    // The track handle was empty before, so playing the song is also what asks for the resource.
    EXPECT_EQ(MUSIC_GROOVIETOLVOES->mName, "BGM/Groovie Tolvoes");
    EXPECT_EQ(Music::mpCurrentPlaying, MUSIC_GROOVIETOLVOES);

    // A song without a track is only recorded, once.
    EXPECT_EQ(playerStarts([&] {
                  // The song becomes the current one although nothing starts, so the earlier song
                  // is no longer taken as current.
                  a->playSong(MainApp::SONG_USA_2);
                  a->playSong(MainApp::SONG_USA_2);
              }),
              0);
    EXPECT_EQ(a->mCurrentSong, MainApp::SONG_USA_2);
    printedBy([&] { a->stopSong(); });
    EXPECT_EQ(a->mCurrentSong, MainApp::SONG_NONE);

    // With music off neither call changes anything.
    Music::mbEnabled = false;
    // The request is dropped before anything is recorded: neither the current song nor the empty
    // track handle changes.
    EXPECT_EQ(playerStarts([&] { a->playSong(MainApp::SONG_SHOP); }), 0);
    EXPECT_EQ(a->mCurrentSong, MainApp::SONG_NONE);
    EXPECT_EQ(MUSIC_SHOP, nullptr);
    // Set by hand because the current song is already SONG_NONE, and a stopSong() that wrongly
    // cleared it would go unnoticed.
    a->mCurrentSong = MainApp::SONG_TITLE;
    printedBy([&] { a->stopSong(); });
    EXPECT_EQ(a->mCurrentSong, MainApp::SONG_TITLE);
    // The switch is static and would silence later tests. The song refused above must now start,
    // with SONG_TITLE still recorded as the current one.
    Music::mbEnabled = true;

    EXPECT_EQ(playerStarts([&] { a->playSong(MainApp::SONG_SHOP); }), 1);
    printedBy([&] { a->stopSong(); });
    EXPECT_EQ(a->mCurrentSong, MainApp::SONG_NONE);
}

TEST(MainApp, EachFrameAsksForTheAwardsOfOwningEverything) {
    RunFolder run;
    app();
    makeTourCurrent(TOUR_CLASSIC);
    struct Case {
        // The rows change one value at a time from the first. "Max Power!" depends on glider and
        // rocket both at 2; "Get a Life!" also needs the launcher at 2, every skill at 6 or more
        // and no more than 2 awards missing. Launcher 1, skill 5 or 3 missing each lose only the
        // latter.
        int glider, rocket, launcher, lowestSkill, missing;
        bool tipShown;  // the screens are frozen, the award checks are not
        std::set<std::string> asked;
    };
    const Case cases[] = {
        {2, 2, 2, 6, 2, false, {"Get a Life!", "Max Power!"}},
        {2, 2, 2, 6, 2, true, {"Get a Life!", "Max Power!"}},
        {2, 2, 1, 6, 2, false, {"Max Power!"}},
        {2, 2, 2, 5, 2, false, {"Max Power!"}},
        {2, 2, 2, 6, 3, false, {"Max Power!"}},
        {2, 1, 2, 6, 0, false, {}},
        {1, 2, 2, 6, 0, false, {}},
    };
    GameData* data = GameData::getInstance();
    for (const Case& c : cases) {
        // The awards are made anew for every row, since the rows that expect nothing would
        // otherwise see the pending marks of earlier ones.
        printedBy([] { GetTour()->createGameAwards(); });
        // Owning everything includes the countries, so all are unlocked and the levels of the row
        // alone decide.
        for (CommonData::Country& country : CommonData::getInstance()->countries) country.locked = false;
        data->gliderLevel = c.glider;
        data->rocketLevel = c.rocket;
        data->launcherLevel = c.launcher;
        // The other three skills stay at 7, which leaves fuel as the lowest: 6 is enough and 5 is
        // not.
        data->aerodynamicLevel = data->maxSpeedLevel = data->cliffHeightLevel = 7;
        data->fuelLevel = c.lowestSkill;
        data->awardsTotal = static_cast<int32_t>(CommonData::getInstance()->awards.size());
        // Derived from the size of the award list, so the number missing is that of the row
        // however many awards the tour has.
        data->awardsGot = data->awardsTotal - c.missing;
        closeTips();
        // The tip is shown before the frame so that updating() runs with the dialog open, and the
        // second row must still ask for the same awards as the first.
        if (c.tipShown) {
            TipsDialog::getInstance()->pushTip("Grampa: Ok.");
            TipsDialog::getInstance()->showTips();
        }
        // A single frame has to be enough, as the checks are made in each one.
        printedBy([] { app()->updating(); });
        // Collects every pending award and not just the two expected, so an extra one fails the
        // row too.
        std::set<std::string> asked;
        for (const auto& [name, award] : CommonData::getInstance()->awards)
            if (award.pending) asked.insert(name);
        EXPECT_EQ(asked, c.asked) << c.glider << c.rocket << c.launcher << " skill " << c.lowestSkill << " missing "
                                  << c.missing;
    }
    closeTips();
    // The levels and award counts live in shared game data and would reach later tests without
    // this reset.
    printedBy([] { GameData::getInstance()->reset(); });
}
