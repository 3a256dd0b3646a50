#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The main menu, the HQ.
class MainMenu : public AppState {
public:
    static MainMenu* getInstance();
};

}  // namespace Framework
