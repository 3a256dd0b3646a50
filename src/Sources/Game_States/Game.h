#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The in-game state.
class Game : public AppState {
public:
    static Game* getInstance();
};

}  // namespace Framework
