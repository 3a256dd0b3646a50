#pragma once

#include "Sources/Entity.h"

namespace Framework {

class Tolvo;

// The run-up launch, the protagonist's launch behaviour when it owns neither the catapult nor the
// cannon. For now the bird runs off the cliff edge by itself; past x 900 the flight buttons come and
// the behaviour ends.
class JumpEntrance : public Entity {
public:
    explicit JumpEntrance(Tolvo* protagonist);

    void update() override;

    Tolvo* protagonist;
};

}  // namespace Framework
