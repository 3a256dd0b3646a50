#pragma once

#include <string>

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The second logo screen.
class ShowLogo : public AppState {
public:
    ShowLogo(std::string name, int next);

private:
    std::string mName;
    int mNext;
};

}  // namespace Framework
