#pragma once

namespace Framework {

class Entity;

// A minimal gravity for an entity: it falls with drag onto a floor at y 280 and bounces off it with
// a quarter of its speed.
class HasPhysics {
public:
    explicit HasPhysics(Entity* owner);

    // One update of the owner's vertical motion, while enabled.
    void update();

    Entity* owner;
    float speedY;  // units per update, downward positive
    bool enabled;
};

}  // namespace Framework
