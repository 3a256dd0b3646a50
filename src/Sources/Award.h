#pragma once

#include <cstdint>
#include <string>

namespace Framework {

class RenderManager;

// One award of the current tour's table; created only by the award manager.
class Award {
public:
    void update();
    void render(RenderManager& renderer);

    std::string name;
    std::string description;
    int32_t reward = 0;
    std::string serviceId;  // the matching achievement of a social-gaming service; carried, never sent
    bool got = false;
    bool pending = false;  // its money waits to be cashed in
    float bannerTimer = 0.0f;
    int32_t countryIndex = 0;  // the country whose lock gates it
};

}  // namespace Framework
