#pragma once

#include <string>

namespace Framework {

class RenderManager;

// Grants awards and shows their banner over every screen.
class AwardsManager {
public:
    static AwardsManager* getInstance();
    void update();
    void render(RenderManager& renderer);

    // Files a new award in the table under its name, neither got nor pending; replaces one of that name.
    void addAward(std::string name, std::string description, int reward, std::string serviceId, int countryIndex);
    void clearAwards();
    // Reads the banner sprite again, under the current tour's prefix.
    void reloadAwardsSprite();
};

}  // namespace Framework
