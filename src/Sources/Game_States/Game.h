#pragma once

#include <string>

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The in-game state.
class Game : public AppState {
public:
    static Game* getInstance();

    // Grants an award won in the flight; a granted award counts as new for the traveler case.
    void setAward(std::string name);
};

}  // namespace Framework
