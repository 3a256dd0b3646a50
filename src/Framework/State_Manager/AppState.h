#pragma once

#include "Framework/Utils.h"

namespace Framework {

class RenderManager;
class StateManager;

enum StateStatus {
    STATUS_DEAD = 0,
    STATUS_WAITING = 1,
    STATUS_HIDDEN = 2,
    STATUS_OFF = 3,
    STATUS_ENTERING = 4,
    STATUS_ON = 5,
    STATUS_LEAVING = 6,
};

enum TouchType {
    TOUCH_BEGAN = 0,
    TOUCH_MOVED = 1,
    TOUCH_ENDED = 2,
    TOUCH_CANCELLED = 3,
};

// The base of every screen; the state manager runs its status machine.
class AppState {
public:
    AppState() = default;
    // Popups are freed through this base.
    virtual ~AppState() = default;

    virtual void onAcceleration(float x, float y, float z);
    virtual bool initialize();
    virtual bool loading();
    virtual bool updateTransition(int status, int target);
    virtual void update();
    virtual bool processMessages(int message, int param, void* data);
    virtual void render(RenderManager& renderer);
    virtual void destroy();
    virtual void pause();
    virtual void unpause();
    virtual void onTouch(int type, int id, _TPoint<float> point);

    float mTime = 0;        // seconds updated, 1/60 per update
    int mUpdateCount = 0;
    int mRenderCount = 0;
    int mReserved = -1;
    int mStatus = STATUS_DEAD;
    int mTargetStatus = STATUS_DEAD;
    StateManager* mStateManager = nullptr;
};

}  // namespace Framework
