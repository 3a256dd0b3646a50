#pragma once

#include "Framework/Utils.h"

namespace Framework {

// One slot of the touch tracker.
struct Touch {
    _TPoint<float> position;
    bool free = true;
    int phase = 2;  // 0 began, 1 moved, 2 ended
};

}  // namespace Framework
