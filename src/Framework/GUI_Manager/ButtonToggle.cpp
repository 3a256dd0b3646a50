/*
 * Flips a two-state switch and draws it as a filled box with a title. A release handled by
 * GuiButton ends in onClick, which goes through setActive, so the flag and the title change
 * together before the parent is told.
 */
#include "Framework/GUI_Manager/ButtonToggle.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"

namespace Framework {

ButtonToggle::ButtonToggle(std::string onTitle, std::string offTitle, bool a)
    : activeTitle(std::move(onTitle)), inactiveTitle(std::move(offTitle)) {
    setActive(a);
}

void ButtonToggle::onTouchBegin(_TPoint<float> p) {
    GuiButton::onTouchBegin(p);
    sendToParent(GUI_MSG_PRESS, 0, nullptr);
}

void ButtonToggle::onTouchMove(_TPoint<float>) { sendToParent(GUI_MSG_PRESS, 0, nullptr); }

void ButtonToggle::update() {}

void ButtonToggle::render(RenderManager& renderer) {
    if (!visible) return;
    renderer.pushState();
    renderer.setColor(enabled ? (active ? colorOn : colorOff) : (active ? colorOnDisabled : colorOffDisabled));
    // An update count of 119 leaves 19 and draws the faint fill; 120 leaves 20 and draws the plain
    // one.
    if (blink && getUpdateCount() % 50 < 20) {
        renderer.enableColorMultiply();
        renderer.multiplyColor(Color(0x88FFFFFFu));
    }
    renderer.fillRect(rect);
    renderer.popState();
    renderer.drawText(FONT_SMALL, title, rect.x + rect.w / 2, rect.y + rect.h / 2, ALIGN_CENTER);
}

void ButtonToggle::onClick(_TPoint<float>&) {
    if (!enabled) return;
    // A virtual call, so that a deriving class can follow the change, as AnimatedButtonToggle does
    // with its animation.
    setActive(!active);
    sendToParent(GUI_MSG_CLICK, 0, nullptr);
}

void ButtonToggle::setActive(bool a) {
    active = a;
    setTitle(a ? activeTitle : inactiveTitle);
}

}  // namespace Framework
