#pragma once

#include <string>

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The title screen; the artwork number picks the tour's title art.
class Splash : public AppState {
public:
    Splash(std::string name, int artwork);

private:
    std::string mName;
    int mArtwork;
};

}  // namespace Framework
