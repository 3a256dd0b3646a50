/*
 * Sends touches to button widgets and checks the messages they send, the animations they show and
 * the state they hold, then draws some of them and samples pixels. Most tests place one fresh
 * button under a MessageLog root, pass touches to that root and read back what it recorded. The
 * tests are mostly tables: each row builds its button, runs its steps and names the expected
 * result, so a new case is usually a new row. The drawing test uses a widget scene instead of a
 * root and judges by the colours at two points.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/GUI_Manager/Button.h"
#include "Framework/GUI_Manager/ButtonMultiToggle.h"
#include "Framework/GUI_Manager/ButtonToggle.h"
#include "Framework/GUI_Manager/InvisibleButton.h"
#include "Framework/State_Manager/AppState.h"
#include "support/Captured.h"
#include "support/GuiJournal.h"
#include "support/MemorySprite.h"
#include "support/WidgetScene.h"

using namespace Framework;

namespace {

// A button at (0, 0, 50, 50) under a root that keeps its messages.
template <typename B, typename... Args>
B* underRoot(MessageLog& root, Args... args) {
    B* button = nullptr;
    // The pointer is filled from inside the callback because printedBy returns the captured
    // output, not the button.
    printedBy([&] { button = new B(args...); });  // the title font may not load here
    return root.addAtOrigin(button);
}

}  // namespace

// Runs one table against both Button and InvisibleButton, which must report the same messages
// although only one of them is drawn.
TEST(Button, ReportsPressesAndClicksWhileEnabled) {
    struct Case {
        const char* name;
        std::function<void(MessageLog&, GuiItem*)> steps;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"began and ended inside", [](MessageLog& r, GuiItem*) { r.tap(INSIDE); }, {GUI_MSG_PRESS, GUI_MSG_CLICK}},
        {"ended outside", [](MessageLog& r, GuiItem*) { r.tap(INSIDE, OUTSIDE); }, {GUI_MSG_PRESS}},
        {"moved while pressed",
         [](MessageLog& r, GuiItem*) {
             // A move inside repeats the press, so three touches give PRESS, PRESS, CLICK.
             r.translateTouch(TOUCH_BEGAN, 0, INSIDE);
             r.translateTouch(TOUCH_MOVED, 0, INSIDE);
             r.translateTouch(TOUCH_ENDED, 0, INSIDE);
         },
         {GUI_MSG_PRESS, GUI_MSG_PRESS, GUI_MSG_CLICK}},
        {"disabled",
         [](MessageLog& r, GuiItem* b) {
             b->setEnabled(false);
             r.tap(INSIDE);
         },
         {}},
    };
    for (bool invisible : {false, true}) {
        for (const Case& c : cases) {
            // Every run gets a new root and button, so neither logged messages nor a disabled flag
            // carries over to the next row.
            MessageLog root;
            GuiItem* button = invisible ? underRoot<InvisibleButton>(root) : underRoot<Button>(root);
            c.steps(root, button);
            EXPECT_EQ(root.messages(), c.expected) << c.name << (invisible ? " (invisible)" : "");
            // The order of messages is already checked above, so m.msg is compared with itself
            // here; what counts is that the button is the sender and that the last two fields are
            // 0 and null.
            for (const GuiMessageSeen& m : root.seen) EXPECT_EQ(m, (GuiMessageSeen{button, m.msg, 0, nullptr}));
        }
    }
}

TEST(AnimatedButton, PlaysItsAnimationsForTouchesAndTheDisabledLook) {
    SpriteFL sprite = memorySprite(6);
    MessageLog root;
    // As the checks below show, 4 serves as both the normal look and the release animation, and 5
    // as both the press animation and the disabled look.
    auto* button = underRoot<AnimatedButton>(root, &sprite, 4, 5, 5, 4);
    // The pair is the current animation and the one queued after it; -1 in second place means
    // nothing is queued.
    auto showing = [&] { return std::pair{button->animator.currentAnim, button->animator.nextAnim}; };
    EXPECT_EQ(showing(), (std::pair{4, -1}));

    root.translateTouch(TOUCH_BEGAN, 0, INSIDE);
    EXPECT_EQ(showing(), (std::pair{5, 4}));
    EXPECT_TRUE(root.seen.empty());  // no press message when a touch begins
    // One update is enough to end the press animation and move on to the queued 4, which empties
    // the queue.
    button->update();
    EXPECT_EQ(showing(), (std::pair{4, -1}));
    // Unlike Button, which reports a press on both the begin and the move, this kind reports it
    // only on the move.
    root.translateTouch(TOUCH_MOVED, 0, INSIDE);
    EXPECT_EQ(root.messages(), (std::vector<int>{GUI_MSG_PRESS}));

    // The click goes out before the release animation; the normal one, already current, goes on.
    button->update();
    const float time = button->animator.animTime;
    // Starts at -2, which is neither an animation index nor the -1 used for none, so a callback
    // that never ran would show up.
    int animAtClick = -2;
    root.onMessage = [&] { animAtClick = button->animator.currentAnim; };
    root.translateTouch(TOUCH_ENDED, 0, INSIDE);
    EXPECT_EQ(root.seen.back(), (GuiMessageSeen{button, GUI_MSG_CLICK, 0, nullptr}));
    EXPECT_EQ(animAtClick, 4);
    EXPECT_EQ(showing(), (std::pair{4, 4}));
    // An unchanged time shows that asking for animation 4 while it is current did not restart it.
    EXPECT_EQ(button->animator.animTime, time);

    root.translateTouch(TOUCH_BEGAN, 0, INSIDE);
    root.translateTouch(TOUCH_ENDED, 0, OUTSIDE);  // cancelled: the release animation all the same
    EXPECT_EQ(showing(), (std::pair{4, 4}));

    // Disabling switches to 5 at once and drops the queued 4; enabling goes back to 4 with nothing
    // queued.
    button->setEnabled(false);
    EXPECT_EQ(showing(), (std::pair{5, -1}));
    button->setEnabled(true);
    EXPECT_EQ(showing(), (std::pair{4, -1}));

    // The show-up animation plays immediately, with the normal one queued behind it.
    button->setAnimShowUP(2);
    EXPECT_EQ(showing(), (std::pair{2, 4}));
    // With -1 an animation is turned off: the touches below leave the pair at (2, 4) instead of
    // replacing it.
    button->setAnimPress(-1);
    button->setAnimRelease(-1);
    button->setAnimDisable(-1);
    root.translateTouch(TOUCH_BEGAN, 0, INSIDE);
    root.translateTouch(TOUCH_ENDED, 0, INSIDE);
    EXPECT_EQ(showing(), (std::pair{2, 4}));
    button->setEnabled(false);  // no disabled look: the normal one
    EXPECT_EQ(showing(), (std::pair{4, -1}));
}

// Crosses six kinds of button with three ways of touching them, 18 runs in all; each must log no
// message and keep its state.
TEST(Buttons, ADisabledButtonOfEveryKindNeitherPressesNorClicksNorChangesItsState) {
    SpriteFL sprite = memorySprite(20);
    struct Kind {
        const char* name;
        // A factory rather than a button, since each of the three ways needs a fresh one.
        std::function<GuiButton*()> make;
        std::function<int(GuiButton*)> state;  // what a click would change; 0 for push buttons
    };
    const auto none = [](GuiButton*) { return 0; };
    const Kind kinds[] = {
        {"button", [] { return new Button(); }, none},
        {"invisible button", [] { return new InvisibleButton(); }, none},
        {"animated button", [&] { return new AnimatedButton(&sprite, 4, 5, 5, 4); }, none},
        {"toggle", [] { return new ButtonToggle("On", "Off", false); },
         [](GuiButton* b) { return static_cast<int>(static_cast<ButtonToggle*>(b)->getActive()); }},
        {"animated toggle", [&] { return new AnimatedButtonToggle(&sprite, false, 1, 2, 3); },
         [](GuiButton* b) { return static_cast<int>(static_cast<ButtonToggle*>(b)->getActive()); }},
        {"multi-state toggle", [&] { return new ButtonMultiToggle(3, &sprite, 12); },
         [](GuiButton* b) { return static_cast<ButtonMultiToggle*>(b)->getState(); }},
    };
    // Ways a disabled button is touched: tapped; pressed while enabled and let go after it was
    // disabled; its own end of a touch reached without the router, as a screen handing it on would.
    const struct {
        const char* name;
        std::function<void(MessageLog&, GuiButton*)> steps;
    } ways[] = {
        {"tapped",
         [](MessageLog& r, GuiButton* b) {
             b->setEnabled(false);
             r.tap(INSIDE);
         }},
        {"disabled while pressed",
         [](MessageLog& r, GuiButton* b) {
             r.translateTouch(TOUCH_BEGAN, 0, INSIDE);
             // The press sent while the button was still enabled is legitimate, so it is removed
             // and only messages after the disabling count.
             r.seen.clear();
             b->setEnabled(false);
             r.translateTouch(TOUCH_MOVED, 0, INSIDE);
             r.translateTouch(TOUCH_ENDED, 0, INSIDE);
         }},
        {"its touch end reached directly",
         [](MessageLog& r, GuiButton* b) {
             b->onTouchBegin(INSIDE);
             r.seen.clear();
             b->setEnabled(false);
             b->onTouchEnd(INSIDE);
         }},
    };
    for (const Kind& kind : kinds) {
        for (const auto& way : ways) {
            MessageLog root;
            GuiButton* button = nullptr;
            printedBy([&] { button = root.addAtOrigin(kind.make()); });
            // Read before the touches, so the check compares with the kind's own starting state
            // and not with a fixed number.
            const int before = kind.state(button);
            way.steps(root, button);
            EXPECT_EQ(root.messages(), std::vector<int>{}) << kind.name << ", " << way.name;
            EXPECT_EQ(kind.state(button), before) << kind.name << ", " << way.name;
        }
    }
}

// Gives the drawing test its own suite name; the font, widget sprite, drawing and pixel access
// come from WidgetScene.
class ButtonDrawing : public WidgetScene {};

TEST_F(ButtonDrawing, TitlesAndAnimationsAtTheCentreOfTheRectangle) {
    struct Case {
        const char* name;
        std::function<GuiItem*()> make;
        Pixel centre;
    };
    auto titled = [this](Button* b) {
        b->font = font;
        b->textColor = 0xFFFFFFFF;
        b->setTitle("I");
        return b;
    };
    // Animation 3 is the normal look and the rest are -1, so a disabled button still shows 3. Only
    // dimming and disabling together darken it, from white to (32, 32, 32).
    auto animated = [this](bool dim, bool enabled) {
        auto* b = new AnimatedButton(widgets, 3, -1, -1, -1);
        b->dimDisabled = dim;
        b->setEnabled(enabled);
        return b;
    };
    const Case cases[] = {
        {"titled button", [&] { return titled(new Button()); }, WHITE},
        {"title not drawn", [&] { Button* b = titled(new Button()); b->drawTitle = false; return b; }, BLACK},
        {"hidden", [&] { Button* b = titled(new Button()); b->setVisible(false); return b; }, BLACK},
        {"invisible button", [&] { return titled(new InvisibleButton()); }, BLACK},
        {"animated", [&] { return animated(false, true); }, WHITE},
        {"animated, disabled", [&] { return animated(false, false); }, WHITE},
        {"animated, dimmed, enabled", [&] { return animated(true, true); }, WHITE},
        {"animated, dimmed, disabled", [&] { return animated(true, false); }, (Pixel{32, 32, 32, 255})},
    };
    for (const Case& c : cases) {
        // The item is never put under a root here, so the pointer frees it after each row.
        std::unique_ptr<GuiItem> item;
        printedBy([&] { item.reset(c.make()); });
        item->setSize(40, 20);
        // Centring 40 by 20 on (240, 160) covers x 220 to 260. Art 16 wide reaches x 248, so the
        // second probe at 250 lies inside the rectangle but beside the art, and would catch art
        // that is stretched or off centre.
        item->setPosition(240, 160, ALIGN_CENTER);
        draw(*item);
        EXPECT_TRUE(gl.at(240, 160).near(c.centre)) << c.name << ": " << gl.at(240, 160);
        EXPECT_EQ(gl.at(250, 160), BLACK) << c.name;  // the art is 16 units wide, the title 4
    }
}
