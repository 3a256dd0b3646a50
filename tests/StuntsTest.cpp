// The stunt manager without artwork: which reported stunt takes the screen, pending stunts and their
// thresholds, the combo money and its praise, the bonus lines it writes for the score panel, the
// captions' life, and that nothing of one flight reaches the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/ResourceHUB.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/StuntsManager.h"
#include "support/ActiveState.h"
#include "support/Captured.h"
#include "support/MemorySprite.h"

using namespace Framework;

namespace {

// How the reporters of the game report each stunt; the increment is the report's own.
struct Kind {
    const char* name;
    const char* text;
    // A threshold of 0 makes a one-shot stunt, shown by its first report if nothing of higher
    // priority is on screen. Otherwise the counter has to pass the threshold first. The rate is
    // money per counted unit: 76 ft at 10 earn 760.
    float threshold, moneyRate, hold;
    // The higher number wins. A tie lets a one-shot stunt take over, but keeps a pending one
    // waiting.
    int priority;
};
constexpr Kind NEAR_FLOOR{"Near Floor", "ft", 25, 10, 0, 4};
constexpr Kind ATTACK_ANGLE{"Attack Angle", "ft", 75, 10, 0, 3};
constexpr Kind DIVE{"Dive and Recover", "", 0, 500, 2, 2};
constexpr Kind DAP{"Glider Dap", "", 0, 1500, 5, 5};
constexpr Kind OPEN_LOOP{"Open Loop", "", 0, 1500, 4, 5};
constexpr Kind HAMMERHEAD{"Hammerhead", "ft", 100, 10, 0, 5};

// Lends the game's global caption sprite and score panel to the manager for one test. Both are
// members of the fixture, so TearDown sets the globals back to null before they are destroyed.
class Stunts : public testing::Test {
protected:
    void SetUp() override {
        // A failure here skips the test body, while TearDown still runs.
        ASSERT_TRUE(mActive.ok());
        SPRITE_CAPTIONS = &mCaptions;
        Game::getInstance()->scorePanel = &mPanel;
        // The manager is a singleton that outlives each test, so whatever the previous one left
        // has to be cleared here.
        manager().initialize();
    }
    void TearDown() override {
        manager().reset();
        Game::getInstance()->scorePanel = nullptr;
        SPRITE_CAPTIONS = nullptr;
    }

    static StuntsManager& manager() { return *StuntsManager::getInstance(); }
    // A reference into the live manager: every use reads the stunt as it is at that moment, also
    // after another has replaced it.
    static const Stunt& shown() { return manager().currentStunt; }
    // The increment is not part of Kind because it differs from report to report; setStunt expects
    // it between the rate and the hold.
    void report(const Kind& k, float increment = 1) {
        manager().setStunt(k.name, k.text, k.threshold, k.moneyRate, increment, k.hold, k.priority);
    }
    // Flying updates of the manager, the clock going on with them; each may report first.
    void fly(int updates, const std::function<void()>& each = nullptr) {
        for (int i = 0; i < updates; ++i) {
            // The clock moves before the report, so a report carries the same time as the update
            // that follows it.
            mActive.state.mTime += FRAME_TIME;
            if (each) each();
            manager().update();
        }
    }
    // Counts 60 updates to the second. Adding a half rounds to the nearest count, so that a
    // product just below a whole number does not lose an update.
    void flySeconds(float seconds, const std::function<void()>& each = nullptr) {
        fly(static_cast<int>(seconds * 60 + 0.5f), each);
    }
    // Null means that no line was written under this name. It uses find because operator[] would
    // insert an empty line and spoil the checks on null and on the size of the map.
    const Bonus* bonus(const std::string& name) const {
        auto it = mPanel.bonusMap.find(name);
        return it == mPanel.bonusMap.end() ? nullptr : &it->second;
    }

    ActiveState mActive;
    SpriteFL mCaptions = memorySprite(12);
    ScorePanel mPanel;
};

TEST_F(Stunts, AnAttackAngleCountsUnseenUntilItPassesItsThresholdThenShowsWithItsWholeCounter) {
    // 37 reports of 2 make 74. The next one makes 76, the first value above 75, and promotes the
    // stunt.
    for (int i = 0; i < 37; ++i) report(ATTACK_ANGLE, 2);
    EXPECT_FALSE(shown().active) << "74 ft are not above 75";
    ASSERT_EQ(manager().pendingStunts.size(), 1u);
    EXPECT_EQ(manager().pendingStunts[0].value, 74);
    EXPECT_EQ(bonus("Attack Angle"), nullptr);
    EXPECT_EQ(gFinalScoreShow, 0);

    report(ATTACK_ANGLE, 2);
    EXPECT_EQ(shown().name, "Attack Angle");
    EXPECT_EQ(shown().value, 76);
    EXPECT_TRUE(manager().pendingStunts.empty());
    // 76 x 10: the feet gathered while unseen are paid as well.
    EXPECT_EQ(gFinalScoreShow, 760) << "the whole counter at once";
    EXPECT_EQ(gFinalScoreTimer, 0) << "the promotion does not start the combo's time";
    ASSERT_NE(bonus("Attack Angle"), nullptr);
    EXPECT_EQ(bonus("Attack Angle")->value, 76);
    EXPECT_EQ(bonus("Attack Angle")->moneyRate, 10);
    EXPECT_EQ(bonus("Attack Angle")->text, "ft");

    report(ATTACK_ANGLE, 2);
    EXPECT_EQ(shown().value, 78);
    EXPECT_EQ(gFinalScoreShow, 780);
    // Only this report, the first after the promotion, sets the six seconds of the combo.
    EXPECT_EQ(gFinalScoreTimer, 6);
    EXPECT_EQ(bonus("Attack Angle")->value, 78);
    // A stunt with a unit shows two decimals, while a counted one shows a whole number, as in "x
    // 2".
    EXPECT_EQ(shown().label(), "x 78.00 ft");
}

TEST_F(Stunts, TwoLoopsTwoSecondsApartShareOneCaptionAndOneBonusLine) {
    report(OPEN_LOOP);
    EXPECT_EQ(shown().label(), "") << "a single loop shows only its image";
    ASSERT_NE(bonus("Open Loop"), nullptr);
    EXPECT_EQ(bonus("Open Loop")->value, 1);
    EXPECT_EQ(gFinalScoreShow, 1500);
    // Two seconds lie within the three that a loop's caption stays, so the second loop adds to the
    // shown stunt instead of starting a new one.
    flySeconds(2);
    EXPECT_TRUE(shown().active);
    report(OPEN_LOOP);
    EXPECT_EQ(shown().name, "Open Loop");
    EXPECT_EQ(shown().value, 2);
    EXPECT_EQ(shown().label(), "x 2");
    EXPECT_EQ(gFinalScoreShow, 3000);
    EXPECT_EQ(bonus("Open Loop")->value, 2);
    EXPECT_EQ(bonus("Open Loop")->moneyRate, 1500);
    EXPECT_EQ(mPanel.bonusMap.size(), 1u);
}

TEST_F(Stunts, AOneShotStuntTakesTheScreenOnlyWithAPriorityAtLeastAsHighAsTheShownOnes) {
    const struct {
        Kind showing, reported;
        bool takes;
    } cases[] = {
        {OPEN_LOOP, DIVE, false},  // lower: earns nothing at all
        {OPEN_LOOP, DAP, true},    // equal is enough
        {DIVE, OPEN_LOOP, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.showing.name) + " shown, " + c.reported.name + " reported");
        manager().initialize();
        // The bonus lines belong to the panel, not to the manager, so they are cleared separately
        // between cases.
        mPanel.bonusMap.clear();
        report(c.showing);
        report(c.reported);
        EXPECT_EQ(shown().name, c.takes ? c.reported.name : c.showing.name);
        // Money adds up when the stunt on screen is replaced: a dive followed by a loop gives 500
        // + 1500 = 2000. The refused dive leaves the loop's 1500 as it was.
        EXPECT_EQ(gFinalScoreShow, c.showing.moneyRate + (c.takes ? c.reported.moneyRate : 0));
        EXPECT_EQ(bonus(c.reported.name) != nullptr, c.takes);
        EXPECT_TRUE(manager().pendingStunts.empty()) << "a one-shot stunt never waits";
    }
}

TEST_F(Stunts, APendingStuntBlockedByTheShownOneWaitsAtItsThresholdAndIsShownOnceTheOtherHasGone) {
    const struct {
        Kind waiting;  // reported 2 at a time
        // The counter is held at the threshold while blocked, and the report that gets through
        // adds its 2: 75 + 2 = 77 and 100 + 2 = 102.
        int promotedValue;
    } cases[] = {
        {ATTACK_ANGLE, 77},  // blocked by a higher priority
        {HAMMERHEAD, 102},   // and by an equal one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waiting.name);
        manager().initialize();
        mPanel.bonusMap.clear();
        report(OPEN_LOOP);
        // 60 reports of 2 make 120, past either threshold, so the check below sees the cap and not
        // merely a low count.
        for (int i = 0; i < 60; ++i) report(c.waiting, 2);
        ASSERT_EQ(manager().pendingStunts.size(), 1u);
        EXPECT_EQ(manager().pendingStunts[0].value, c.waiting.threshold) << "exactly its threshold";
        EXPECT_EQ(shown().name, "Open Loop");
        EXPECT_EQ(bonus(c.waiting.name), nullptr);

        // Reported on, until the loop's caption has faded out and given way.
        flySeconds(4, [&] {
            // Reporting stops once the stunt is shown; further reports would raise the value
            // beyond that of the promotion.
            if (shown().name != c.waiting.name) report(c.waiting, 2);
        });
        EXPECT_EQ(shown().name, c.waiting.name);
        EXPECT_EQ(shown().value, c.promotedValue) << "the counter at its threshold plus the promoting report";
        // The loop's 1500 are still in the combo because its caption goes before the six seconds
        // are over. With the attack angle the sum is 1500 + 770 = 2270.
        EXPECT_EQ(gFinalScoreShow, 1500 + 10 * c.promotedValue);
        ASSERT_NE(bonus(c.waiting.name), nullptr);
        EXPECT_EQ(bonus(c.waiting.name)->value, c.promotedValue);
    }
}

TEST_F(Stunts, AFadingCaptionKeepsFadingWhenReportedAndOnceGoneTheNextReportStartsAnew) {
    report(DAP);
    // Just past the three seconds of a dap's caption, so the fade has begun but not ended.
    flySeconds(3.1f);
    ASSERT_TRUE(shown().active);
    EXPECT_EQ(shown().fadeState, 1);
    report(DAP);
    fly(1);
    EXPECT_EQ(shown().fadeState, 1) << "fading for good";
    // A report during the fade still counts and pays; it only fails to bring the caption back.
    EXPECT_EQ(shown().value, 2);
    EXPECT_EQ(gFinalScoreShow, 3000);
    EXPECT_EQ(bonus("Glider Dap")->value, 2);

    // A few updates more than the fade takes.
    fly(20);
    EXPECT_FALSE(shown().active);
    EXPECT_EQ(shown().name, "") << "the faded stunt is replaced";
    report(DAP);
    EXPECT_EQ(shown().value, 1);
    EXPECT_EQ(shown().fadeState, 0);
    // The bonus line is overwritten with the new counter, 1 after 2, whereas the combo keeps all
    // three reports: 3 x 1500.
    EXPECT_EQ(bonus("Glider Dap")->value, 1) << "the bonus line pays the latest run";
    EXPECT_EQ(gFinalScoreShow, 4500) << "the combo's time had not run out";
}

TEST_F(Stunts, ACaptionPopsInHeadsForItsPlaceAndFadesUpwardOnceNotReportedForItsShownTime) {
    const struct {
        Kind kind;
        // Seconds from the last report to the start of the fade. The stunt built below carries
        // neither rate nor hold, so the manager must tell these times apart by name.
        float shownTime;
    } cases[] = {
        {ATTACK_ANGLE, 1.5f}, {NEAR_FLOOR, 1.5f}, {HAMMERHEAD, 1.5f}, {DIVE, 4.5f}, {DAP, 3}, {OPEN_LOOP, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.name);
        manager().initialize();
        // Straight on the screen, as a promoted stunt would be.
        Stunt s;
        s.name = c.kind.name;
        s.active = true;
        s.reportTime = mActive.state.mTime;
        manager().currentStunt = s;
        fly(1);
        // The scale starts at 1.8, one and a half times its final 1.2, and covers a fifth of the
        // remaining distance in each update: 1.8 - 0.12 = 1.68 after the first.
        EXPECT_FLOAT_EQ(shown().shownTransform.scaleX, 1.8f + (1.2f - 1.8f) / 5) << "half as large again, shrinking";
        EXPECT_EQ(shown().shownTransform.posX, 430);
        EXPECT_EQ(shown().shownTransform.posY, 140);
        // Stops a few updates short of the limit; the four that follow cross it. The two checks
        // together pin the start of the fade to within those updates.
        flySeconds(c.shownTime - 0.05f);
        EXPECT_EQ(shown().fadeState, 0);
        EXPECT_NEAR(shown().shownTransform.scaleX, 1.2f, 1e-3f);
        fly(4);
        ASSERT_EQ(shown().fadeState, 1);
        EXPECT_LT(shown().targetTransform.posY, 140);
        EXPECT_LT(shown().color.argb >> 24, 255u);
        // Only the alpha falls; the colour itself stays white.
        EXPECT_EQ(shown().color.argb & 0xFFFFFFu, 0xFFFFFFu);
        fly(18);
        EXPECT_FALSE(shown().active) << "about 18 updates of fade";
    }
}

TEST_F(Stunts, TheComboMoneyLastsSixSecondsAfterTheLatestReportWithItsPraiseOnceTheCaptionIsGone) {
    report(OPEN_LOOP);
    // Long enough for the caption to fade out, short enough for the combo's six seconds to be
    // still running.
    flySeconds(5);
    ASSERT_FALSE(shown().active);
    EXPECT_EQ(manager().praiseAnimator.currentAnim, 2) << "1500 is above 1000";
    EXPECT_EQ(gFinalScoreShow, 1500);
    flySeconds(1.1f);
    EXPECT_EQ(gFinalScoreShow, 0) << "the time ran out: the next praise starts from nothing";
    report(DIVE);
    // 500 and not 2000: the loop's money had already been cleared.
    EXPECT_EQ(gFinalScoreShow, 500);

    // The limits themselves belong to the lower level: 500 still gives praise 0, and 501 gives 1.
    const struct { int money, praise; } levels[] = {{1, 0}, {500, 0}, {501, 1}, {1001, 2}, {3001, 3}, {6001, 4}};
    for (const auto& l : levels) {
        manager().initialize();
        // Sets the combo directly, with time left and no caption on screen, so one update is
        // enough to choose the praise.
        gFinalScoreShow = l.money;
        gFinalScoreTimer = 3;
        fly(1);
        EXPECT_EQ(manager().praiseAnimator.currentAnim, l.praise) << l.money;
    }
}

TEST_F(Stunts, AFlightStartsWithNothingOfTheLastOneShownPendingOrInTheCombo) {
    report(OPEN_LOOP);
    // 10 x 2 = 20 stays below the 25 of this stunt, so it is still pending when the next flight
    // starts.
    for (int i = 0; i < 10; ++i) report(NEAR_FLOOR, 2);
    ASSERT_TRUE(shown().active);
    ASSERT_EQ(manager().pendingStunts.size(), 1u);

    // The first flight of a tour ends without the landing's reset.
    mPanel.bonusMap.clear();
    manager().initialize();
    EXPECT_FALSE(shown().active);
    EXPECT_TRUE(manager().pendingStunts.empty());
    EXPECT_EQ(gFinalScoreShow, 0);
    EXPECT_EQ(gFinalScoreTimer, 0);
    report(OPEN_LOOP);
    EXPECT_EQ(bonus("Open Loop")->value, 1) << "not paid again";
    EXPECT_EQ(gFinalScoreShow, 1500);
}

TEST_F(Stunts, FadedPendingStuntsAreDroppedOnTheWayToTheReportedOne) {
    const auto pending = [](const char* name, bool active) {
        Stunt s;
        s.name = name;
        s.active = active;
        s.threshold = 25;
        return s;
    };
    // Faded entries stand both before and behind the reported name, to show how far the clearing
    // goes.
    manager().pendingStunts = {pending("Hammerhead", false), pending("Attack Angle", false),
                               pending("Near Floor", true), pending("Hammerhead", false),
                               pending("Attack Angle", true)};
    report(NEAR_FLOOR, 2);
    std::vector<std::string> left;
    for (const Stunt& s : manager().pendingStunts) left.push_back(s.name + (s.active ? "" : " (faded)"));
    // The search runs from the front, drops the two faded entries it passes and stops at the
    // match, so the faded one behind it survives.
    EXPECT_EQ(left, (std::vector<std::string>{"Near Floor", "Hammerhead (faded)", "Attack Angle"}));
    EXPECT_EQ(manager().pendingStunts[0].value, 2);

    // A report of a name that waits nowhere walks the whole list and queues a new stunt.
    report(HAMMERHEAD, 3);
    left.clear();
    for (const Stunt& s : manager().pendingStunts) left.push_back(s.name);
    // The faded Hammerhead is not revived: it is dropped on the way, and a new entry goes to the
    // end of the list.
    EXPECT_EQ(left, (std::vector<std::string>{"Near Floor", "Attack Angle", "Hammerhead"}));
}

}  // namespace
