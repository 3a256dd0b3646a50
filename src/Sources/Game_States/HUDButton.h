#pragma once

#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Utils.h"

namespace Framework {

class RenderManager;

// One 40 x 40 flight button drawn from the captions sprite, from its top-left corner; it tells the
// protagonist msgDown when a touch begins on it and msgUp when a touch ends.
class HUDButton {
public:
    // Glides a tenth of the way to its target and advances its animation.
    void update();
    // The look of its state, and the item count when it has one.
    void render(RenderManager& renderer);

    AnimatorFL animator;
    _TPoint<float> position;  // top-left corner of the 40 x 40 area; touches reach 10 further round
    _TPoint<float> size{40, 40};
    _TPoint<float> target;
    int* counter = nullptr;  // the item count printed on it, or none
    std::string name;
    bool present = true;  // false: taken off the bar at its next update
    bool enabled = true;
    bool pressed = false;
    int msgDown = 0;  // a TolvoMessage; also the key the bar finds the button by
    int msgUp = 0;    // 0: none
    int animNormal = 0;
    int animPressed = 0;
    int animDisabled = 0;
    bool toggled = false;  // shows the pressed look whatever its state
};

}  // namespace Framework
