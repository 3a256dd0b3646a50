#include "Sources/AwardsManager.h"

#include <utility>

#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Sources/CommonData.h"

namespace Framework {

AwardsManager* AwardsManager::getInstance() {
    static AwardsManager* spInstance = new AwardsManager();
    return spInstance;
}

void AwardsManager::update() {}

void AwardsManager::render(RenderManager&) {}

void AwardsManager::addAward(std::string name, std::string description, int reward, std::string serviceId,
                             int countryIndex) {
    Award award;
    award.name = name;
    award.description = std::move(description);
    award.reward = reward;
    award.serviceId = std::move(serviceId);
    award.countryIndex = countryIndex;
    CommonData::getInstance()->awards.insert_or_assign(std::move(name), std::move(award));
}

void AwardsManager::clearAwards() { CommonData::getInstance()->awards.clear(); }

void AwardsManager::reloadAwardsSprite() {
    SPRITE_ACHIEVE = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Common/Achieve"));
}

}  // namespace Framework
