#pragma once

#include "Framework/Point3D.h"
#include "Framework/Utils.h"

namespace Framework {

class Font;

// Blending of everything drawn. The untinted forms are what normal and additive blending become
// while colour multiply is off; callers set the first three.
enum BlendingMode : int {
    BLEND_NORMAL = 0,             // source alpha, one minus source alpha
    BLEND_ADDITIVE = 1,           // source alpha, one
    BLEND_SATURATE = 2,           // source alpha saturate, one
    BLEND_NORMAL_UNTINTED = 3,    // source alpha, one minus source alpha
    BLEND_ADDITIVE_UNTINTED = 4,  // one, one
};

// One entry of the renderer's state stack, copied by value on push.
struct RenderState {
    Rect clip{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};  // logical units, not moved by the translation
    Color color;                                   // fill and line colour; tint while colorMultiply is on
    Point3D translation;                           // added to everything drawn
    bool colorMultiply = false;
    bool lineStack = false;      // lines of width 1 are collected, not drawn
    bool triangleStack = false;  // set by text drawing while it runs
    BlendingMode blendMode = BLEND_NORMAL;
    Font* font = nullptr;  // for text calls that name no font
};

}  // namespace Framework
