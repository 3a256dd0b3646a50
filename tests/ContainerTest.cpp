/*
 * Checks how nested Containers hand their children's messages up to the screen, how a hidden one
 * treats touches and updates, and what a Container draws. A MessageLog stands in for the screen
 * and records what reaches it. The drawing test reads single pixels back after each draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Framework/GUI_Manager/Button.h"
#include "Framework/GUI_Manager/HTrackBar.h"
#include "Framework/GUI_Manager/Picture.h"
#include "Framework/State_Manager/AppState.h"
#include "Sources/Game_States/Container.h"
#include "support/Captured.h"
#include "support/GuiJournal.h"
#include "support/WidgetScene.h"

using namespace Framework;

namespace {

// A screen holding an outer container that holds an inner one; both cover the screen.
struct NestedPages {
    MessageLog screen;
    Container* outer = new Container();
    Container* inner = new Container();
    NestedPages() {
        screen.addChildItem(outer);
        outer->addChildItem(inner);
        // Drops whatever building the tree has reported, so a test sees its own messages only.
        screen.seen.clear();
    }
};

}  // namespace

TEST(Container, PassesEveryMessageUpWithTheInnermostWidgetAsData) {
    NestedPages pages;
    Button* button = nullptr;
    printedBy([&] { button = new Button(); });
    // Sized before it joins the page: once attached, setSize() reports GUI_MSG_RESIZED, which
    // would show up in the list compared below.
    button->setSize(50, 50);
    pages.inner->addChildItem(button);
    pages.screen.tap(_TPoint<float>(10, 10));
    // The sender is the outer container, the last to hand the message on, while the data still
    // names the button two levels down.
    EXPECT_EQ(pages.screen.seen, (std::vector<GuiMessageSeen>{{pages.outer, GUI_MSG_PRESS, 0, button},
                                                              {pages.outer, GUI_MSG_CLICK, 0, button}}));

    pages.screen.seen.clear();
    button->setSize(60, 60);
    // A message that brings its own data, here the button's rectangle, keeps it on the way up.
    EXPECT_EQ(pages.screen.seen, (std::vector<GuiMessageSeen>{{pages.outer, GUI_MSG_RESIZED, 0, &button->rect}}));

    // A value change carries the value, not the slider.
    auto* slider = new HTrackBar();
    slider->setSize(100, 10);
    slider->setPosition(0, 100, 0);
    pages.outer->addChildItem(slider);
    pages.screen.seen.clear();
    pages.screen.tap(_TPoint<float>(25, 105));
    // The tap gives the click; the value follows in the slider's update. Touching x = 25 on a
    // slider 100 wide from x = 0 gives 0.25.
    slider->update();
    ASSERT_EQ(pages.screen.messages(), (std::vector<int>{GUI_MSG_CLICK, GUI_MSG_VALUE_CHANGED}));
    EXPECT_EQ(pages.screen.seen[0].data, slider);
    EXPECT_NE(pages.screen.seen[1].data, slider);
    EXPECT_EQ(pages.screen.values, (std::vector<float>{0.25f}));

    Container orphan;  // without a parent the message is dropped
    orphan.onGetMessage(button, GUI_MSG_CLICK, 0, nullptr);
}

TEST(Container, AHiddenPageTakesNoTouchesButKeepsAnimating) {
    // Declared before the pages so that it outlives the widget that writes to it.
    Journal journal;
    NestedPages pages;
    pages.inner->addChildItem(new RecordingItem("widget", &journal, Rect(0, 0, 50, 50)));
    pages.outer->setVisible(false);
    pages.screen.tap(_TPoint<float>(10, 10));
    pages.screen.childsUpdate();
    EXPECT_EQ(journal, (Journal{"widget update"}));
}

class ContainerDrawing : public WidgetScene {};

TEST_F(ContainerDrawing, DrawsItsBackgroundWhereAuthoredThenItsChildrenUnlessHidden) {
    Container page(widgets, 2);  // a blue tile centred on the screen's origin
    page.setPosition(300, 200, 0);
    page.setSize(100, 100);
    auto* picture = new Picture(widgets, 3);
    picture->setPosition(240, 160, ALIGN_CENTER);
    page.addChildItem(picture);
    draw(page);
    EXPECT_EQ(gl.at(4, 4), BLUE);
    EXPECT_EQ(gl.at(240, 160), WHITE);
    // This point is the middle of the page's own area, so black here shows that the background
    // does not follow the page's position.
    EXPECT_EQ(gl.at(350, 250), BLACK);

    Container plain;
    auto* green = new Picture(widgets, 1);
    green->setPosition(240, 160, ALIGN_CENTER);
    plain.addChildItem(green);
    draw(plain);
    EXPECT_EQ(gl.at(4, 4), BLACK);
    EXPECT_EQ(gl.at(240, 160), GREEN);

    page.setVisible(false);
    draw(page);
    EXPECT_EQ(gl.at(4, 4), BLACK);
    EXPECT_EQ(gl.at(240, 160), BLACK);
}
