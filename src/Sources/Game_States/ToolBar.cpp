/*
 * Holds the buttons and turns touches into messages to the protagonist. Handling such a message
 * may call back into the bar, so mTouching steers additions into mJoining, removal only clears
 * present, and endTouchPass joins the waiting buttons to the list. The next update erases the
 * absent ones; until then lookups, drawing and touches have to test present themselves.
 */
#include "Sources/Game_States/ToolBar.h"

#include <algorithm>

#include "Framework/ResourceHUB.h"
#include "Sources/Tolvo.h"

namespace Framework {

namespace {

// The buttons' commands go to the protagonist, with the button as data.
void tell(int message, HUDButton& button) { Tolvo::getInstance()->onGetMessage(nullptr, message, 0, &button); }

// Touches reach this far round a button's area.
constexpr float TOUCH_MARGIN = 10;

}  // namespace

// Adding may move the list's storage, so a HUDButton pointer taken earlier must not be used
// afterwards.
void ToolBar::addButton(const char* name, _TPoint<float> pos, const int& animBase, const int& msgDown, const int& msgUp,
                        int* counter) {
    HUDButton b;
    b.animator = AnimatorFL(SPRITE_CAPTIONS, -1, 60);
    b.animator.setAnim(animBase, -1);
    b.animNormal = animBase;
    b.animPressed = animBase + 1;
    b.animDisabled = animBase + 2;
    b.msgDown = msgDown;
    b.msgUp = msgUp;
    b.counter = counter;
    b.name = name;
    b.position = b.target = pos;
    (mTouching ? mJoining : buttons).push_back(b);
}

void ToolBar::clearButtons() {
    // Buttons added earlier in the same touch pass go too, while those added after this call stay.
    mJoining.clear();
    if (!mTouching) {
        buttons.clear();
        return;
    }
    // The pass goes on over the list: the buttons only stop taking the touch, and go at the next update.
    for (HUDButton& b : buttons) b.present = false;
}

HUDButton* ToolBar::findButton(int id) {
    // Waiting buttons are searched as well, so a message handler can switch one it has just added.
    for (std::vector<HUDButton>* list : {&buttons, &mJoining})
        for (HUDButton& b : *list)
            if (b.present && b.msgDown == id) return &b;
    return nullptr;
}

void ToolBar::enableButton(const int& id) {
    if (HUDButton* b = findButton(id)) b->enabled = true;
}

void ToolBar::disableButton(const int& id) {
    if (HUDButton* b = findButton(id)) b->enabled = false;
}

void ToolBar::toggleButton(const int& id, bool on) {
    if (HUDButton* b = findButton(id)) b->toggled = on;
}

void ToolBar::removeButton(const int& id) {
    if (HUDButton* b = findButton(id)) b->present = false;
}

void ToolBar::update() {
    // The remaining buttons keep their order. Running this from a button's message would shift the
    // list under the touch pass.
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](const HUDButton& b) { return !b.present; }),
                  buttons.end());
    for (HUDButton& b : buttons) b.update();
}

void ToolBar::render(RenderManager& renderer) {
    for (HUDButton& b : buttons)
        if (b.present) b.render(renderer);
}

void ToolBar::onTouchBegin(bool, int, _TPoint<float> point) {
    mTouching = true;
    for (HUDButton& b : buttons) {
        // Tested button by button, as an earlier one's message may have removed or disabled this
        // one.
        if (!b.present || !b.enabled) continue;
        const Rect area(b.position.x - TOUCH_MARGIN, b.position.y - TOUCH_MARGIN, b.size.x + 2 * TOUCH_MARGIN,
                        b.size.y + 2 * TOUCH_MARGIN);
        if (!checkCollision(point, area)) continue;
        b.pressed = true;
        tell(b.msgDown, b);
    }
    endTouchPass();
}

void ToolBar::onTouchMove(bool, int, _TPoint<float>) {}

void ToolBar::onTouchEnd(bool, int, _TPoint<float>) {
    mTouching = true;
    // All are let go before the first message, so its handler already finds none pressed.
    for (HUDButton& b : buttons) b.pressed = false;
    for (HUDButton& b : buttons)
        if (b.present && b.enabled && b.msgUp != 0) tell(b.msgUp, b);
    endTouchPass();
}

void ToolBar::updatePos() {}

void ToolBar::endTouchPass() {
    mTouching = false;
    buttons.insert(buttons.end(), mJoining.begin(), mJoining.end());
    mJoining.clear();
}

}  // namespace Framework
