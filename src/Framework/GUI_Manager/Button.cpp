/*
 * Sends presses to the parent straight from the touch handlers, and clicks by way of GuiButton,
 * whose onTouchEnd calls onClick.
 */
#include "Framework/GUI_Manager/Button.h"

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Resource_Manager/ResourceManager.h"

namespace Framework {

Button::Button() : font(static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/FON3"))) {
    // GuiItem leaves this off, and render would then draw nothing.
    drawTitle = true;
}

void Button::onTouchBegin(_TPoint<float> p) {
    // The base records the start point and time from which onTouchEnd later decides on a click.
    GuiButton::onTouchBegin(p);
    sendToParent(GUI_MSG_PRESS, 0, nullptr);
}

void Button::onTouchMove(_TPoint<float>) { sendToParent(GUI_MSG_PRESS, 0, nullptr); }

void Button::update() {}

void Button::render(RenderManager& renderer) {
    if (!visible || !drawTitle) return;
    renderer.pushState();
    renderer.setColor(textColor);
    renderer.drawText(font, title, rect.x + rect.w / 2, rect.y + rect.h / 2, ALIGN_CENTER);
    renderer.popState();
}

void Button::onClick(_TPoint<float>&) {
    if (enabled) sendToParent(GUI_MSG_CLICK, 0, nullptr);
}

}  // namespace Framework
