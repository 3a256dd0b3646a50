/*
 * Checks the two on/off buttons: one shows its state as a title on a coloured box, the other as an
 * animation. A tap through the logging root flips the state first and reports the click
 * afterwards, while setActive changes it without a message. Disabling blocks taps but keeps the
 * state. The drawing tests put a toggle in the middle of the scene and sample its pixels, with the
 * update counter of the active state driving the blinking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/GUI_Manager/ButtonToggle.h"
#include "Framework/ResourceHUB.h"
#include "Framework/State_Manager/AppState.h"
#include "support/ActiveState.h"
#include "support/GuiJournal.h"
#include "support/MemorySprite.h"
#include "support/WidgetScene.h"

using namespace Framework;

TEST(ButtonToggle, AClickFlipsTheStateAndThenReportsIt) {
    MessageLog root;
    auto* toggle = root.addAtOrigin(new ButtonToggle("On", "Off", false));
    EXPECT_EQ(toggle->getTitle(), "Off");
    std::vector<std::string> seenAtMessage;
    // Notes what a receiver would see during each message. The press still finds the toggle
    // inactive, and the click finds both the flag and the title already changed.
    root.onMessage = [&] { seenAtMessage.push_back(toggle->getActive() ? toggle->getTitle() : "inactive"); };

    root.tap(INSIDE);
    EXPECT_EQ(root.messages(), (std::vector<int>{GUI_MSG_PRESS, GUI_MSG_CLICK}));
    EXPECT_EQ(seenAtMessage, (std::vector<std::string>{"inactive", "On"}));
    EXPECT_EQ(root.seen.back(), (GuiMessageSeen{toggle, GUI_MSG_CLICK, 0, nullptr}));

    root.tap(INSIDE, OUTSIDE);  // not a click: the state stays
    EXPECT_TRUE(toggle->getActive());
    EXPECT_EQ(root.messages().back(), GUI_MSG_PRESS);

    // Cleared before setActive, so the empty log below covers that call as well as the tap.
    root.seen.clear();
    toggle->setActive(true);
    toggle->setEnabled(false);
    root.tap(INSIDE);
    EXPECT_TRUE(root.seen.empty());
    EXPECT_TRUE(toggle->getActive());
    EXPECT_EQ(toggle->getTitle(), "On");
}

TEST(AnimatedButtonToggle, ShowsTheAnimationOfItsStateOrItsDisabledLook) {
    SpriteFL sprite = memorySprite(10);
    MessageLog root;
    // The numbers are the animations for on, off and disabled, in that order.
    auto* toggle = root.addAtOrigin(new AnimatedButtonToggle(&sprite, false, 7, 8, 9));
    auto anim = [&] { return toggle->animator.currentAnim; };
    EXPECT_EQ(anim(), 8);
    root.tap(INSIDE);
    EXPECT_TRUE(toggle->getActive());
    EXPECT_EQ(anim(), 7);
    EXPECT_EQ(root.seen.back(), (GuiMessageSeen{toggle, GUI_MSG_CLICK, 0, nullptr}));
    root.tap(INSIDE);
    EXPECT_EQ(anim(), 8);

    // The disabled look wins over the state. A change made meanwhile is kept and shows once the
    // toggle is enabled: 9 stays up until then, and 7 follows.
    toggle->setEnabled(false);
    EXPECT_EQ(anim(), 9);
    toggle->setActive(true);
    EXPECT_EQ(anim(), 9);
    toggle->setEnabled(true);
    EXPECT_EQ(anim(), 7);

    toggle->setAnimOn(2);  // stored only, until the next refresh
    toggle->setAnimDisable(-1);
    EXPECT_EQ(anim(), 7);
    toggle->refreshAnim();
    EXPECT_EQ(anim(), 2);
    toggle->setEnabled(false);  // no disabled look: the state's own
    EXPECT_EQ(anim(), 2);
    EXPECT_EQ(toggle->animator.nextAnim, -1);
}

class ToggleDrawing : public WidgetScene {
protected:
    void SetUp() override {
        WidgetScene::SetUp();
        mSmall = FONT_SMALL;
        FONT_SMALL = font;
    }
    // Runs after a failed ASSERT too, so later tests get the shared font back.
    void TearDown() override { FONT_SMALL = mSmall; }

    // A toggle of 40 x 20 centred on (240, 160), titled "I" while active.
    template <typename T>
    std::unique_ptr<T> placed(T* toggle) {
        toggle->activeTitle = "I";
        // Looks like a no-op, but the title is chosen when the state is set. Without this call an
        // active toggle would keep the title it was built with.
        toggle->setActive(toggle->getActive());
        toggle->setSize(40, 20);
        toggle->setPosition(240, 160, ALIGN_CENTER);
        return std::unique_ptr<T>(toggle);
    }

private:
    Font* mSmall = nullptr;
};

TEST_F(ToggleDrawing, BoxesAreFilledByStateAndEnabledFlagUnderTheTitle) {
    struct Case {
        bool enabled, active;
        Pixel fill;
    };
    const Case cases[] = {{true, true, {0, 0x66, 0, 255}},
                          {true, false, {0x66, 0, 0, 255}},
                          {false, true, {0x22, 0x22, 0x22, 255}},
                          {false, false, {0x11, 0x11, 0x11, 255}}};
    for (const Case& c : cases) {
        auto toggle = placed(new ButtonToggle("", "", c.active));
        toggle->setEnabled(c.enabled);
        draw(*toggle);
        EXPECT_EQ(gl.at(225, 155), c.fill) << c.enabled << c.active;
        // Only the active title has a letter, so an inactive toggle shows its plain fill at the
        // centre too.
        EXPECT_EQ(gl.at(240, 160), c.active ? WHITE : c.fill) << c.enabled << c.active;
        EXPECT_EQ(gl.at(262, 160), BLACK);
    }
}

TEST_F(ToggleDrawing, ABlinkingBoxIsFainterForTwentyOfEveryFiftyUpdates) {
    // Drawing takes the blink phase from the update counter of the active state, so one has to
    // exist before the first draw.
    ActiveState active;
    ASSERT_TRUE(active.ok());
    auto toggle = placed(new ButtonToggle("", "", true));
    toggle->blink = true;
    // The faint box is blended: 0x88 is 136, so green becomes 102 * 136 / 255, about 54, and alpha
    // becomes 136 * 136 / 255 + 255 - 136, about 192.
    const Pixel full{0, 0x66, 0, 255}, faint{0, 54, 0, 192};  // alpha 0x88 over opaque black
    // The values sit on both sides of each change: faint up to 19, full from 20 to 49, then faint
    // again at 50. Update 70 is 20 into the second round, so it is full.
    for (auto [updates, expected] : {std::pair{0, faint}, {19, faint}, {20, full}, {49, full}, {50, faint}, {70, full}}) {
        active.state.mUpdateCount = updates;
        draw(*toggle);
        EXPECT_TRUE(gl.at(225, 155).near(expected)) << updates << ": " << gl.at(225, 155);
    }
}

TEST_F(ToggleDrawing, AnAnimatedToggleDrawsOnlyItsAnimation) {
    auto toggle = placed(new AnimatedButtonToggle(widgets, false, 3, 2, 1));  // white on, blue off, green disabled
    // Set to show that blinking adds no box to a toggle that draws an animation.
    toggle->blink = true;
    struct Case {
        bool enabled, active;
        Pixel centre;
    };
    for (const Case& c : {Case{true, true, WHITE}, Case{true, false, BLUE}, Case{false, true, GREEN}}) {
        toggle->setEnabled(c.enabled);
        toggle->setActive(c.active);
        draw(*toggle);
        // Sampled 6 units right of the centre, within the 16 wide art but clear of the narrow
        // title a plain toggle would draw. The last case is active yet disabled, and the disabled
        // green wins.
        EXPECT_EQ(gl.at(246, 160), c.centre) << c.enabled << c.active;
        EXPECT_EQ(gl.at(225, 155), BLACK);  // no box, no title
    }
}
