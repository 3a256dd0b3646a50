#pragma once

#include "Sources/Entity.h"

namespace Framework {

// A puff of the protagonist's trail: it stays where it was left while its image drifts back along
// its rotation and shrinks; it is gone once its place has left the view.
class FlightTrail : public Entity {
public:
    // rotation in degrees; a speed below 10 drifts at 10.
    FlightTrail(_TPoint<float> position, float rotation, float speed);

    void update() override;
    void render(RenderManager& renderer) override;

    float speed = 10;  // units per update
};

}  // namespace Framework
