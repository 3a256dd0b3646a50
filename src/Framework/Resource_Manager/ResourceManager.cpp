#include "Framework/Resource_Manager/ResourceManager.h"

namespace Framework {

ResourceManager* ResourceManager::getInstance() {
    static ResourceManager* spInstance = new ResourceManager();
    return spInstance;
}

Resource* ResourceManager::getResource(std::string, std::string) { return nullptr; }

}  // namespace Framework
