#pragma once

#include "Sources/Entity.h"

namespace Framework {

// The trampoline below the cliff edge, for a player who owns it: the bird falling onto it after
// the jump is thrown high into the air, once a flight.
class Trampoline : public Entity {
public:
    explicit Trampoline(_TPoint<float> pos);

    // The bounce, for the protagonist falling onto it from above.
    void onCollision(Entity* other) override;
    // The pad, 35 units below the trampoline's point, standing still at its first frame.
    void render(RenderManager& renderer) override;
};

}  // namespace Framework
