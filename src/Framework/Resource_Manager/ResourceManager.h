#pragma once

#include <string>
#include <vector>

#include "Framework/Resource_Manager/ResManagerBase.h"
#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// The registry of every asset by type key and name. A request for a resource already registered
// under its stored key and name returns it; any other request creates and loads a new one.
class ResourceManager {
public:
    // The game's registry, created on the first call and never deleted.
    static ResourceManager* getInstance();
    // A registry of its own, for code that must not share the game's one.
    ResourceManager() = default;

    Resource* getResource(char const* type, char const* name);
    // Null when no manager serves the key.
    Resource* getResource(char const* type, std::string const& name);
    // Among the resources of the manager serving the key; the stored key is not compared.
    Resource* getResource(char const* type, int id);
    // A fresh load of an asset of which every request makes a new copy ("SPRITEFL"), in place of the
    // copy the caller held, which nothing may point at any more: that one is deleted once the new one
    // is made (one the registry does not keep is left alone), so loading anew takes no more memory.
    Resource* getResourceAnew(char const* type, std::string const& name, Resource* replaced);
    // Deletes a copy of such an asset that its owner is done with and nothing points at any more;
    // false, leaving it alone, for null and for a resource no manager keeps.
    bool deleteResource(Resource* resource);

    void registerResManagerType(char const* type, ResManagerBase* manager);
    void unregisterResManagerType(char const* type);
    void unregisterResManager(ResManagerBase* manager);
    // The last registered manager that accepts the key, or null.
    ResManagerBase* findResManager(char const* type) const;
    // Makes and registers a resource with a given id, without counting or loading it.
    void registerResource(int id, char const* type, char const* name);
    // Counts a request and, with strategy 0, loads a resource that is not loaded yet.
    void resourceAddRef(Resource* resource);
    // 0 loads on request, 1 only counts; 2 and above are refused.
    void setLoadingStrategy(int strategy);
    void printResourcesLoaded(char const* title) const;

    int mLoadStrategy = 0;
    int mNextId = 1000;  // the last automatic id handed out
    std::vector<ResManagerBase*> mResManagers;
};

}  // namespace Framework
