#pragma once

#include "Framework/Render_Manager/RenderManager.h"

// The renderer singleton with its base state applied to the GL context current now. The renderer
// outlives the test's GlContext, whose fresh GL state knows nothing of it; tests must leave the
// renderer's stack as they found it (every push popped).
inline Framework::RenderManager& readyRenderer() {
    Framework::RenderManager& renderer = *Framework::RenderManager::getInstance();
    renderer.forgetGLState();
    renderer.pushState();
    renderer.popState();
    return renderer;
}
