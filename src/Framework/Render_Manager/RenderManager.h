#pragma once

#include <string>
#include <vector>

#include "Framework/Point3D.h"
#include "Framework/Render_Manager/RenderState.h"
#include "Framework/Resource_Manager/ResManagerBase.h"
#include "Framework/Utils.h"

namespace Framework {

class Font;

// The 2D renderer in the logical 480 x 320 space, with its stack of render states; also the manager
// of the graphic resource types "FONT", "IMAGE", "SPRITE" and "SPRITEFL".
//
// It relies on the GL state of the display set-up: scissor test, blending and 2D texturing on, the
// vertex and texture-coordinate arrays enabled, the colour array disabled, the model-view matrix
// current. Every drawing call leaves that state as it found it.
class RenderManager : private ResManagerBase {
public:
    // The renderer, created on the first call; it registers its keys and pushes the base state.
    static RenderManager* getInstance();
    ~RenderManager() override = default;
    Resource* createResource(char const* type) override;

    // Clears the whole screen to opaque black.
    void clearScreen();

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

private:
    RenderManager();
    // The two log lines of a misuse: where, then what.
    static void logError(int line, std::string const& text);

    std::vector<RenderState> mStates;
    RenderState* mCurrentState = nullptr;
    std::vector<float> mLineVertices, mLineColors;
    std::vector<float> mTriangleVertices, mTriangleColors;
};

}  // namespace Framework
