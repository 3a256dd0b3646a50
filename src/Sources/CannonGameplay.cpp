#include "Sources/CannonGameplay.h"

#include "Sources/CatapultGameplay.h"

namespace Framework {

void CannonGameplay::updateCannonLayers(AnimatorFL& animator) {
    CatapultGameplay::updateCostumeLayers(animator, "Body Cannon 1");
}

}  // namespace Framework
