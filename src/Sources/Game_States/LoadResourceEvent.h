#pragma once

#include <string>
#include <utility>

#include "Framework/Resource_Manager/ResourceManager.h"
#include "Sources/Game_States/LoadEvent.h"

namespace Framework {

// Requests one resource from the registry into a global handle, unless the handle is already set:
// a handle once filled keeps its resource. The step completes whether or not the registry gave one.
template <typename T>
class LoadResourceEvent : public LoadEvent {
public:
    LoadResourceEvent(char const* type, T** target, std::string name)
        : mTarget(target), mAssetName(std::move(name)), mType(type) {}
    bool execute(Loader*) override {
        if (!*mTarget) *mTarget = static_cast<T*>(ResourceManager::getInstance()->getResource(mType, mAssetName));
        return true;
    }

    T** mTarget;
    std::string mAssetName;
    char const* mType;  // the registry's key for T
};

}  // namespace Framework
