#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiButton.h"
#include "Framework/Render_Manager/AnimatorFL.h"

namespace Framework {

class SpriteFL;

// A button of a fixed number of states that steps to the next on every click while enabled (after
// the last, the first again), then reports GUI_MSG_CLICK (the parent reads the new index with
// getState); GUI_MSG_PRESS when a touch begins on it and on every move. State i plays animation
// firstAnim + i of the sprite; without a sprite it is drawn as a box of its colour with its name.
class ButtonMultiToggle : public GuiButton {
public:
    struct ButtonState {
        std::string name;  // "State <i>"
        uint32_t color;
        int anim;
    };

    ButtonMultiToggle(int count, SpriteFL* sprite, int firstAnim);

    void onTouchBegin(_TPoint<float> p) override;
    void onTouchMove(_TPoint<float> p) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void onClick(_TPoint<float>& p) override;

    // The current index, -1 for a toggle of no states.
    int getState() const { return currentState; }
    // An index outside the states, negative ones included, selects the last. Reports nothing.
    void setState(int index);
    // The first state of that name; an unknown name changes nothing. Reports nothing.
    void setState(std::string name);

    int currentState = -1;  // index into states
    std::vector<ButtonState> states;
    AnimatorFL animator;

private:
    void show(int index);
};

}  // namespace Framework
