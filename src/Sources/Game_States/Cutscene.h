#pragma once

#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/State_Manager/AppState.h"

namespace Framework {

class SpriteFL;

// A cutscene: animation 0 of an FL sprite, played once at three quarters of its speed over black
// with the cutscene song, then the next state with what it needs: the game load list before the
// game loading, the menu load list and the menu song before the menu loading. The cutscene that
// leads to the menu loading is skipped by a finger going down.
class Cutscene : public AppState {
public:
    Cutscene(std::string spriteName, int nextState);

    bool initialize() override;
    bool updateTransition(int status, int target) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void onTouch(int type, int id, _TPoint<float> point) override;

    int nextState;
    float fade = 0;  // the transitions' counter; not drawn
    AnimatorFL animator;
    std::string spriteName;
    SpriteFL* sprite = nullptr;
};

}  // namespace Framework
