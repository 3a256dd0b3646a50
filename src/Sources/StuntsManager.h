#pragma once

#include <string>
#include <vector>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Sources/Stunt.h"

namespace Framework {

class RenderManager;

// The running combo: the money of the latest stunts, shown while its timer runs.
extern int gFinalScoreShow;
extern float gFinalScoreTimer;  // seconds

// Takes the stunt reports of a flight, shows the caption of the stunt that has the screen with the
// running combo, and writes the shown stunts into the score panel's bonus lines.
class StuntsManager {
public:
    static StuntsManager* getInstance();

    // At the start of each flight: nothing shown or pending, no combo, a fresh praise animator.
    void initialize();
    // At the landing: nothing shown or pending, no combo.
    void reset();
    // One report of a stunt: a stunt with a threshold counts unseen until its counter exceeds it;
    // a stunt takes the screen from the shown one only with a priority at least as high (a pending
    // one: higher). hold is how long the report holds the stunt (noted only).
    void setStunt(std::string name, std::string text, float threshold, float moneyRate, float increment, float hold,
                  int priority);
    // Once per flying update, after the entities.
    void update();
    void render(RenderManager& renderer);

    std::vector<Stunt> pendingStunts;  // counting toward their thresholds, in report order
    Stunt currentStunt;                // the one whose caption is on screen
    AnimatorFL praiseAnimator;

private:
    StuntsManager() = default;
    // The shown stunt's counter becomes its bonus line on the flight's score panel.
    void writeBonus() const;
};

}  // namespace Framework
