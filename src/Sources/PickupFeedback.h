#pragma once

#include <string>

#include "Framework/Utils.h"
#include "Sources/Entity.h"

namespace Framework {

// A short text that floats up from the bird's place on the screen and fades out: what a pick-up or a
// stunt has just given ("+ Fuel", "+ $250").
class PickupFeedback : public Entity {
public:
    // Starts 20 to the right of where the bird is drawn; a screen-space entity in front of it.
    PickupFeedback(std::string text, Color color);

    // Fades by 2 % and rises a little less each update; gone once nearly transparent.
    void update() override;
    void render(RenderManager& renderer) override;

    std::string text;
    Color color;          // its alpha fades
    float riseSpeed = 3;  // logical units per update
};

}  // namespace Framework
