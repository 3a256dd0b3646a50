#pragma once

// The application object of the unit tests, one a process, and its screens on its state manager.
// It is initialised at most once a process: a second initialize() would register every screen again
// beside the first, with load lists of its own.

#include <vector>

#include "Captured.h"
#include "Framework/State_Manager/AppState.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/MainApp.h"

namespace app_screens_detail {

inline std::vector<int>& askedAtStart() {
    static std::vector<int> sIds;
    return sIds;
}

}  // namespace app_screens_detail

// The application, initialised (in the working directory of the first call), with the ids of the
// screens that initialize() asked for written down.
inline Framework::MainApp* initialisedApp() {
    static Framework::MainApp* sApp = [] {
        Framework::MainApp* app = Framework::MainApp::getInstance();
        app->initialize();
        for (int id = 0; id <= Framework::MainApp::STATE_END_DIALOG; ++id) {
            Framework::AppState* screen = app->getStateManager()->findAppState(id);
            if (screen && screen->mTargetStatus == Framework::STATUS_ENTERING)
                app_screens_detail::askedAtStart().push_back(id);
        }
        return app;
    }();
    return sApp;
}

// The screens initialize() asked for, in id order; empty before initialisedApp().
inline const std::vector<int>& screensAskedAtStart() { return app_screens_detail::askedAtStart(); }

// The application's screens as a process finds them before its first frame, whether initialize()
// ran or not: every screen of the application's ids switched off for good (none on, none asked for,
// none active) and never updated, the application not paused. Screens a test registered under ids
// of its own are its business to take out again.
inline void switchScreensOff() {
    Framework::MainApp* app = Framework::MainApp::getInstance();
    Framework::StateManager* manager = app->getStateManager();
    printedBy([manager] {
        for (int id = 0; id <= Framework::MainApp::STATE_END_DIALOG; ++id)
            if (Framework::AppState* screen = manager->findAppState(id)) manager->kill(screen);
        for (int i = 0; i < 600 && manager->getOnCount() > 0; ++i) manager->update();
    });
    for (int id = 0; id <= Framework::MainApp::STATE_END_DIALOG; ++id)
        if (Framework::AppState* screen = manager->findAppState(id)) {
            screen->mTime = 0;
            screen->mUpdateCount = screen->mRenderCount = 0;
        }
    app->mPaused = false;
}
