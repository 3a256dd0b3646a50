#include "Framework/Render_Manager/RenderManager.h"

#include <GLES/gl.h>

#include <cstring>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/Sprite.h"
#include "Framework/Render_Manager/SpriteFL.h"

namespace Framework {

namespace {

constexpr char SOURCE_PATH[] = "../src/Framework/Render_Manager/RenderManager";

// The display: 1024 x 600 pixels showing the 480 x 320 logical screen.
constexpr float PIXELS_X = 1024.0f, PIXELS_Y = 600.0f;

struct BlendFunction {
    GLenum source, destination;
};

// Indexed by BlendingMode.
constexpr BlendFunction BLEND_FUNCTIONS[] = {
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE},
    {GL_SRC_ALPHA_SATURATE, GL_ONE},
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE},
};

void putColor(float* out, Color const& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// Vertices of size floats with a colour each, untextured; the colour array is left off again.
void drawColored(GLenum mode, GLint size, float const* vertices, float const* colors, GLsizei count) {
    glEnableClientState(GL_COLOR_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glColorPointer(4, GL_FLOAT, 0, colors);
    glVertexPointer(size, GL_FLOAT, 0, vertices);
    glDrawArrays(mode, 0, count);
    glEnable(GL_TEXTURE_2D);
    glDisableClientState(GL_COLOR_ARRAY);
}

// The four corners in the order every filled rectangle is drawn: bottom-left, top-left, top-right,
// bottom-right, as a triangle fan.
void rectFan(float* v, float x, float y, float w, float h) {
    const float corners[8] = {x, y + h, x, y, x + w, y, x + w, y + h};
    std::memcpy(v, corners, sizeof(corners));
}

}  // namespace

RenderManager* RenderManager::getInstance() {
    static RenderManager* spInstance = new RenderManager();
    return spInstance;
}

RenderManager::RenderManager() {
    for (char const* type : {"FONT", "IMAGE", "SPRITE", "SPRITEFL"}) addResourceType(type);
    mStates.reserve(16);
    pushState();
}

Resource* RenderManager::createResource(char const* type) {
    const std::string key(type);
    if (key == "FONT") return new Font();
    if (key == "IMAGE") return new Image();
    if (key == "SPRITE") return new Sprite();
    if (key == "SPRITEFL") return new SpriteFL();
    return nullptr;
}

void RenderManager::logError(int line, std::string const& text) {
    SystemOut::getInstance()->write(strFormat("ERROR in line %i - file %s", line, SOURCE_PATH));
    SystemOut::getInstance()->write(text);
}

void RenderManager::clearScreen() {
    // The scissor box may still hold the clip of the last frame's final drawing.
    updateClipping();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderManager::pushState() {
    mStates.push_back(mStates.empty() ? RenderState() : mStates.back());
    mCurrentState = &mStates.back();
    updateBlendingMode();
    updateColorMultiply();
}

void RenderManager::popState() {
    if (mStates.size() > 1) {
        mStates.pop_back();
        mCurrentState = &mStates.back();
        updateBlendingMode();
        updateColorMultiply();
        return;
    }
    logError(111, " ***Warning***: popRenderState() call without corresponding pushRenderState() ");
    mStates.push_back(RenderState());
    mCurrentState = &mStates.back();
}

void RenderManager::setClip(Rect r) { mCurrentState->clip = r; }

void RenderManager::setClip(float x, float y, float w, float h) { setClip(Rect(x, y, w, h)); }

void RenderManager::updateClipping() {
    const Rect& c = mCurrentState->clip;
    glScissor(static_cast<GLint>(PIXELS_X * c.x / SCREEN_WIDTH),
              static_cast<GLint>((SCREEN_HEIGHT - c.y - c.h) * PIXELS_Y / SCREEN_HEIGHT),
              static_cast<GLsizei>(PIXELS_X * c.w / SCREEN_WIDTH),
              static_cast<GLsizei>(c.h * PIXELS_Y / SCREEN_HEIGHT));
}

Color& RenderManager::getColor() { return mCurrentState->color; }

void RenderManager::setColor(int const& argb) {
    mCurrentState->color = Color(static_cast<unsigned int>(argb));
    updateColorMultiply();
}

void RenderManager::setColor(Color const& color) {
    mCurrentState->color = color;
    updateColorMultiply();
}

void RenderManager::multiplyColor(Color const& color) {
    Color& c = mCurrentState->color;
    c.r *= color.r;
    c.g *= color.g;
    c.b *= color.b;
    c.a *= color.a;
    auto byte = [](float channel) { return static_cast<uint32_t>(channel * 255); };
    c.argb = byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    updateColorMultiply();
}

void RenderManager::enableColorMultiply() {
    mCurrentState->colorMultiply = true;
    updateColorMultiply();
}

void RenderManager::disableColorMultiply() {
    mCurrentState->colorMultiply = false;
    updateColorMultiply();
}

void RenderManager::updateColorMultiply() {
    RenderState& s = *mCurrentState;
    const BlendingMode before = s.blendMode;
    if (s.colorMultiply) {
        glColor4f(s.color.r, s.color.g, s.color.b, s.color.a);
        if (s.color.a != 1) {
            if (s.blendMode == BLEND_NORMAL_UNTINTED) s.blendMode = BLEND_NORMAL;
            if (s.blendMode == BLEND_ADDITIVE_UNTINTED) s.blendMode = BLEND_ADDITIVE;
        }
    } else {
        glColor4f(1, 1, 1, 1);
        if (s.blendMode == BLEND_NORMAL) s.blendMode = BLEND_NORMAL_UNTINTED;
        if (s.blendMode == BLEND_ADDITIVE) s.blendMode = BLEND_ADDITIVE_UNTINTED;
    }
    if (s.blendMode != before) updateBlendingMode();
}

void RenderManager::setBlendingMode(BlendingMode mode) {
    mCurrentState->blendMode = mode;
    updateBlendingMode();
}

void RenderManager::setNormalBlending() { setBlendingMode(BLEND_NORMAL); }

void RenderManager::setAdditiveBlending() { setBlendingMode(BLEND_ADDITIVE); }

void RenderManager::updateBlendingMode() {
    const int mode = mCurrentState->blendMode;
    if (mode < BLEND_NORMAL || mode > BLEND_ADDITIVE_UNTINTED) return;
    glBlendFunc(BLEND_FUNCTIONS[mode].source, BLEND_FUNCTIONS[mode].destination);
}

void RenderManager::translate(float const& x, float const& y, float const& z) {
    Point3D& t = mCurrentState->translation;
    t.x += x;
    t.y += y;
    t.z += z;
}

void RenderManager::translate(Point3D& offset) { translate(offset.x, offset.y, offset.z); }

void RenderManager::translate(_TPoint<float>& offset) { translate(offset.x, offset.y, 0.0f); }

Point3D& RenderManager::getTranslate() { return mCurrentState->translation; }

void RenderManager::setFont(Font* font) { mCurrentState->font = font; }

void RenderManager::fastBindTexture(unsigned int id) { glBindTexture(GL_TEXTURE_2D, id); }

void RenderManager::fillRect(float const& x, float const& y, float const& w, float const& h) {
    float vertices[8];
    rectFan(vertices, x, y, w, h);
    const RenderState& s = *mCurrentState;
    glPushMatrix();
    glColor4f(s.color.r, s.color.g, s.color.b, s.color.a);
    glTranslatef(s.translation.x, s.translation.y, s.translation.z);
    glDisable(GL_TEXTURE_2D);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glEnable(GL_TEXTURE_2D);
    glPopMatrix();
    updateColorMultiply();
}

void RenderManager::fillRect(Rect const& r) { fillRect(r.x, r.y, r.w, r.h); }

void RenderManager::fillRectVertexColored(float const& x, float const& y, float const& w, float const& h, Color c1,
                                          Color c2, Color c3, Color c4) {
    float vertices[8];
    rectFan(vertices, x, y, w, h);
    float colors[16];
    const Color* corners[4] = {&c2, &c4, &c3, &c1};
    for (int i = 0; i < 4; ++i) putColor(colors + 4 * i, *corners[i]);
    const Point3D& t = mCurrentState->translation;
    glPushMatrix();
    glTranslatef(t.x, t.y, t.z);
    drawColored(GL_TRIANGLE_FAN, 2, vertices, colors, 4);
    glPopMatrix();
    updateColorMultiply();
}

void RenderManager::drawLineEX(float const& x1, float const& y1, float const& x2, float const& y2,
                               float const& width, Color const& c1, Color const& c2) {
    const Point3D& t = mCurrentState->translation;
    const float vertices[6] = {x1 + t.x, y1 + t.y, t.z, x2 + t.x, y2 + t.y, t.z};
    float colors[8];
    putColor(colors, c1);
    putColor(colors + 4, c2);
    if (width == 1 && mCurrentState->lineStack) {
        mLineVertices.insert(mLineVertices.end(), vertices, vertices + 6);
        mLineColors.insert(mLineColors.end(), colors, colors + 8);
        return;
    }
    glLineWidth(width);
    drawColored(GL_LINES, 3, vertices, colors, 2);
}

void RenderManager::drawLineEX(float const& x1, float const& y1, float const& x2, float const& y2,
                               float const& width) {
    const Color c = mCurrentState->color;
    drawLineEX(x1, y1, x2, y2, width, c, c);
}

void RenderManager::drawLine(float const& x1, float const& y1, float const& x2, float const& y2, float const& width) {
    drawLineEX(x1, y1, x2, y2, width);
}

void RenderManager::drawLine(_TPoint<float> const& p1, _TPoint<float> const& p2, float const& width) {
    drawLineEX(p1.x, p1.y, p2.x, p2.y, width);
}

void RenderManager::drawRect(float const& x, float const& y, float const& w, float const& h) {
    drawLine(x, y, x + w, y, 1.0f);
    drawLine(x, y, x, y + h, 1.0f);
    drawLine(x + w, y, x + w, y + h, 1.0f);
    drawLine(x, y + h, x + w, y + h, 1.0f);
}

void RenderManager::drawRect(Rect const& r) { drawRect(r.x, r.y, r.w, r.h); }

void RenderManager::enableLineStack() {
    mCurrentState->lineStack = true;
    if (mLineColors.empty()) mLineColors.reserve(256);
    if (mLineVertices.empty()) mLineVertices.reserve(256);
}

void RenderManager::disableLineStack() { mCurrentState->lineStack = false; }

void RenderManager::drawLineStack() {
    glPushMatrix();
    glLineWidth(1);
    drawColored(GL_LINES, 3, mLineVertices.data(), mLineColors.data(), static_cast<GLsizei>(mLineVertices.size() / 3));
    std::vector<float>().swap(mLineVertices);
    std::vector<float>().swap(mLineColors);
    glPopMatrix();
}

void RenderManager::enableTriangleStack() {
    mCurrentState->triangleStack = true;
    if (mTriangleColors.empty()) mTriangleColors.reserve(512);
    if (mTriangleVertices.empty()) mTriangleVertices.reserve(512);
}

void RenderManager::disableTriangleStack() { mCurrentState->triangleStack = false; }

void RenderManager::drawTriangleStack() {}

}  // namespace Framework
