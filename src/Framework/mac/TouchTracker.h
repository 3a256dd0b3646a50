#pragma once

#include <vector>

#include "Framework/Utils.h"
#include "Framework/mac/Touch.h"

namespace Framework {

// A pool of ten touch slots that turns raw touch reports into the application object's touch calls;
// the slot index is the touch id.
class TouchTracker {
public:
    static TouchTracker* getInstance();

    // Phase 0 takes a free slot; 1 and 2 go to the slot in use at the previous (for 2 also the
    // present) position. A report that finds no slot is logged and dropped.
    void announceTouch(_TPoint<float> position, _TPoint<float> previous, int phase);
    // Hands every slot in use to the application object; an ended touch frees its slot.
    void update();
    // Marks every touch ended; the slots stay in use until the next update.
    void cleanTouches();

    static constexpr int TOUCH_SLOTS = 10;
    std::vector<Touch> mTouches = std::vector<Touch>(TOUCH_SLOTS);

private:
    TouchTracker() = default;
};

}  // namespace Framework
