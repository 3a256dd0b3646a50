/*
 * Rasterises shapes with antialiased edges into a pixel buffer. Fills and strokes turn a shape's
 * distance at each pixel centre into a coverage of 0 to 1, and cover passes that to blend, which
 * clips and composites. Gradients and canvas copies call blend directly, while mask and
 * motionBlurred work on pixels without compositing. Later calls paint over earlier ones, so call
 * order decides what ends up on top.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace AssetGen {

namespace {

uint8_t toByte(float v) { return v <= 0 ? 0 : v >= 255 ? 255 : uint8_t(v + 0.5f); }

}  // namespace

Rgba mix(Rgba a, Rgba b, float t) {
    return Rgba{toByte(a.r + (b.r - a.r) * t), toByte(a.g + (b.g - a.g) * t), toByte(a.b + (b.b - a.b) * t),
                toByte(a.a + (b.a - a.a) * t)};
}

Rgba shade(Rgba c, float factor) {
    if (factor <= 1) return Rgba{toByte(c.r * factor), toByte(c.g * factor), toByte(c.b * factor), c.a};
    // Passing c.a in the white keeps alpha unchanged; a factor of 1.25 moves a channel of 100 a
    // quarter of the way to 255, giving 139.
    return mix(c, Rgba{255, 255, 255, c.a}, std::min(factor - 1, 1.f));
}

Rgba withAlpha(Rgba c, uint8_t alpha) {
    c.a = alpha;
    return c;
}

Canvas::Canvas(int width, int height, Rgba fill)
    : mWidth(width), mHeight(height), mPixels(size_t(width) * height, fill) {}

void Canvas::blend(int x, int y, Rgba c, float coverage) {
    if (coverage <= 0 || x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    Rgba& d = mPixels[size_t(y) * mWidth + x];
    if (coverage >= 1 && c.a == 255) {
        d = c;
        return;
    }
    float sa = c.a / 255.f * std::min(coverage, 1.f);
    float da = d.a / 255.f;
    // Dividing by the resulting alpha keeps colours straight: half coverage of opaque red on an
    // empty pixel gives full red at alpha 128, not dark red.
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto channel = [&](uint8_t s, uint8_t dst) { return toByte((s * sa + dst * da * (1 - sa)) / oa); };
    d = Rgba{channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), toByte(oa * 255)};
}

template <typename Coverage>
void Canvas::cover(const Box& box, Rgba c, Coverage coverage) {
    // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel
    // beyond the shape.
    int x0 = std::max(0, int(std::floor(box.x0)) - 1), y0 = std::max(0, int(std::floor(box.y0)) - 1);
    int x1 = std::min(mWidth - 1, int(std::ceil(box.x1)) + 1), y1 = std::min(mHeight - 1, int(std::ceil(box.y1)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) blend(x, y, c, coverage(x + 0.5f, y + 0.5f));
}

void Canvas::fill(const Shape& shape, Rgba c) {
    // Distance is negative inside, so a pixel centre on the edge gets 0.5 and one half a pixel
    // inside gets 1.
    cover(shape.bounds(), c, [&](float x, float y) { return std::clamp(0.5f - shape.distance(x, y), 0.f, 1.f); });
}

void Canvas::stroke(const Shape& shape, float width, Rgba c) {
    float half = width / 2;
    cover(shape.bounds().grown(half + 1), c,
          [&](float x, float y) { return std::clamp(0.5f - (std::fabs(shape.distance(x, y)) - half), 0.f, 1.f); });
}

void Canvas::paint(const Shape& shape, Rgba fillColour, Rgba outline, float width) {
    // The stroke must come second, because its inner half overlaps the fill.
    fill(shape, fillColour);
    if (width > 0) stroke(shape, width, outline);
}

void Canvas::gradient(float x, float y, float w, float h, Rgba top, Rgba bottom) {
    int x0 = std::max(0, int(x)), x1 = std::min(mWidth, int(std::ceil(x + w)));
    int y0 = std::max(0, int(y)), y1 = std::min(mHeight, int(std::ceil(y + h)));
    for (int py = y0; py < y1; ++py) {
        // Sampling at row centres gives t = 0.125 to 0.875 for four rows from y = 0; heights up to
        // 1 use the top colour, which also avoids dividing by zero.
        Rgba c = mix(top, bottom, h > 1 ? (py + 0.5f - y) / h : 0);
        for (int px = x0; px < x1; ++px) blend(px, py, c, 1);
    }
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.mHeight; ++sy)
        for (int sx = 0; sx < src.mWidth; ++sx) {
            Rgba c = src.get(sx, sy);
            if (c.a) blend(x + sx, y + sy, c, 1);
        }
}

void Canvas::mask(const Shape& shape) {
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            float keep = std::clamp(0.5f - shape.distance(x + 0.5f, y + 0.5f), 0.f, 1.f);
            Rgba& p = mPixels[size_t(y) * mWidth + x];
            p.a = toByte(p.a * keep);
        }
}

Canvas Canvas::motionBlurred(int radius) const {
    Canvas out(mWidth, mHeight);
    int n = 2 * radius + 1;
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            // Average in premultiplied form so that transparent pixels do not darken the edges.
            float r = 0, g = 0, b = 0, a = 0;
            for (int k = -radius; k <= radius; ++k) {
                // Repeating the border pixel keeps n samples in every window.
                Rgba c = get(std::clamp(x + k, 0, mWidth - 1), y);
                float ca = c.a / 255.f;
                r += c.r * ca, g += c.g * ca, b += c.b * ca, a += ca;
            }
            // Colour is divided by summed alpha, but alpha by n: one opaque pixel among three
            // keeps its colour at alpha 85.
            if (a > 0) out.set(x, y, Rgba{toByte(r / a), toByte(g / a), toByte(b / a), toByte(a / n * 255)});
        }
    return out;
}

bool Canvas::opaque() const {
    // An empty canvas counts as opaque.
    return std::all_of(mPixels.begin(), mPixels.end(), [](Rgba c) { return c.a == 255; });
}

}  // namespace AssetGen
