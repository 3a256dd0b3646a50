/*
 * Checks a button that steps through a list of states, each with a name, a colour and an animation
 * number counted up from a first one. Taps go in through a root that logs the messages coming
 * back, so the tests can compare the state with what was reported. With a sprite the state picks
 * the animation to draw, without one it picks the colour of a box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/ButtonMultiToggle.h"
#include "Framework/ResourceHUB.h"
#include "Framework/State_Manager/AppState.h"
#include "support/GuiJournal.h"
#include "support/MemorySprite.h"
#include "support/WidgetScene.h"

using namespace Framework;

TEST(ButtonMultiToggle, BuildsNamedColouredStatesOnConsecutiveAnimations) {
    SpriteFL sprite = memorySprite(20);
    ButtonMultiToggle toggle(7, &sprite, 12);
    // Six colours, then the cycle starts over: state 6 has the colour of state 0.
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF00FFFFu,
                                0xFFFF00FFu, 0xFFFFFF00u, 0xFFFF0000u};
    ASSERT_EQ(toggle.states.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(toggle.states[i].name, "State " + std::to_string(i));
        EXPECT_EQ(toggle.states[i].color, colours[i]) << i;
        EXPECT_EQ(toggle.states[i].anim, 12 + i);
    }
    EXPECT_EQ(toggle.getState(), 0);
    EXPECT_EQ(toggle.animator.currentAnim, 12);
    EXPECT_EQ(toggle.animator.playState, ANIM_PLAYING);
}

TEST(ButtonMultiToggle, ClicksStepThroughTheStatesAndReportTheNewOne) {
    SpriteFL sprite = memorySprite(20);
    MessageLog root;
    auto* toggle = root.addAtOrigin(new ButtonMultiToggle(3, &sprite, 12));
    std::vector<int> statesAtClick;
    // Reads the state while the click is being delivered, which shows that the step comes before
    // the message. Three clicks from state 0 give 1, 2 and, past the last state, 0 again.
    root.onMessage = [&] {
        if (root.seen.back().msg == GUI_MSG_CLICK) statesAtClick.push_back(toggle->getState());
    };
    for (int i = 0; i < 3; ++i) root.tap(INSIDE);
    EXPECT_EQ(statesAtClick, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(root.seen.back(), (GuiMessageSeen{toggle, GUI_MSG_CLICK, 0, nullptr}));
    EXPECT_EQ(root.messages().size(), 6u);  // a press before each click

    root.tap(INSIDE, OUTSIDE);
    EXPECT_EQ(root.messages().back(), GUI_MSG_PRESS);
    toggle->setEnabled(false);
    root.tap(INSIDE);
    EXPECT_EQ(toggle->getState(), 0);
    EXPECT_EQ(toggle->animator.currentAnim, 12);
}

TEST(ButtonMultiToggle, SetStateClampsToTheLastStateAndReportsNothing) {
    SpriteFL sprite = memorySprite(20);
    MessageLog root;
    auto* toggle = root.addAtOrigin(new ButtonMultiToggle(3, &sprite, 12));
    // A negative index goes to the last state, not the first. It is tried right after state 1, so
    // the 2 it gives cannot be left over from the step before.
    for (auto [index, expected] : {std::pair{5, 2}, {1, 1}, {-1, 2}, {3, 2}, {0, 0}}) {
        toggle->setState(index);
        EXPECT_EQ(toggle->getState(), expected) << index;
        EXPECT_EQ(toggle->animator.currentAnim, 12 + expected) << index;
    }
    // Names are compared with their case, and one that is not found leaves the state alone.
    toggle->setState(std::string("State 2"));
    EXPECT_EQ(toggle->getState(), 2);
    toggle->setState(std::string("state 1"));  // no such name
    EXPECT_EQ(toggle->getState(), 2);
    EXPECT_TRUE(root.seen.empty());
}

TEST(ButtonMultiToggle, WithoutStatesOrSpriteNothingBreaks) {
    MessageLog root;
    auto* empty = root.addAtOrigin(new ButtonMultiToggle(0, nullptr, 0));
    EXPECT_EQ(empty->getState(), -1);
    empty->setState(1);
    // The press is reported as usual, but with no state to step to the release sends no click.
    root.tap(INSIDE);
    EXPECT_EQ(empty->getState(), -1);
    EXPECT_EQ(root.messages(), (std::vector<int>{GUI_MSG_PRESS}));

    ButtonMultiToggle boxes(3, nullptr, 4);  // drawn as boxes: the animator is never given a number
    boxes.setState(2);
    EXPECT_EQ(boxes.getState(), 2);
    EXPECT_EQ(boxes.animator.currentAnim, -1);
}

class MultiToggleDrawing : public WidgetScene {};

TEST_F(MultiToggleDrawing, TheStatesAnimationAtTheCentreOrABoxOfItsColour) {
    // The shared small font is swapped for the scene's own and put back at the end. Keep to EXPECT
    // in between, as a failing ASSERT would return early and skip that.
    Font* small = FONT_SMALL;
    FONT_SMALL = font;
    ButtonMultiToggle animated(3, widgets, 1), boxes(3, nullptr, 0);  // green, blue, white
    for (ButtonMultiToggle* t : {&animated, &boxes}) {
        t->setSize(40, 20);
        t->setPosition(240, 160, ALIGN_CENTER);
    }
    animated.setState(2);
    draw(animated);
    // State 2 plays animation 1 + 2 = 3, the white one. The rectangle runs from 220 to 260 across,
    // so (225, 155) is inside it but beside the art, and black there means no box was drawn.
    EXPECT_EQ(gl.at(246, 160), WHITE);
    EXPECT_EQ(gl.at(225, 155), BLACK);

    boxes.setState(1);
    draw(boxes);
    EXPECT_EQ(gl.at(225, 155), GREEN);
    EXPECT_EQ(gl.at(262, 160), BLACK);
    boxes.setVisible(false);
    draw(boxes);
    EXPECT_EQ(gl.at(225, 155), BLACK);
    FONT_SMALL = small;
}
