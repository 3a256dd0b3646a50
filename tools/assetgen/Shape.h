#pragma once

#include <functional>
#include <vector>

namespace AssetGen {

struct Pt {
    float x = 0, y = 0;
};

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box grown(float d) const { return Box{x0 - d, y0 - d, x1 + d, y1 + d}; }
};

// A shape given by its signed distance (negative inside, in pixels) and a bounding box; edges are
// antialiased from the distance, so every shape of the generator looks alike.
class Shape {
public:
    using Distance = std::function<float(float, float)>;
    Shape(Distance distance, Box bounds) : mDistance(std::move(distance)), mBounds(bounds) {}

    float distance(float x, float y) const { return mDistance(x, y); }
    const Box& bounds() const { return mBounds; }

    static Shape circle(float cx, float cy, float r);
    static Shape ellipse(float cx, float cy, float rx, float ry);
    static Shape rect(float x, float y, float w, float h, float radius = 0);
    static Shape polygon(std::vector<Pt> points);
    // A thick line with round ends.
    static Shape line(float x0, float y0, float x1, float y1, float width);
    // A circle's arc between two angles in degrees (0 to the right, growing clockwise), as a thick line.
    static Shape arc(float cx, float cy, float r, float fromDeg, float toDeg, float width);
    // A regular star with n points.
    static Shape star(float cx, float cy, float outer, float inner, int points, float rotationDeg = -90);
    static Shape unite(const Shape& a, const Shape& b);
    static Shape subtract(const Shape& a, const Shape& b);

private:
    Distance mDistance;
    Box mBounds;
};

// Points turned by an angle in degrees about a centre.
std::vector<Pt> rotated(std::vector<Pt> points, float deg, Pt centre);

}  // namespace AssetGen
