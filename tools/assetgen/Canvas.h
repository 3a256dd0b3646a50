#pragma once

#include <cstdint>
#include <vector>

#include "Shape.h"

namespace AssetGen {

// A colour with straight (not premultiplied) alpha, as PNG stores it.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with an optional alpha.
constexpr Rgba rgb(uint32_t hex, uint8_t alpha = 255) {
    return Rgba{uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), alpha};
}
Rgba mix(Rgba a, Rgba b, float t);
Rgba shade(Rgba c, float factor);  // darker below 1, lighter above
Rgba withAlpha(Rgba c, uint8_t alpha);

// An RGBA picture that shapes, text and other canvases are painted onto with "over" compositing.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = Rgba{});

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Rgba get(int x, int y) const { return mPixels[size_t(y) * mWidth + x]; }
    void set(int x, int y, Rgba c) { mPixels[size_t(y) * mWidth + x] = c; }
    const std::vector<Rgba>& pixels() const { return mPixels; }

    // Paints colour c over pixel (x, y) with the given coverage 0..1; outside pixels are ignored.
    void blend(int x, int y, Rgba c, float coverage);
    void fill(const Shape& shape, Rgba c);
    void stroke(const Shape& shape, float width, Rgba c);
    // Fill and outline in one call, the outline centred on the shape's edge.
    void paint(const Shape& shape, Rgba fillColour, Rgba outline, float width);
    // A vertical gradient over a rectangle, top colour to bottom colour.
    void gradient(float x, float y, float w, float h, Rgba top, Rgba bottom);
    void draw(const Canvas& src, int x, int y);
    // Multiplies the alpha of every pixel by the coverage of the shape (a cut-out mask).
    void mask(const Shape& shape);
    // Horizontal box blur of the given radius, for motion-blurred twins of scenery.
    Canvas motionBlurred(int radius) const;
    bool opaque() const;

private:
    template <typename Coverage>
    void cover(const Box& box, Rgba c, Coverage coverage);

    int mWidth = 0;
    int mHeight = 0;
    std::vector<Rgba> mPixels;
};

}  // namespace AssetGen
