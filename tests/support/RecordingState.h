/*
 * Stands in for a real state in tests: each callback appends the state's name and the call to a
 * journal, so states sharing one show the order of calls between them. The public fields set what
 * initialize() and a leaving transition answer.
 */
#pragma once

#include <string>
#include <vector>

#include "Framework/State_Manager/AppState.h"

// A state that writes every call it receives into a shared journal.
class RecordingState : public Framework::AppState {
public:
    RecordingState(std::string name, std::vector<std::string>* journal) : mName(std::move(name)), mJournal(journal) {}

    bool initialize() override {
        log("initialize");
        return mInitializeResult;
    }
    bool updateTransition(int status, int) override {
        log(status == Framework::STATUS_ENTERING ? "enter" : "leave");
        // With mLeaveFrames at 3 the calls return false, false, true. The count is used up, so a
        // later leave completes at once unless it is set again.
        if (status == Framework::STATUS_LEAVING && mLeaveFrames > 0) return --mLeaveFrames == 0;
        return true;
    }
    void update() override { log("update"); }
    bool processMessages(int message, int, void*) override {
        log("message " + std::to_string(message));
        return true;
    }
    void render(Framework::RenderManager&) override { log("render"); }
    void destroy() override { log("destroy"); }
    void onTouch(int type, int, Framework::_TPoint<float> point) override {
        log("touch " + std::to_string(type) + " " + std::to_string(int(point.x)));
    }

    bool mInitializeResult = true;
    int mLeaveFrames = 0;  // frames a leaving transition takes; 0 completes at once

private:
    void log(const std::string& what) {
        if (mJournal) mJournal->push_back(mName + " " + what);
    }
    std::string mName;
    std::vector<std::string>* mJournal;
};
