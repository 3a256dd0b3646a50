#pragma once

#include "Sources/Entity.h"

namespace Framework {

class Tolvo;

// The run-up launch, the protagonist's launch behaviour when it owns neither the catapult nor the
// cannon: the bird runs along the cliff top and leaps off on the jump button (the jump itself is the
// protagonist's answer to it); this sets the running speed, the camera and the HUD's buttons around
// it. Past x 900 the flight buttons come and the behaviour ends; a trampoline owner gets them as
// soon as the bounce has thrown the bird high above the cliff.
class JumpEntrance : public Entity {
public:
    // Puts the jump button in place of the flight buttons and brings the camera in for the run.
    explicit JumpEntrance(Tolvo* protagonist);

    void update() override;

    Tolvo* protagonist;

private:
    // The flight buttons replace the jump button, once.
    void showFlightButtons();

    bool mFlightButtonsShown = false;
};

}  // namespace Framework
