#pragma once

#include <string>

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The first logo screen: the maker's logo fades in, holds and fades out over 200 updates, then the
// next screen comes on. Touches do nothing; entering and leaving take no time.
class ShowQBZLogo : public AppState {
public:
    // The name is only kept.
    ShowQBZLogo(std::string name, int nextState);

    bool initialize() override;
    void update() override;
    void render(RenderManager& renderer) override;

    int nextState;
    std::string name;
    int frame = 0;    // updates run since initialize
    float alpha = 0;  // of the logo, 0..1
};

}  // namespace Framework
