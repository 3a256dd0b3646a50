/*
 * Builds and transforms textured rectangles held as four vertices. Each constructor starts from
 * the unit square made by reset, then positions and texture coordinates are changed separately.
 * The geometric methods work on the current vertices in place, so their effects add up and their
 * order matters. textureQuad combines the two halves to cut a piece out of a texture.
 */
#include "Framework/Quad.h"

#include <cmath>
#include <utility>

namespace Framework {

Quad::Quad() { reset(); }

Quad::Quad(float w, float h) {
    reset();
    setSize(w, h);
}

Quad::Quad(Rect const& r, TextureSize const& ts) {
    reset();
    // The positions must be set first, because the texture coordinates are computed from them. A
    // rectangle at x 32, 16 wide, on a texture 64 wide gets u from 0.5 to 0.75.
    setDestFromRect(r);
    for (QuadVertex& v : mVertices) {
        v.u = v.x / ts.textureWidth;
        v.v = v.y / ts.textureHeight;
    }
}

void Quad::reset() {
    static const float corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        mVertices[i] = {corners[i][0], corners[i][1], 0, 0xFFFFFFFFu, corners[i][0], corners[i][1]};
}

void Quad::setSrc(float const& left, float const& top, float const& right, float const& bottom) {
    const float uv[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    for (int i = 0; i < 4; ++i) {
        mVertices[i].u = uv[i][0];
        mVertices[i].v = uv[i][1];
    }
}

void Quad::setVertexPos(int const& i, Point3D const& p) {
    mVertices[i].x = p.x;
    mVertices[i].y = p.y;
    mVertices[i].z = p.z;
}

void Quad::setDestFromRect(Rect const& r) {
    const float xs[4] = {r.x, r.x + r.w, r.x, r.x + r.w};
    const float ys[4] = {r.y, r.y, r.y + r.h, r.y + r.h};
    for (int i = 0; i < 4; ++i) setVertexPos(i, Point3D{xs[i], ys[i], 0});
}

void Quad::invertVerticalUVs() {
    auto swapUV = [](QuadVertex& a, QuadVertex& b) {
        std::swap(a.u, b.u);
        std::swap(a.v, b.v);
    };
    // Exchanging diagonal corners reverses u as well as v, which turns the picture by 180 degrees.
    swapUV(mVertices[0], mVertices[3]);
    swapUV(mVertices[1], mVertices[2]);
}

// Multiplies the present coordinates about the origin; the factors equal the final size only when
// the quad is still the unit square.
void Quad::setSize(float const& sx, float const& sy) {
    for (QuadVertex& v : mVertices) {
        v.x *= sx;
        v.y *= sy;
    }
}

void Quad::translate(float const& dx, float const& dy, float const& dz) {
    for (QuadVertex& v : mVertices) {
        v.x += dx;
        v.y += dy;
        v.z += dz;
    }
}

void Quad::setColor(unsigned int const& c0, unsigned int const& c1, unsigned int const& c2, unsigned int const& c3) {
    const unsigned int colors[4] = {c0, c1, c2, c3};
    for (int i = 0; i < 4; ++i) mVertices[i].color = colors[i];
}

void Quad::rotate(float const& degrees) {
    const float radians = getRad(degrees);
    const float c = std::cos(radians), s = std::sin(radians);
    for (QuadVertex& v : mVertices) {
        // Both results need the old coordinates, so they are copied before v.x is overwritten.
        const float x = v.x, y = v.y;
        v.x = x * c - y * s;
        v.y = x * s + y * c;
    }
}

// With pivot 10, scale 2 and position 100, and no rotation, a vertex at x 15 goes to 5, then 10,
// then 110. Moving the pivot to the origin first is what makes scaling and turning happen about
// it.
void Quad::setTransform(Transform const& t) {
    if (t.pivotX != 0 || t.pivotY != 0) translate(-t.pivotX, -t.pivotY, 0);
    if (t.scaleX != 1 || t.scaleY != 1) setSize(t.scaleX, t.scaleY);
    if (t.rotZ != 0) rotate(t.rotZ);
    translate(t.posX, t.posY, 0);
}

Quad textureQuad(Rect const& texels, float width, float height, TextureSize const& ts) {
    Quad q;
    if (ts.textureWidth > 0 && ts.textureHeight > 0)
        q.setSrc(texels.x / ts.textureWidth, texels.y / ts.textureHeight, (texels.x + texels.w) / ts.textureWidth,
                 (texels.y + texels.h) / ts.textureHeight);
    else
        q.setSrc(0, 0, 0, 0);
    q.setDestFromRect(Rect(0, 0, width, height));
    return q;
}

}  // namespace Framework
