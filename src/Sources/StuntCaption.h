#pragma once

#include <string>

#include "Sources/Entity.h"

namespace Framework {

// A stunt's caption with its count, played once where it was placed, gone after 0.8 s.
class StuntCaption : public Entity {
public:
    StuntCaption(int animation, _TPoint<float> position, int count, const std::string& text);

    // Message 1 sets the caption's playing speed to param frames a second.
    void onGetMessage(Entity* sender, int message, int param, void* data) override;
    void update() override;
    void render(RenderManager& renderer) override;

    float lifeTimer = 0;  // seconds
    std::string label;    // "x <count> <text>", drawn beside the caption
};

}  // namespace Framework
