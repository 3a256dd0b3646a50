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
    explicit ActiveState(Framework::AppState* screen) : mScreen(screen ? screen : &state) {
        Framework::StateManager* manager = Framework::MainApp::getInstance()->getStateManager();
        manager->add(ID, mScreen);
        manager->changeState(ID);
        for (int pass = 0; pass < 10 && manager->getActiveState() != mScreen; ++pass) manager->update();
    }
    // Switched off and dead first, as the game would switch it off, so a screen of the test runs its
    // destroy() before it leaves the registry.
    ~ActiveState() {
        Framework::StateManager* manager = Framework::MainApp::getInstance()->getStateManager();
        manager->kill(mScreen);
        for (int pass = 0; pass < 10 && mScreen->mStatus != Framework::STATUS_DEAD; ++pass) manager->update();
        manager->remove(mScreen, false);
    }
    ActiveState(const ActiveState&) = delete;
    ActiveState& operator=(const ActiveState&) = delete;

    bool ok() const { return Framework::MainApp::getInstance()->getStateManager()->getActiveState() == mScreen; }

    Framework::AppState state;

private:
    Framework::AppState* mScreen;
};
