// The score panel without artwork: the show's phases, what it pays (13 per mile shown, 250 per bag,
// every stunt line), the spacing of its counts, the speed-up tap, and Retry paying in and saving.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/Button.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/RecordingState.h"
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
    void TearDown() override { Music::mbEnabled = true; }

    static GameData& data() { return *GameData::getInstance(); }
    // A panel at the end of a flight of the given miles, bags and stunt lines.
    void land(float miles, int bags, const Lines& lines = {}) {
        data().lastDistance = miles;
        panel.bagsCollected = bags;
        panel.bonusMap = lines;
        printedBy([this] { panel.init(); });
    }
    // Updates until the show is done, at most limit; each is handed to look first.
    int untilDone(int limit = 20000, const std::function<void()>& look = nullptr) {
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

    RunFolder mFolder;
    ScorePanel panel;
};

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
        panel.total = 0;
        land(c.miles, c.bags, c.lines);
        float shownMiles = -1;
        int mostBags = 0;
        untilDone(20000, [&] {
            if (shownMiles < 0 && !(panel.phase & PHASE_DISTANCE)) shownMiles = panel.shownDistance;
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
        EXPECT_GE(shownMiles, c.miles * 0.97f) << "within a few miles of the flight";
        EXPECT_NEAR(panel.total, 13 * shownMiles + 250 * c.bags + c.stunts, 0.05f);
        EXPECT_EQ(panel.displayedTotal, panel.total);
        EXPECT_TRUE(panel.bonusMap.empty());
        printedBy([this] { panel.deleteAllChildItems(); });
    }
}

TEST_F(Panel, AFlightOfNoMilesShowsNoneForOneAndAHalfSecondsBeforeTheBagsAreCounted) {
    land(0, 3);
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
    const float tourMiles = GetTour()->getTourVar(TOUR_LENGTH) / 50;
    while (panel.phase & PHASE_DISTANCE) {
        panel.update();
        EXPECT_LE(panel.arcX, 395.001f);
        if (panel.shownDistance > tourMiles - 0.1f) {
            EXPECT_EQ(panel.shownDistance, 6000);
        }
    }
    EXPECT_GT(panel.arcX, 394) << "all but at the arc's end";
    untilDone();
    EXPECT_FLOAT_EQ(panel.total, 6000 * 13);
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

TEST_F(Panel, OnlyAPressOrAClickOfItsOwnButtonsPaysAnything) {
    land(100, 0);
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
    for (const auto& i : ignored) EXPECT_EQ(panel.onGetMessage(i.sender, i.message, 0, nullptr), 0);
    EXPECT_EQ(data().money, 7);
    delete stranger;
}

}  // namespace
