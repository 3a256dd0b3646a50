#pragma once

#include "Sources/Entity.h"

namespace Framework {

// Broken glider-class gear: thrown up from where it broke, it falls away spinning until it leaves
// the view.
class GliderBroken : public Entity {
public:
    // animation: the broken kite, glider or propeller of the bird's sprite.
    GliderBroken(_TPoint<float> position, int animation);

    void update() override;
    void render(RenderManager& renderer) override;

    float fallSpeed;  // units per update, downward positive
};

}  // namespace Framework
