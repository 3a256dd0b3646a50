#pragma once

#include "Sources/Game_States/LoadEvent.h"

namespace Framework {

// Holds a load list at its end until the player taps. While it holds it completes at once, so the
// loader stands past it and reports the hold until it is released.
class PauseEvent : public LoadEvent {
public:
    bool execute(Loader*) override { return mHold; }

    bool mHold = true;
};

}  // namespace Framework
