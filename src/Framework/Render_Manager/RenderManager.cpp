#include "Framework/Render_Manager/RenderManager.h"

namespace Framework {

RenderManager* RenderManager::getInstance() {
    static RenderManager* spInstance = new RenderManager();
    return spInstance;
}

void RenderManager::clearScreen() {}

}  // namespace Framework
