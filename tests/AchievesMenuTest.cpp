// The traveler case on the generated asset folder: pages of the unlocked countries, award rows,
// cash-ins, the marks of pages with awards waiting, and the traveler-case tutorial.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Sources/Award.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/AchievesMenu.h"
#include "Sources/Game_States/AwardContainer.h"
#include "Sources/Game_States/MenuFactory.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/CurrentTour.h"
#include "support/GlContext.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"
#include "support/ScreenStage.h"
#include "support/SoundSpy.h"
#include "support/Tips.h"

using namespace Framework;

namespace {

// Fixture that opens the traveler case on a new game for every test. The tour data, the game
// record and the tutorial globals are shared by the whole process, so a test sets them before
// open(), and TearDown puts them back for the next one.
class TravelerCase : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        readyRenderer();
        unloadRegistered("SPRITEFL", "Common/TravelerCase");
        startTour(TOUR_CLASSIC);
    }
    void TearDown() override {
        // The screen is closed first, while the tour it was opened on is still current; only then
        // are the dialog, the globals and the tour reset. A test that ends within the tutorial's
        // one-second wait would otherwise leave the timer running for the next test.
        stage.reset();
        closeTips();
        gAdvanceTutorialTimer = 0;
        gFirstTimeThisTipIsShown = true;
        startTour(TOUR_CLASSIC);
    }

    // A new game of the tour, its traveler-case tutorial done unless a test says otherwise.
    static void startTour(TourType tour) {
        makeTourCurrent(tour);
        // At stage 3 Back leaves the screen freely; at stage 1 of the classic tour it is refused.
        // A test of the tutorial sets its own stage after this call and before open().
        record().caseTutorialStage = 3;
    }
    // Only ever unlocks: countries opened earlier stay open until startTour() is called again. The
    // indices aren't checked, so each must be below countries.size().
    static void unlock(std::initializer_list<int> countries) {
        for (int i : countries) CommonData::getInstance()->countries[i].locked = false;
    }
    // at() throws for a name that isn't in the tour, so a misspelled award fails the test instead
    // of adding a blank award.
    static Award& award(const std::string& name) { return CommonData::getInstance()->awards.at(name); }
    // Won in a flight: got, and waiting to be cashed in unless told otherwise.
    static void win(const std::string& name, bool waiting = true) {
        // Sets the award's two flags only. The record's newAwards count and money stay as they
        // are, so a test that checks them sets them itself.
        award(name).got = true;
        award(name).pending = waiting;
    }
    static GameData& record() { return *GameData::getInstance(); }
    static AchievesMenu& screen() { return *AchievesMenu::getInstance(); }

    // Enters the traveler case, keeping what it printed.
    void open() {
        // The new stage is built before the assignment destroys the old one, so a test that opens
        // the case again calls stage.reset() first and two visits never overlap.
        stage = std::make_unique<ScreenStage>(&screen(), MainApp::STATE_ACHIEVEMENTS,
                                              std::vector<int>{MainApp::STATE_MAIN_MENU});
        bool entered = false;
        // The entry's output is kept because a name without an award is reported there and nowhere
        // on the screen.
        printed = printedBy([&] { entered = stage->enter(); });
        // A fatal failure returns from open() alone: the calling test goes on, with the button
        // pointers of the last visit or null.
        ASSERT_TRUE(entered);
        // Found by title now: a toggle's title goes when it is switched.
        for (int k = 0; k < 4; ++k) {
            cash[k] = item<AnimatedButtonToggle>("Cashin" + std::to_string(k));
            ticks[k] = item<AnimatedButton>("Tick" + std::to_string(k));
        }
    }
    void tap(GuiItem* item) {
        // A button that wasn't found fails here instead of being dereferenced. As in open(), the
        // failure ends only this helper, not the test.
        ASSERT_NE(item, nullptr);
        printedBy([&] { stage->tapOn(*item); });
    }
    template <typename Widget = GuiItem>
    Widget* item(const std::string& title) {
        Widget* found = nullptr;
        // Needs an open screen, since the search goes through its menuFactory. Whatever the search
        // prints is swallowed to keep the test log readable.
        printedBy([&] { found = screen().menuFactory->findChild<Widget>(title); });
        return found;
    }
    // The index is the country's own number, not its place among the unlocked ones: with 0, 4 and
    // 9 unlocked, the last box is countryBox(9).
    AnimatedButtonToggle* countryBox(int i) { return screen().countryButtons.at(i); }
    AnimatedButtonToggle* cashIn(int k) { return cash[k]; }
    AnimatedButton* tick(int k) { return ticks[k]; }
    // The first animation of a layout item, as the layout authors it.
    static int layoutId(const std::string& layer) {
        const AnimFL* layout = SPRITE_TRAVELERCASE->getAnim(0);
        return layout->layers.at(layout->getLayerIDByName(layer)).frames.at(0).index;
    }

    // Members are destroyed in reverse order, so the GL context goes before the run folder it was
    // built after.
    RunFolder run{true};
    GlContext gl;
    std::unique_ptr<ScreenStage> stage;
    Printed printed;
    // Borrowed pointers to the screen's buttons, not owned here and looked up again by each
    // open(). The same four lines of buttons serve every country's page.
    AnimatedButtonToggle* cash[4] = {};
    AnimatedButton* ticks[4] = {};
};

}  // namespace

// Every visit reads the case's sprite anew in place of the copy that the last visit read.
TEST_F(TravelerCase, EveryVisitReadsItsSpriteInPlaceOfTheLastVisitsCopy) {
    SPRITE_TRAVELERCASE = nullptr;  // a copy that an earlier visit left stays as it is
    // Counted once, before the first visit. If each visit left its copy behind, the fifth would
    // find before + 5 instead of before + 1.
    const int before = registeredCopies("Common/TravelerCase", "SPRITE");
    for (int visit = 0; visit < 5; ++visit) {
        open();
        EXPECT_EQ(registeredCopies("Common/TravelerCase", "SPRITE"), before + 1) << "visit " << visit;
        stage.reset();
    }
}

TEST_F(TravelerCase, ShowsAPagePerUnlockedCountryAndTheArrowsGoRoundThem) {
    // The last case leaves gaps between its countries, so the arrows must skip the locked ones:
    // right goes 0, 4, 9 and back to 0.
    const std::vector<std::vector<int>> cases = {{0}, {0, 1, 2}, {0, 4, 9}};
    for (const std::vector<int>& unlocked : cases) {
        SCOPED_TRACE(testing::Message() << unlocked.size() << " unlocked, the last " << unlocked.back());
        startTour(TOUR_CLASSIC);
        for (int i : unlocked) CommonData::getInstance()->countries[i].locked = false;
        for (int visit = 0; visit < 2; ++visit) {  // every entry shows the first page
            open();
            const size_t countries = CommonData::getInstance()->countries.size();
            ASSERT_EQ(screen().countryButtons.size(), countries);
            for (size_t i = 0; i < countries; ++i) {
                // This local hides the fixture's open() inside the loop.
                const bool open = CommonData::getInstance()->countries[i].locked == false;
                EXPECT_EQ(countryBox(int(i))->getVisible(), open) << i;
                EXPECT_EQ(countryBox(int(i))->getActive(), i != 0) << "only the box of the page shown is off";
            }
            EXPECT_EQ(screen().currentCountry, 0);
            EXPECT_EQ(screen().currentCountryName, "New Zealand");
            EXPECT_EQ(screen().leftButton->getVisible(), unlocked.size() > 1);
            EXPECT_EQ(screen().rightButton->getVisible(), unlocked.size() > 1);
            // With a single country there are no arrows to tap and no unlocked[1] to read.
            if (unlocked.size() > 1) {
                for (size_t step = 1; step <= unlocked.size(); ++step) {
                    tap(screen().rightButton);
                    // The modulo makes the last step wrap: with three countries, step 3 expects
                    // unlocked[0], which leaves the first page showing for the left arrow's check.
                    EXPECT_EQ(screen().currentCountry, unlocked[step % unlocked.size()]) << "right " << step;
                }
                tap(screen().leftButton);
                EXPECT_EQ(screen().currentCountry, unlocked.back()) << "left of the first page";
                tap(countryBox(unlocked[1]));
                EXPECT_EQ(screen().currentCountry, unlocked[1]);
                EXPECT_FALSE(countryBox(unlocked[1])->getActive());
                EXPECT_TRUE(countryBox(0)->getActive());
            }
            stage.reset();
        }
    }
}

// Three states of an award are covered: got and waiting (Sushi), got and already cashed (Penguin),
// and not got (the other two).
TEST_F(TravelerCase, RowsShowTheCountrysAwardsWithTicksForTheGotAndCashInsForTheWaiting) {
    unlock({1});
    win("Sushi");
    win("Penguin", false);
    open();
    tap(countryBox(1));
    const std::vector<AwardContainer*>& rows = screen().awardRows.at(1);
    const char* const names[] = {"Sushi", "Penguin", "Good Gliding", "Kamikaze"};
    ASSERT_EQ(rows.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(rows[k]->title, names[k]);
        // The rows stand 65 apart from 60 down: 60, 125, 190 and 255.
        EXPECT_EQ(rows[k]->y, 60.0f + 65.0f * k);
        EXPECT_EQ(rows[k]->cashButton, cashIn(k));
        EXPECT_EQ(rows[k]->icon, tick(k));
        EXPECT_EQ(cashIn(k)->getVisible(), k == 0);
        EXPECT_EQ(cashIn(k)->getEnabled(), k == 0);
        EXPECT_TRUE(tick(k)->getVisible());
        EXPECT_EQ(tick(k)->getEnabled(), k < 2) << "lit once got";
    }
    // The page's list holds all four buttons, including the three hidden ones.
    EXPECT_EQ(screen().cashButtons.at(1),
              std::vector<AnimatedButtonToggle*>({cashIn(0), cashIn(1), cashIn(2), cashIn(3)}));

    // New Zealand has one award: the other lines' buttons are not shown.
    tap(countryBox(0));
    ASSERT_EQ(screen().awardRows.at(0).size(), 1u);
    EXPECT_TRUE(tick(0)->getVisible());
    for (int k = 1; k < 4; ++k) EXPECT_FALSE(tick(k)->getVisible() || cashIn(k)->getVisible()) << k;
}

TEST_F(TravelerCase, NamesOfNoAwardAndEmptyNamesGiveNoRow) {
    unlock({1, 2});
    std::vector<CommonData::Country>& countries = CommonData::getInstance()->countries;
    // The names are changed before open() because the rows are built on entry. Country 1 loses the
    // second of its four awards, so three rows remain and Good Gliding moves up from the third
    // line to the second.
    countries[1].awardNames[1] = "No Such Award";
    countries[2].awardNames[2] = countries[2].awardNames[3] = "";
    open();
    EXPECT_EQ(countOf(printed.out, "-> Traveler case: no award named No Such Award, no row for it\n"), 1)
        << printed.out;
    const std::vector<AwardContainer*>& japan = screen().awardRows.at(1);
    ASSERT_EQ(japan.size(), 3u);
    EXPECT_EQ(japan[1]->title, "Good Gliding") << "the next award takes the free line";
    EXPECT_EQ(japan[1]->cashButton, cashIn(1));
    EXPECT_EQ(screen().awardRows.at(2).size(), 2u);
}

// A cash-in pays a waiting award's reward once, and the count of new awards never goes below 0.
TEST_F(TravelerCase, ACashInPaysAWaitingAwardOnce) {
    const int32_t most = std::numeric_limits<int32_t>::max();
    // Each row gives the state before and after one reward of 2500. The count drops only when
    // above 0, so 0 and -1 stay put. The last row has room for just 10 more, so the sum stops at
    // the int32_t maximum instead of overflowing.
    const struct {
        int32_t newAwards, money;
        int32_t newAwardsAfter, moneyAfter;
    } cases[] = {
        {2, 100, 1, 100 + 2500},
        {0, 0, 0, 2500},
        {-1, 7, -1, 2507},
        {1, most - 10, 0, most},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.newAwards << " new, $" << c.money);
        startTour(TOUR_CLASSIC);
        unlock({1});
        win("Sushi");
        win("Penguin", false);
        record().newAwards = c.newAwards;
        record().money = c.money;
        open();
        tap(countryBox(1));
        // Created after the page change, right before the cash-in it is to hear.
        SoundSpy sounds;
        ASSERT_TRUE(sounds.ok());
        tap(cashIn(0));
        EXPECT_EQ(sounds.playing(), "Buy");
        EXPECT_EQ(record().money, c.moneyAfter);
        EXPECT_EQ(record().newAwards, c.newAwardsAfter);
        EXPECT_FALSE(award("Sushi").pending);
        EXPECT_TRUE(award("Sushi").got);
        EXPECT_EQ(AwardContainer::rewardTextOf(award("Sushi")), "$ 0");
        EXPECT_TRUE(cashIn(0)->getVisible()) << "shown in its cashed look";
        EXPECT_FALSE(cashIn(0)->getEnabled());
        EXPECT_FALSE(cashIn(0)->getActive());

        // Nothing more to collect: the same button again, the button of an award that does not
        // wait (even told directly), a tick.
        tap(cashIn(0));
        // These two messages reach the screen without a touch on the button, so its disabled state
        // can't stop them: the handler itself must see that Sushi is already paid and that
        // Penguin, behind cashIn(1), isn't waiting.
        printedBy([&] { screen().onGetMessage(screen().menuFactory, GUI_MSG_CLICK, 0, cashIn(0)); });
        printedBy([&] { screen().onGetMessage(screen().menuFactory, GUI_MSG_CLICK, 0, cashIn(1)); });
        tap(tick(0));
        EXPECT_EQ(record().money, c.moneyAfter);
        EXPECT_EQ(record().newAwards, c.newAwardsAfter);
        EXPECT_EQ(sounds.playing(), "Buy") << "heard once";
        stage.reset();
    }
}

TEST_F(TravelerCase, APageWithAwardsWaitingIsMarkedUntilTheLastIsCashedIn) {
    unlock({1, 2});
    win("Sushi");
    win("Penguin");
    open();
    const int japan = layoutId("CheckBoxCountry1"), china = layoutId("CheckBoxCountry2");
    EXPECT_EQ(countryBox(1)->animOn, japan + 2);
    EXPECT_EQ(countryBox(1)->animOff, japan + 3);
    EXPECT_EQ(countryBox(2)->animOn, china);
    EXPECT_EQ(countryBox(0)->animOn, layoutId("CheckBoxCountry0"));

    tap(countryBox(1));
    tap(cashIn(0));
    EXPECT_EQ(countryBox(1)->animOn, japan + 2) << "one award still waits";
    tap(cashIn(1));
    EXPECT_EQ(countryBox(1)->animOn, japan);
    EXPECT_EQ(countryBox(1)->animOff, japan + 1);
    // The box of the page shown is inactive and wears its off look, so dropping the mark must also
    // switch the running animation, from japan + 3 to japan + 1.
    EXPECT_EQ(countryBox(1)->animator.currentAnim, japan + 1) << "shown at once, as the box of the page shown";

    // An award won while the case is open: its page was not marked, and cashing it in keeps the
    // box's own looks.
    win("Chicken");
    tap(countryBox(2));
    // Chicken is on the third line of country 2, hence button 2.
    tap(cashIn(2));
    EXPECT_FALSE(award("Chicken").pending);
    EXPECT_EQ(countryBox(2)->animOn, china);
    EXPECT_EQ(countryBox(2)->animOff, china + 1);
}

// A refusal needs both the classic tour and stage 1; each other case changes at least one of them.
TEST_F(TravelerCase, BackIsRefusedWithAScoldingOnlyWhileTheWorldTourTutorialWaitsForACashIn) {
    const struct {
        TourType tour;
        int stage;
        bool refused;
    } cases[] = {{TOUR_CLASSIC, 1, true}, {TOUR_CLASSIC, 3, false}, {TOUR_USA, 1, false}, {TOUR_USA, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tour " << c.tour << ", stage " << c.stage);
        startTour(c.tour);
        record().caseTutorialStage = c.stage;
        // The flag outlives a visit, so it is set again to make the first refusal of each case the
        // long one.
        gFirstTimeThisTipIsShown = true;
        open();
        if (!c.refused) {
            tap(screen().backButton);
            EXPECT_EQ(stage->destination(), MainApp::STATE_MAIN_MENU);
            stage.reset();
            continue;
        }
        const std::vector<std::string> longOne = {
            "Grampa: I told you to touch the \"Cash In\"\nbutton, dummy!.",
            "Grampa: Hey, I liked that nickname.\nCan I call you dummy more often?.",
            "Tolvo: Kwawwkk...",
            "Grampa: Hey, dummy! Just kidding.",
        };
        for (int refusal = 0; refusal < 3; ++refusal) {
            // Closes the dialog of the refusal before, so that the one checked below was opened by
            // this tap.
            closeTips();
            tap(screen().backButton);
            EXPECT_EQ(stage->destination(5), -1) << "refusal " << refusal;
            EXPECT_TRUE(TipsDialog::getInstance()->shown);
            std::vector<std::string> lines;
            for (const Tip& tip : TipsDialog::getInstance()->tips) lines.push_back(tip.text);
            // The long scolding and its first line alone take turns: refusals 0 and 2 show four
            // tips, refusal 1 shows one. tipFlags() gives one group per tip.
            if (refusal % 2 == 0) {
                EXPECT_EQ(lines, longOne);
                EXPECT_EQ(tipFlags(), "1001 1001 1111 1101");
            } else {
                EXPECT_EQ(lines, std::vector<std::string>{longOne[0]});
                EXPECT_EQ(tipFlags(), "1001");
            }
        }
        stage.reset();
    }
}

// Stage 0 plays the introduction; a cash-in moves the tutorial on a second later, and a second
// cash-in in that second starts the second again; then the closing lines play.
TEST_F(TravelerCase, TheTutorialMovesOnASecondAfterTheLastCashIn) {
    unlock({1});
    win("Sushi");
    win("Penguin");
    // Set before open(), because entering at stage 0 is what plays the introduction and moves the
    // stage to 1.
    record().caseTutorialStage = 0;
    open();
    EXPECT_EQ(record().caseTutorialStage, 1);
    EXPECT_TRUE(TipsDialog::getInstance()->shown) << "the introduction";
    closeTips();

    tap(countryBox(1));
    tap(cashIn(0));
    stage->updates(30);
    tap(cashIn(1));
    // By now 89 updates have passed since the first cash-in but only 59 since the second. A timer
    // that wasn't restarted would have run out at 60, halfway through this wait.
    stage->updates(59);
    EXPECT_EQ(record().caseTutorialStage, 1) << "59 updates after the second cash-in";
    EXPECT_FALSE(TipsDialog::getInstance()->shown);
    // Makes 61 updates since the second cash-in, just past the 60 of one second.
    stage->updates(2);
    EXPECT_EQ(record().caseTutorialStage, 3) << "stage 2, and the closing lines move it to 3";
    ASSERT_TRUE(TipsDialog::getInstance()->shown);
    EXPECT_EQ(TipsDialog::getInstance()->tips.at(0).text, "Grampa: Smart boy.");
    EXPECT_EQ(gAdvanceTutorialTimer, 0.0f);
    closeTips();
    // Stage 3 no longer holds the player back, so the same button that was refused at stage 1 now
    // leaves.
    tap(screen().backButton);
    EXPECT_EQ(stage->destination(), MainApp::STATE_MAIN_MENU);
}
