#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The traveler case, where awards are cashed in.
class AchievesMenu : public AppState {
public:
    static AchievesMenu* getInstance();
};

}  // namespace Framework
