#pragma once

#include "Framework/State_Manager/AppState.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/MainApp.h"

// A state that is the active one of the game's state manager while this object lives, so that
// getRuntime() and getUpdateCount() read the time and count the test sets:
//
//     ActiveState active;
//     ASSERT_TRUE(active.ok());
//     active.state.mTime = 2.9f;
//
// Any other registered state is switched off on the way; none is active afterwards. A test may
// make a screen of its own the active one instead: ActiveState active(&screen).
class ActiveState {
public:
    static constexpr int ID = 9001;

    ActiveState() : ActiveState(nullptr) {}
    // A screen the application registered under an id of its own goes back there afterwards.
    explicit ActiveState(Framework::AppState* screen)
        : mScreen(screen ? screen : &state), mHomeId(manager()->getAppStateID(mScreen)) {
        manager()->add(ID, mScreen);
        manager()->changeState(ID);
        for (int pass = 0; pass < 10 && manager()->getActiveState() != mScreen; ++pass) manager()->update();
    }
    // Switched off and dead first, as the game would switch it off, so a screen of the test runs its
    // destroy() before it leaves the registry.
    ~ActiveState() {
        manager()->kill(mScreen);
        for (int pass = 0; pass < 10 && mScreen->mStatus != Framework::STATUS_DEAD; ++pass) manager()->update();
        manager()->remove(mScreen, false);
        if (mHomeId >= 0) manager()->add(mHomeId, mScreen);
    }
    ActiveState(const ActiveState&) = delete;
    ActiveState& operator=(const ActiveState&) = delete;

    bool ok() const { return manager()->getActiveState() == mScreen; }

    Framework::AppState state;

private:
    static Framework::StateManager* manager() { return Framework::MainApp::getInstance()->getStateManager(); }

    Framework::AppState* mScreen;
    int mHomeId;  // -1 for a screen that was not registered
};
