#include "Sources/AwardsManager.h"

namespace Framework {

AwardsManager* AwardsManager::getInstance() {
    static AwardsManager* spInstance = new AwardsManager();
    return spInstance;
}

void AwardsManager::update() {}

void AwardsManager::render(RenderManager&) {}

}  // namespace Framework
