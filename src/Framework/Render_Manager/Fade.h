#pragma once

#include "Framework/Utils.h"

namespace Framework {

// The geometry and colours of the fade, shared by every instance: the last one constructed decides
// what every fade draws.
extern float mVertex[8];   // 4 vertices (x, y): (0, 0), (w, 0), (w, h), (0, h)
extern float mColors[16];  // 4 colours (r, g, b, a), all equal

// A full-area overlay of one colour whose opacity is given at each draw.
class Fade {
public:
    // A null rectangle stands for 600 x 1024 units, a null colour for transparent black; only the
    // rectangle's size is used.
    Fade(Color* color, Rect* rect);
    // Draws with the top-left corner at (x, y) and the given opacity.
    void draw(float x, float y, float alpha);
};

}  // namespace Framework
