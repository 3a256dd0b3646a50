#pragma once

#include "Sources/Entity.h"

namespace Framework {

// One cloud of a random kind, animation speed and depth between two limits; the depth sets both
// its size and its parallax. It drifts slowly to the left and wraps around the protagonist within
// a window that widens as the cloud gets farther away.
class Cloud : public Entity {
public:
    // Drawn at pos while the camera is at x 0. nearLimit is the larger depth value.
    Cloud(_TPoint<float> pos, float nearLimit, float farLimit);

    // The nearer the cloud, the later it is drawn.
    void initialize() override;
    void update() override;
    // Drifts one unit left, then draws; near clouds blur while the camera runs fast to the right.
    void render(RenderManager& renderer) override;
};

}  // namespace Framework
