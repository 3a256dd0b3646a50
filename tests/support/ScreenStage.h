#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiItem.h"
#include "Framework/State_Manager/StateManager.h"
#include "RecordingState.h"

// A screen on a state manager of its own, with a bare state under every id it may lead to, so that
// a test sees where it goes by state id:
//
//     ScreenStage stage(screen, MainApp::STATE_ACHIEVEMENTS, {MainApp::STATE_MAIN_MENU});
//     ASSERT_TRUE(stage.enter());
//     ... touch the screen ...
//     EXPECT_EQ(stage.destination(), MainApp::STATE_MAIN_MENU);
//
// Everything is switched off (the screen's destroy run) and taken out of the manager at the end; a
// screen that was registered with another manager (the application's own screens are) goes back
// there under its id.
class ScreenStage {
public:
    ScreenStage(Framework::AppState* screen, int id, const std::vector<int>& destinations)
        : mScreen(screen),
          mId(id),
          mHome(screen->mStateManager),
          mHomeId(mHome ? mHome->getAppStateID(screen) : -1) {
        manager.add(id, screen);
        for (int other : destinations) {
            mOthers.push_back(std::make_unique<RecordingState>(std::to_string(other), nullptr));
            manager.add(other, mOthers.back().get());
        }
    }
    ~ScreenStage() {
        for (int pass = 0; pass < 200 && mScreen->mStatus != Framework::STATUS_DEAD; ++pass) {
            manager.kill(mScreen);
            manager.update();
        }
        manager.removeAll(false);
        if (mHome) mHome->add(mHomeId, mScreen);
    }
    ScreenStage(const ScreenStage&) = delete;
    ScreenStage& operator=(const ScreenStage&) = delete;

    // Asks for the screen and updates until it is on (transitions run their course); true when it is.
    bool enter(int limit = 200) {
        manager.changeState(mId);
        for (int pass = 0; pass < limit && !on(); ++pass) manager.update();
        return on();
    }
    bool on() const { return manager.getActiveState() == mScreen && mScreen->mStatus == Framework::STATUS_ON; }
    void updates(int count) {
        for (int i = 0; i < count; ++i) manager.update();
    }
    // Updates until another state is on; its id, or -1 when none came on within the limit.
    int destination(int limit = 200) {
        for (int pass = 0; pass < limit; ++pass) {
            Framework::AppState* active = manager.getActiveState();
            if (active && active != mScreen && active->mStatus == Framework::STATUS_ON)
                return manager.getAppStateID(active);
            manager.update();
        }
        return -1;
    }
    // Whether the state under that id has been asked for and is not on yet.
    bool asked(int id) const {
        const Framework::AppState* state = manager.findAppState(id);
        return state && state->mTargetStatus == Framework::STATUS_ENTERING;
    }
    // Updates until the state under that id (the screen's or another) is on, at most limit, each
    // followed by `after` with its number; the updates run.
    int updatesUntilOn(int id, int limit, const std::function<void(int update)>& after = nullptr) {
        const Framework::AppState* state = manager.findAppState(id);
        int count = 0;
        while (count < limit && state && state->mStatus != Framework::STATUS_ON) {
            manager.update();
            ++count;
            if (after) after(count);
        }
        return count;
    }
    // A touch going down and up at a logical point, routed as the manager routes it.
    void tap(float x, float y) {
        manager.translateTouch(Framework::TOUCH_BEGAN, 0, {x, y});
        manager.translateTouch(Framework::TOUCH_ENDED, 0, {x, y});
    }
    // The same in the middle of an item.
    void tapOn(const Framework::GuiItem& item) {
        const Framework::Rect r = item.getRect();
        tap(r.x + r.w / 2, r.y + r.h / 2);
    }

    Framework::StateManager manager;

private:
    Framework::AppState* mScreen;
    int mId;
    Framework::StateManager* mHome;
    int mHomeId;
    std::vector<std::unique_ptr<RecordingState>> mOthers;
};
