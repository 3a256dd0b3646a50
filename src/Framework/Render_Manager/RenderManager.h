#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Point3D.h"
#include "Framework/Quad.h"
#include "Framework/Render_Manager/MatrixStack.h"
#include "Framework/Render_Manager/RenderState.h"
#include "Framework/Transform.h"
#include "Framework/Resource_Manager/ResManagerBase.h"
#include "Framework/Utils.h"

namespace Framework {

class Font;
class Image;
class Sprite;
class SpriteFL;
struct FrameFL;

// The 2D renderer in the logical 480 x 320 space, with its stack of render states; also the manager
// of the graphic resource types "FONT", "IMAGE", "SPRITE" and "SPRITEFL".
//
// It relies on the GL state of the display set-up: scissor test, blending and 2D texturing on, the
// vertex and texture-coordinate arrays enabled, the colour array disabled, the model-view matrix
// current. Every drawing call leaves that state as it found it.
//
// Textured quads wait: consecutive quads of one texture under one GL state (colour, blending,
// scissor box, model-view matrix) go to GL together from one vertex array, each as its own strip of
// four, when that state is about to change, before anything untextured is drawn, and at flush.
// The model-view stack is the renderer's own (MatrixStack, GL's arithmetic), handed to GL with the
// quads; a GL call that would set what is already set is not made.
class RenderManager : private ResManagerBase {
public:
    // The renderer, created on the first call; it registers its keys and pushes the base state.
    static RenderManager* getInstance();
    // The renderer, or null before the first getInstance.
    static RenderManager* spInstance;
    ~RenderManager() override = default;
    Resource* createResource(char const* type) override;
    // FL sprites store the key "SPRITE" too: a request for an IMGZ sprite never finds one.
    Resource* findResource(char const* type, char const* name) const override;

    // Clears the whole screen to opaque black.
    void clearScreen();
    // Draws the quads still waiting and hands GL the current model-view matrix: before the frame
    // is shown or read back, and before anyone else draws with GL.
    void flush();
    // While off, the clear and GL's draw calls are left out and every other GL call is still made
    // (state, texture uploads), so that a later frame draws what it would have drawn: for frames
    // nobody sees. On from the start.
    static void setDrawing(bool on);
    static bool drawing();
    // GL's glDrawArrays, left out while drawing is off.
    static void drawArrays(unsigned int mode, int first, int count);
    // Forgets what the renderer knows of the GL state, so that the next calls set it all again:
    // at the start of a frame, and once another GL context is current or someone else has set GL
    // state. Quads still waiting belong to the old state and are dropped.
    void forgetGLState();

    // Pushes a copy of the state; pops back to the one below. A pop with nothing pushed is logged
    // and leaves a default state on top of the base one.
    void pushState();
    void popState();

    // The clip takes effect at the next clipped drawing, or at updateClipping.
    void setClip(Rect r);
    void setClip(float x, float y, float w, float h);
    void updateClipping();

    Color& getColor();
    void setColor(int const& argb);
    void setColor(Color const& color);
    void multiplyColor(Color const& color);
    void enableColorMultiply();
    void disableColorMultiply();
    // Sets the GL colour from the state and switches between the tinted and untinted blending forms.
    void updateColorMultiply();

    void setBlendingMode(BlendingMode mode);
    void setNormalBlending();
    void setAdditiveBlending();
    void updateBlendingMode();

    void translate(float const& x, float const& y, float const& z);
    void translate(Point3D& offset);
    void translate(_TPoint<float>& offset);
    Point3D& getTranslate();

    void setFont(Font* font);
    void fastBindTexture(unsigned int id);

    // The model-view matrix that every drawing call works under: the camera zoom of a flight and
    // the gauges' scale push it, change it and pop it again around what they draw.
    MatrixStack const& getModelView() const { return mModelView; }
    void pushMatrix();
    void popMatrix();
    void translateMatrix(float x, float y, float z);
    void scaleMatrix(float x, float y, float z);

    // Untextured drawing in the state's colour, moved by the state's translation.
    void fillRect(float const& x, float const& y, float const& w, float const& h);
    void fillRect(Rect const& r);
    // c4 top-left, c3 top-right, c2 bottom-left, c1 bottom-right.
    void fillRectVertexColored(float const& x, float const& y, float const& w, float const& h, Color c1, Color c2,
                               Color c3, Color c4);
    void drawLineEX(float const& x1, float const& y1, float const& x2, float const& y2, float const& width,
                    Color const& c1, Color const& c2);
    void drawLineEX(float const& x1, float const& y1, float const& x2, float const& y2, float const& width);
    void drawLine(float const& x1, float const& y1, float const& x2, float const& y2, float const& width);
    void drawLine(_TPoint<float> const& p1, _TPoint<float> const& p2, float const& width);
    void drawRect(float const& x, float const& y, float const& w, float const& h);
    void drawRect(Rect const& r);

    // While on, lines of width 1 are collected and drawn together by drawLineStack.
    void enableLineStack();
    void disableLineStack();
    void drawLineStack();
    void enableTriangleStack();
    void disableTriangleStack();
    void drawTriangleStack();

    // Images. The pivot is the point of the quad that lands on the position and that it turns about;
    // the image path reads the scale, rotZ, and the position when applyTranslation is set, and adds the
    // state's translation. An image that failed to load is logged and not drawn.
    void drawImageTransform(Image* image, Transform const& t, Quad const& q);
    void drawImageTransform(Image* image, Transform const& t);
    void drawImage(Image* image, float const& x, float const& y, Quad const& q, _TPoint<float> const& pivot);
    void drawImage(Image* image, _TPoint<float> const& p, Quad const& q, _TPoint<float> const& pivot);
    void drawImage(Image* image, float const& x, float const& y, _TPoint<float> const& pivot);
    void drawImage(Image* image, _TPoint<float> const& p, _TPoint<float> const& pivot);
    void drawImageRotated(Image* image, _TPoint<float> const& p, float const& angle, _TPoint<float> const& pivot);
    void drawImageRotated(Image* image, float const& x, float const& y, float const& angle,
                          _TPoint<float> const& pivot);
    // A quad exactly where it stands: no translation, clip, blending or colour.
    void drawBackground(Image* image, Quad const& q);

    // FL tiles: the tile's anchor is the origin; it is scaled, moved by the pivot, turned and moved
    // to the position, whatever the switches say. An index outside the tiles is logged, not drawn.
    void drawTileTransformEX(SpriteFL* sprite, int const& tile, Transform t);
    // The same, moved by the state's translation.
    void drawTileTransform(SpriteFL* sprite, int const& tile, Transform t);
    void drawTile(SpriteFL* sprite, int const& tile, float const& x, float const& y, _TPoint<float> const& pivot);
    void drawTile(SpriteFL* sprite, int const& tile, _TPoint<float> const& p, _TPoint<float> const& pivot);
    void drawTilePivot(SpriteFL* sprite, int const& tile, float const& x, float const& y);
    void drawTileScaled(SpriteFL* sprite, int const& tile, _TPoint<float> const& p, _TPoint<float> const& scale);

    // FL animations at a time in seconds: a point p of the animation lands on
    // position + R(pivot + S p). Always drawn with colour multiply on, tinted by the state's colour
    // when the caller had it on; the time of a looped animation wraps, a finished one holds its end.
    void drawAnimTransform(SpriteFL* sprite, int const& anim, float const& time, Transform const& t);
    // The same without the state's translation and colour handling.
    void drawAnimTransformEX(SpriteFL* sprite, int const& anim, float const& time, Transform const& t);
    // One keyframe, its colour multiplied into the state's.
    void drawFrame(SpriteFL* sprite, FrameFL const* frame, float const& time);
    void drawAnim(SpriteFL* sprite, int const& anim, float const& time, _TPoint<float> const& p,
                  _TPoint<float> const& pivot);
    void drawAnim(SpriteFL* sprite, int const& anim, float const& time, float const& x, float const& y,
                  _TPoint<float> const& pivot);
    void drawAnimRotated(SpriteFL* sprite, int const& anim, float const& time, float const& x, float const& y,
                         float const& angle, _TPoint<float> const& pivot);
    void drawAnimRotated(SpriteFL* sprite, int const& anim, float const& time, _TPoint<float> const& p,
                         float const& angle, _TPoint<float> const& pivot);

    // IMGZ sprites, through the image path; a tile turns by its orientation code.
    void drawImage(Sprite* sprite, float const& x, float const& y, _TPoint<float> const& pivot);
    void drawImage(Sprite* sprite, _TPoint<float> const& p, _TPoint<float> const& pivot);
    void drawTileTransform(Sprite* sprite, int const& tile, Transform t);
    void drawTile(Sprite* sprite, int const& tile, float const& x, float const& y, _TPoint<float> const& pivot);
    void drawTile(Sprite* sprite, int const& tile, _TPoint<float> const& p, _TPoint<float> const& pivot);
    // With the tile's own pivot.
    void drawTilePivotIMGZ(Sprite* sprite, int const& tile, float const& x, float const& y);
    void drawTileScaled(Sprite* sprite, int const& tile, _TPoint<float> const& p, _TPoint<float> const& scale);
    // Each part at its own offset; the pivot has no effect.
    void drawAnimTransform(Sprite* sprite, int const& anim, int const& frame, Transform t);
    void drawAnim(Sprite* sprite, int const& anim, int const& frame, _TPoint<float> const& p,
                  _TPoint<float> const& pivot);
    void drawAnim(Sprite* sprite, int const& anim, int const& frame, float const& x, float const& y,
                  _TPoint<float> const& pivot);
    void drawAnimRotated(Sprite* sprite, int const& anim, int const& frame, float const& x, float const& y,
                         float const& angle, _TPoint<float> const& pivot);
    void drawAnimRotated(Sprite* sprite, int const& anim, int const& frame, _TPoint<float> const& p,
                         float const& angle, _TPoint<float> const& pivot);

    // Text: a newline starts a new line; each line is placed by the alignment flags on its own, and
    // the block is raised by the flags for its height. A font without glyphs draws nothing.
    void drawText(Font* font, std::string const& text, float x, float y, unsigned int const& align);
    void drawText(Font* font, std::string const& text, _TPoint<float> const& p, unsigned int const& align);
    // With the state's font; nothing while it has none.
    void drawText(std::string const& text, float x, float y, unsigned int const& align);
    void drawTextScaled(Font* font, std::string const& text, float x, float y, float scale, unsigned int const& align);
    void drawTextScaled(Font* font, std::string const& text, _TPoint<float> p, float scale, unsigned int const& align);
    void drawTextTransform(Font* font, std::string const& text, Transform t, unsigned int const& align);
    // One line, unaligned; every character, a newline included, is drawn as its glyph.
    void drawTextTransformEX(Font* font, std::string const& line, Transform t);

private:
    RenderManager();
    // The two log lines of a misuse: where, then what.
    static void logError(int line, std::string const& text);
    void drawLineOfText(Font* font, char const* line, size_t length, Transform const& t);

    // Whether a value changes what GL holds; if so, the quads waiting under the old one are drawn
    // and the value is kept.
    template <typename T>
    bool changes(std::optional<T>& held, T const& value);
    // The GL calls, each made only when it changes what GL holds; a change first draws the quads
    // waiting under the old state.
    void setGLColor(float r, float g, float b, float a);
    void setGLBlend(unsigned int source, unsigned int destination);
    void setGLScissor(int x, int y, int w, int h);
    void bindTexture(unsigned int texture);
    // GL's model-view matrix made the renderer's.
    void loadModelView();
    // A textured quad for the waiting run.
    void queueQuad(Quad const& q, unsigned int texture);
    // The waiting quads drawn.
    void drawQueued();
    // Before untextured drawing with arrays of its own: nothing waits, GL has the matrix, and the
    // arrays no longer point at the queue.
    void beginUntextured();

    static bool sDrawing;
    std::vector<RenderState> mStates;
    RenderState* mCurrentState = nullptr;
    std::vector<float> mLineVertices, mLineColors;
    std::vector<float> mTriangleVertices, mTriangleColors;
    MatrixStack mModelView;
    std::vector<QuadVertex> mQueue;  // four vertices a quad, reserved once

    // What GL holds, as far as the renderer set it; nothing is known after forgetGLState.
    struct KnownGL {
        std::optional<std::array<float, 4>> rgba;
        std::optional<std::array<unsigned int, 2>> blendFunction;
        std::optional<std::array<int, 4>> box;
        std::optional<unsigned int> boundTexture;
        std::optional<MatrixStack::Matrix> modelView;
        bool arrays = false;
    } mGL;
};

}  // namespace Framework
