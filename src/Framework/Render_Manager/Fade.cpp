/*
 * Draws a one-colour rectangle from two global arrays: the constructor fills them, and each draw
 * overwrites the alphas, then makes the renderer forget the GL state it had tracked.
 */
#include "Framework/Render_Manager/Fade.h"

#include <GLES/gl.h>

#include "Framework/Render_Manager/RenderManager.h"

namespace Framework {

float mVertex[8] = {};
float mColors[16] = {};

Fade::Fade(Color* color, Rect* rect) {
    const float w = rect ? rect->w : 600.0f, h = rect ? rect->h : 1024.0f;
    // The corners run round the edge, the order the triangle fan in draw needs.
    const float corners[8] = {0, 0, w, 0, w, h, 0, h};
    for (int i = 0; i < 8; ++i) mVertex[i] = corners[i];
    const float rgba[4] = {color ? color->r : 0, color ? color->g : 0, color ? color->b : 0, color ? color->a : 0};
    for (int i = 0; i < 16; ++i) mColors[i] = rgba[i % 4];
}

void Fade::draw(float x, float y, float alpha) {
    // Entries 3, 7, 11 and 15 are the alphas, so the constructor's alpha is never drawn.
    for (int i = 3; i < 16; i += 4) mColors[i] = alpha;
    // Over what the renderer has drawn, under its matrix; it then sets its arrays again.
    RenderManager& renderer = *RenderManager::getInstance();
    renderer.flush();
    glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, mVertex);
    glColorPointer(4, GL_FLOAT, 0, mColors);
    glPushMatrix();
    glTranslatef(x, y, 0);
    RenderManager::drawArrays(GL_TRIANGLE_FAN, 0, 4);
    glTranslatef(-x, -y, 0);
    glPopMatrix();
    glDisableClientState(GL_COLOR_ARRAY);
    glEnable(GL_TEXTURE_2D);
    // GL's vertex pointer still refers to mVertex here.
    renderer.forgetGLState();
}

}  // namespace Framework
