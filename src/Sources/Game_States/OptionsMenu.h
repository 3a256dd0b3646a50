#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The options screen.
class OptionsMenu : public AppState {
public:
    static OptionsMenu* getInstance();
};

}  // namespace Framework
