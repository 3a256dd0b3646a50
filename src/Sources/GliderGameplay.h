#pragma once

#include "Sources/Entity.h"

namespace Framework {

class Tolvo;

// The flight model of the glider-class gear (kite, glider, propeller), the protagonist's flight
// behaviour while that gear is open. For now it gives no lift: the bird flies on under its own step.
class GliderGameplay : public Entity {
public:
    explicit GliderGameplay(Tolvo* owner);

    Tolvo* owner;  // not owned
};

}  // namespace Framework
