#include "Framework/Resource_Manager/ResManagerBase.h"

#include <algorithm>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Utils.h"

namespace Framework {

void ResManagerBase::addResourceType(char const* type) {
    // Must come before the key is stored: the registry's duplicate check asks the listed managers,
    // and one already listed would report its own new key as taken.
    ResourceManager::getInstance()->registerResManagerType(type, this);
    mResourceTypes.push_back(type);
}

bool ResManagerBase::isValidResourceType(char const* type) const {
    return std::find(mResourceTypes.begin(), mResourceTypes.end(), type) != mResourceTypes.end();
}

void ResManagerBase::removeResourceType(char const* type) {
    mResourceTypes.erase(std::remove(mResourceTypes.begin(), mResourceTypes.end(), type), mResourceTypes.end());
    // Dropped by pointer: the registry finds managers by their keys, and this one has none left.
    if (mResourceTypes.empty()) ResourceManager::getInstance()->unregisterResManager(this);
}

Resource* ResManagerBase::findResource(char const* type, char const* name) const {
    // Compares the key the resource stores, not the one it was requested by; where the two differ,
    // as with SpriteFL, the search misses and the caller creates another.
    for (Resource* resource : mResources)
        if (resource->mType == type && resource->mName == name) return resource;
    return nullptr;
}

Resource* ResManagerBase::findResource(char const*, int id) const {
    for (Resource* resource : mResources)
        if (resource->mId == id) return resource;
    return nullptr;
}

void ResManagerBase::registerResource(int id, char const* type, char const* name, Resource** result) {
    Resource* resource = createResource(type);
    if (resource) {
        resource->mId = id;
        // The request that led here is counted afterwards, by resourceAddRef.
        resource->mRefCount = 0;
        resource->mName = name;
        mResources.push_back(resource);
    }
    *result = resource;
}

bool ResManagerBase::deleteResource(Resource* resource) {
    const auto kept = std::find(mResources.begin(), mResources.end(), resource);
    if (kept == mResources.end()) return false;
    mResources.erase(kept);
    delete resource;
    return true;
}

void ResManagerBase::printResourcesLoaded() const {
    for (const Resource* resource : mResources)
        SystemOut::getInstance()->write(strFormat(":::::: Resource %s (%s) >> num Querys left: %i",
                                                  resource->mName.c_str(), resource->mType.c_str(),
                                                  resource->mRefCount));
}

}  // namespace Framework
