#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The loading screen: runs a load list one step per update.
class Loading : public AppState {};

}  // namespace Framework
