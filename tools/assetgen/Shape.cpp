/*
 * Builds shapes as functions that give a point's signed distance to the edge: negative inside,
 * zero on the edge, positive outside. Each is paired with a box that bounds it. The closures hold
 * their own copies of what they need, so a shape outlives the arguments it was made from. Stars
 * are built as polygons, and unions and cuts combine the distances of two existing shapes.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>

namespace AssetGen {

namespace {

constexpr float kPi = 3.14159265358979f;

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Starts from the first point, so the list must not be empty.
Box boundsOf(const std::vector<Pt>& points) {
    Box b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Pt& p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

}  // namespace

Shape Shape::circle(float cx, float cy, float r) {
    return Shape([=](float x, float y) { return length(x - cx, y - cy) - r; }, Box{cx - r, cy - r, cx + r, cy + r});
}

Shape Shape::ellipse(float cx, float cy, float rx, float ry) {
    // Close enough to the true distance near the edge, which is all the antialiasing needs.
    return Shape(
        [=](float x, float y) {
            float px = x - cx, py = y - cy;
            // k0 is 1 on the edge, and dividing by k1 turns the excess into pixels: with radii 4
            // and 2, a point 5 to the right gives 1.25 * 0.25 / 0.3125 = 1. At the very centre k1
            // is 0, hence the fallback to the shorter radius.
            float k0 = length(px / rx, py / ry);
            float k1 = length(px / (rx * rx), py / (ry * ry));
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
        },
        Box{cx - rx, cy - ry, cx + rx, cy + ry});
}

Shape Shape::rect(float x, float y, float w, float h, float radius) {
    float cx = x + w / 2, cy = y + h / 2;
    // Measures to a box shrunk by the radius, then takes the radius off again, which rounds the
    // corners. The radius should not exceed half the shorter side, or these half sizes go
    // negative.
    float hx = w / 2 - radius, hy = h / 2 - radius;
    return Shape(
        [=](float px, float py) {
            float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
            return length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
        },
        Box{x, y, x + w, y + h});
}

Shape Shape::polygon(std::vector<Pt> points) {
    // Must come before the points are moved into the closure.
    Box bounds = boundsOf(points);
    return Shape(
        [pts = std::move(points)](float x, float y) {
            float best = 1e30f;
            bool inside = false;
            // j trails i and starts at the last point, which closes the outline without repeating
            // the first point. Neighbouring points must differ, as t divides by the edge's squared
            // length.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                float ex = pts[j].x - pts[i].x, ey = pts[j].y - pts[i].y;
                float wx = x - pts[i].x, wy = y - pts[i].y;
                float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
                float bx = wx - ex * t, by = wy - ey * t;
                best = std::min(best, bx * bx + by * by);
                // Each edge crossed to the right of the point flips inside. The test also skips
                // level edges, so the division by the height difference is never by zero.
                if ((pts[i].y > y) != (pts[j].y > y) &&
                    x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    inside = !inside;
            }
            float d = std::sqrt(best);
            return inside ? -d : d;
        },
        bounds);
}

Shape Shape::line(float x0, float y0, float x1, float y1, float width) {
    float r = width / 2;
    return Shape(
        [=](float x, float y) {
            float ex = x1 - x0, ey = y1 - y0, wx = x - x0, wy = y - y0;
            float len2 = ex * ex + ey * ey;
            // A line of no length becomes a round dot; other lines get round ends from the clamp.
            float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.f, 1.f) : 0.f;
            return length(wx - ex * t, wy - ey * t) - r;
        },
        Box{std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r});
}

Shape Shape::arc(float cx, float cy, float r, float fromDeg, float toDeg, float width) {
    float from = fromDeg * kPi / 180, to = toDeg * kPi / 180;
    float half = width / 2;
    return Shape(
        [=](float x, float y) {
            float px = x - cx, py = y - cy;
            float a = std::atan2(py, px);
            // Bring the angle into the arc's turn, measured from its start.
            float rel = std::fmod(a - from + 4 * kPi, 2 * kPi);
            if (rel <= to - from) return std::fabs(length(px, py) - r) - half;
            // Past either end, the distance to the nearer end point gives the stroke round caps.
            float d0 = length(px - r * std::cos(from), py - r * std::sin(from));
            float d1 = length(px - r * std::cos(to), py - r * std::sin(to));
            return std::min(d0, d1) - half;
        },
        Box{cx - r - half, cy - r - half, cx + r + half, cy + r + half});
}

Shape Shape::star(float cx, float cy, float outer, float inner, int points, float rotationDeg) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate every 180 / points degrees, 22.5 for eight points, with the
        // first tip at rotationDeg.
        float a = (rotationDeg + i * 180.f / points) * kPi / 180;
        float r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(pts));
}

Shape Shape::unite(const Shape& a, const Shape& b) {
    Box ab = a.bounds(), bb = b.bounds();
    return Shape([a, b](float x, float y) { return std::min(a.distance(x, y), b.distance(x, y)); },
                 Box{std::min(ab.x0, bb.x0), std::min(ab.y0, bb.y0), std::max(ab.x1, bb.x1), std::max(ab.y1, bb.y1)});
}

Shape Shape::subtract(const Shape& a, const Shape& b) {
    // Negating b's distance swaps its inside and outside. Cutting can't enlarge a, so its box
    // still holds.
    return Shape([a, b](float x, float y) { return std::max(a.distance(x, y), -b.distance(x, y)); }, a.bounds());
}

std::vector<Pt> rotated(std::vector<Pt> points, float deg, Pt centre) {
    float c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    for (Pt& p : points) {
        // Both offsets are saved first because p is overwritten in one go. A positive angle turns
        // x towards y: (1, 0) about the origin by 90 becomes (0, 1).
        float x = p.x - centre.x, y = p.y - centre.y;
        p = {centre.x + x * c - y * s, centre.y + x * s + y * c};
    }
    return points;
}

}  // namespace AssetGen
