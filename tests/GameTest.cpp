// The in-game state without artwork: the flight's set-up (buttons, fuel, song, sensitivity), its
// states and their saves, where touches go in each state, the tour-end fade and the teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CommonData.h"
#include "Sources/EntityManager.h"
#include "Sources/GameData.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Game_States/InGameMenu.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/MainApp.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Sources/World.h"
#include "support/Captured.h"
#include "support/GuiJournal.h"
#include "support/MemorySprite.h"
#include "support/RecordingState.h"
#include "support/RunFolder.h"
#include "support/SavedRecord.h"
#include "support/TestFiles.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// An entity of the flight that notes the touches it gets.
class TouchedEntity : public Entity {
public:
    // The journal is held by reference, so it must outlive the entity, which goes when the flight
    // is torn down.
    explicit TouchedEntity(Journal& journal) : mJournal(journal) {}
    void onTouchBegin(bool, int, _TPoint<float>) override { mJournal.push_back("entity begin"); }
    void onTouchMove(bool, int, _TPoint<float>) override { mJournal.push_back("entity move"); }
    void onTouchEnd(bool, int, _TPoint<float>) override { mJournal.push_back("entity end"); }

private:
    Journal& mJournal;
};

// The fixture works on the shared Game, GameData and GameSettings objects. SetUp therefore begins
// a new game, and TearDown ends the flight and switches back to the classic tour, so that no test
// inherits the tour or flight of the one before.
class Flight : public testing::Test {
protected:
    void SetUp() override {
        Music::mbEnabled = false;
        newGame(TOUR_CLASSIC);
        // An intro far longer than any test runs.
        mProps.mAnims[0].duration = 1000;
        SPRITE_GAME_PROPS = &mProps;
    }
    void TearDown() override {
        // Many tests have already called end() by now, so Game::destroy has to accept a second
        // call with no flight set up in between.
        end();
        printedBy([] { SwitchTourData(TOUR_CLASSIC); });
        Music::mbEnabled = true;
        SPRITE_GAME_PROPS = nullptr;
    }

    // A new game of the tour.
    static void newGame(TourType tour) {
        printedBy([tour] {
            SwitchTourData(tour);
            CommonData::getInstance()->initialize();
            GameSettings::getInstance()->reset();
        });
    }
    static Game* game() { return Game::getInstance(); }
    static GameData& data() { return *GameData::getInstance(); }
    // The tour's second flight: the mentor has nothing to say before it.
    static void start() {
        // The set-up counts the flight it starts, so the count reads 2 afterwards.
        data().flights = 1;
        printedBy([] { game()->initialize(); });
    }
    static void end() {
        printedBy([] { game()->destroy(); });
    }
    // One count is one frame of FRAME_TIME; 30 of them make half a second.
    static void update(int count = 1) {
        printedBy([count] {
            for (int i = 0; i < count; ++i) game()->update();
        });
    }
    static GameData saved() { return savedRecord(); }

    // These members are built before SetUp and destroyed after TearDown, so the run folder, the
    // audio sink and the sprite are there for both.
    RunFolder mFolder;
    ScopedSetting mSink{"TOLVO_AUDIO_SINK", "fakesink"};
    SpriteFL mProps = memorySprite(1);
};

// A level of -1 means the gear is not owned and 0 is the first level, while the three items are
// plain counts with 0 for none.
struct Gear {
    int glider, rocket;
    int spring, pogo, rollers;
};

struct ButtonSeen {
    int anim, msgDown, msgUp;
    float x, y;
    int item;  // the item whose count it shows, 0 for none
    // Exact comparison of the positions works because they are whole or half numbers, which a
    // float holds without rounding.
    bool operator==(const ButtonSeen& o) const {
        return anim == o.anim && msgDown == o.msgDown && msgUp == o.msgUp && x == o.x && y == o.y && item == o.item;
    }
};

// GoogleTest finds this operator through the argument's namespace and prints a mismatch in
// readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ButtonSeen& b) {
    return out << "{anim " << b.anim << ", " << b.msgDown << "/" << b.msgUp << " at " << b.x << ", " << b.y << ", item "
               << b.item << "}";
}

}  // namespace

TEST_F(Flight, TheFlightButtonsFitTheGearWithTheItemsStackedUpwardAndTheFuelFitsTheRocket) {
    struct Case {
        const char* what;
        Gear gear;
        std::vector<ButtonSeen> buttons;
        float fuel;
    };
    // Each button uses three animations in a row, so a gear level steps by three: 21, 24, 27 for
    // the glider and 30, 33, 36 for the rocket. Items are stacked in the order pogo, spring,
    // rollers, 58.5 apart: 281, 222.5, 164. An item that is not owned leaves no gap, so without a
    // pogo stick the spring takes the lowest place.
    const Case cases[] = {
        {"nothing owned", {-1, -1, 0, 0, 0}, {}, 0},
        {"kite and fireworks",
         {0, 0, 0, 0, 0},
         {{21, MSG_TOGGLE_GLIDER, 0, 378, 278, 0}, {30, MSG_ROCKET_ON, MSG_ROCKET_OFF, 438, 218, 0}},
         70},
        {"glider and turbo",
         {1, 2, 0, 0, 0},
         {{24, MSG_TOGGLE_GLIDER, 0, 378, 278, 0}, {36, MSG_ROCKET_ON, MSG_ROCKET_OFF, 438, 218, 0}},
         70},
        {"propeller alone", {2, -1, 0, 0, 0}, {{27, MSG_TOGGLE_GLIDER, 0, 378, 278, 0}}, 0},
        {"a missile without a glider takes the glider's place",
         {-1, 1, 0, 0, 0},
         {{33, MSG_ROCKET_ON, MSG_ROCKET_OFF, 378, 278, 0}},
         70},
        {"spring and rollers without a pogo stick",
         {-1, -1, 2, 0, 1},
         {{12, MSG_USE_SPRING, 0, 45.5f, 281, ITEM_SPRING}, {18, MSG_USE_ROLLERS, 0, 45.5f, 222.5f, ITEM_ROLLERS}},
         0},
        {"every item",
         {0, -1, 1, 3, 1},
         {{21, MSG_TOGGLE_GLIDER, 0, 378, 278, 0},
          {15, MSG_USE_POGO, 0, 45.5f, 281, ITEM_POGO},
          {12, MSG_USE_SPRING, 0, 45.5f, 222.5f, ITEM_SPRING},
          {18, MSG_USE_ROLLERS, 0, 45.5f, 164, ITEM_ROLLERS}},
         0},
    };
    for (const Case& c : cases) {
        data().gliderLevel = c.gear.glider;
        data().rocketLevel = c.gear.rocket;
        data().itemCount[ITEM_SPRING - 1] = c.gear.spring;
        data().itemCount[ITEM_POGO - 1] = c.gear.pogo;
        data().itemCount[ITEM_ROLLERS - 1] = c.gear.rollers;
        // 12 is neither an empty nor a full tank, so both outcomes of the set-up show: 70 with a
        // rocket, 0 without one.
        data().fuel = 12;
        start();
        // The run-up's jump button stands alone until the run's end brings the flight buttons.
        ASSERT_EQ(game()->hud->buttons.size(), 1u) << c.what;
        EXPECT_EQ(game()->hud->buttons[0].msgDown, MSG_JUMP) << c.what;
        game()->initHUDFlyingButtons();
        std::vector<ButtonSeen> seen;
        for (const HUDButton& b : game()->hud->buttons) {
            // A button points at the count it shows, so comparing addresses tells which item it
            // belongs to and also proves that it reads the live record rather than a copy.
            int item = 0;
            for (int kind : {ITEM_SPRING, ITEM_POGO, ITEM_ROLLERS})
                if (b.counter == &data().itemCount[kind - 1]) item = kind;
            seen.push_back({b.animNormal, b.msgDown, b.msgUp, b.position.x, b.position.y, item});
            EXPECT_EQ(b.animPressed, b.animNormal + 1) << c.what;
            EXPECT_EQ(b.animDisabled, b.animNormal + 2) << c.what;
        }
        EXPECT_EQ(seen, c.buttons) << c.what;
        EXPECT_EQ(data().fuel, c.fuel) << c.what;

        // Rebuilt, the list holds each button once.
        game()->initHUDFlyingButtons();
        EXPECT_EQ(game()->hud->buttons.size(), c.buttons.size()) << c.what;
        game()->clearHUDFlyingButtons();
        EXPECT_TRUE(game()->hud->buttons.empty()) << c.what;
        end();
    }
}

TEST_F(Flight, TheFlightSongFollowsTheRocketOnTheWorldTourAndTheGliderOnTheUsaTour) {
    struct Case {
        TourType tour;
        int glider, rocket;
        MainApp::SongID song;
    };
    // On the classic tour the rocket decides: none or level 0 gives the cutscene song, level 1 the
    // trip song, level 2 the title song, and a glider of level 2 changes nothing. On the USA tour
    // the glider decides: none or level 0 gives the first song, levels 1 and 2 the second and
    // third, whatever the rocket.
    const Case cases[] = {
        {TOUR_CLASSIC, 2, -1, MainApp::SONG_CUTSCENE}, {TOUR_CLASSIC, -1, 0, MainApp::SONG_CUTSCENE},
        {TOUR_CLASSIC, -1, 1, MainApp::SONG_TRIP},     {TOUR_CLASSIC, -1, 2, MainApp::SONG_TITLE},
        {TOUR_USA, -1, 2, MainApp::SONG_USA_1},        {TOUR_USA, 0, 2, MainApp::SONG_USA_1},
        {TOUR_USA, 1, -1, MainApp::SONG_USA_2},        {TOUR_USA, 2, -1, MainApp::SONG_USA_3},
    };
    Music::mbEnabled = true;
    for (const Case& c : cases) {
        newGame(c.tour);
        data().gliderLevel = c.glider;
        data().rocketLevel = c.rocket;
        // No case expects the menu song, so a flight that chose no song would be caught.
        MainApp::getInstance()->mCurrentSong = MainApp::SONG_MENU;
        start();
        EXPECT_EQ(MainApp::getInstance()->mCurrentSong, c.song) << c.tour << " " << c.glider << " " << c.rocket;
        end();
    }
    // Music is still enabled here, so the last song is stopped before the next test begins.
    printedBy([] { MainApp::getInstance()->stopSong(); });
}

TEST_F(Flight, EachFlightStartsWithTheSensitivityTheSettingsChose) {
    struct Case {
        int option;
        float sensitivity;
    };
    // Options 0, 1 and 2 choose 1.4, 1.0 and 0.5. Options 3 and -1 lie outside that range and
    // leave the sensitivity as it was, which is why each case first sets 0.7, a value none of the
    // options gives. The factors scale with it: option 0 makes 3 * 1.4 = 4.2 and 2.5 * 1.4 = 3.5.
    for (const Case& c : {Case{0, 1.4f}, Case{1, 1.0f}, Case{2, 0.5f}, Case{3, 0.7f}, Case{-1, 0.7f}}) {
        Game::setSensitivity(0.7f);
        GameSettings::getInstance()->sensitivity = c.option;
        start();
        EXPECT_FLOAT_EQ(gSteering.sensitivity, c.sensitivity) << c.option;
        EXPECT_FLOAT_EQ(gSteering.factorX, 3 * c.sensitivity) << c.option;
        EXPECT_FLOAT_EQ(gSteering.factorY, 2.5f * c.sensitivity) << c.option;
        end();
    }
}

TEST_F(Flight, TheSetUpAddsTheWorldAndTheProtagonistAndTheTeardownDeletesThem) {
    start();
    EXPECT_EQ(game()->state, GAME_INTRO);
    EntityManager* entities = EntityManager::getInstance();
    ASSERT_NE(World::spInstance, nullptr);
    ASSERT_NE(Tolvo::spInstance, nullptr);
    // Both updates of the set-up have run: the world, its scenery and the protagonist are all
    // initialized and sorted, the world's sky at the back.
    const std::vector<Entity*> firstFlight = entities->liveList;
    ASSERT_GT(firstFlight.size(), 2u);
    EXPECT_EQ(firstFlight[0], World::spInstance);
    EXPECT_NE(std::find(firstFlight.begin(), firstFlight.end(), Tolvo::spInstance), firstFlight.end());
    for (const Entity* e : firstFlight) EXPECT_FALSE(e->needsInit);
    EXPECT_TRUE(entities->pendingList.empty());
    EXPECT_EQ(data().flights, 2);
    // Both updates ran the bird's step: it stands at the start of the cliff top, the camera on it so
    // that it sits at the follow offset.
    const Tolvo& bird = *Tolvo::spInstance;
    EXPECT_NEAR(bird.x, -200, 10);
    EXPECT_NEAR(bird.y, World::sCliffY - 5, 1);
    // The follow offset is a distance on the screen, so it is divided by the zoom to become a
    // distance in the world.
    EXPECT_NEAR(Game::sCamera.x, bird.x - Game::sCameraFollowOffset.x / Game::sZoom, 10);
    EXPECT_NEAR(Game::sCamera.y, bird.y - Game::sCameraFollowOffset.y / Game::sZoom, 10);
    ASSERT_NE(game()->pauseButton, nullptr);
    EXPECT_EQ(game()->getChildCount(), 1);
    // The rectangle is given by its corner: a button of 75 by 50 centred on 440, 40 begins at
    // 402.5, 15.
    EXPECT_EQ(game()->pauseButton->getRect().x, 440 - 75 / 2.0f);
    EXPECT_EQ(game()->pauseButton->getRect().y, 40 - 50 / 2.0f);

    end();
    EXPECT_EQ(World::spInstance, nullptr);
    EXPECT_EQ(Tolvo::spInstance, nullptr);
    EXPECT_TRUE(entities->liveList.empty());
    EXPECT_EQ(game()->getChildCount(), 0);
    // The Game object lives on into the next flight, so its pointers to the deleted parts must be
    // cleared too.
    EXPECT_EQ(game()->pauseButton, nullptr);
    EXPECT_EQ(game()->hud, nullptr);
    EXPECT_EQ(game()->scorePanel, nullptr);
    EXPECT_EQ(game()->inGameMenu, nullptr);

    // The next flight builds everything anew.
    start();
    EXPECT_NE(Tolvo::spInstance, nullptr);
    // Only the size of the first list is read here; its pointers went stale when the teardown
    // deleted the entities.
    EXPECT_EQ(entities->liveList.size(), firstFlight.size());
}

TEST_F(Flight, EveryStateButFlyingSavesTheProgress) {
    struct Case {
        int state;
        bool saves;
    };
    for (const Case& c : {Case{GAME_PAUSED, true}, Case{GAME_SCORE_PANEL, true}, Case{GAME_TAP_TO_RESUME, true},
                          Case{GAME_INTRO, true}, Case{GAME_ENDING_FADE, true}, Case{GAME_FLYING, false}}) {
        start();
        // A request for the current state is ignored, so each case has to come from a different
        // one: flying from a pause, the others from flying.
        game()->setState(c.state == GAME_FLYING ? GAME_PAUSED : GAME_FLYING);
        // The file goes only now, because the start and the step above may both have saved.
        // Whatever is found later was written by the setState under test.
        fs::remove("data/GameData.dat");
        data().money = 1234;
        // Three updates move the timer off zero, so that its reset by the state change can be
        // seen.
        update(3);
        game()->setState(c.state);
        EXPECT_EQ(game()->state, c.state);
        EXPECT_EQ(game()->stateTimer, 0) << c.state;
        EXPECT_EQ(fs::exists("data/GameData.dat"), c.saves) << c.state;
        if (c.saves) {
            EXPECT_EQ(saved().money, 1234) << c.state;
        }

        // Asking for the state it is in changes nothing.
        fs::remove("data/GameData.dat");
        update();
        game()->setState(c.state);
        EXPECT_FALSE(fs::exists("data/GameData.dat")) << c.state;
        // One update has passed since the change, so a timer of one frame shows that the repeated
        // request did not restart it.
        EXPECT_FLOAT_EQ(game()->stateTimer, FRAME_TIME) << c.state;
        end();
    }

    // The flight's own start saves, once the set-up has filled the tank and counted the flight.
    fs::remove("data/GameData.dat");
    // A rocket owner with 3 units left: finding 70 in the record proves that the save comes after
    // the tank is filled.
    data().rocketLevel = 0;
    data().fuel = 3;
    start();
    EXPECT_EQ(saved().flights, 2);
    EXPECT_EQ(saved().fuel, 70);
}

TEST_F(Flight, APauseReplacesThePageBeforeAndItsBackResumes) {
    start();
    game()->setState(GAME_FLYING);
    game()->setState(GAME_PAUSED);
    InGameMenu* first = game()->inGameMenu;
    ASSERT_NE(first, nullptr);
    Journal journal;
    // The page deletes its children along with itself, so this item's note in the journal tells
    // when the page goes.
    first->addChildItem(new RecordingItem("first page", &journal));
    game()->setState(GAME_FLYING);
    // Resuming is triggered from the page's own message handler, so deleting the page at that
    // point would destroy an object whose method is still running. It is kept until the next pause
    // replaces it.
    EXPECT_EQ(game()->inGameMenu, first) << "Back from inside the page leaves it be";
    game()->setState(GAME_PAUSED);
    // A new page may be allocated at the old address, so comparing pointers would prove nothing;
    // the journal shows that the first page was deleted.
    EXPECT_NE(game()->inGameMenu, nullptr);
    EXPECT_EQ(journal, Journal{"first page delete"});

    // The page's Back resumes; other clicks are handled and change nothing.
    AnimatedButton back(nullptr, -1, -1, -1, -1);
    // This button lives on the stack and is not a child of the page, so the pointer is cleared
    // again below before the button goes out of scope.
    game()->inGameMenu->backButton = &back;
    // The page answers 1 to a click whoever sent it and 0 to a press, but only a click from its
    // Back changes the state. The sender is its last argument.
    EXPECT_EQ(game()->inGameMenu->onGetMessage(nullptr, GUI_MSG_CLICK, 0, nullptr), 1);
    EXPECT_EQ(game()->state, GAME_PAUSED);
    EXPECT_EQ(game()->inGameMenu->onGetMessage(nullptr, GUI_MSG_PRESS, 0, &back), 0);
    EXPECT_EQ(game()->state, GAME_PAUSED);
    EXPECT_EQ(game()->inGameMenu->onGetMessage(nullptr, GUI_MSG_CLICK, 0, &back), 1);
    EXPECT_EQ(game()->state, GAME_FLYING);
    game()->inGameMenu->backButton = nullptr;

    // Of the state's own widgets only the pause button pauses.
    AnimatedButton other(nullptr, -1, -1, -1, -1);
    // The state looks for the sender in the first argument, unlike the page. An unknown sender's
    // click still counts as handled.
    EXPECT_EQ(game()->onGetMessage(&other, GUI_MSG_CLICK, 0, nullptr), 1);
    EXPECT_EQ(game()->state, GAME_FLYING);
    EXPECT_EQ(game()->onGetMessage(game()->pauseButton, GUI_MSG_PRESS, 0, nullptr), 0);
    EXPECT_EQ(game()->state, GAME_FLYING);
    EXPECT_EQ(game()->onGetMessage(game()->pauseButton, GUI_MSG_CLICK, 0, nullptr), 1);
    EXPECT_EQ(game()->state, GAME_PAUSED);
}

TEST_F(Flight, TouchesGoWhereTheFlightStateSendsThem) {
    struct Case {
        int state;
        Journal seen;  // of a tap on the pogo button: the entities, the pause page, the score panel
        bool hudPressed, hudReleased;
        int stateAfter;
    };
    // In the resume state the end of the tap sets the flight going, and the entities get that end
    // without having had the begin. In the intro and the ending fade only the HUD reacts.
    const Case cases[] = {
        {GAME_FLYING, {"entity begin", "entity end"}, true, true, GAME_FLYING},
        {GAME_PAUSED, {"page begin", "page end"}, false, false, GAME_PAUSED},
        // The panel's buttons lie over the item buttons: the HUD gets no touch begins there.
        {GAME_SCORE_PANEL, {"panel begin"}, false, true, GAME_SCORE_PANEL},
        {GAME_TAP_TO_RESUME, {"entity end"}, true, true, GAME_FLYING},
        {GAME_INTRO, {}, true, true, GAME_INTRO},
        {GAME_ENDING_FADE, {}, true, true, GAME_ENDING_FADE},
    };
    const _TPoint<float> pogo(60, 300);
    for (const Case& c : cases) {
        data().itemCount[ITEM_POGO - 1] = 1;
        start();
        game()->initHUDFlyingButtons();  // the pogo button, as the run-up leaves it
        Journal seen;
        EntityManager::getInstance()->addEntity(new TouchedEntity(seen));
        // addEntity only queues the entity; the manager's update moves it into the live list,
        // where touches can reach it.
        EntityManager::getInstance()->update();
        game()->setState(c.state);
        const Rect everywhere(0, 0, 480, 320);
        // Entering the pause builds a new page, so the item can be added only after setState.
        if (c.state == GAME_PAUSED) game()->inGameMenu->addChildItem(new RecordingItem("page", &seen, everywhere));
        if (c.state == GAME_SCORE_PANEL)
            game()->scorePanel->addChildItem(new RecordingItem("panel", &seen, everywhere));
        HUDButton& button = game()->hud->buttons.at(0);

        game()->onTouch(TOUCH_BEGAN, 0, pogo);
        EXPECT_EQ(button.pressed, c.hudPressed) << c.state;
        // The button is pressed by hand because in some states the begin did not reach it. If it
        // is still pressed after the end, the HUD did not get the release.
        button.pressed = true;
        game()->onTouch(TOUCH_ENDED, 0, pogo);
        EXPECT_EQ(button.pressed, !c.hudReleased) << c.state;
        EXPECT_EQ(seen, c.seen) << c.state;
        EXPECT_EQ(game()->state, c.stateAfter) << c.state;

        // A cancelled touch reaches nobody.
        seen.clear();
        button.pressed = true;
        game()->onTouch(TOUCH_CANCELLED, 0, pogo);
        EXPECT_TRUE(seen.empty()) << c.state;
        EXPECT_TRUE(button.pressed) << c.state;
        end();
    }
}

TEST_F(Flight, TheIntroEndsAfterTheReadyAnimationWithACalibration) {
    SpriteFL props = memorySprite(1);
    props.mAnims[0].duration = 0.5f;
    // The shorter intro is put in place before the start. Half a second is 30 updates, so 29 still
    // leave the intro running and the next one ends it.
    SPRITE_GAME_PROPS = &props;
    start();
    // The calibration shows in two places when the intro ends: the steering's correction becomes
    // 0.1 and the stored X gain goes from 240 to 200.
    GameSettings::getInstance()->accelGainX = 240;
    gSteering.accelX = -0.3f;
    update(29);
    EXPECT_EQ(game()->state, GAME_INTRO);
    update();
    EXPECT_EQ(game()->state, GAME_FLYING) << "0.5 s reached";
    EXPECT_FLOAT_EQ(gSteering.rksAccelFix, 0.1f);
    EXPECT_EQ(GameSettings::getInstance()->accelGainX, 200);
    // The steering is a global, so the tilt and the correction are cleared for the tests that
    // follow.
    gSteering = Steering();
}

TEST_F(Flight, TheTourEndFadesToWhiteIn101UpdatesAndCountsTheTourFinishedFromItsStart) {
    std::vector<std::string> journal;
    RecordingState ending("ending", &journal);
    StateManager* states = MainApp::getInstance()->getStateManager();
    states->add(MainApp::STATE_ENDING, &ending);
    start();
    game()->setState(GAME_FLYING);
    // Cleared just before the fade, so that a set flag can only come from entering it. The saved
    // record holds it as well, so it must be set before that state change writes the file.
    data().tourCompleted = 0;
    game()->setState(GAME_ENDING_FADE);
    EXPECT_TRUE(data().tourCompleted);
    EXPECT_TRUE(saved().tourCompleted) << "a quit during the fade keeps the finished tour";

    // The landing cannot take the flight out of the fade.
    game()->setState(GAME_SCORE_PANEL);
    EXPECT_EQ(game()->state, GAME_ENDING_FADE);

    // After 100 updates the alpha is just short of full and the ending has not been asked for. The
    // next update takes the float past 1, where the packed top byte has to stop at 255, and tells
    // the ending state to enter.
    update(100);
    EXPECT_EQ(game()->fadeColor.argb >> 24, 254u);
    EXPECT_EQ(game()->fadeColor.argb & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_NE(ending.mTargetStatus, STATUS_ENTERING);
    update();
    EXPECT_GT(game()->fadeColor.a, 1.0f);
    EXPECT_EQ(game()->fadeColor.argb >> 24, 255u) << "saturated, not wrapped round";
    EXPECT_EQ(ending.mTargetStatus, STATUS_ENTERING);
    // The recording state lives on the stack, so the shared state manager has to let go of it
    // before the test returns.
    states->remove(&ending, false);
}
