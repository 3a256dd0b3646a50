/*
 * Abstract interface through which the event loop drives the application: initialize runs once
 * during start-up, then input calls arrive before each updating and rendering pair.
 */
#pragma once

#include "Framework/Utils.h"

namespace Framework {

// What the platform shell calls on the application object.
class AppBase {
public:
    virtual ~AppBase() = default;
    virtual void initialize() = 0;
    virtual void updating() = 0;
    virtual void rendering() = 0;
    // AppShell passes multiples of gravity, not m/s^2, with the axes already rearranged.
    virtual void accelerating(float x, float y, float z) = 0;
    virtual void touchBegan(int id, _TPoint<float> position, _TPoint<float> previous) = 0;
    virtual void touchMoved(int id, _TPoint<float> position, _TPoint<float> previous) = 0;
    virtual void touchEnded(int id, _TPoint<float> position, _TPoint<float> previous) = 0;
    virtual void touchCancelled(int id, _TPoint<float> position, _TPoint<float> previous) = 0;
};

}  // namespace Framework
