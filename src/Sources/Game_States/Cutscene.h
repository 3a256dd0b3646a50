#pragma once

#include <string>

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// A cutscene screen that leads to the next state when it ends.
class Cutscene : public AppState {
public:
    Cutscene(std::string sprite, int next);

private:
    std::string mSprite;
    int mNext;
};

}  // namespace Framework
