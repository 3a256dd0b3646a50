#include "Sources/Game_States/ToolBar.h"

#include <algorithm>

#include "Framework/ResourceHUB.h"
#include "Sources/Tolvo.h"

namespace Framework {

namespace {

// The buttons' commands go to the protagonist, with the button as data.
void tell(int message, HUDButton& button) { Tolvo::getInstance()->onGetMessage(nullptr, message, 0, &button); }

}  // namespace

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
    buttons.push_back(b);
}

void ToolBar::update() {
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), [](const HUDButton& b) { return !b.present; }),
                  buttons.end());
    for (HUDButton& b : buttons) b.update();
}

void ToolBar::render(RenderManager& renderer) {
    for (HUDButton& b : buttons)
        if (b.present) b.render(renderer);
}

void ToolBar::onTouchBegin(bool, int, _TPoint<float> point) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        HUDButton& b = buttons[i];
        if (!b.enabled) continue;
        const Rect area(b.position.x - 10, b.position.y - 10, b.size.x + 20, b.size.y + 20);
        if (!checkCollision(point, area)) continue;
        b.pressed = true;
        tell(b.msgDown, b);
    }
}

void ToolBar::onTouchMove(bool, int, _TPoint<float>) {}

void ToolBar::onTouchEnd(bool, int, _TPoint<float>) {
    for (HUDButton& b : buttons) b.pressed = false;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].enabled && buttons[i].msgUp != 0) tell(buttons[i].msgUp, buttons[i]);
}

}  // namespace Framework
