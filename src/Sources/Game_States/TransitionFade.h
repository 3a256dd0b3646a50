#pragma once

#include "Framework/State_Manager/AppState.h"
#include "Framework/Utils.h"

// The fade of a screen's transitions: up by one step an update while the screen enters, done once
// above 1; down while it leaves, done once below 0 (about a second each way at the default step);
// any other transition is done at once. The level is not clamped.
inline bool stepTransitionFade(float& fade, int status, float step = FRAME_TIME) {
    if (status == Framework::STATUS_ENTERING) {
        fade += step;
        return fade > 1.0f;
    }
    if (status == Framework::STATUS_LEAVING) {
        fade -= step;
        return fade < 0.0f;
    }
    return true;
}
