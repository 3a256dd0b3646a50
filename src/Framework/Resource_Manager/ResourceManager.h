#pragma once

#include <string>

#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// The registry of every asset by type key and name.
class ResourceManager {
public:
    static ResourceManager* getInstance();
    Resource* getResource(std::string type, std::string name);
};

}  // namespace Framework
