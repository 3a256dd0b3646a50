#pragma once

#include "Framework/Render_Manager/RenderManager.h"

// The renderer singleton with its base state as the renderer starts (untinted white, normal blending,
// the whole screen's clip, no translation, font or stacks), applied to the GL context current now.
// The renderer outlives the test's GlContext, whose fresh GL state knows nothing of it, and the game
// changes the base state without a push (a HUD button sets its tint), so what earlier drawing left
// there is put back; tests must still leave the renderer's stack as they found it (every push popped).
inline Framework::RenderManager& readyRenderer() {
    Framework::RenderManager& renderer = *Framework::RenderManager::getInstance();
    renderer.forgetGLState();
    renderer.getTranslate() = Framework::Point3D();
    renderer.setClip(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    renderer.setFont(nullptr);
    renderer.disableLineStack();
    renderer.disableTriangleStack();
    renderer.setColor(Framework::Color());
    renderer.setNormalBlending();
    renderer.disableColorMultiply();
    return renderer;
}
