#pragma once

#include <vector>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Sources/Stunt.h"

namespace Framework {

class RenderManager;

// Takes the stunt reports of a flight, shows the caption of the stunt that has the screen with the
// running combo, and writes the shown stunts into the score panel's bonus lines.
class StuntsManager {
public:
    static StuntsManager* getInstance();

    // At the start of each flight: no combo, a fresh praise animator.
    void initialize();
    // At the landing: no stunt shown or pending, no combo.
    void reset();
    // Once per flying update, after the entities.
    void update();
    void render(RenderManager& renderer);

    std::vector<Stunt> pendingStunts;  // counting toward their thresholds, in report order
    Stunt currentStunt;                // the one whose caption is on screen
    AnimatorFL praiseAnimator;

private:
    StuntsManager() = default;
};

}  // namespace Framework
