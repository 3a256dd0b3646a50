#pragma once

#include "Sources/Entity.h"

namespace Framework {

class SpriteFL;

// A speed line: it starts far ahead of the protagonist, somewhere across its path, and streaks back
// past it; it is gone once it has left the view, but not within its first second, so that one born
// off the view can fly into it.
class SpeedEffect : public Entity {
public:
    // angle in radians, the protagonist's heading; extra has no effect.
    SpeedEffect(SpriteFL* sprite, int animation, float extra, _TPoint<float> position, float angle);

    void update() override;
    void render(RenderManager& renderer) override;

    float lifeTimer = 0;  // seconds
    float speed = 10;     // units per update, 10..49
};

}  // namespace Framework
