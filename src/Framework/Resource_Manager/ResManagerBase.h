#pragma once

#include <string>
#include <vector>

#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// A manager of some resource type keys: it creates the resources of its keys and keeps them, in
// creation order, until the owner of a copy is done with it (see ResourceManager::deleteResource).
class ResManagerBase {
public:
    virtual ~ResManagerBase() = default;
    // A new resource of the class for the key, or null for a key the manager does not know.
    virtual Resource* createResource(char const* type) = 0;

    // Registers the key with the registry, then accepts it (even when the registry refused it).
    void addResourceType(char const* type);
    bool isValidResourceType(char const* type) const;
    // Drops the key; a manager left without keys is unregistered.
    void removeResourceType(char const* type);
    // The first resource of that stored key and name.
    virtual Resource* findResource(char const* type, char const* name) const;
    // By id alone; the type is not compared.
    Resource* findResource(char const* type, int id) const;
    // Creates, names and keeps a resource; stores it, or null, through result.
    void registerResource(int id, char const* type, char const* name, Resource** result);
    // Deletes a resource this manager keeps; false, leaving it alone, for any other.
    bool deleteResource(Resource* resource);
    void printResourcesLoaded() const;

protected:
    std::vector<std::string> mResourceTypes;
    std::vector<Resource*> mResources;
};

}  // namespace Framework
