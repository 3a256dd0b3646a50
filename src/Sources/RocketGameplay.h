#pragma once

#include "Sources/Entity.h"

namespace Framework {

class Tolvo;

// The flight model of the rocket-class gear (fireworks, missile, turbo), the protagonist's flight
// behaviour while that gear burns: each update burns fuel from the progress record, pushes the bird
// along a thrust direction steered by the tilt, cancels its gravity and zooms the camera out. At
// burnout it stops the engine and hands the flight back to the glider when that is open.
class RocketGameplay : public Entity {
public:
    explicit RocketGameplay(Tolvo* owner);
    // The rocket is off, its layers go and the camera may zoom in again, whenever the behaviour is
    // deleted.
    ~RocketGameplay() override;

    // The rocket's figures for the gear level and the skills; the rocket burns from now on.
    void initialize() override;
    // One update of the burn; nothing once it has burnt out.
    void update() override;

    Tolvo* owner;           // not owned
    float rocketAngle = 0;  // thrust direction, radians, positive downward
    float maxThrust = 0;
    float thrust = 0;  // speed added along rocketAngle each update
    float thrustStep = 0;
    float fuelUse = 0;      // fuel burnt each update
    float wobbleTimer = 0;  // seconds above horizontal speed 12
};

}  // namespace Framework
