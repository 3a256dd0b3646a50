#pragma once

#include "Sources/Entity.h"

namespace Framework {

// The tilt tutorial: a short animation beside the bird, played once when the glider-class gear opens
// in one of the first flights, showing how to steer. Only one is on screen at a time: a tip made
// while another shows ends at once.
class AccelTip : public Entity {
public:
    // Beside the bird, in the animation of the settings' control mode.
    AccelTip();
    // The tip that was showing lets the next one show, however it ends.
    ~AccelTip() override;

    // Follows the bird until its animation has ended.
    void update() override;
    void render(RenderManager& renderer) override;

private:
    bool mShowing = false;  // this is the tip on screen
};

}  // namespace Framework
