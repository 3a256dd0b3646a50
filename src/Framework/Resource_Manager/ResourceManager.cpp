#include "Framework/Resource_Manager/ResourceManager.h"

#include <algorithm>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Utils.h"

namespace Framework {

namespace {
void log(std::string const& line) { SystemOut::getInstance()->write(line); }
}  // namespace

ResourceManager* ResourceManager::getInstance() {
    // Made with new on the first call, so no destructor runs at exit and static objects destroyed
    // then can still use it.
    static ResourceManager* spInstance = new ResourceManager();
    return spInstance;
}

Resource* ResourceManager::getResource(char const* type, char const* name) {
    return getResource(type, std::string(name));
}

Resource* ResourceManager::getResource(char const* type, std::string const& name) {
    ResManagerBase* manager = findResManager(type);
    if (!manager) {
        log(strFormat("======== getResource() ERROR :: no manager serves type %s (resource %s)", type, name.c_str()));
        return nullptr;
    }
    Resource* result = manager->findResource(type, name.c_str());
    // A miss takes the next id, even if the creation then fails.
    if (!result) manager->registerResource(++mNextId, type, name.c_str(), &result);
    if (!result) return nullptr;  // a manager that accepted a key it cannot create
    // A failed load is only logged: the caller still gets the object, with mLoaded false and its
    // request counted.
    resourceAddRef(result);
    return result;
}

Resource* ResourceManager::getResourceAnew(char const* type, std::string const& name, Resource* replaced) {
    Resource* fresh = getResource(type, name);
    if (replaced != fresh) deleteResource(replaced);
    return fresh;
}

bool ResourceManager::deleteResource(Resource* resource) {
    if (!resource) return false;
    for (ResManagerBase* manager : mResManagers)
        if (manager->deleteResource(resource)) return true;
    return false;
}

Resource* ResourceManager::getResource(char const* type, int id) {
    ResManagerBase* manager = findResManager(type);
    if (!manager) {
        log(strFormat("===> getResource() ERROR :: Unable to get Resource: %i of type (%s)", id, type));
        return nullptr;
    }
    // Unlike the lookup by name, this creates nothing: an unknown id gives null without a log
    // line.
    Resource* result = manager->findResource(type, id);
    if (result) resourceAddRef(result);
    return result;
}

void ResourceManager::registerResManagerType(char const* type, ResManagerBase* manager) {
    bool known = false;
    for (ResManagerBase* registered : mResManagers) {
        if (registered->isValidResourceType(type)) {
            log(strFormat("ResourceManager ERROR :: Resource type duplicated!! (%s)", type));
            // Leaves before the manager is added, so a new manager whose first key is taken stays
            // unlisted until another of its keys is accepted.
            return;
        }
        known = known || registered == manager;
    }
    // A manager with several keys registers once per key but is listed once.
    if (!known) mResManagers.push_back(manager);
}

void ResourceManager::unregisterResManagerType(char const* type) {
    // The key only finds the manager, which then leaves the list with all its other keys too.
    if (ResManagerBase* manager = findResManager(type)) unregisterResManager(manager);
}

void ResourceManager::unregisterResManager(ResManagerBase* manager) {
    mResManagers.erase(std::remove(mResManagers.begin(), mResManagers.end(), manager), mResManagers.end());
}

ResManagerBase* ResourceManager::findResManager(char const* type) const {
    // Runs through the whole list, so the last match wins. This matters because a manager keeps a
    // key the registry refused: if two listed managers hold it, the one listed later serves it.
    ResManagerBase* found = nullptr;
    for (ResManagerBase* manager : mResManagers)
        if (manager->isValidResourceType(type)) found = manager;
    return found;
}

void ResourceManager::registerResource(int id, char const* type, char const* name) {
    ResManagerBase* manager = findResManager(type);
    if (!manager) {
        log(strFormat("ResourceManager ERROR :: No manager defined for resource type %s", type));
        return;
    }
    Resource* ignored = nullptr;
    // Nothing is loaded or counted yet; the first getResource that finds the entry does both. No
    // search for an existing entry of that name comes first.
    manager->registerResource(id, type, name, &ignored);
}

void ResourceManager::resourceAddRef(Resource* resource) {
    ++resource->mRefCount;
    // Runs on each request until a load succeeds, so an earlier failure or an unload is followed
    // by a new try. A false from reset skips the load, and a strategy other than 0 skips both;
    // either way the lines below are logged.
    if (!resource->mLoaded && mLoadStrategy == 0 && resource->reset()) resource->mLoaded = resource->load();
    if (resource->mLoaded) return;
    log("======== getResource() ERROR :: could't load the image");
    log(strFormat("===> Resource Type: %s", resource->mType.c_str()));
    log(strFormat("===> Resource Name: %s", resource->mName.c_str()));
    log("===================");
}

void ResourceManager::setLoadingStrategy(int strategy) {
    // Only 0 makes resourceAddRef load; with 1, resources not yet loaded are handed out as they
    // are. A refused value leaves the current strategy in place.
    if (strategy < 2) {
        mLoadStrategy = strategy;
        return;
    }
    log("======== WARNING :: setLoadStrategy(): bad value");
    log(strFormat("===> Load Strategy: %i", strategy));
    log(strFormat("===> nStrategy must be lower than %i.", 2));
    log("===================");
}

void ResourceManager::printResourcesLoaded(char const* title) const {
    log(strFormat("===>>> %s <<<===", title));
    for (const ResManagerBase* manager : mResManagers) manager->printResourcesLoaded();
    log(std::string(45, '='));
}

}  // namespace Framework
