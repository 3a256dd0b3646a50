#pragma once

#include <memory>

#include "Framework/State_Manager/AppState.h"

namespace Framework {

class Loader;

// The loading screen: runs a load list one step per update, then changes to the state the list
// was set up for.
class Loading : public AppState {
public:
    Loading();
    ~Loading() override;

    // The state to change to once the list has run; the next visit starts as fast loading.
    void setNextState(int state);

    std::unique_ptr<Loader> mLoader;
    int mNextState = 0;
    bool mFastMode = true;
};

}  // namespace Framework
