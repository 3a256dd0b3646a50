#pragma once

#include "Framework/GUI_Manager/GuiItem.h"

namespace Framework {

// A push button: turns a touch that began on it and ended on it into one onClick.
class GuiButton : public GuiItem {
public:
    GuiButton();

    void onTouchBegin(_TPoint<float> p) override;
    // Clicks, with the point where the touch began, unless it was held CLICK_LIMIT seconds or more.
    void onTouchEnd(_TPoint<float> p) override;
    virtual void onClick(_TPoint<float>& p) = 0;

    // Seconds of the state's run time; in practice every release on the button is a click.
    static constexpr float CLICK_LIMIT = 500.0f;

    _TPoint<float> downPoint;  // where the last touch began
    int downTime = 0;          // the state's run time then, in whole seconds
};

}  // namespace Framework
