#pragma once

#include <string>

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The first logo screen.
class ShowQBZLogo : public AppState {
public:
    ShowQBZLogo(std::string image, int next);

private:
    std::string mImage;
    int mNext;
};

}  // namespace Framework
