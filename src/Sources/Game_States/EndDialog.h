#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// After the ending cutscene: a black screen under the tour's ending dialogue, then the credits
// through the menu loading. Touches are the tips dialog's, not this screen's.
class EndDialog : public AppState {
public:
    bool initialize() override;
    bool updateTransition(int status, int target) override;
    void update() override;
    void render(RenderManager& renderer) override;

    float fade = 0;   // the transitions' counter; not drawn
    float timer = 0;  // seconds updated, kept from one visit to the next
};

}  // namespace Framework
