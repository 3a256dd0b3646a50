/*
 * Checks how a slider turns touches into values and when it reports them. A touch only sets a
 * target; the next update takes it over as the value and reports it if it differs, whereas a value
 * set from code is not reported. trackValue and trackTarget are fractions from 0 to 1, while
 * getTrackBarValue gives the same place within the limits, 0 to 100 at the start. The last test
 * draws the slider and finds its knob by reading pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Framework/GUI_Manager/GuiTrackBar.h"
#include "Framework/GUI_Manager/HTrackBar.h"
#include "Framework/ResourceHUB.h"
#include "Framework/State_Manager/AppState.h"
#include "support/GuiJournal.h"
#include "support/WidgetScene.h"

using namespace Framework;

namespace {

// The value logic alone, keeping every change it reports.
struct Slider : GuiTrackBar {
    // Spans x from 328 to 438, so a touch at 383 gives (383 - 328) / 110 = 0.5.
    Slider() { rect = Rect(328, 113, 110, 32); }
    void render(RenderManager&) override {}
    void onValueChanged(float v) override { changes.push_back(v); }
    std::vector<float> changes;
};

struct SliderUnderRoot {
    MessageLog root;
    Slider* slider = new Slider();
    SliderUnderRoot() { root.addChildItem(slider); }
    void touch(int type, float x) { root.translateTouch(type, 0, _TPoint<float>(x, 120)); }
    void updates(int n) {
        for (int i = 0; i < n; ++i) slider->update();
    }
};

}  // namespace

TEST(GuiTrackBar, ATouchSetsTheValueAtTheNextUpdateAndAReleaseInsideClicks) {
    SliderUnderRoot s;
    EXPECT_EQ(s.slider->getTrackBarValue(), 100.0f);  // a new slider stands at its maximum
    s.touch(TOUCH_BEGAN, 383);
    EXPECT_EQ(s.slider->trackTarget, 0.5f);
    EXPECT_TRUE(s.slider->changes.empty());
    s.touch(TOUCH_ENDED, 383);
    EXPECT_EQ(s.root.seen, (std::vector<GuiMessageSeen>{{s.slider, GUI_MSG_CLICK, 0, s.slider}}));
    // The first update takes the target over and reports it. The other two find nothing left to
    // change.
    s.updates(3);
    EXPECT_EQ(s.slider->changes, (std::vector<float>{0.5f}));
    EXPECT_EQ(s.slider->getTrackBarValue(), 50.0f);

    // At the value it already has: no change.
    s.touch(TOUCH_BEGAN, 383);
    // Both moves come before the next update, so the visit to the far end is never seen: only the
    // last target, 0.5, is compared with the value.
    s.touch(TOUCH_MOVED, 438);
    s.touch(TOUCH_MOVED, 383);
    s.updates(1);
    EXPECT_EQ(s.slider->changes.size(), 1u);
}

TEST(GuiTrackBar, TheEdgesOfTheRectangleAreTheEndsOfTheRange) {
    const std::pair<float, float> cases[] = {{328, 0.0f}, {438, 1.0f}, {355.5f, 0.25f}};
    for (auto [x, expected] : cases) {
        SliderUnderRoot s;
        // Starts away from all three expected values. From the initial 1.0, a touch at the right
        // edge would be no change and would report nothing.
        s.slider->setTrackBarValue(60);
        s.touch(TOUCH_BEGAN, x);
        s.updates(1);
        EXPECT_EQ(s.slider->trackValue, expected) << x;
        EXPECT_EQ(s.slider->changes, (std::vector<float>{expected})) << x;
    }
}

TEST(GuiTrackBar, SetValuesAreClampedAndNeverReported) {
    const std::pair<float, float> cases[] = {{150, 1.0f}, {-20, 0.0f}, {25, 0.25f}};
    for (auto [value, expected] : cases) {
        SliderUnderRoot s;
        s.slider->setTrackBarValue(value);
        // The updates show that setting a value moves the target along with it. A target left
        // behind would pull the value back here and be reported.
        s.updates(2);
        EXPECT_EQ(s.slider->trackValue, expected) << value;
        EXPECT_TRUE(s.slider->changes.empty()) << value;
    }

    SliderUnderRoot s;
    s.slider->setTrackBarValue(25);
    s.slider->setTrackBarLimits(0, 50);  // the knob stays, the value follows the range
    EXPECT_EQ(s.slider->trackValue, 0.25f);
    EXPECT_EQ(s.slider->getTrackBarValue(), 12.5f);
}

TEST(GuiTrackBar, NoWidthOrAOneValueRangeNeverDividesByZero) {
    SliderUnderRoot s;
    s.slider->rect.w = 0;
    s.touch(TOUCH_BEGAN, 328);  // the only point of the slider
    s.touch(TOUCH_MOVED, 328);
    s.updates(3);
    EXPECT_TRUE(s.slider->changes.empty());
    EXPECT_EQ(s.slider->trackValue, 1.0f);

    // With equal limits the range is 0, so turning a value or an increment into a fraction must
    // not divide by it. The slider then reads 5 wherever its knob stands.
    s.slider->setTrackBarLimits(5, 5);
    for (float v : {5.0f, 7.0f}) {
        s.slider->setTrackBarValue(v);
        s.slider->setTrackBarIncrement(v);
    }
    s.updates(3);
    EXPECT_TRUE(s.slider->changes.empty());
    EXPECT_EQ(s.slider->getTrackBarValue(), 5.0f);
    EXPECT_EQ(s.slider->trackIncrement, 0.0f);
}

TEST(GuiTrackBar, ADisabledSliderIgnoresTouches) {
    SliderUnderRoot s;
    s.slider->setEnabled(false);
    // The left edge would set the value to 0, far from the initial maximum, so a touch that got
    // through would show up as a change.
    s.touch(TOUCH_BEGAN, 328);
    s.touch(TOUCH_ENDED, 328);
    s.updates(1);
    EXPECT_TRUE(s.slider->changes.empty());
    EXPECT_TRUE(s.root.seen.empty());
}

TEST(HTrackBar, ReportsEachChangeWithTheNewValue) {
    MessageLog root;
    auto* slider = new HTrackBar();
    slider->setSize(110, 32);
    slider->setPosition(328, 113, 0);
    root.addChildItem(slider);
    root.seen.clear();
    root.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(383, 120));
    root.translateTouch(TOUCH_ENDED, 0, _TPoint<float>(383, 120));
    slider->update();
    slider->update();
    // The click is sent at the release and the change only at the update after it, hence this
    // order. The second update adds nothing.
    ASSERT_EQ(root.messages(), (std::vector<int>{GUI_MSG_CLICK, GUI_MSG_VALUE_CHANGED}));
    EXPECT_EQ(root.seen[0].data, slider);
    EXPECT_EQ(root.values, (std::vector<float>{0.5f}));
    slider->onValueChanging(0.25f);
    EXPECT_EQ(root.messages().back(), GUI_MSG_VALUE_CHANGING);
    EXPECT_EQ(root.values.back(), 0.25f);
}

class SliderDrawing : public WidgetScene {};

TEST_F(SliderDrawing, TheKnobStandsAlongTheRectangleByTheValueEnabledOrNot) {
    // The sprite is a global shared with other code, so it is kept here and put back at the end.
    SpriteFL* options = SPRITE_OPTIONSMENU;
    SPRITE_OPTIONSMENU = widgets;  // animation 31: the white tile
    HTrackBar slider;
    slider.setSize(110, 32);
    slider.setPosition(328, 113, 0);
    struct Case {
        float value;
        bool enabled;
        float knobX;
    };
    // The knob stands at 328 + 110 * value / 100, which gives 438, 383 and 328.
    for (const Case& c : {Case{100, true, 438}, Case{50, true, 383}, Case{0, false, 328}}) {
        slider.setTrackBarValue(c.value);
        slider.setEnabled(c.enabled);
        draw(slider);
        // White 6 units right of the knob's place and black at 10 put its right edge between the
        // two. The row 129 is the middle of the rectangle, 113 + 16.
        EXPECT_EQ(gl.at(c.knobX + 6, 129), WHITE) << c.value;
        EXPECT_EQ(gl.at(c.knobX + 10, 129), BLACK) << c.value;
    }
    SPRITE_OPTIONSMENU = options;
}
