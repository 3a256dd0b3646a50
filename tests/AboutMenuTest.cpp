/*
 * Tests the scrolling credits screen: how its text is put together, its fonts and colours, its
 * automatic and dragged scrolling, and the ways out to the main menu. Apart from the text
 * substitution, the tests share a fixture that swaps two global fonts, enters the screen through a
 * state manager and sends touches through that same manager. A test that enters more than once
 * leaves in between, because the text box is gone once the screen is off and a later entry has a
 * new one. Scroll expectations are worked out from the line height of the font in memory, not from
 * a font file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/GUI_Manager/Button.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/ResourceHUB.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/Game_States/AboutMenu.h"
#include "Sources/Game_States/TextBox.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/ScreenStage.h"

using namespace Framework;

namespace {

constexpr int LINE_HEIGHT = 12;
// Units the credits move in one update with no finger on them. Entering includes one update, so a
// test first sees them one step away from the top.
constexpr float SCROLL_STEP = 0.38333336f;

// An about screen of the tests' own with a stand-in for the main menu it returns to. The small font
// is one in memory whose characters are all 8 units wide: a line of 60 characters fills the
// screen's width.
class AboutScreen : public testing::Test {
protected:
    void SetUp() override {
        mSmall.mGlyphs.assign(128, Quad(8, 16));
        mSmall.mLineHeight = LINE_HEIGHT;
        // The swap has to come before enter(), since the text box takes its font pointers from
        // these globals, and TearDown puts the old ones back before the fixture's own fonts are
        // destroyed.
        mSavedSmall = FONT_SMALL;
        mSavedHeadings = FONT_COMICANDY;
        FONT_SMALL = &mSmall;
        FONT_COMICANDY = &mHeadings;
    }
    void TearDown() override {
        FONT_SMALL = mSavedSmall;
        FONT_COMICANDY = mSavedHeadings;
        // The tour data is global and the colours test ends on TOUR_USA, so the classic tour is
        // restored for whichever test runs next.
        printedBy([] { SwitchTourData(TOUR_CLASSIC); });
    }

    // Asks for the screen; it comes on, and is updated once, in the next frame. (Its Back button
    // asks for a font that no test needs.)
    void enter() {
        bool on = false;
        printedBy([&] { on = stage.enter(); });
        ASSERT_TRUE(on);
    }
    bool leaving() const {
        // The target statuses change as soon as the exit is requested, so this is true without a
        // further update; mStatus, which leave() waits for, only follows during updates.
        return about.mTargetStatus == STATUS_DEAD &&
               stage.manager.findAppState(MainApp::STATE_MAIN_MENU)->mTargetStatus == STATUS_ENTERING;
    }
    // Back to the main menu, with the screen gone off.
    void leave() {
        stage.manager.changeState(MainApp::STATE_MAIN_MENU);
        for (int i = 0; i < 5 && about.mStatus != STATUS_DEAD; ++i) stage.manager.update();
    }
    void touch(int type, float x, float y) { stage.manager.translateTouch(type, 0, _TPoint<float>(x, y)); }

    AboutMenu about;
    Font mSmall, mHeadings;
    // Declared after the screen it points to, so that it is destroyed before it.
    ScreenStage stage{&about, MainApp::STATE_ABOUT, {MainApp::STATE_MAIN_MENU}};

private:
    Font* mSavedSmall = nullptr;
    Font* mSavedHeadings = nullptr;
};

}  // namespace

TEST(AboutCredits, TheVersionTakesThePlaceOfTheFirstPlaceholderAndEveryOtherPercentStaysAsItIs) {
    // The second case shows that the credits are not treated as a printf format: the first %s is
    // replaced, while %d, %n, %% and even a second %s come out unchanged.
    const struct {
        const char* credits;
        const char* text;
    } cases[] = {
        {"^1Title\n%s\nLines", "^1Title\nv1.2.58rc\nLines"},
        {"^1Title\n%s\n100% %d %n %x %%\n%s", "^1Title\nv1.2.58rc\n100% %d %n %x %%\n%s"},
        {"No version", "No version"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AboutMenu::creditsWith(c.credits, "v1.2.58rc"), c.text) << c.credits;
}

TEST_F(AboutScreen, TheCreditsAreHeadingsAndLinesWithTheVersionSecondAndThePercentSignAsWritten) {
    enter();
    const std::vector<std::string>& lines = about.textBox->lines;
    ASSERT_EQ(lines.size(), 67u) << "no line is wider than the screen";
    EXPECT_EQ(lines[1], "v1.2.58rc");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    int headings = 0, blocks = 0;
    bool percent = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 48u) << lines[i];
        const bool heading = lines[i].compare(0, 2, "^1") == 0;
        headings += heading;
        // A block is a heading after an empty line; i > 0 keeps lines[i - 1] in range and leaves
        // out the first heading. With 16 headings and 14 blocks, one other heading directly
        // follows a line of text.
        blocks += heading && i > 0 && lines[i - 1].empty();
        percent = percent || lines[i].find("110%") != std::string::npos;
    }
    EXPECT_EQ(lines.front().compare(0, 2, "^1"), 0);
    EXPECT_EQ(lines.back().compare(0, 2, "^1"), 0);
    EXPECT_EQ(headings, 16);
    EXPECT_EQ(blocks, 14) << "thirteen blocks and the closing line";
    EXPECT_TRUE(percent) << "a percent sign of the credits is drawn as it stands";
}

TEST_F(AboutScreen, TheTextIsDrawnInTheColoursOfTheTour) {
    const struct {
        TourType tour;
        uint32_t text, heading;
    } cases[] = {{TOUR_CLASSIC, 0xFF996633u, 0xFF62A750u}, {TOUR_USA, 0xFFCC3333u, 0xFF99B8E6u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tour);
        // The tour must be switched before entering, as the box is given its colours on entry.
        printedBy([&] { SwitchTourData(c.tour); });
        enter();
        EXPECT_EQ(about.textBox->color, c.text);
        EXPECT_EQ(about.textBox->highlightColor, c.heading);
        EXPECT_EQ(about.textBox->font, &mSmall);
        EXPECT_EQ(about.textBox->highlightFont, &mHeadings);
        leave();
    }
}

TEST_F(AboutScreen, TheCreditsRiseFromBelowTheViewAndLeaveWith3PercentOfTheirWayToGo) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        enter();
        TextBox& box = *about.textBox;
        // Each line takes 13 units, so top is 267 and height 871; scrollMin is then -1051 and the
        // whole way 1318 units.
        const float top = 280 - (LINE_HEIGHT + 1), height = 67 * (LINE_HEIGHT + 1);
        EXPECT_FLOAT_EQ(box.scrollMax, top);
        EXPECT_FLOAT_EQ(box.scrollMin, -180 - height);
        EXPECT_FLOAT_EQ(box.scrollPos, top - SCROLL_STEP) << "every visit starts at the top";
        EXPECT_GT(box.getRect().y + box.scrollPos, 300) << "the first line below the view";

        int updates = 1;
        float before = box.getScrollPercent();
        while (!leaving() && updates < 10000) {
            before = box.getScrollPercent();
            stage.manager.update();
            ++updates;
        }
        ASSERT_TRUE(leaving());
        EXPECT_LT(before, 0.97f);
        EXPECT_GE(box.getScrollPercent(), 0.97f);
        // 459 - 12 + 871 is the same 1318. 97 percent of it is 1278.46, about 3335 steps; the
        // tolerance of 1 allows for rounding up to a whole update.
        EXPECT_NEAR(updates, 0.97f * (459 - LINE_HEIGHT + height) / SCROLL_STEP, 1.0f);
        leave();
        EXPECT_EQ(about.textBox, nullptr);
    }
}

TEST_F(AboutScreen, OnlyATouchGoingDownInTheBottomLeftCornerLeaves) {
    // The corner is x below 80 and y above 240, with both edges outside it: 79.9 and 240.1 leave,
    // while x = 80 or y = 240 does not.
    const struct {
        int type;
        float x, y;
        bool leaves;
    } cases[] = {
        {TOUCH_BEGAN, 79.9f, 240.1f, true}, {TOUCH_BEGAN, 0, 320, true},       {TOUCH_BEGAN, 80, 300, false},
        {TOUCH_BEGAN, 40, 240, false},      {TOUCH_BEGAN, 90, 300, false},     {TOUCH_BEGAN, 40, 230, false},
        {TOUCH_ENDED, 40, 300, false},      {TOUCH_CANCELLED, 40, 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        enter();
        touch(c.type, c.x, c.y);
        EXPECT_EQ(leaving(), c.leaves);
        leave();
    }

    // Inside the Back button but outside the corner, a whole tap does nothing: the button is never
    // pressed, so it never clicks.
    enter();
    touch(TOUCH_BEGAN, 90, 300);
    touch(TOUCH_ENDED, 90, 300);
    EXPECT_FALSE(leaving());
    EXPECT_EQ(about.onGetMessage(about.textBox, GUI_MSG_SCROLLED, 0, nullptr), 0);
    // A click returns 1 from the text box as well as from the button, so the result does not tell
    // whether the screen leaves; only the sender decides that.
    EXPECT_EQ(about.onGetMessage(about.textBox, GUI_MSG_CLICK, 0, nullptr), 1);
    EXPECT_FALSE(leaving());
    EXPECT_EQ(about.onGetMessage(about.backButton, GUI_MSG_CLICK, 0, nullptr), 1);
    EXPECT_TRUE(leaving());
}

TEST_F(AboutScreen, AFingerMovingDragsTheCredits) {
    enter();
    const float start = about.textBox->scrollPos;
    touch(TOUCH_BEGAN, 240, 200);
    touch(TOUCH_MOVED, 240, 150);
    // The finger goes up 50 units and the text follows by 0.8 of that, 40 units. No update runs
    // between the touches, so no automatic step is mixed in.
    EXPECT_FLOAT_EQ(about.textBox->scrollPos, start - 0.8f * 50);
    EXPECT_FALSE(leaving());
}
