#include "Sources/RocketGameplay.h"

#include "Sources/Tolvo.h"

namespace Framework {

RocketGameplay::RocketGameplay(Tolvo* owner) : owner(owner) {}

RocketGameplay::~RocketGameplay() {
    owner->rocketOn = false;
    owner->updateLayers();
}

void RocketGameplay::initialize() { owner->rocketOn = true; }

}  // namespace Framework
