#pragma once

namespace Framework {

class RenderManager;

// Grants awards and shows their banner over every screen.
class AwardsManager {
public:
    static AwardsManager* getInstance();
    void update();
    void render(RenderManager& renderer);
};

}  // namespace Framework
