#pragma once

#include <cstdint>

#include "Framework/GUI_Manager/GuiButton.h"

namespace Framework {

class Font;

// The text button: reports GUI_MSG_PRESS when a touch begins on it and on every move while pressed,
// GUI_MSG_CLICK on a click while enabled (both with no data), and draws its title, centred, while
// drawTitle is set. It draws no background: its look is the screen's artwork behind it.
class Button : public GuiButton {
public:
    Button();

    void onTouchBegin(_TPoint<float> p) override;
    void onTouchMove(_TPoint<float> p) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void onClick(_TPoint<float>& p) override;

    uint32_t textColor = 0xFF000000u;
    Font* font = nullptr;  // "Fonts/FON3"
};

}  // namespace Framework
