#pragma once

#include <cstdint>
#include <string>

#include "Framework/GUI_Manager/GuiButton.h"

namespace Framework {

// An on/off switch: every click while enabled flips it, then reports GUI_MSG_CLICK (the parent reads
// the new state with getActive); GUI_MSG_PRESS when a touch begins on it and on every move. It
// shows the title of its state on a box filled by its state and enabled flag.
class ButtonToggle : public GuiButton {
public:
    ButtonToggle(std::string activeTitle, std::string inactiveTitle, bool active);

    void onTouchBegin(_TPoint<float> p) override;
    void onTouchMove(_TPoint<float> p) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void onClick(_TPoint<float>& p) override;
    // Sets the state and its title; reports nothing.
    virtual void setActive(bool a);
    bool getActive() const { return active; }

    uint32_t colorOn = 0xFF006600u;
    uint32_t colorOff = 0xFF660000u;
    uint32_t colorOnDisabled = 0xFF222222u;
    uint32_t colorOffDisabled = 0xFF111111u;
    bool blink = false;  // the fill is fainter for the first 20 of every 50 updates
    std::string activeTitle;
    std::string inactiveTitle;
    bool active = false;
};

}  // namespace Framework
