// The tour choice on the generated asset folder: both tours' completion read from their own files
// without touching the current tour's progress, the USA tour's lock and its message, the choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/SelectTour.h"
#include "Sources/Game_States/Splash.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/AppHarness.h"
#include "support/Captured.h"
#include "support/CurrentTour.h"
#include "support/GlContext.h"
#include "support/ProgressBytes.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"
#include "support/ScreenStage.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

constexpr int ELSEWHERE = 99;  // a screen that is not one the choice leads to

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The world tour under way: a catapult, the glider, awards 0 and 3 got, Japan reached, five flights.
// (1 + 1 - 1 + 3) + 2 + 1 done of 41 + 32 + 11: 8 percent.
ProgressBytes worldGame() {
    ProgressBytes file;
    file.i32(12, 1234).i32(24, 1).i32(28, 1).i32(72, 5).i32(96, 3);
    file.u8(108, 1).u8(108 + 3, 1).u8(364 + 1, 0);
    return file;
}

// The USA tour with `awards` awards got and nothing else, flown `flights` times: the percent is
// 100 x awards / (42 + 32 + 12), so 9 awards are 10 percent and 10 are 11.
ProgressBytes usaGame(int awards, int flights = 2) {
    ProgressBytes file;
    file.i32(12, 777).i32(72, flights).i32(96, 3);
    for (int i = 0; i < awards; ++i) file.u8(108 + i, 1);
    return file;
}

ProgressBytes withTutorialAt(ProgressBytes file, int caseStage, int menuStage, int shopStage) {
    file.i32(88, caseStage).i32(92, menuStage).i32(96, shopStage);
    return file;
}

class TourChoice : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        readyRenderer();
        for (const char* sprite : {"Common/Title", "USA Tour/Title2"}) unloadRegistered("SPRITEFL", sprite);
        for (const char* font : {"Fonts/Larkspurn6", "Fonts/FON2"}) unloadRegistered("FONT", font);
        mFonts = {FONT_SMALL, FONT_COMICANDY, FONT_COMIC2};
        FONT_SMALL = FONT_COMIC2 = nullptr;
        printedBy([] {
            FONT_COMICANDY = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/FON2"));
        });
        makeTourCurrent(TOUR_CLASSIC);
    }
    void TearDown() override {
        stage.reset();
        screen.reset();
        FONT_SMALL = mFonts[0];
        FONT_COMICANDY = mFonts[1];
        FONT_COMIC2 = mFonts[2];
        makeTourCurrent(TOUR_CLASSIC);
    }

    static GameData& record() { return *GameData::getInstance(); }

    void open(int artwork = 0) {
        screen = std::make_unique<SelectTour>(artwork);
        stage = std::make_unique<ScreenStage>(
            screen.get(), MainApp::STATE_SELECT_TOUR_0 + artwork,
            std::vector<int>{MainApp::STATE_INTRO_TO_GAME, MainApp::STATE_INTRO_TO_MENU, ELSEWHERE});
        bool entered = false;
        printedBy([&] { entered = stage->enter(); });
        ASSERT_TRUE(entered);
    }
    void tap(GuiItem* item) {
        ASSERT_NE(item, nullptr);
        printedBy([&] { stage->tapOn(*item); });
    }
    Frame drawnAt(float timer) {
        screen->timer = timer;
        RenderManager& renderer = readyRenderer();
        renderer.clearScreen();
        screen->render(renderer);
        return AppHarness::readFrame();
    }

    RunFolder run{true};
    GlContext gl;
    std::unique_ptr<SelectTour> screen;
    std::unique_ptr<ScreenStage> stage;
    std::vector<Font*> mFonts;
};

}  // namespace

// Each tour's file is read into a record of its own and measured with that tour's tables: the
// current tour's record (unsaved changes included), its catalogues and both files stay as they are
// when the screen is left without a choice.
TEST_F(TourChoice, ShowsBothToursCompletionFromTheirOwnFilesAndChangesNothing) {
    writeBytes("data/GameData.dat", worldGame().bytes);
    ProgressBytes usa = usaGame(3);
    usa.i32(52, 2).u8(364 + 11, 0);  // a skill, and the last state reached: 2 + 3 + 1 of 86, 6 percent
    writeBytes("data/usGameData.dat", usa.bytes);
    makeTourCurrent(TOUR_CLASSIC);
    record().money = 4242;  // not saved yet
    CommonData::getInstance()->countries[5].locked = false;
    CommonData::getInstance()->awards.begin()->second.pending = true;

    const std::string live(reinterpret_cast<const char*>(&record()), sizeof(GameData));
    std::vector<bool> locks, flags;
    for (const auto& country : CommonData::getInstance()->countries) locks.push_back(country.locked);
    for (const auto& entry : CommonData::getInstance()->awards)
        flags.push_back(entry.second.got + 2 * entry.second.pending);

    open();
    EXPECT_EQ(screen->worldPercent, 8);
    EXPECT_EQ(screen->usaPercent, 6);
    stage->manager.changeState(ELSEWHERE);
    EXPECT_EQ(stage->destination(), ELSEWHERE);

    EXPECT_EQ(GetTour()->getType(), TOUR_CLASSIC);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record()), sizeof(GameData)), live);
    std::vector<bool> locksAfter, flagsAfter;
    for (const auto& country : CommonData::getInstance()->countries) locksAfter.push_back(country.locked);
    for (const auto& entry : CommonData::getInstance()->awards)
        flagsAfter.push_back(entry.second.got + 2 * entry.second.pending);
    EXPECT_EQ(locksAfter, locks);
    EXPECT_EQ(flagsAfter, flags);
    EXPECT_EQ(bytesOf("data/GameData.dat"), worldGame().bytes);
    EXPECT_EQ(bytesOf("data/usGameData.dat"), usa.bytes);
}

TEST_F(TourChoice, TheUsaTourIsLockedUntilTheTutorialIsFinishedOrItIsMoreThanATenthDone) {
    const struct {
        const char* kind;
        bool worldFile, usaFile;
        ProgressBytes world, usa;
        bool open;
    } cases[] = {
        {"no files", false, false, {}, {}, false},
        {"tutorial finished", true, false, withTutorialAt(worldGame(), 3, 2, 3), {}, true},
        {"tutorial finished, stages beyond", true, true, withTutorialAt(worldGame(), 4, 5, 6), usaGame(0), true},
        {"menu tutorial unfinished, USA 10%", true, true, withTutorialAt(worldGame(), 3, 1, 3), usaGame(9), false},
        {"menu tutorial unfinished, USA 11%", true, true, withTutorialAt(worldGame(), 3, 1, 3), usaGame(10), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::remove("data/GameData.dat");
        fs::remove("data/usGameData.dat");
        if (c.worldFile) writeBytes("data/GameData.dat", c.world.bytes);
        if (c.usaFile) writeBytes("data/usGameData.dat", c.usa.bytes);
        open();
        EXPECT_EQ(screen->usaEnabled, c.open);
        ASSERT_NE(screen->usaButton, nullptr);
        EXPECT_EQ(screen->usaButton->getEnabled(), c.open);
        if (!c.worldFile) {
            EXPECT_EQ(screen->worldPercent, 0);
        }
        if (!c.open) {
            EXPECT_EQ(screen->usaButton->animator.currentAnim, screen->usaButton->animNormal) << "no show-up";
            tap(screen->usaButton);
            EXPECT_EQ(stage->destination(5), -1) << "a locked tour cannot be chosen";
            EXPECT_EQ(GetTour()->getType(), TOUR_CLASSIC);
        }
        stage.reset();
    }
}

// The lock message fades in from 1.2 s to 2.2 s and then stays opaque (its alpha past the fade is
// held at 1, not wrapped round).
TEST_F(TourChoice, TheLockMessageFadesInAndStaysOpaque) {
    open();
    ASSERT_FALSE(screen->usaEnabled);
    const Rect message(260, 228, 180, 30);
    const Frame before = drawnAt(1.2f), half = drawnAt(1.7f), full = drawnAt(2.2f), later = drawnAt(7.0f);
    AppHarness::screenshot(full, "tour-choice-locked");
    EXPECT_GT(AppHarness::pixelsDiffering(before, full, message), 200) << "shown by 2.2 s";
    EXPECT_GT(AppHarness::pixelsDiffering(half, full, message), 100) << "fainter half-way";
    EXPECT_EQ(AppHarness::pixelsDiffering(full, later, message), 0) << "as opaque from then on";
    EXPECT_GT(AppHarness::pixelsNear(later, message, 0xFFFFFF, 60), 30) << "in white";
    EXPECT_EQ(AppHarness::pixelsDiffering(before, drawnAt(0.0f), message), 0) << "not before 1.2 s";

    screen->usaEnabled = true;
    EXPECT_EQ(AppHarness::pixelsDiffering(before, drawnAt(7.0f), message), 0) << "never while the tour is open";
}

// A choice makes the tour current, rebuilds its catalogues, loads its file and leads into the
// opening cutscene: into the first flight when that tour was never flown, else to the menu.
TEST_F(TourChoice, AChoiceSwitchesTheTourAndLeadsIntoTheCutscene) {
    const struct {
        bool usa;
        int worldFlights, usaFlights;
        int destination;
    } cases[] = {
        {false, 5, 2, MainApp::STATE_INTRO_TO_MENU},
        {false, 0, 2, MainApp::STATE_INTRO_TO_GAME},
        {true, 5, 0, MainApp::STATE_INTRO_TO_GAME},
        {true, 0, 3, MainApp::STATE_INTRO_TO_MENU},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.usa ? "USA" : "world") << " chosen, flights " << c.worldFlights << " / "
                                        << c.usaFlights);
        writeBytes("data/GameData.dat", withTutorialAt(worldGame(), 3, 2, 3).i32(72, c.worldFlights).bytes);
        writeBytes("data/usGameData.dat", usaGame(4, c.usaFlights).bytes);
        makeTourCurrent(c.usa ? TOUR_CLASSIC : TOUR_USA);  // the other tour is current
        MainApp::getInstance()->mCurrentSong = MainApp::SONG_TITLE;
        open(c.usa ? 1 : 0);
        tap(c.usa ? screen->usaButton : screen->classicButton);
        EXPECT_EQ(stage->destination(), c.destination);
        EXPECT_EQ(GetTour()->getType(), c.usa ? TOUR_USA : TOUR_CLASSIC);
        EXPECT_EQ(CommonData::getInstance()->countries.size(), c.usa ? 12u : 11u);
        EXPECT_EQ(CommonData::getInstance()->awards.size(), c.usa ? 42u : 41u);
        EXPECT_EQ(record().money, c.usa ? 777 : 1234);
        EXPECT_EQ(record().awardsGot, c.usa ? 4 : 2);
        EXPECT_EQ(MainApp::getInstance()->mCurrentSong, MainApp::SONG_NONE) << "the music stops";
        stage.reset();
    }
}

// The title screens and the tour choices share the title art's handle: every visit of any of them
// reads its art anew in place of the copy that the last one read, which is off by then, so the
// registry keeps one copy of the art last shown.
TEST_F(TourChoice, EveryVisitOfATitleScreenReadsItsArtInPlaceOfTheLastOnesCopy) {
    const char* const art[] = {"Common/Title", "USA Tour/Title2"};
    const MainApp::SongID song = MainApp::getInstance()->mCurrentSong;
    Splash titles[] = {{"LOGO", 0}, {"LOGO", 1}};
    SPRITE_TITLE = nullptr;  // a copy that an earlier screen left stays as it is
    const int before[] = {registeredCopies(art[0], "SPRITE"), registeredCopies(art[1], "SPRITE")};
    const struct {
        bool choice;
        int artwork;
    } visits[] = {{false, 0}, {false, 0}, {true, 1}, {false, 1}, {true, 0}, {true, 0}, {false, 1}, {true, 1}};
    for (const auto& v : visits) {
        SCOPED_TRACE(testing::Message() << (v.choice ? "tour choice " : "title ") << art[v.artwork]);
        if (v.choice) {
            open(v.artwork);
            stage.reset();
        } else {
            ScreenStage title(&titles[v.artwork], MainApp::STATE_TITLE_CLASSIC + v.artwork,
                              {MainApp::STATE_INTRO_TO_GAME, MainApp::STATE_INTRO_TO_MENU});
            bool entered = false;
            printedBy([&] { entered = title.enter(); });
            ASSERT_TRUE(entered);
        }
        EXPECT_EQ(registeredCopies(art[v.artwork], "SPRITE"), before[v.artwork] + 1);
        EXPECT_EQ(registeredCopies(art[1 - v.artwork], "SPRITE"), before[1 - v.artwork]);
    }
    MainApp::getInstance()->mCurrentSong = song;
}
