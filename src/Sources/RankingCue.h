#pragma once

#include <string>

#include "Sources/Entity.h"

namespace Framework {

// The name tag of a ranking entry standing along the flight path at the distance it reached, on a
// pole from the bottom of the screen: it waits off the right edge, slides in as the protagonist
// nears its distance, stands at x 200 when it is reached and then drops away to the left. Drawn in
// screen space in front of the world.
class RankingCue : public Entity {
public:
    // A cue whose distance the protagonist has already reached ends at once.
    RankingCue(int distance, std::string label, int position, bool highlight);

    void update() override;
    // Nothing before the first 25 of distance or while off the right edge; once off the left edge it
    // asks for the list to be tidied instead.
    void render(RenderManager& renderer) override;

    static bool sUpdateRankCues;  // a cue has left the screen: the list wants tidying

    int cueDistance;
    std::string label;
    float exitSpeed = 0;  // leftward speed once passed
    bool highlight;
    int listPosition;
    float targetY = 240;  // the height it eases toward
};

}  // namespace Framework
