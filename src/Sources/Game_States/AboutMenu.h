#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The about screen.
class AboutMenu : public AppState {
public:
    static AboutMenu* getInstance();
};

}  // namespace Framework
