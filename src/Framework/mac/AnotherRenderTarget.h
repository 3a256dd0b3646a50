#pragma once

#include "Framework/Quad.h"

namespace Framework {

// An off-screen drawing target, which this platform does not provide: every operation only prints
// a trace line, drawing goes on to the screen and renderTexture draws nothing.
class AnotherRenderTarget {
public:
    AnotherRenderTarget();
    ~AnotherRenderTarget();
    bool create(int width, int height, bool depth, int format, int type);
    // 0: no texture.
    unsigned int getRenderTexture();
    bool beginAsCurrentRenderTarget();
    bool endAsCurrentRenderTarget();
    bool renderTexture(float x, float y, float w, float h, float alpha);

    float ramp = 0;  // the value a screen's transition effect moves

private:
    Quad mQuad;
};

}  // namespace Framework

void glInit(int width, int height);
