#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The shop.
class ShopMenu : public AppState {
public:
    static ShopMenu* getInstance();
};

}  // namespace Framework
