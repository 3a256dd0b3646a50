/*
 * Draws images, sprites, animations, text, lines and rectangles through OpenGL ES, and creates and
 * finds the resources they come from. Textured drawing ends in queueQuad, which gathers quads in
 * mQueue for as long as they share one GL state; mGL remembers the last values sent, and a setter
 * that would change one draws the waiting quads first. Colour, blending, clip, translation and
 * font sit in a stack of states with mCurrentState at its top, while matrices are built on the CPU
 * in mModelView and loaded only when something is about to be drawn. Untextured shapes bypass the
 * queue through beginUntextured, which empties it first to keep the drawing order. A frame starts
 * with clearScreen, which drops quads still waiting, so flush has to come before it if they are to
 * appear.
 */
#include "Framework/Render_Manager/RenderManager.h"

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/Sprite.h"
#include "Framework/Render_Manager/SpriteFL.h"

namespace Framework {

namespace {

// Only text for logError to print. The line numbers printed beside it are constants written at the
// calls, so they do not follow edits to this code.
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

// Writes four floats in the order r, g, b, a, which is what glColorPointer(4, GL_FLOAT, ...)
// reads.
void putColor(float* out, Color const& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// Vertices of size floats with a colour each, untextured; the colour array is left off again.
void drawColored(GLenum mode, GLint size, float const* vertices, float const* colors, GLsizei count) {
    // GL keeps only the addresses of both arrays and reads them during the draw, so they may be
    // locals of the caller but must live until this returns. Texturing is on again afterwards
    // because the queued quads rely on it.
    glEnableClientState(GL_COLOR_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glColorPointer(4, GL_FLOAT, 0, colors);
    glVertexPointer(size, GL_FLOAT, 0, vertices);
    RenderManager::drawArrays(mode, 0, count);
    glEnable(GL_TEXTURE_2D);
    glDisableClientState(GL_COLOR_ARRAY);
}

// The most quads that wait at once.
constexpr size_t QUEUE_QUADS = 1024;

// What the drawing variants start from: a position, a pivot and a turn, every switch clear.
Transform placed(float x, float y, _TPoint<float> const& pivot = _TPoint<float>(0, 0), float angle = 0) {
    Transform t;
    t.posX = x;
    t.posY = y;
    t.pivotX = pivot.x;
    t.pivotY = pivot.y;
    t.rotZ = angle;
    return t;
}

// Works on its own copy of the transform, so the one passed in keeps its switches.
Transform withSwitches(Transform t, bool scale, bool pivot, bool rotation, bool translation) {
    t.applyScale = scale;
    t.applyPivot = pivot;
    t.applyRotation = rotation;
    t.applyTranslation = translation;
    return t;
}

// The time at which an animation is drawn: a looped one wraps, a finished one holds its end.
float localTime(AnimFL const& a, float time) {
    // Written as a negated comparison so that a time equal to the duration is returned as it is.
    // With a duration of 2, a looped animation at time 2 stays at 2, at 5 it is drawn at 1 and at
    // 4 at 0; one that is not looped is drawn at 2 for both.
    if (!(time > a.duration)) return time;
    if (!a.looped) return a.duration;
    if (a.duration <= 0) return 0;  // a looped animation without length stays at its start
    return std::fmod(time, a.duration);
}

// The keyframe of a layer in force at a local time, or null without keyframes; a blend of two is
// made in blended. A time before the first key blends from the first towards the second.
FrameFL const* keyframeAt(LayerFL const& layer, float time, FrameFL& blended) {
    // The search relies on keys sorted by ascending time. With keys at 0, 1 and 2, time 1.5 skips
    // the key at 1, stops at the key at 2 and blends those two.
    const std::vector<FrameFL>& k = layer.frames;
    if (k.empty()) return nullptr;
    for (size_t i = 1; i < k.size(); ++i) {
        if (!(k[i].time >= time)) continue;
        // An exact hit returns the stored key itself and leaves blended untouched.
        if (k[i].time == time) return &k[i];
        blended = k[i - 1].interpolate(k[i], time);
        return &blended;
    }
    // Reached when the layer has a single key, whatever the time, and when the time lies past the
    // last key, whose values are then held.
    return &k.back();
}

void logLine(std::string const& line) { SystemOut::getInstance()->write(line); }

// The four corners in the order every filled rectangle is drawn: bottom-left, top-left, top-right,
// bottom-right, as a triangle fan.
void rectFan(float* v, float x, float y, float w, float h) {
    // For x 10, y 20, w 30, h 40 the corners are (10, 60), (10, 20), (40, 20), (40, 60). Colours
    // given per corner must follow this same order.
    const float corners[8] = {x, y + h, x, y, x + w, y, x + w, y + h};
    std::memcpy(v, corners, sizeof(corners));
}

}  // namespace

RenderManager* RenderManager::spInstance = nullptr;
// Switches off glDrawArrays and glClear only. State changes, matrices and the queue go on as
// usual, so drawing can be turned on again without the remembered GL state being wrong.
bool RenderManager::sDrawing = true;

void RenderManager::setDrawing(bool on) { sDrawing = on; }

bool RenderManager::drawing() { return sDrawing; }

void RenderManager::drawArrays(unsigned int mode, int first, int count) {
    if (sDrawing) glDrawArrays(mode, first, count);
}

// Creates the manager on first use. The constructor already calls GL through pushState, so a GL
// context has to be current by then.
RenderManager* RenderManager::getInstance() {
    if (!spInstance) spInstance = new RenderManager();
    return spInstance;
}

RenderManager::RenderManager() {
    for (char const* type : {"FONT", "IMAGE", "SPRITE", "SPRITEFL"}) addResourceType(type);
    // A starting capacity, not a limit: deeper nesting makes the vector grow, and pushState copes
    // with that.
    mStates.reserve(16);
    // Room for a full queue. queueQuad never lets it grow past this, so the vertices never move
    // and the array pointers given to GL in drawQueued stay valid.
    mQueue.reserve(4 * QUEUE_QUADS);
    // Puts the bottom state in place and sets mCurrentState, which nearly every other method
    // dereferences without a check.
    pushState();
}

// The names are the ones registered in the constructor, so a new type needs an entry in both
// places. An unknown name gives null.
Resource* RenderManager::createResource(char const* type) {
    const std::string key(type);
    if (key == "FONT") return new Font();
    if (key == "IMAGE") return new Image();
    if (key == "SPRITE") return new Sprite();
    if (key == "SPRITEFL") return new SpriteFL();
    return nullptr;
}

Resource* RenderManager::findResource(char const* type, char const* name) const {
    // A SpriteFL may be stored under the type SPRITE as well. A search for SPRITE passes over such
    // objects, so the caller can treat the result as a plain Sprite.
    const bool bank = std::strcmp(type, "SPRITE") == 0;
    for (Resource* resource : mResources)
        if (resource->mType == type && resource->mName == name && !(bank && dynamic_cast<SpriteFL*>(resource)))
            return resource;
    return nullptr;
}

void RenderManager::logError(int line, std::string const& text) {
    SystemOut::getInstance()->write(strFormat("ERROR in line %i - file %s", line, SOURCE_PATH));
    SystemOut::getInstance()->write(text);
}

void RenderManager::clearScreen() {
    // With nothing remembered, the scissor call below is certain to reach GL, and glClear is
    // limited by the scissor box. Quads still in the queue are discarded here, not drawn.
    forgetGLState();
    // The scissor box may still hold the clip of the last frame's final drawing.
    updateClipping();
    glClearColor(0, 0, 0, 1);
    if (sDrawing) glClear(GL_COLOR_BUFFER_BIT);
}

// Draws what waits and leaves GL with the current top matrix, so that GL calls made directly
// afterwards work under the matrix this class holds.
void RenderManager::flush() {
    drawQueued();
    loadModelView();
}

// For use after GL state was changed behind this class: every remembered value becomes unknown and
// is sent again on next use. The queue is emptied without drawing, so call flush beforehand if its
// quads are wanted.
void RenderManager::forgetGLState() {
    mQueue.clear();
    mGL = KnownGL();
}

template <typename T>
bool RenderManager::changes(std::optional<T>& held, T const& value) {
    // An empty optional equals no value, so after a reset the first setter call goes through to
    // GL.
    if (held == value) return false;
    // The waiting quads were queued under the old value and have to be drawn before the caller
    // makes its GL call. This is what lets quads wait without recording their own colour,
    // blending, clip or matrix.
    drawQueued();
    held = value;
    return true;
}

void RenderManager::setGLColor(float r, float g, float b, float a) {
    if (changes(mGL.rgba, {r, g, b, a})) glColor4f(r, g, b, a);
}

void RenderManager::setGLBlend(unsigned int source, unsigned int destination) {
    if (changes(mGL.blendFunction, {source, destination})) glBlendFunc(source, destination);
}

void RenderManager::setGLScissor(int x, int y, int w, int h) {
    if (changes(mGL.box, {x, y, w, h})) glScissor(x, y, w, h);
}

// Texture binds have to come through here. A direct glBindTexture would leave the remembered
// texture stale, and a later bind could be skipped as unchanged.
void RenderManager::bindTexture(unsigned int texture) {
    if (changes(mGL.boundTexture, texture)) glBindTexture(GL_TEXTURE_2D, texture);
}

// Loads the top matrix only if it differs from the one GL holds. Pushing, moving and popping back
// to the same values therefore costs no load and does not break up the queue.
void RenderManager::loadModelView() {
    // Compared by value: a matrix built again the same way is the same matrix.
    if (changes(mGL.modelView, mModelView.top())) glLoadMatrixf(mModelView.top().data());
}

void RenderManager::queueQuad(Quad const& q, unsigned int texture) {
    // Matrix and texture come before the insert, since a change in either draws the older quads;
    // inserted earlier, this quad would be drawn with the state of its predecessors.
    loadModelView();
    bindTexture(texture);
    // Empties a full queue of 1024 quads, or 4096 vertices, before adding more, so that the vector
    // never reallocates under the pointers GL holds.
    if (mQueue.size() == 4 * QUEUE_QUADS) drawQueued();
    mQueue.insert(mQueue.end(), q.mVertices, q.mVertices + 4);
}

void RenderManager::drawQueued() {
    if (mQueue.empty()) return;
    // The pointers are set once and stay good from batch to batch, because clearing the queue
    // keeps its storage. beginUntextured resets the flag when other arrays are about to take their
    // place.
    if (!mGL.arrays) {
        glVertexPointer(3, GL_FLOAT, sizeof(QuadVertex), &mQueue[0].x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &mQueue[0].u);
        mGL.arrays = true;
    }
    // Each quad its own strip of four. Joined into one draw (by degenerate triangles or as a
    // triangle list) the software rasteriser takes other paths through the screen tiles around
    // them, and pixels there move by a step.
    for (size_t first = 0; first < mQueue.size(); first += 4)
        drawArrays(GL_TRIANGLE_STRIP, static_cast<GLint>(first), 4);
    mQueue.clear();
}

// To be called before any drawing with vertex arrays of its own. It draws the waiting quads so
// that the order on screen is kept, loads the matrix, and notes that the queue's array pointers
// are about to be replaced. The matrix must be complete by this call.
void RenderManager::beginUntextured() {
    drawQueued();
    loadModelView();
    mGL.arrays = false;
}

// The new state starts as a copy of the current one, so nested drawing inherits colour, clip,
// translation and font until it changes them.
void RenderManager::pushState() {
    mStates.push_back(mStates.empty() ? RenderState() : mStates.back());
    // Taken anew because push_back may move the states. For the same reason a reference from
    // getColor or getTranslate must not be kept across a push.
    mCurrentState = &mStates.back();
    updateBlendingMode();
    updateColorMultiply();
}

void RenderManager::popState() {
    if (mStates.size() > 1) {
        mStates.pop_back();
        mCurrentState = &mStates.back();
        // GL still has the values of the state just removed; both updates bring it back in line.
        // The clip is left to the next updateClipping.
        updateBlendingMode();
        updateColorMultiply();
        return;
    }
    logError(111, " ***Warning***: popRenderState() call without corresponding pushRenderState() ");
    mStates.push_back(RenderState());
    mCurrentState = &mStates.back();
}

// Stores the clip only. It reaches GL through updateClipping, which images, tiles and clearScreen
// call, so quads already queued keep the old one.
void RenderManager::setClip(Rect r) { mCurrentState->clip = r; }

void RenderManager::setClip(float x, float y, float w, float h) { setClip(Rect(x, y, w, h)); }

void RenderManager::updateClipping() {
    const Rect& c = mCurrentState->clip;
    // GL counts the scissor box from the bottom of the display, so y is flipped. A clip of x 120,
    // y 80, w 240, h 160 becomes x 256, y (320 - 80 - 160) * 600 / 320 = 150, w 512, h 300.
    // Fractions are cut off.
    setGLScissor(static_cast<GLint>(PIXELS_X * c.x / SCREEN_WIDTH),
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

// Changes the current colour in place, so factors pile up through nested frames. Surround it with
// pushState and popState to get the earlier colour back.
void RenderManager::multiplyColor(Color const& color) {
    Color& c = mCurrentState->color;
    c.r *= color.r;
    c.g *= color.g;
    c.b *= color.b;
    c.a *= color.a;
    // Channels outside 0..1 (a keyframe of a sprite file may ask for them) saturate in the packed value.
    c.argb = colorByte(c.a) << 24 | colorByte(c.r) << 16 | colorByte(c.g) << 8 | colorByte(c.b);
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

// Sends the tint, or plain white when multiplying is off, and moves the blending mode between its
// tinted and untinted form to match. The new mode is stored in the state, so a mode set by
// setBlendingMode may be exchanged here at the next update.
void RenderManager::updateColorMultiply() {
    RenderState& s = *mCurrentState;
    const BlendingMode before = s.blendMode;
    if (s.colorMultiply) {
        setGLColor(s.color.r, s.color.g, s.color.b, s.color.a);
        // A tint with full alpha keeps whichever form is set; only a translucent one needs the
        // form that weighs the source by its alpha.
        if (s.color.a != 1) {
            if (s.blendMode == BLEND_NORMAL_UNTINTED) s.blendMode = BLEND_NORMAL;
            if (s.blendMode == BLEND_ADDITIVE_UNTINTED) s.blendMode = BLEND_ADDITIVE;
        }
    } else {
        setGLColor(1, 1, 1, 1);
        if (s.blendMode == BLEND_NORMAL) s.blendMode = BLEND_NORMAL_UNTINTED;
        if (s.blendMode == BLEND_ADDITIVE) s.blendMode = BLEND_ADDITIVE_UNTINTED;
    }
    // Sends the blend function only if the form changed. updateBlendingMode does not call back
    // here, so the two cannot loop.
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
    // Guards the table lookup below: a value outside the enumeration leaves the blending as it
    // was.
    if (mode < BLEND_NORMAL || mode > BLEND_ADDITIVE_UNTINTED) return;
    setGLBlend(BLEND_FUNCTIONS[mode].source, BLEND_FUNCTIONS[mode].destination);
}

// Adds to the translation already in the state; it does not replace it. popState brings the
// earlier one back.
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

void RenderManager::fastBindTexture(unsigned int id) { bindTexture(id); }

// The matrix calls from here on touch only the CPU stack. Waiting quads are drawn under the matrix
// loaded in GL, so popping or changing the top does not disturb them.
void RenderManager::pushMatrix() { mModelView.push(); }

void RenderManager::popMatrix() { mModelView.pop(); }

void RenderManager::translateMatrix(float x, float y, float z) { mModelView.translate(x, y, z); }

void RenderManager::scaleMatrix(float x, float y, float z) { mModelView.scale(x, y, z); }

void RenderManager::fillRect(float const& x, float const& y, float const& w, float const& h) {
    float vertices[8];
    rectFan(vertices, x, y, w, h);
    const RenderState& s = *mCurrentState;
    mModelView.push();
    // The fill uses the state's colour even when colour multiplying is off. The
    // updateColorMultiply at the end puts back the colour that textured drawing expects.
    setGLColor(s.color.r, s.color.g, s.color.b, s.color.a);
    mModelView.translate(s.translation.x, s.translation.y, s.translation.z);
    // After the translation, because this is where the matrix is loaded into GL.
    beginUntextured();
    glDisable(GL_TEXTURE_2D);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    drawArrays(GL_TRIANGLE_FAN, 0, 4);
    glEnable(GL_TEXTURE_2D);
    mModelView.pop();
    updateColorMultiply();
}

void RenderManager::fillRect(Rect const& r) { fillRect(r.x, r.y, r.w, r.h); }

void RenderManager::fillRectVertexColored(float const& x, float const& y, float const& w, float const& h, Color c1,
                                          Color c2, Color c3, Color c4) {
    float vertices[8];
    rectFan(vertices, x, y, w, h);
    float colors[16];
    // Matches the corner order of rectFan: c2 is bottom-left, c4 top-left, c3 top-right and c1
    // bottom-right.
    const Color* corners[4] = {&c2, &c4, &c3, &c1};
    for (int i = 0; i < 4; ++i) putColor(colors + 4 * i, *corners[i]);
    const Point3D& t = mCurrentState->translation;
    mModelView.push();
    mModelView.translate(t.x, t.y, t.z);
    beginUntextured();
    drawColored(GL_TRIANGLE_FAN, 2, vertices, colors, 4);
    mGL.rgba.reset();  // GL leaves its current colour undefined after a colour array
    mModelView.pop();
    updateColorMultiply();
}

void RenderManager::drawLineEX(float const& x1, float const& y1, float const& x2, float const& y2,
                               float const& width, Color const& c1, Color const& c2) {
    const Point3D& t = mCurrentState->translation;
    // The translation is added to the points themselves, not to the matrix, so collected lines
    // from states with different translations can share one draw.
    const float vertices[6] = {x1 + t.x, y1 + t.y, t.z, x2 + t.x, y2 + t.y, t.z};
    float colors[8];
    putColor(colors, c1);
    putColor(colors + 4, c2);
    // Only lines of width 1 are collected, since drawLineStack draws all of them with that one
    // width. Others are drawn at once, even while the stack is on.
    if (width == 1 && mCurrentState->lineStack) {
        mLineVertices.insert(mLineVertices.end(), vertices, vertices + 6);
        mLineColors.insert(mLineColors.end(), colors, colors + 8);
        return;
    }
    beginUntextured();
    glLineWidth(width);
    drawColored(GL_LINES, 3, vertices, colors, 2);
    mGL.rgba.reset();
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

// The flag belongs to the current state and goes away with popState, whereas the collected lines
// belong to the manager and remain until drawLineStack.
void RenderManager::enableLineStack() {
    mCurrentState->lineStack = true;
    if (mLineColors.empty()) mLineColors.reserve(256);
    if (mLineVertices.empty()) mLineVertices.reserve(256);
}

void RenderManager::disableLineStack() { mCurrentState->lineStack = false; }

// Draws the collected lines under the matrix current at this moment, not the one in force when
// they were added.
void RenderManager::drawLineStack() {
    beginUntextured();
    glLineWidth(1);
    // Three floats make a vertex and two vertices a line, so 12 floats give a count of 4 and two
    // lines.
    drawColored(GL_LINES, 3, mLineVertices.data(), mLineColors.data(), static_cast<GLsizei>(mLineVertices.size() / 3));
    mGL.rgba.reset();
    // Swapping with an empty vector gives the memory back, which clear would not.
    std::vector<float>().swap(mLineVertices);
    std::vector<float>().swap(mLineColors);
}

void RenderManager::enableTriangleStack() {
    mCurrentState->triangleStack = true;
    if (mTriangleColors.empty()) mTriangleColors.reserve(512);
    if (mTriangleVertices.empty()) mTriangleVertices.reserve(512);
}

void RenderManager::disableTriangleStack() { mCurrentState->triangleStack = false; }

void RenderManager::drawTriangleStack() {}

// Images.

void RenderManager::drawImageTransform(Image* image, Transform const& t, Quad const& q) {
    if (!image) return;
    if (image->getTextureID() == INVALID_TEXTURE) {
        logLine(strFormat("***Warning*** mTextureID is -1. Image %s is not loaded yet, call Image::load()",
                        image->getFilename()));
        return;
    }
    Quad c = q;
    // Pivot first, position last, so the pivot point ends up on the position. With pivot (8, 8)
    // and position (100, 50), unscaled and unturned, a corner at (0, 0) goes to (-8, -8) and then
    // to (92, 42). Pivot, scale and turn are skipped by their neutral values; of the switches only
    // applyTranslation is read.
    if (t.pivotX != 0 || t.pivotY != 0) c.translate(-t.pivotX, -t.pivotY, 0);
    if (t.scaleX != 1 || t.scaleY != 1) c.setSize(t.scaleX, t.scaleY);
    if (t.rotZ != 0) c.rotate(t.rotZ);
    if (t.applyTranslation) c.translate(t.posX, t.posY, 0);
    const Point3D& s = mCurrentState->translation;
    // Adding the state's translation to the vertices leaves the matrix alone, so images at
    // different places can wait in one queue.
    c.translate(s.x, s.y, s.z);
    // Clip and colour have to be settled before queueQuad, as each change draws the quads queued
    // so far.
    updateClipping();
    updateColorMultiply();
    queueQuad(c, image->getTextureID());
}

void RenderManager::drawImageTransform(Image* image, Transform const& t) {
    // The check is needed here because getQuad is called on the image before the other overload
    // can test it.
    if (image) drawImageTransform(image, t, *image->getQuad());
}

void RenderManager::drawImage(Image* image, float const& x, float const& y, Quad const& q,
                              _TPoint<float> const& pivot) {
    drawImageTransform(image, withSwitches(placed(x, y, pivot), false, true, false, true), q);
}

void RenderManager::drawImage(Image* image, _TPoint<float> const& p, Quad const& q, _TPoint<float> const& pivot) {
    drawImage(image, p.x, p.y, q, pivot);
}

void RenderManager::drawImage(Image* image, float const& x, float const& y, _TPoint<float> const& pivot) {
    drawImageTransform(image, withSwitches(placed(x, y, pivot), false, true, false, true));
}

void RenderManager::drawImage(Image* image, _TPoint<float> const& p, _TPoint<float> const& pivot) {
    drawImage(image, p.x, p.y, pivot);
}

void RenderManager::drawImageRotated(Image* image, _TPoint<float> const& p, float const& angle,
                                     _TPoint<float> const& pivot) {
    drawImageRotated(image, p.x, p.y, angle, pivot);
}

void RenderManager::drawImageRotated(Image* image, float const& x, float const& y, float const& angle,
                                     _TPoint<float> const& pivot) {
    drawImageTransform(image, withSwitches(placed(x, y, pivot, angle), false, true, true, true));
}

// Queues the quad exactly as given: no pivot or state translation is applied, and clip, colour and
// blending stay as last sent to GL.
void RenderManager::drawBackground(Image* image, Quad const& q) {
    if (image) queueQuad(q, image->getTextureID());
}

// FL tiles.

void RenderManager::drawTileTransformEX(SpriteFL* sprite, int const& index, Transform t) {
    if (!sprite) return;
    const TileFL* tile = sprite->getTile(index);
    if (!tile) {
        logLine(strFormat("WARNING: tile %i out of bounds in drawTileTransformEX (SPRITEFL)", index));
        return;
    }
    const Image* image = sprite->getImage();
    if (!image || image->getTextureID() == INVALID_TEXTURE) return;  // its failed load was logged
    Quad c = tile->quad;
    // The tile's own pivot is subtracted before scaling, whereas the transform's pivot is added
    // after it and is not scaled. With tile pivot (10, 10), transform pivot (4, 0) and position
    // (100, 100), a corner at (0, 0) moves to (-10, -10), (-6, -10) and finally (94, 90).
    c.translate(static_cast<float>(-tile->pivotX), static_cast<float>(-tile->pivotY), 0);
    if (t.scaleX != 1 || t.scaleY != 1) c.setSize(t.scaleX, t.scaleY);
    if (t.pivotX != 0 || t.pivotY != 0) c.translate(t.pivotX, t.pivotY, 0);
    if (t.rotZ != 0) c.rotate(t.rotZ);
    c.translate(t.posX, t.posY, 0);
    updateClipping();
    updateBlendingMode();
    queueQuad(c, image->getTextureID());
}

void RenderManager::drawTileTransform(SpriteFL* sprite, int const& tile, Transform t) {
    const Point3D s = mCurrentState->translation;
    mModelView.push();
    mModelView.translate(s.x, s.y, s.z);
    drawTileTransformEX(sprite, tile, t);
    mModelView.pop();
}

void RenderManager::drawTile(SpriteFL* sprite, int const& tile, float const& x, float const& y,
                             _TPoint<float> const& pivot) {
    drawTileTransform(sprite, tile, placed(x, y, pivot));
}

void RenderManager::drawTile(SpriteFL* sprite, int const& tile, _TPoint<float> const& p,
                             _TPoint<float> const& pivot) {
    drawTile(sprite, tile, p.x, p.y, pivot);
}

// Needs no pivot argument, since drawTileTransformEX applies the one stored in the tile.
void RenderManager::drawTilePivot(SpriteFL* sprite, int const& tile, float const& x, float const& y) {
    drawTileTransform(sprite, tile, placed(x, y));
}

void RenderManager::drawTileScaled(SpriteFL* sprite, int const& tile, _TPoint<float> const& p,
                                   _TPoint<float> const& scale) {
    Transform t = placed(p.x, p.y);
    t.scaleX = scale.x;
    t.scaleY = scale.y;
    drawTileTransform(sprite, tile, t);
}

// FL animations.

void RenderManager::drawAnimTransform(SpriteFL* sprite, int const& anim, float const& time, Transform const& t) {
    pushState();
    // Keyframe colours work by multiplication, so it has to be on. If the caller had it off, the
    // tint starts from white and the caller's unused colour does not leak in; popState undoes
    // both.
    if (!mCurrentState->colorMultiply) {
        setColor(static_cast<int>(0xFFFFFFFFu));
        enableColorMultiply();
    }
    const Point3D s = mCurrentState->translation;
    mModelView.push();
    mModelView.translate(s.x, s.y, s.z);
    drawAnimTransformEX(sprite, anim, time, t);
    mModelView.pop();
    popState();
}

void RenderManager::drawAnimTransformEX(SpriteFL* sprite, int const& anim, float const& time, Transform const& t) {
    if (!sprite) {
        logLine("WARNING: Trying to render NULL sprite (SPRITEFL)");
        return;
    }
    const AnimFL* a = sprite->getAnim(anim);
    if (!a) {
        logLine(strFormat("WARNING: animIndex %i out of bounds in drawAnimTransformEX (SPRITEFL)", anim));
        return;
    }
    // Each call multiplies on the right, so a vertex meets them in reverse: scale, pivot, turns
    // about y, x and z, then position. The switches of the transform are not read.
    mModelView.push();
    mModelView.translate(t.posX, t.posY, 0);
    mModelView.rotate(t.rotZ, 0, 0, 1);
    mModelView.rotate(t.rotX, 1, 0, 0);
    mModelView.rotate(t.rotY, 0, 1, 0);
    mModelView.translate(t.pivotX, t.pivotY, 0);
    // A z factor of 0 flattens the contents into the animation's plane before it is turned.
    mModelView.scale(t.scaleX, t.scaleY, 0);
    const float lt = localTime(*a, time);
    // One buffer serves all layers in turn, since each frame is drawn before the next lookup
    // overwrites it. A nested animation has a buffer of its own.
    FrameFL blended;
    for (const LayerFL& layer : a->layers) {
        if (!layer.visible) continue;
        if (FrameFL const* frame = keyframeAt(layer, lt, blended)) drawFrame(sprite, frame, lt);
    }
    mModelView.pop();
}

// Draws a tile or, through drawAnimTransformEX, a nested animation, which gets the outer local
// time and wraps or holds it by its own duration. The frame's colour multiplies the inherited one
// and is dropped again by popState. Other kinds draw nothing.
void RenderManager::drawFrame(SpriteFL* sprite, FrameFL const* frame, float const& time) {
    if (!frame) return;
    pushState();
    multiplyColor(frame->color);
    if (frame->kind == FrameFL::KIND_TILE)
        drawTileTransformEX(sprite, frame->index, frame->transform);
    else if (frame->kind == FrameFL::KIND_ANIM)
        drawAnimTransformEX(sprite, frame->index, time, frame->transform);
    popState();
}

void RenderManager::drawAnim(SpriteFL* sprite, int const& anim, float const& time, _TPoint<float> const& p,
                             _TPoint<float> const& pivot) {
    drawAnim(sprite, anim, time, p.x, p.y, pivot);
}

void RenderManager::drawAnim(SpriteFL* sprite, int const& anim, float const& time, float const& x, float const& y,
                             _TPoint<float> const& pivot) {
    drawAnimTransform(sprite, anim, time, placed(x, y, pivot));
}

void RenderManager::drawAnimRotated(SpriteFL* sprite, int const& anim, float const& time, float const& x,
                                    float const& y, float const& angle, _TPoint<float> const& pivot) {
    drawAnimTransform(sprite, anim, time, withSwitches(placed(x, y, pivot, angle), false, true, true, true));
}

void RenderManager::drawAnimRotated(SpriteFL* sprite, int const& anim, float const& time, _TPoint<float> const& p,
                                    float const& angle, _TPoint<float> const& pivot) {
    drawAnimRotated(sprite, anim, time, p.x, p.y, angle, pivot);
}

// IMGZ sprites.

void RenderManager::drawImage(Sprite* sprite, float const& x, float const& y, _TPoint<float> const& pivot) {
    if (sprite) drawImage(sprite->getImage(), x, y, pivot);
}

void RenderManager::drawImage(Sprite* sprite, _TPoint<float> const& p, _TPoint<float> const& pivot) {
    drawImage(sprite, p.x, p.y, pivot);
}

void RenderManager::drawTileTransform(Sprite* sprite, int const& index, Transform t) {
    const TileIMGZ* tile = sprite ? sprite->getTile(index) : nullptr;
    if (!tile) {
        logError(811, "WARNING: frame_id out of bounds in DrawFrame");
        return;
    }
    // Odd (mirrored) codes turn like the even code below them.
    if (tile->rotation >= 0 && tile->rotation < 8) t.rotZ += ROT_TO_ANGLE[tile->rotation];
    t.applyRotation = true;
    t.applyTranslation = true;
    drawImageTransform(sprite->getImage(), t, tile->quad);
}

void RenderManager::drawTile(Sprite* sprite, int const& tile, float const& x, float const& y,
                             _TPoint<float> const& pivot) {
    drawTileTransform(sprite, tile, withSwitches(placed(x, y, pivot), false, true, false, true));
}

void RenderManager::drawTile(Sprite* sprite, int const& tile, _TPoint<float> const& p,
                             _TPoint<float> const& pivot) {
    drawTile(sprite, tile, p.x, p.y, pivot);
}

void RenderManager::drawTilePivotIMGZ(Sprite* sprite, int const& tile, float const& x, float const& y) {
    // A null sprite gets a zero pivot here and is reported by drawTileTransform further down.
    drawTile(sprite, tile, x, y, sprite ? sprite->getPivot(tile) : _TPoint<float>(0, 0));
}

void RenderManager::drawTileScaled(Sprite* sprite, int const& tile, _TPoint<float> const& p,
                                   _TPoint<float> const& scale) {
    Transform t = placed(p.x, p.y, sprite ? sprite->getPivot(tile) : _TPoint<float>(0, 0));
    t.scaleX = scale.x;
    t.scaleY = scale.y;
    drawTileTransform(sprite, tile, withSwitches(t, true, true, false, true));
}

void RenderManager::drawAnimTransform(Sprite* sprite, int const& anim, int const& frame, Transform t) {
    const AnimIMGZ* a = sprite ? sprite->getAnim(anim) : nullptr;
    if (!a) {
        logError(782, "WARNING: animIndex out of bounds in drawAnimFrame");
        return;
    }
    if (frame < 0 || frame >= a->frameCount) {
        logError(790, "WARNING: animFrame out of bounds in drawAnimFrame");
        return;
    }
    const FrameIMGZ& f = a->frames[frame];
    // Runs from the last part to the first, so part 0 is drawn last and lies on top.
    for (int part = a->partCount - 1; part >= 0; --part) {
        Transform placedPart = t;
        // The part's offset takes the place of the pivot, negated because drawImageTransform
        // subtracts pivots: offset (5, -3) becomes pivot (-5, 3) and moves the tile by (5, -3).
        // Applied this early, it scales and turns along with the part.
        placedPart.pivotX = static_cast<float>(-f.offsetX[part]);
        placedPart.pivotY = static_cast<float>(-f.offsetY[part]);
        placedPart.applyPivot = true;
        drawTileTransform(sprite, f.tileIndex[part], placedPart);
    }
}

void RenderManager::drawAnim(Sprite* sprite, int const& anim, int const& frame, _TPoint<float> const& p,
                             _TPoint<float> const& pivot) {
    drawAnim(sprite, anim, frame, p.x, p.y, pivot);
}

void RenderManager::drawAnim(Sprite* sprite, int const& anim, int const& frame, float const& x, float const& y,
                             _TPoint<float> const& pivot) {
    drawAnimTransform(sprite, anim, frame, withSwitches(placed(x, y, pivot), false, true, false, true));
}

void RenderManager::drawAnimRotated(Sprite* sprite, int const& anim, int const& frame, float const& x,
                                    float const& y, float const& angle, _TPoint<float> const& pivot) {
    drawAnimTransform(sprite, anim, frame, withSwitches(placed(x, y, pivot, angle), false, true, true, true));
}

void RenderManager::drawAnimRotated(Sprite* sprite, int const& anim, int const& frame, _TPoint<float> const& p,
                                    float const& angle, _TPoint<float> const& pivot) {
    drawAnimRotated(sprite, anim, frame, p.x, p.y, angle, pivot);
}

// Text.

void RenderManager::drawText(Font* font, std::string const& text, float x, float y, unsigned int const& align) {
    drawTextTransform(font, text, withSwitches(placed(x, y), false, false, false, true), align);
}

void RenderManager::drawText(Font* font, std::string const& text, _TPoint<float> const& p, unsigned int const& align) {
    drawText(font, text, p.x, p.y, align);
}

void RenderManager::drawText(std::string const& text, float x, float y, unsigned int const& align) {
    // Without a font in the current state nothing is drawn.
    if (mCurrentState->font) drawText(mCurrentState->font, text, x, y, align);
}

void RenderManager::drawTextScaled(Font* font, std::string const& text, float x, float y, float scale,
                                   unsigned int const& align) {
    Transform t = placed(x, y);
    t.scaleX = t.scaleY = scale;
    drawTextTransform(font, text, withSwitches(t, true, false, false, true), align);
}

void RenderManager::drawTextScaled(Font* font, std::string const& text, _TPoint<float> p, float scale,
                                   unsigned int const& align) {
    drawTextScaled(font, text, p.x, p.y, scale, align);
}

void RenderManager::drawTextTransform(Font* font, std::string const& text, Transform t, unsigned int const& align) {
    if (!font || font->mGlyphs.empty()) return;
    const float lineHeight = static_cast<float>(font->mLineHeight);
    const auto newlines = std::count(text.begin(), text.end(), '\n');
    // Each line is aligned by its own height below, so only the extra lines are counted here: two
    // newlines at line height 20 give a block height of 40 to align.
    const float raise = getAlignOffset(_TPoint<float>(0, lineHeight * static_cast<float>(newlines)), align).y;
    const bool flat = !t.applyScale && !t.applyRotation;
    mModelView.push();
    if (flat) enableTriangleStack();
    float y = std::trunc(t.posY - raise);
    // Each line keeps its newline, which is drawn and measured as a glyph.
    for (size_t start = 0; start < text.size();) {
        // "ab\ncd" is cut into "ab\n" and "cd". A newline at the very end closes its line without
        // starting an empty one.
        const size_t newline = text.find('\n', start);
        const size_t end = newline == std::string::npos ? text.size() : newline + 1;
        const _TPoint<float> pivot = getAlignOffset(
            _TPoint<float>(static_cast<float>(font->getStringWidth(text.data() + start, end - start)), lineHeight),
            align);
        // Each line gets a fresh copy with a pivot from its own width, so lines of different
        // length are aligned one by one.
        Transform lineTransform = t;
        lineTransform.posY = y;
        lineTransform.pivotX = pivot.x;
        lineTransform.pivotY = pivot.y;
        lineTransform.applyTranslation = true;
        lineTransform.applyPivot = true;
        drawLineOfText(font, text.data() + start, end - start, lineTransform);
        y += lineHeight;
        start = end;
    }
    if (flat) {
        pushState();
        enableColorMultiply();
        if (const Image* image = font->getImage()) bindTexture(image->getTextureID());
        popState();
        disableTriangleStack();
    }
    mModelView.pop();
}

// Draws the text as one line with the transform as given: no splitting at newlines and no
// alignment.
void RenderManager::drawTextTransformEX(Font* font, std::string const& line, Transform t) {
    drawLineOfText(font, line.data(), line.size(), t);
}

void RenderManager::drawLineOfText(Font* font, char const* line, size_t length, Transform const& t) {
    if (!font) return;
    mModelView.push();
    // Position and pivot are cut to whole units, so unscaled, unturned glyphs are placed at whole
    // logical coordinates.
    if (t.applyTranslation) mModelView.translate(std::trunc(t.posX), std::trunc(t.posY), 0);
    if (t.applyRotation) {
        mModelView.rotate(t.rotZ, 0, 0, 1);
        mModelView.rotate(t.rotY, 0, 1, 0);
        mModelView.rotate(t.rotX, 1, 0, 0);
    }
    if (t.applyScale) mModelView.scale(t.scaleX, t.scaleY, 0);
    // Last in the code and so first on the vertices: the line is moved to its pivot before it is
    // scaled and turned about it.
    if (t.applyPivot) mModelView.translate(-std::trunc(t.pivotX), -std::trunc(t.pivotY), 0);
    pushState();
    // If font and state are both white there is nothing to multiply, and the state's colour switch
    // and blending form stay as they are.
    if (font->mColor.argb != 0xFFFFFFFFu || mCurrentState->color.argb != 0xFFFFFFFFu) {
        enableColorMultiply();
        multiplyColor(font->mColor);
    }
    float pen = 0;
    for (size_t i = 0; i < length; ++i) {
        Quad const* glyph = font->getGlyph(line[i]);
        if (!glyph) continue;
        // The matrix already places the line, so a glyph needs only its pen position. All glyphs
        // share matrix and texture and can wait in the queue together.
        drawImageTransform(font->getImage(), withSwitches(placed(pen, 0), false, false, false, true), *glyph);
        // The x of the glyph's second vertex serves as its width. With widths 10 and 12 and
        // spacing 2 the pen goes 0, 12, 26. Characters without a glyph are skipped and take no
        // room.
        pen += glyph->mVertices[1].x + static_cast<float>(font->mSpacing);
    }
    mModelView.pop();
    popState();
}

}  // namespace Framework
