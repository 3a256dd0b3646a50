/*
 * Pins down the textured quad: its memory layout, the order of its corners, its edits and the way
 * a transform is applied. Corners run top left, top right, bottom left, bottom right, with y
 * growing downwards. Within a test the edits build on one another, so an expectation may depend on
 * steps well above it.
 */
#include <gtest/gtest.h>

#include "Framework/Quad.h"

using namespace Framework;

namespace {

void expectCorner(const Quad& q, int i, float x, float y, float u, float v) {
    SCOPED_TRACE(testing::Message() << "vertex " << i);
    // Positions get a fixed tolerance because a rotation leaves small rounding errors near 0,
    // where a relative comparison would fail.
    EXPECT_NEAR(q.mVertices[i].x, x, 1e-4);
    EXPECT_NEAR(q.mVertices[i].y, y, 1e-4);
    EXPECT_FLOAT_EQ(q.mVertices[i].u, u);
    EXPECT_FLOAT_EQ(q.mVertices[i].v, v);
}

}  // namespace

TEST(Quad, LayoutFitsTheGlClientArrays) {
    // Three floats of position and a four-byte colour fill the first 16 bytes, and u and v the
    // last 8. Padding, or another member in Quad, would break the stride that the arrays depend
    // on.
    EXPECT_EQ(sizeof(QuadVertex), 24u);
    EXPECT_EQ(offsetof(QuadVertex, u), 16u);
    EXPECT_EQ(sizeof(Quad), 4 * sizeof(QuadVertex));
}

TEST(Quad, ConstructorsPlaceCornersInStripOrder) {
    Quad unit;
    expectCorner(unit, 0, 0, 0, 0, 0);
    expectCorner(unit, 1, 1, 0, 1, 0);
    expectCorner(unit, 2, 0, 1, 0, 1);
    expectCorner(unit, 3, 1, 1, 1, 1);
    for (const QuadVertex& v : unit.mVertices) EXPECT_EQ(v.color, 0xFFFFFFFFu);

    Quad sized(32, 16);
    expectCorner(sized, 1, 32, 0, 1, 0);
    expectCorner(sized, 3, 32, 16, 1, 1);

    // A sub-rectangle of a 128 x 64 texture stands at its own place in it.
    Quad tile(Rect(64, 0, 32, 32), TextureSize{128, 64, 128, 64});
    expectCorner(tile, 0, 64, 0, 0.5f, 0);
    expectCorner(tile, 1, 96, 0, 0.75f, 0);
    expectCorner(tile, 2, 64, 32, 0.5f, 0.5f);
    expectCorner(tile, 3, 96, 32, 0.75f, 0.5f);
    for (const QuadVertex& v : tile.mVertices) EXPECT_EQ(v.z, 0);
}

TEST(Quad, EditsCoordinatesAndColours) {
    Quad q;
    q.setSrc(0.1f, 0.2f, 0.3f, 0.4f);
    expectCorner(q, 0, 0, 0, 0.1f, 0.2f);
    expectCorner(q, 3, 1, 1, 0.3f, 0.4f);
    q.invertVerticalUVs();  // half a turn: corners swap diagonally
    expectCorner(q, 0, 0, 0, 0.3f, 0.4f);
    expectCorner(q, 1, 1, 0, 0.1f, 0.4f);
    expectCorner(q, 2, 0, 1, 0.3f, 0.2f);
    expectCorner(q, 3, 1, 1, 0.1f, 0.2f);

    q.setDestFromRect(Rect(10, 20, 30, 40));
    q.translate(1, 2, 3);
    // 10 + 30 + 1 is 41 and 20 + 40 + 2 is 62. The texture coordinates are still the turned ones,
    // as moving a quad leaves them alone.
    expectCorner(q, 3, 41, 62, 0.1f, 0.2f);
    EXPECT_EQ(q.mVertices[3].z, 3);
    q.setSize(2, 0.5f);  // about the origin, not the corner
    // The corner stood at (11, 22); times 2 and 0.5 that gives (22, 11).
    expectCorner(q, 0, 22, 11, 0.3f, 0.4f);

    q.setVertexPos(2, Point3D{7, 8, 9});
    EXPECT_EQ(q.mVertices[2].x, 7);
    EXPECT_EQ(q.mVertices[2].z, 9);
    q.setColor(1, 2, 3, 4);
    EXPECT_EQ(q.mVertices[0].color, 1u);
    EXPECT_EQ(q.mVertices[3].color, 4u);
}

TEST(Quad, RotatesClockwiseOnScreenAndAppliesTransformsInOrder) {
    Quad q;
    q.rotate(90);
    expectCorner(q, 1, 0, 1, 1, 0);  // (1, 0) turns onto (0, 1)
    expectCorner(q, 2, -1, 0, 0, 1);

    Quad t(32, 32);
    Transform transform;
    transform.pivotX = transform.pivotY = 16;
    transform.scaleX = transform.scaleY = 2;
    transform.posX = 100;
    transform.posY = 50;
    t.setTransform(transform);
    // The pivot is taken off first, then the scale applied, then the position added: (0 - 16) * 2
    // + 100 is 68 and (0 - 16) * 2 + 50 is 18.
    expectCorner(t, 0, 68, 18, 0, 0);
    expectCorner(t, 3, 132, 82, 1, 1);  // (32, 32): 16 past the pivot, doubled
    Quad pivot(16, 16);
    pivot.setTransform(transform);
    expectCorner(pivot, 3, 100, 50, 1, 1);  // the pivot lands on the position

    transform.rotZ = 90;
    Quad turned(32, 32);
    turned.setTransform(transform);
    // The turn comes after the scale and before the move, so (32, -32) plus (100, 50) is (132,
    // 18).
    expectCorner(turned, 0, 132, 18, 0, 0);  // (-32, -32) turned a quarter: (32, -32)
}
