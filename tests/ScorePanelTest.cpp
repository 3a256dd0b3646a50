// The score panel: without artwork, the show's phases, what it pays (13 per mile shown, 250 per bag,
// every stunt line), the spacing of its counts, the speed-up tap, and Retry paying in and saving;
// on the generated art, what it draws of a show's moment: the rows' colours, the bags, the award line,
// the route and the best distance.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Framework/GUI_Manager/Button.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/ActiveState.h"
#include "support/AppHarness.h"
#include "support/ArtColours.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/RecordingState.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"
#include "support/SavedRecord.h"

using namespace Framework;

namespace {

using Lines = std::map<std::string, Bonus>;

// A state standing in for the retry state for as long as the object lives.
struct RetryState {
    RecordingState state{"retry", nullptr};
    RetryState() { MainApp::getInstance()->getStateManager()->add(MainApp::STATE_RETRY, &state); }
    ~RetryState() { MainApp::getInstance()->getStateManager()->remove(&state, false); }
};

// Runs the panel without a screen: land() sets up a flight's result and starts the show,
// untilDone() drives it update by update, and the tests read the panel's public fields. data() is
// the game's single GameData and outlives a test, so a test sets the values it depends on.
class Panel : public testing::Test {
protected:
    void SetUp() override {
        Music::mbEnabled = false;
        printedBy([] {
            SwitchTourData(TOUR_CLASSIC);
            CommonData::getInstance()->initialize();
            GameSettings::getInstance()->reset();
        });
    }
    // The flag is static, so it has to be switched back for the tests that follow.
    void TearDown() override { Music::mbEnabled = true; }

    static GameData& data() { return *GameData::getInstance(); }
    // A panel at the end of a flight of the given miles, bags and stunt lines.
    void land(float miles, int bags, const Lines& lines = {}) {
        // The results go in before init(), which works out the steps and intervals of the counts
        // from them.
        data().lastDistance = miles;
        panel.bagsCollected = bags;
        panel.bonusMap = lines;
        printedBy([this] { panel.init(); });
    }
    // Updates until the show is done, at most limit; each is handed to look first.
    int untilDone(int limit = 20000, const std::function<void()>& look = nullptr) {
        // The limit keeps a show that never finishes from hanging the run. Reaching it is no
        // failure by itself, so a caller that needs the end checks PHASE_DONE. look runs after the
        // update and so also sees the one that finishes the show.
        int n = 0;
        for (; n < limit && !(panel.phase & PHASE_DONE); ++n) {
            panel.update();
            if (look) look();
        }
        return n;
    }
    // The Retry button as a finger finds it: a touch that begins on it.
    void tapRetry() {
        printedBy([this] { panel.onTouchBegin(true, 0, _TPoint<float>(144, 294)); });
    }

    // Members are built in this order and before SetUp, so the folder is in place when the panel
    // is constructed and is removed after it.
    RunFolder mFolder;
    ScorePanel panel;
};

// A line pays its amount times its value: 2 x 1500 + 80.5 x 10 = 3805. With 9 bags at 250 and 100
// miles at 13, that flight comes to at most 3805 + 2250 + 1300 = 7355.
TEST_F(Panel, TheTotalPaysThirteenPerMileShownTwoHundredFiftyPerBagAndEveryStuntLineBeforeTheButtonsCome) {
    const struct {
        const char* what;
        float miles;
        int bags;
        Lines lines;
        float stunts;
    } cases[] = {
        {"nothing", 0, 0, {}, 0},
        {"9 bags and two lines", 100, 9, {{"Open Loop", {"", 2, 1500}}, {"Attack Angle", {"ft", 80.5f, 10}}}, 3805},
        {"30 bags and a line", 250, 30, {{"Dive and Recover", {"", 3, 500}}}, 1500},
        {"a long flight, no bags", 2000, 0, {{"Glider Dap", {"", 1, 1500}}}, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One panel serves all the cases, so the sum of the case before is cleared.
        panel.total = 0;
        land(c.miles, c.bags, c.lines);
        float shownMiles = -1;
        int mostBags = 0;
        untilDone(20000, [&] {
            // -1 marks the miles as not yet taken. They are read once, at the first update after
            // the distance phase, because the count may stop a little short of the flight.
            if (shownMiles < 0 && !(panel.phase & PHASE_DISTANCE)) shownMiles = panel.shownDistance;
            // bagsShown is back at 0 by the end, so its peak has to be caught on the way.
            mostBags = std::max(mostBags, panel.bagsShown);
            if (panel.retryButton->getVisible() || panel.homeButton->getVisible()) {
                // The buttons only ever show the whole total.
                EXPECT_TRUE(panel.phase & PHASE_DONE);
                EXPECT_EQ(panel.distanceCash, 0);
                EXPECT_EQ(panel.bagsShown, 0);
                EXPECT_EQ(panel.stuntCash, 0);
            }
        });
        ASSERT_TRUE(panel.phase & PHASE_DONE);
        EXPECT_TRUE(panel.retryButton->getVisible());
        EXPECT_TRUE(panel.homeButton->getVisible());
        EXPECT_EQ(mostBags, c.bags);
        EXPECT_LE(shownMiles, c.miles);
        // For 2000 miles the count has to stop between 1940 and 2000; for none both bounds force
        // 0.
        EXPECT_GE(shownMiles, c.miles * 0.97f) << "within a few miles of the flight";
        // Reckoned from the miles shown, not those flown, so the total agrees with what the player
        // reads. The margin covers the rounding of many small float additions.
        EXPECT_NEAR(panel.total, 13 * shownMiles + 250 * c.bags + c.stunts, 0.05f);
        EXPECT_EQ(panel.displayedTotal, panel.total);
        EXPECT_TRUE(panel.bonusMap.empty());
        printedBy([this] { panel.deleteAllChildItems(); });
    }
}

TEST_F(Panel, AFlightOfNoMilesShowsNoneForOneAndAHalfSecondsBeforeTheBagsAreCounted) {
    land(0, 3);
    // At 60 updates a second the wait is 90 updates. 89 stay just inside it, and three more pass
    // it with room for rounding in the timer.
    for (int i = 0; i < 89; ++i) panel.update();
    EXPECT_TRUE(panel.phase & PHASE_DISTANCE);
    EXPECT_EQ(panel.shownDistance, 0);
    EXPECT_EQ(panel.distanceCash, 0);
    EXPECT_EQ(panel.bagsShown, 0);
    for (int i = 0; i < 3; ++i) panel.update();
    EXPECT_FALSE(panel.phase & PHASE_DISTANCE);
    EXPECT_TRUE(panel.phase & PHASE_BAGS);
}

TEST_F(Panel, AFlightPastTheToursEndTakesTheBirdToTheArcsEndAndJumpsToTheWholeDistance) {
    data().tourCompleted = 1;
    land(6000, 0);
    // The tour's length turned into the miles the panel counts in.
    const float tourMiles = GetTour()->getTourVar(TOUR_LENGTH) / 50;
    while (panel.phase & PHASE_DISTANCE) {
        panel.update();
        EXPECT_LE(panel.arcX, 395.001f);
        // Close to the tour's length the count must not creep on: a figure above it may only be
        // the full 6000.
        if (panel.shownDistance > tourMiles - 0.1f) {
            EXPECT_EQ(panel.shownDistance, 6000);
        }
    }
    EXPECT_GT(panel.arcX, 394) << "all but at the arc's end";
    untilDone();
    EXPECT_FLOAT_EQ(panel.total, 6000 * 13);
    // GameData outlives this test, so the completed tour is taken back.
    data().tourCompleted = 0;
}

TEST_F(Panel, TheCountsAreSpacedOverTwoSecondsAndNothingIsDividedWhenThereIsNothingToCount) {
    const struct {
        float miles;
        int bags, lines;
        float bagInterval, stuntInterval;
        int distanceStep, stuntStep;
    } cases[] = {
        {0, 0, 0, 0, 0, 5, 5},
        {10, 9, 3, 2.0f / 9, 2.0f / 3, 5, 25},  // two thirds of a second, not 0
        {1000, 30, 1, 2.0f / 30, 2, 108, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bags);
        Lines lines;
        // The lines are worth 3000 together however many there are, so the stunt step is 25 for
        // three lines as for one. The number keeps the map keys apart.
        for (int i = 0; i < c.lines; ++i) lines["Stunt " + std::to_string(i)] = Bonus{"", 1, 3000.0f / c.lines};
        land(c.miles, c.bags, lines);
        EXPECT_FLOAT_EQ(panel.bagInterval, c.bagInterval);
        EXPECT_FLOAT_EQ(panel.stuntInterval, c.stuntInterval);
        EXPECT_EQ(panel.distanceStep, c.distanceStep);
        EXPECT_EQ(panel.stuntStep, c.stuntStep);
        printedBy([this] { panel.deleteAllChildItems(); });
    }
}

TEST_F(Panel, TheFirstTapSpeedsTheShowUpFourTimesAndLaterOnesChangeNothing) {
    land(5850, 10, {{"Open Loop", {"", 1, 1500}}, {"Glider Dap", {"", 1, 1500}}});
    // Taken before the first tap. The comparison in the loop is with these, so a second tap that
    // sped things up again would show as 16 times.
    const float bagInterval = panel.bagInterval, stuntInterval = panel.stuntInterval;
    const int distanceStep = panel.distanceStep, stuntStep = panel.stuntStep;
    for (int tap = 0; tap < 3; ++tap) {
        panel.onTouchBegin(true, 0, _TPoint<float>(240, 160));
        EXPECT_TRUE(panel.fastForward);
        EXPECT_EQ(panel.distanceStep, 4 * distanceStep);
        EXPECT_EQ(panel.stuntStep, 4 * stuntStep);
        EXPECT_FLOAT_EQ(panel.bagInterval, bagInterval / 4);
        EXPECT_FLOAT_EQ(panel.stuntInterval, stuntInterval / 4);
        EXPECT_EQ(panel.speedDivisor, 10);
    }
    panel.update();
    // The arc starts at 95 and is 300 long; with a divisor of 10 the first update moves 30, to
    // 125.
    EXPECT_FLOAT_EQ(panel.arcX, 95 + 300.0f / 10) << "a tenth of the way at once";
}

TEST_F(Panel, RetryPaysTheTotalInRaisesTheBestDistanceSavesAndFliesAgain) {
    RetryState retry;
    const struct {
        float best, flown, bestAfter;
        const char* home;
        int awards;
    } cases[] = {
        {10, 120, 120, "Home", 0}, {500, 120, 500, "Cash In", 2},  // a shorter flight leaves the best as it was
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flown);
        data().money = 1000;
        data().bestDistance = c.best;
        retry.state.mTargetStatus = STATUS_DEAD;
        panel.awardsUnlocked = c.awards;
        land(c.flown, 2, {{"Open Loop", {"", 1, 1500}}});
        EXPECT_EQ(panel.homeButton->getTitle(), c.home);
        EXPECT_EQ(panel.retryButton->getTitle(), "Retry");

        // Pressed while the total still counts, the hidden button is not there.
        for (int i = 0; i < 120; ++i) panel.update();
        tapRetry();
        EXPECT_NE(retry.state.mTargetStatus, STATUS_ENTERING);
        EXPECT_EQ(data().money, 1000);

        untilDone();
        const float total = panel.total;
        ASSERT_GT(total, 1500 + 500);
        tapRetry();
        EXPECT_EQ(retry.state.mTargetStatus, STATUS_ENTERING);
        EXPECT_EQ(data().money, static_cast<int>(1000 + total));
        EXPECT_EQ(data().bestDistance, c.bestAfter);
        EXPECT_EQ(savedRecord().money, data().money) << "saved with the payment";
        EXPECT_EQ(savedRecord().bestDistance, c.bestAfter);
        printedBy([this] { panel.deleteAllChildItems(); });
        panel.retryButton = panel.homeButton = nullptr;
    }
}

// Every coin of the total is paid in, none lost to a float's digits, and the money holds at the most
// the progress record holds instead of wrapping round; the next start loads it as it was saved.
TEST_F(Panel, RetryPaysInEveryCoinAndHoldsTheMoneyAtTheMostTheRecordHolds) {
    RetryState retry;
    const struct {
        int32_t money, paid;
    } cases[] = {{100000001, 100001623}, {INT32_MAX - 1000, INT32_MAX}, {INT32_MAX, INT32_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        data().money = c.money;
        retry.state.mTargetStatus = STATUS_DEAD;
        panel.total = 0;
        land(0, 0, {{"Open Loop", {"", 1, 1622}}});
        untilDone(20000, [&] { EXPECT_GE(panel.totalCash(), c.money) << "the Total Cash row counts up"; });
        ASSERT_EQ(panel.total, 1622);
        EXPECT_EQ(panel.totalCash(), c.paid);
        tapRetry();
        ASSERT_EQ(retry.state.mTargetStatus, STATUS_ENTERING);
        EXPECT_EQ(data().money, c.paid);
        EXPECT_EQ(savedRecord().money, c.paid);
        const Printed loaded = printedBy([] { GameData::getInstance()->loadUser(); });
        EXPECT_EQ(data().money, c.paid);
        EXPECT_EQ(loaded.out.find("out of range"), std::string::npos) << loaded.out;
        printedBy([this] { panel.deleteAllChildItems(); });
        panel.retryButton = panel.homeButton = nullptr;
    }
}

// Each flight's panel reads its sprite anew, and the copy of the last flight's panel goes.
TEST_F(Panel, EachFlightsPanelReadsItsSpriteInPlaceOfTheLastOnesCopy) {
    RenderManager::getInstance();  // serves the panel's sprite request
    dropCopies("Common/ScorePanel", SPRITE_SCOREPANEL);
    for (int flight = 0; flight < 5; ++flight) {
        ScorePanel next;
        printedBy([&] { next.init(); });
        EXPECT_EQ(registeredCopies("Common/ScorePanel", "SPRITE"), 1) << "flight " << flight;
        EXPECT_EQ(next.stamp.sprite, SPRITE_SCOREPANEL);
        printedBy([&] { next.deleteAllChildItems(); });
    }
}

TEST_F(Panel, OnlyAPressOrAClickOfItsOwnButtonsPaysAnything) {
    land(100, 0);
    // The show is finished first, so that the messages are not ignored merely because the buttons
    // are still hidden.
    untilDone();
    data().money = 7;
    Button* stranger = nullptr;
    printedBy([&] { stranger = new Button(); });
    const struct {
        GuiItem* sender;
        int message;
    } ignored[] = {
        {panel.retryButton, GUI_MSG_RESIZED},
        {panel.homeButton, GUI_MSG_VALUE_CHANGED},
        {stranger, GUI_MSG_CLICK},
        {nullptr, GUI_MSG_PRESS},
    };
    // Sender and message must both fit: the first two rows have the right button with a wrong
    // message, the others a fitting message from a stranger or from nobody.
    for (const auto& i : ignored) EXPECT_EQ(panel.onGetMessage(i.sender, i.message, 0, nullptr), 0);
    EXPECT_EQ(data().money, 7);
    // It was never added to the panel, so the test has to delete it.
    delete stranger;
}

// The panel's drawing, one moment of its show at a time: a panel set up on the generated art of a
// tour, its show's values then set as that moment has them, drawn on a GL buffer and read back.
class PanelDrawing : public testing::Test {
protected:
    static constexpr uint32_t COLOR_2 = 0x3A7041, COLOR_4 = 0x232323, USA_BLUE = 0x3366CC;

    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        ASSERT_TRUE(active.ok());
        // The panel's own sprite is not put back: the next panel's replaces it, as in the game.
        mHandles = {SPRITE_TOLVO, FONT_COMICANDY, FONT_COMIC2};
    }
    void TearDown() override {
        panel.reset();
        std::tie(SPRITE_TOLVO, FONT_COMICANDY, FONT_COMIC2) = mHandles;
        printedBy([] {
            SwitchTourData(TOUR_CLASSIC);
            CommonData::getInstance()->initialize();
            GameData::getInstance()->reset();
        });
    }

    static GameData& data() { return *GameData::getInstance(); }

    // A new game of the tour with the panel set up after a flight of 100 miles: the show at its
    // start, with no bags, stunts or awards yet, the bird at the arc's start and kept off it.
    void open(TourType tour, int awards = 0) {
        printedBy([&] {
            SwitchTourData(tour);
            CommonData::getInstance()->initialize();
            data().reset();
        });
        // The pictures and fonts read under this test's GL context; the rows' font lowered as the
        // main menu lowers it before any flight.
        for (const char* sprite : {"Common/ScorePanel", "Common/Tolvo"})
            reloadPicture(GetTour()->nameWithPrefix(sprite));
        mHeadings = freshFont("Fonts/FON2");
        mRows = freshFont("Fonts/Larkspurn6");
        mRows->mLineHeight -= 4;
        mTitles = freshFont("Fonts/FON3");
        FONT_COMICANDY = mHeadings.get();
        FONT_COMIC2 = mRows.get();
        printedBy([&] {
            SPRITE_TOLVO =
                static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Common/Tolvo"));
            data().lastDistance = 100;
            panel = std::make_unique<ScorePanel>();
            panel->awardsUnlocked = awards;
            panel->init();
        });
        for (Button* button : {panel->retryButton, panel->homeButton}) button->font = mTitles.get();
        panel->arcY = 40;
    }
    // The panel as the game draws it over a cleared screen, read back.
    Frame frame() {
        renderer.clearScreen();
        printedBy([&] { panel->render(renderer); });
        return AppHarness::readFrame();
    }

    RunFolder mRun{true};
    GlContext gl;
    RenderManager& renderer = readyRenderer();
    ActiveState active;
    std::unique_ptr<ScorePanel> panel;

private:
    std::tuple<SpriteFL*, Font*, Font*> mHandles;
    std::unique_ptr<Font> mHeadings, mRows, mTitles;
};

TEST_F(PanelDrawing, TheRowsAreInTheToursColourAndFromTenBagsTheAmountsTakeTheCountsColour) {
    const Rect labels[] = {Rect(180, 180, 90, 16), Rect(220, 205, 50, 16), Rect(190, 230, 80, 16)};
    const Rect amounts[] = {Rect(320, 186, 90, 18), Rect(320, 211, 60, 18), Rect(320, 236, 90, 18)};
    const struct {
        TourType tour;
        int bags;
        uint32_t rows, values;
    } cases[] = {
        {TOUR_CLASSIC, 9, COLOR_2, COLOR_2},
        {TOUR_CLASSIC, 10, COLOR_2, COLOR_4},
        {TOUR_USA, 9, USA_BLUE, USA_BLUE},
        {TOUR_USA, 30, USA_BLUE, COLOR_4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tour) + " tour, " + std::to_string(c.bags) + " bags");
        open(c.tour);
        panel->bagsCollected = panel->bagsShown = c.bags;
        panel->stuntCash = 4500;
        panel->displayedTotal = 1300;
        const Frame shown = frame();
        AppHarness::screenshot(shown, "score-panel-rows-" + std::to_string(c.tour) + "-" + std::to_string(c.bags));
        for (const Rect& r : labels)
            EXPECT_TRUE(AppHarness::shows(shown, r, c.rows, 16)) << "a label";
        for (const Rect& r : amounts) {
            EXPECT_TRUE(AppHarness::shows(shown, r, c.values, 200)) << "an amount";
            if (c.values != c.rows) {
                EXPECT_FALSE(AppHarness::shows(shown, r, c.rows, 1)) << "an amount";
            }
        }
    }
}

TEST_F(PanelDrawing, EachBagHasItsIconUpToNineAndFromTenOneIconStandsWithTheirNumber) {
    // The columns of the bags' strip, 30 above the bag row, that show the bag's colour: its ends.
    const auto span = [](const Frame& f) {
        float left = -1, right = -1;
        for (float x = 320; x < 450; x += 0.5f) {
            if (!AppHarness::shows(f, Rect(x, 148, 0.5f, 34), Art::MONEY_BAG, 1)) continue;
            if (left < 0) left = x;
            right = x;
        }
        return std::pair{left, right};
    };
    // Where the number stands: right of the one icon, clear of it.
    const auto count = [](float spacing) { return Rect(358 + spacing, 150, 45, 16); };
    open(TOUR_CLASSIC);
    panel->bagsCollected = 9;
    panel->bagsShown = 1;
    const auto [left, right] = span(frame());
    ASSERT_GT(right, left) << "one bag";

    const struct {
        int collected, shown;
        float first, last;  // the icons' x from the row's origin; both -1 for none
    } cases[] = {
        {9, 5, 75, 115},   // ten apart
        {9, 9, 75, 155},
        {30, 9, 75, 99},   // 90 / 30 apart
        {30, 10, 78, 78},  // one icon, one spacing on, and the number
        {12, 11, 82, 82},
        {30, 30, 78, 78},
        {3, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shown) + " of " + std::to_string(c.collected) + " bags");
        panel->bagsCollected = c.collected;
        panel->bagsShown = c.shown;
        const Frame shown = frame();
        const auto [from, to] = span(shown);
        if (c.first < 0) {
            EXPECT_EQ(from, -1) << "no bag";
        } else {
            EXPECT_NEAR(from, left + c.first - 75, 1) << "the first icon";
            EXPECT_NEAR(to, right + c.last - 75, 1) << "the last icon";
        }
        const float spacing = static_cast<float>(std::min(90 / c.collected, 10));
        if (c.shown < 10) continue;
        // Its thin strokes: pixels of the count's dark grey, not of a row's colour or the grey above.
        EXPECT_TRUE(AppHarness::shows(shown, count(spacing), COLOR_4, 8, 20)) << "the number beside the icon";
        panel->bagsShown = c.shown + 1;
        EXPECT_GT(AppHarness::pixelsDiffering(shown, frame(), count(spacing)), 30) << "the number follows the count";
    }
}

TEST_F(PanelDrawing, OnceDoneAnAwardLineBlinksWithTheNumberWonAndHomeReadsCashIn) {
    constexpr uint32_t WORLD_TITLES = 0x996633;
    const Rect line(165, 255, 150, 15), home(290, 284, 92, 20), retry(98, 284, 92, 20);
    // The show at its end with that many awards, drawn at an update count.
    const auto done = [&](int awards, int updates) {
        open(TOUR_CLASSIC, awards);
        panel->phase = PHASE_CASH_DISTANCE | PHASE_DONE;
        panel->retryButton->setVisible(true);
        panel->homeButton->setVisible(true);
        active.state.mUpdateCount = updates;
        return frame();
    };
    const auto lineShown = [&](const Frame& f) { return AppHarness::shows(f, line, COLOR_2, 100); };

    const Frame none = done(0, 10);
    EXPECT_EQ(panel->homeButton->getTitle(), "Home");
    EXPECT_FALSE(lineShown(none)) << "no award, no line";
    const Frame two = done(2, 10);
    const Frame one = done(1, 10);
    EXPECT_EQ(panel->homeButton->getTitle(), "Cash In");
    EXPECT_TRUE(lineShown(one));
    EXPECT_GT(AppHarness::pixelsDiffering(one, two, line), 20) << "the line counts the awards";
    EXPECT_TRUE(AppHarness::shows(one, home, WORLD_TITLES, 20)) << "Home's title";
    EXPECT_GT(AppHarness::pixelsDiffering(none, one, home), 50) << "Cash In for Home";
    EXPECT_EQ(AppHarness::pixelsDiffering(none, one, retry), 0) << "Retry as it was";

    // On for the first 50 updates of every hundred.
    for (const auto& [updates, shown] : std::vector<std::pair<int, bool>>{
             {0, true}, {49, true}, {50, false}, {99, false}, {100, true}, {149, true}, {150, false}}) {
        active.state.mUpdateCount = updates;
        EXPECT_EQ(lineShown(frame()), shown) << "at update " << updates;
    }
    active.state.mUpdateCount = 10;
    panel->phase = PHASE_CASH_STUNTS;
    EXPECT_FALSE(lineShown(frame())) << "not before the show is done";
}

TEST_F(PanelDrawing, TheRouteHasADotWhereEachCountryBeginsInTheLookOfThosePassedOnceTheBirdIsBeyondIt) {
    constexpr uint32_t WAITING = Art::CREAM, PASSED = Art::GOLD;
    // Where each country of the tour begins along the arc.
    const auto begins = [] {
        const float scale = 300 / GetTour()->getTourVar(TOUR_LENGTH);
        std::vector<float> starts;
        float along = 95;
        for (const auto& country : CommonData::getInstance()->countries) {
            starts.push_back(along);
            along += scale * static_cast<float>(country.length);
        }
        return starts;
    };
    for (const size_t passed : {0, 4, 11}) {
        SCOPED_TRACE(std::to_string(passed) + " countries begun");
        open(TOUR_CLASSIC);
        const std::vector<float> starts = begins();
        ASSERT_EQ(starts.size(), 11u);
        data().tourCompleted = 1;  // no best-distance marker over the first dot
        panel->arcX = passed ? starts[passed - 1] + 2 : 95;
        const Frame shown = frame();
        AppHarness::screenshot(shown, "score-panel-route-" + std::to_string(passed));
        // The first dot lies under the arc's "Start".
        for (size_t i = 1; i < starts.size(); ++i) {
            const float y = ScorePanel::getDistanceArcY(starts[i]);
            const Rect dot(starts[i] - 0.75f, y - 0.75f, 1.5f, 1.5f);
            const bool beyond = i < passed;
            EXPECT_TRUE(AppHarness::shows(shown, dot, beyond ? PASSED : WAITING, 4)) << "dot " << i;
            EXPECT_FALSE(AppHarness::shows(shown, dot, beyond ? WAITING : PASSED, 1)) << "dot " << i;
        }
    }
}

TEST_F(PanelDrawing, TheBestDistanceBeforeTheFlightIsMarkedOnTheArcUntilTheTourIsCompleted) {
    const float tourMiles = 5850;
    const auto flagAt = [](float x) { return Rect(x + 2, ScorePanel::getDistanceArcY(x) - 28, 26, 9); };
    const struct {
        float best;
        bool completed;
    } cases[] = {{0, false}, {1500, false}, {4000, false}, {1500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.best) + (c.completed ? " miles, tour completed" : " miles"));
        open(TOUR_CLASSIC);
        ASSERT_FLOAT_EQ(GetTour()->getTourVar(TOUR_LENGTH) / 50, tourMiles);
        data().bestDistance = c.best;
        data().tourCompleted = c.completed;
        const Frame shown = frame();
        for (const auto& other : cases) {
            const float x = 95 + 300 * other.best / tourMiles;
            const bool here = other.best == c.best && !c.completed;
            EXPECT_EQ(bool(AppHarness::shows(shown, flagAt(x), Art::GREEN, 100)), here) << "the flag at " << x;
        }
    }
}

}  // namespace
