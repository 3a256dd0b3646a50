#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The tour-choice screen.
class SelectTour : public AppState {
public:
    explicit SelectTour(int artwork);

private:
    int mArtwork;
};

}  // namespace Framework
