#pragma once

#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Transform.h"
#include "Framework/Utils.h"

namespace Framework {

class RenderManager;

// One stunt as the stunt manager keeps it: its counter, its reports and its caption.
struct Stunt {
    // Nothing reported yet; the caption animator on the captions sprite, opaque white.
    Stunt();

    // The caption pops in, heads for its place and, once the stunt has not been reported for its
    // shown time, fades out upward; faded out, the stunt is no longer active.
    void update();
    // The caption image with the counter beside it, in yellow.
    void render(RenderManager& renderer);
    // The counter as shown: "x 2", "x 76.00 ft"; nothing while it is 1 or less.
    std::string label() const;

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

// The stunt that was first reported earlier.
bool compareStunt(Stunt a, Stunt b);

}  // namespace Framework
