#pragma once

#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Transform.h"
#include "Framework/Utils.h"

namespace Framework {

// One stunt as the stunt manager keeps it: its counter, its reports and its caption.
struct Stunt {
    // Nothing reported yet; the caption animator on the captions sprite, opaque white.
    Stunt();

    std::string name;  // the key of reports and of the score panel's bonus lines
    std::string text;  // the unit shown after the counter
    float moneyRate = 0;
    float value = 0;
    float threshold = 0;  // a pending stunt is shown once its value exceeds this
    float endTime = 0;
    float reportTime = 0;
    float startTime = 0;
    bool active = false;
    int priority = 0;
    Transform shownTransform;
    Transform targetTransform;
    AnimatorFL animator;
    Color color;
    int fadeState = 0;  // 0 showing, 1 fading out
};

}  // namespace Framework
