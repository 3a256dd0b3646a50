#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// Switching to this state from the game kills the game state and brings it straight back.
class RetryGame : public AppState {
public:
    bool initialize() override;
    void update() override;
    void render(RenderManager& renderer) override;
    void destroy() override;
    void pause() override;
    void unpause() override;
    void onTouch(int type, int id, _TPoint<float> point) override;
};

}  // namespace Framework
