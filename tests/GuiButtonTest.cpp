/*
 * Sends touches through a root to a push button and checks which of them end as clicks. The button
 * keeps the point handed to its click handler, which tells the begin point from the end point. The
 * second test also sets the clock of the active state before each touch, to find how long a press
 * may last and still click.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Framework/GUI_Manager/GuiButton.h"
#include "Framework/State_Manager/AppState.h"
#include "support/ActiveState.h"
#include "support/GuiJournal.h"

using namespace Framework;

namespace {

// A push button that keeps the points of its clicks.
struct Clicker : GuiButton {
    Clicker() { rect = Rect(0, 0, 50, 50); }
    void onClick(_TPoint<float>& p) override { clicks.push_back(p); }
    void update() override {}
    void render(RenderManager&) override {}
    std::vector<_TPoint<float>> clicks;
};

}  // namespace

TEST(GuiButton, ClicksWithThePointWhereTheTouchBegan) {
    MessageLog root;
    auto* button = new Clicker();
    root.addChildItem(button);
    root.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(10, 12));
    root.translateTouch(TOUCH_ENDED, 0, _TPoint<float>(30, 40));
    EXPECT_EQ(button->clicks, (std::vector<_TPoint<float>>{{10, 12}}));

    root.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(10, 12));
    root.translateTouch(TOUCH_ENDED, 0, _TPoint<float>(60, 40));  // outside: cancelled, no click
    EXPECT_EQ(button->clicks.size(), 1u);
}

TEST(GuiButton, ATouchHeldFiveHundredSecondsOfTheStatesTimeIsNoClick) {
    ActiveState active;
    ASSERT_TRUE(active.ok());
    struct Case {
        float pressedAt, releasedAt;
        bool clicks;
    };
    // The press time is kept in whole seconds: 2.9 counts as 2.
    const Case cases[] = {{0, 0, true}, {2.9f, 12.9f, true}, {2.9f, 501.9f, true}, {2.9f, 502.5f, false}};
    // Dropping the fraction decides the last row: 502.5 - 2 = 500.5 is too long, though the real
    // gap of 499.6 would still click. In the row above it, 501.9 - 2 = 499.9 passes.
    for (const Case& c : cases) {
        MessageLog root;
        auto* button = new Clicker();
        root.addChildItem(button);
        active.state.mTime = c.pressedAt;
        root.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(5, 5));
        active.state.mTime = c.releasedAt;
        root.translateTouch(TOUCH_ENDED, 0, _TPoint<float>(5, 5));
        EXPECT_EQ(button->clicks.size(), c.clicks ? 1u : 0u) << c.pressedAt << " -> " << c.releasedAt;
        EXPECT_FALSE(button->pressed);
    }
}
