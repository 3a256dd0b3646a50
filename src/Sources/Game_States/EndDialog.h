#pragma once

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The state shown after the ending cutscene.
class EndDialog : public AppState {};

}  // namespace Framework
