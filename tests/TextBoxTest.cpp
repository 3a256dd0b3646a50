/*
 * Checks how a text box turns its text into lines and how those lines are scrolled, placed and
 * drawn. The wrapped lines give the text height, the height gives the scroll range, and the scroll
 * position decides which lines land inside the box. The first tests read these results from the
 * box's fields, using a font made in memory. The later ones draw the box with the scene's font and
 * probe single pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Sources/Game_States/TextBox.h"
#include "support/GuiJournal.h"
#include "support/WidgetScene.h"

using namespace Framework;

namespace {

using Lines = std::vector<std::string>;

// A font in memory: every printable character 4 units wide, line height 9.
class TextBoxLayout : public testing::Test {
protected:
    void SetUp() override {
        // Every code first gets an empty glyph, so that characters outside the printable range add
        // no width.
        font.mGlyphs.assign(Font::GLYPH_CODES, Quad(0, 0));
        for (int c = 32; c < 127; ++c) font.mGlyphs[c] = Quad(4, 8);
        font.mLineHeight = 9;
    }
    Font font;
};

}  // namespace

// The width is looked at only on reaching a space, and that space is counted and stays on the
// line. With width 20, "aa " measures 12 and goes on, "aa bb " measures 24 and breaks. The mark of
// a heading counts too: at 16, "^1ab " measures 20 and breaks, where "ab " alone would be only 12.
// The rest of a broken heading carries no mark.
TEST_F(TextBoxLayout, LinesBreakOnlyAfterASpaceAtOrPastTheWidthAndAtEveryNewline) {
    const struct {
        const char* name;
        std::string text;
        float width;  // 0: never sized
        Lines lines;
    } cases[] = {
        {"empty", "", 100, {}},
        {"width 0: every space ends a line", "one two  three", 0, {"one ", "two ", " ", "three"}},
        {"the first space past the width", "aa bb cc dd", 20, {"aa bb ", "cc dd"}},
        {"a word longer than the width stays whole", "abcdefgh ij", 12, {"abcdefgh ", "ij"}},
        {"several spaces: only one ends the line", "ab   cd", 12, {"ab ", "  cd"}},
        {"the space that reaches the width exactly", "aa bb", 12, {"aa ", "bb"}},
        {"blank lines kept, no empty last line", "a\n\nb\n", 100, {"a", "", "b"}},
        {"a newline starts the width again", "aaaaa\naa b", 20, {"aaaaa", "aa b"}},
        {"headings are measured with their mark", "^1Head\n^1ab cd", 16, {"^1Head", "^1ab ", "cd"}},
        {"a width with a fraction counts whole units", "a b c", 8.9f, {"a ", "b ", "c"}},
    };
    for (const auto& c : cases) {
        TextBox box(&font, c.text, TextBox::TEXTBOX_ALIGN_LEFT, false);
        // A width of 0 leaves setSize uncalled, so the case covers a box that was never sized.
        if (c.width > 0) box.setSize(c.width, 50);
        EXPECT_EQ(box.lines, c.lines) << c.name;
        EXPECT_EQ(box.getLinesCount(), static_cast<int>(c.lines.size())) << c.name;
        // Each line takes the font's line height of 9 plus 1, so three lines give 30 and an empty
        // text gives 0.
        EXPECT_EQ(box.getTextHeight(), 10.0f * static_cast<float>(c.lines.size())) << c.name;
    }

    // addText wraps the whole text again, at the box's width.
    TextBox box(&font, "aa", TextBox::TEXTBOX_ALIGN_LEFT, false);
    box.setSize(12, 50);
    box.addText(" bb cc");
    EXPECT_EQ(box.lines, (Lines{"aa ", "bb ", "cc"}));
}

TEST_F(TextBoxLayout, TheScrollPositionStaysInItsRangeAndDragsAtFourFifthsOfTheFinger) {
    TextBox box(&font, "1\n2\n3\n4\n5", TextBox::TEXTBOX_ALIGN_LEFT, false);
    // Five lines of 10: from 0 to 50 - 9 - 1.
    EXPECT_EQ(box.scrollMin, 0);
    EXPECT_EQ(box.scrollMax, 40);

    // A given upper limit is shortened by the same 10 as the text's own height: 100 becomes 90.
    box.setScrollLimits(0, 100);
    EXPECT_EQ(box.scrollMax, 90);
    const struct {
        float set, expected;
    } positions[] = {{-5, 0}, {500, 90}, {45, 45}};
    for (const auto& p : positions) {
        box.setScrollPosition(p.set);
        EXPECT_EQ(box.scrollPos, p.expected) << p.set;
    }
    // The percentage runs backwards, from 1 at the lower limit to 0 at the upper: (90 - 45) / 90 =
    // 0.5.
    EXPECT_FLOAT_EQ(box.getScrollPercent(), 0.5f);
    box.setScrollPosition(0);
    EXPECT_FLOAT_EQ(box.getScrollPercent(), 1);
    box.setScrollPosition(90);
    EXPECT_FLOAT_EQ(box.getScrollPercent(), 0);
    box.setScrollLimits(95, 200);  // the position is raised into a new range
    EXPECT_EQ(box.scrollPos, 95);

    // Adding text discards the limits set by hand. The position of 95 now lies beyond the new
    // range and is pulled down to 50.
    box.addText("\n6");  // back to the text's own range: 0 to 60 - 10
    EXPECT_EQ(box.scrollMin, 0);
    EXPECT_EQ(box.scrollMax, 50);
    EXPECT_EQ(box.scrollPos, 50);

    // Dragging through the router: down moves the text down, 0.8 of the finger's move.
    MessageLog root;
    auto* dragged = new TextBox(&font, "1\n2\n3\n4\n5", TextBox::TEXTBOX_ALIGN_LEFT, false);
    root.addChildItem(dragged);
    dragged->setPosition(0, 0, 0);
    dragged->setSize(100, 100);
    dragged->setScrollPosition(10);
    // Forgets what was logged while the box was set up, so that only scrolling is counted.
    root.seen.clear();
    // The move is scaled first and then held in the range of 0 to 40. Down by 20 gives 10 + 16 =
    // 26; up by 30 would give -14 and stops at 0; down by 49 would give 49.2 and stops at 40.
    const struct {
        const char* name;
        bool enabled;
        std::vector<float> moveTo;  // finger y after a touch began at y 50
        float scrollPos;
        int messages;
    } drags[] = {
        {"down", true, {60, 70}, 26, 2},
        {"up past the top", true, {20}, 0, 1},
        {"down past the bottom", true, {99}, 40, 1},
        {"disabled", false, {90}, 10, 0},
    };
    for (const auto& d : drags) {
        dragged->setScrollPosition(10);
        dragged->setEnabled(true);
        // The touch begins while the box is enabled, also in the disabled case, so that case tests
        // the moves alone.
        root.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(5, 50));
        dragged->setEnabled(d.enabled);
        root.seen.clear();
        // Calls the box directly instead of going through the router, so the box itself has to
        // ignore moves while disabled.
        for (float y : d.moveTo) dragged->onTouchMove(_TPoint<float>(5, y));
        EXPECT_FLOAT_EQ(dragged->scrollPos, d.scrollPos) << d.name;
        EXPECT_EQ(root.seen.size(), static_cast<size_t>(d.messages)) << d.name;
        // One message for each move, even when the position was stopped at a limit.
        for (const GuiMessageSeen& m : root.seen) EXPECT_EQ(m, (GuiMessageSeen{dragged, GUI_MSG_SCROLLED, 0, nullptr}));
        // Enabled again before the touch ends, so that each case closes its touch in the same
        // state.
        dragged->setEnabled(true);
        root.translateTouch(TOUCH_ENDED, 0, _TPoint<float>(5, 50));
    }
    // Moves reach it through the router only while the touch that began on it lasts.
    dragged->setScrollPosition(10);
    root.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(5, 50));
    root.translateTouch(TOUCH_MOVED, 0, _TPoint<float>(5, 55));
    EXPECT_FLOAT_EQ(dragged->scrollPos, 14);
}

TEST_F(TextBoxLayout, TheBoxsOwnAlignmentPlacesItsRectangle) {
    const struct {
        TextBox::Align align;
        // The left edge of a box 100 wide placed at 240. Right alignment moves it to 240 - 100 =
        // 140. Centring leaves it at 240, because there the text and not the rectangle is centred
        // on the point.
        float x;
    } cases[] = {
        {TextBox::TEXTBOX_ALIGN_LEFT, 240},
        {TextBox::TEXTBOX_ALIGN_CENTER, 240},
        {TextBox::TEXTBOX_ALIGN_RIGHT, 140},
    };
    for (const auto& c : cases) {
        TextBox box(&font, "text", c.align, false);
        box.setSize(100, 40);
        box.setPosition(240, 50, ALIGN_CENTER | ALIGN_BOTTOM);  // the flags passed are not used
        EXPECT_EQ(box.getRect().x, c.x) << c.align;
        EXPECT_EQ(box.getRect().y, 50) << c.align;
        box.setPosition(_TPoint<float>(240, 60), ALIGN_CENTER);
        // A new size keeps the point given before: the right-aligned box stays at x 140, and the
        // top stays at 60 although the height doubles.
        box.setSize(100, 80);  // about the same point
        EXPECT_EQ(box.getRect().x, c.x) << c.align;
        EXPECT_EQ(box.getRect().y, 60) << c.align;
    }
}

namespace {

// Drawn text boxes with the scene's font: "I" a 4 x 8 box, line height 8, so lines stand 11 apart.
class TextBoxDrawing : public WidgetScene {
protected:
    // The box belongs to the parent; the caller gets a borrowed pointer and may delete it early
    // with deleteChildItem.
    TextBox* box(const std::string& text, TextBox::Align align, float x, float y, float w, float h) {
        auto* made = new TextBox(font, text, align, false);
        made->setSize(w, h);
        made->setPosition(x, y, 0);
        made->color = 0x00FF0000u;  // red, its alpha not used
        made->highlightColor = 0xFF00FF00u;
        owned.addChildItem(made);
        return made;
    }
    MessageLog owned;
};

}  // namespace

// Lines start at y 80, 91 and 102 and are 8 high, so 84, 95 and 106 hit their middles and 89.5 the
// gap. A heading's "I" covers x 20 to 24 like any other line, which shows that its mark takes no
// room when drawn.
TEST_F(TextBoxDrawing, HeadingsDropTheirMarkAndTakeTheHighlightLookBelowTheScrollPosition) {
    const struct {
        const char* name;
        // The box is built when its case runs and deleted after its probes, so no two cases share
        // one.
        std::function<TextBox*()> make;
        std::vector<Probe> probes;
    } cases[] = {
        // No highlight font set: headings are drawn with the box's font.
        {"left", [&] { return box("I\n^1I\nI", TextBox::TEXTBOX_ALIGN_LEFT, 20, 80, 100, 100); },
         {{22, 84, RED}, {22, 89.5f, BLACK}, {22, 95, GREEN}, {25.5f, 95, BLACK}, {22, 106, RED}}},
        {"centred on the point", [&] { return box("I", TextBox::TEXTBOX_ALIGN_CENTER, 240, 80, 480, 100); },
         {{240, 81, RED}, {243, 81, BLACK}, {237, 81, BLACK}, {240, 86, BLACK}}},
        {"ending at the point", [&] { return box("I", TextBox::TEXTBOX_ALIGN_RIGHT, 300, 80, 100, 100); },
         {{298, 84, RED}, {295, 84, BLACK}, {301, 84, BLACK}}},
        {"scrolled down",
         [&] {
             TextBox* b = box("I\n^1I\nI", TextBox::TEXTBOX_ALIGN_LEFT, 20, 80, 100, 100);
             // 11 is exactly one line: the text moves down, leaving the first place empty and the
             // heading in the third.
             b->setScrollPosition(11);
             return b;
         },
         {{22, 84, BLACK}, {22, 95, RED}, {22, 106, GREEN}}},
        {"lines above the box skipped",
         [&] {
             TextBox* b = box("I\n^1I\nI", TextBox::TEXTBOX_ALIGN_LEFT, 20, 80, 100, 100);
             // The lower limit has to be widened first, or the negative position would be raised
             // to 0. At -11 the first line starts at 69, above the box's top of 80, and is skipped
             // whole; y 72 lies inside the fixed view, so clipping alone would not make it black.
             b->setScrollLimits(-20, 100);
             b->setScrollPosition(-11);
             return b;
         },
         {{22, 72, BLACK}, {22, 84, GREEN}, {22, 95, RED}}},
        {"lines from the box's bottom on not drawn", [&] { return box("I\nI\nI", TextBox::TEXTBOX_ALIGN_LEFT, 20, 80, 100, 22); },
         {{22, 84, RED}, {22, 95, RED}, {22, 106, BLACK}}},
    };
    for (const auto& c : cases) {
        TextBox* b = c.make();
        draw(*b);
        expectPixels(c.probes, c.name);
        owned.deleteChildItem(b);
    }

    // A highlight font of the owner's: the second font draws "I" wider.
    TextBox* b = box("^1I", TextBox::TEXTBOX_ALIGN_LEFT, 20, 80, 100, 100);
    Font wide = *font;
    wide.mGlyphs['I'].setSize(2, 1);
    // The box keeps a pointer, so the font has to exist until the drawing is done. Green at x 26,
    // beyond the usual glyph's end at 24, shows that the second font was used.
    b->highlightFont = &wide;
    draw(*b);
    expectPixels({{22, 84, GREEN}, {26, 84, GREEN}, {29, 84, BLACK}}, "own highlight font");
}

TEST_F(TextBoxDrawing, NothingOutsideTheFixedViewIsVisible) {
    std::string text = "I";
    for (int i = 0; i < 40; ++i) text += "\nI";
    // Lines every 11 units from y 0 down to 308; the view is (10, 70) to (470, 300).
    TextBox* b = box(text, TextBox::TEXTBOX_ALIGN_LEFT, 20, 0, 400, 320);
    draw(*b);
    // Lines across an edge are cut, not dropped. The one from 66 to 74 is black at 68 and red at
    // 72, and the one from 297 to 305 is red at 299 and black at 302.
    expectPixels({{22, 4, BLACK}, {22, 68, BLACK}, {22, 72, RED}, {22, 81, RED}, {22, 299, RED}, {22, 302, BLACK},
                  {22, 310, BLACK}});
    // Its glyphs end at x 472 and so cover 468 to 472, across the view's right edge at 470.
    TextBox* right = box(text, TextBox::TEXTBOX_ALIGN_RIGHT, 472, 0, 100, 320);
    owned.deleteChildItem(b);
    draw(*right);
    expectPixels({{469, 81, RED}, {471, 81, BLACK}});
    // The same at the left edge: glyphs from 8 to 12 show only from 10 on.
    TextBox* left = box(text, TextBox::TEXTBOX_ALIGN_LEFT, 8, 0, 100, 320);
    draw(*left);
    expectPixels({{9, 81, BLACK}, {11, 81, RED}});
}
