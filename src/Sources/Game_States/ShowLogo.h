#pragma once

#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The second logo screen: the logo animation plays once at half speed in the middle of the
// screen, then the next screen comes on. Touches do nothing; entering and leaving take no time.
class ShowLogo : public AppState {
public:
    // The name is only kept.
    ShowLogo(std::string name, int nextState);

    bool initialize() override;
    void update() override;
    void render(RenderManager& renderer) override;

    int nextState;
    std::string name;
    AnimatorFL animator;
};

}  // namespace Framework
