/*
 * Times a touch from begin to end and calls onClick for a short enough one.
 */
#include "Framework/GUI_Manager/GuiButton.h"

namespace Framework {

GuiButton::GuiButton() : GuiItem("BUTTON") {}

void GuiButton::onTouchBegin(_TPoint<float> p) {
    downPoint = p;
    // Dropping the fraction makes a hold seem up to a second longer.
    downTime = static_cast<int>(getRuntime());
}

void GuiButton::onTouchEnd(_TPoint<float>) {
    if (getRuntime() - downTime < CLICK_LIMIT) onClick(downPoint);
}

}  // namespace Framework
