#pragma once

#include <string>

#include "Sources/Entity.h"

namespace Framework {

// The name tag of a ranking entry standing along the flight path at the distance it reached; drawn
// in screen space in front of the world.
class RankingCue : public Entity {
public:
    // A cue whose distance the protagonist has already reached ends at once.
    RankingCue(int distance, std::string label, int position, bool highlight);

    static bool sUpdateRankCues;  // a cue has left the screen: the list wants tidying

    int cueDistance;
    std::string label;
    float exitSpeed = 0;  // leftward speed once passed
    bool highlight;
    int listPosition;
    float targetY = 240;
};

}  // namespace Framework
