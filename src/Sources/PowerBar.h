#pragma once

#include "Framework/Utils.h"

namespace Framework {

class RenderManager;

enum PowerDirection {
    POWER_RISING = 0,
    POWER_FALLING = 1,
};

// The launch-power gauge of the catapult and the cannon: the power swings between 0 and 100, 3 a
// step, until the gauge is stopped.
class PowerBar {
public:
    void stop() { stopped = true; }
    // One step of the swing; nothing once stopped.
    void update();
    // The gauge animation scrubbed by the power, drawn from its top-left corner at position.
    void render(RenderManager& renderer);

    bool stopped = false;
    float power = 0;  // 0..100
    int direction = POWER_RISING;
    _TPoint<float> position;  // on the screen
};

}  // namespace Framework
