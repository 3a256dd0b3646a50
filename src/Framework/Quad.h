#pragma once

#include <cstdint>

#include "Framework/Point3D.h"
#include "Framework/TextureSize.h"
#include "Framework/Transform.h"
#include "Framework/Utils.h"

namespace Framework {

// One corner of a quad, laid out for the GL client arrays: position at x, texture coordinates at u.
struct QuadVertex {
    float x, y, z;
    uint32_t color;  // packed 0xAARRGGBB; no drawing call reads it
    float u, v;
};

// Four vertices in triangle-strip order: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
class Quad {
public:
    Quad();
    Quad(float w, float h);
    // The quad of a sub-rectangle of a texture, standing at the rectangle's own place.
    Quad(Rect const& r, TextureSize const& ts);

    void reset();
    void setSrc(float const& left, float const& top, float const& right, float const& bottom);
    void setVertexPos(int const& i, Point3D const& p);
    void setDestFromRect(Rect const& r);
    void invertVerticalUVs();
    void setSize(float const& sx, float const& sy);
    void translate(float const& dx, float const& dy, float const& dz);
    void setColor(unsigned int const& c0, unsigned int const& c1, unsigned int const& c2, unsigned int const& c3);
    // Turns about the origin; with y downwards a positive angle is clockwise on screen.
    void rotate(float const& degrees);
    // Pivot, scale, rotation about z, then position.
    void setTransform(Transform const& t);

    QuadVertex mVertices[4];
};

// The quad that shows the texels (x, y, w, h) of a texture as a box from (0, 0) to (width, height):
// what tiles and glyphs are cut with. A texture of no size (its picture failed to load) gives
// texture coordinates 0 rather than a division by zero.
Quad textureQuad(Rect const& texels, float width, float height, TextureSize const& ts);

}  // namespace Framework
