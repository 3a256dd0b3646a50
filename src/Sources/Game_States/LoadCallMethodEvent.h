#pragma once

#include "Sources/Game_States/LoadEvent.h"

namespace Framework {

// Calls a member function of its owner.
template <typename T>
class LoadCallMethodEvent : public LoadEvent {
public:
    using Method = void (T::*)();

    LoadCallMethodEvent(T* object, Method method) : mMethod(method), mObject(object) {}
    bool execute(Loader*) override {
        (mObject->*mMethod)();
        return true;
    }

    Method mMethod;
    T* mObject;
};

}  // namespace Framework
