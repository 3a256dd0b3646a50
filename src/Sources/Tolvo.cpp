#include "Sources/Tolvo.h"

namespace Framework {

Tolvo* Tolvo::getInstance() {
    static Tolvo* spInstance = new Tolvo();
    return spInstance;
}

void Tolvo::updateLayers(AnimatorFL&, bool, bool, int, int, int, int) {}

}  // namespace Framework
