#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "Canvas.h"

namespace AssetGen {

enum class Face { Regular, Bold };

struct TextStyle {
    float size = 20;  // pixels per em
    Rgba colour = rgb(0x000000);
    Face face = Face::Bold;
    float outline = 0;  // width of an outline around the letters, 0 for none
    Rgba outlineColour = rgb(0xFFFFFF);
};

inline TextStyle textStyle(float size, Rgba colour, Rgba outlineColour = rgb(0xFFFFFF), float outline = 0,
                           Face face = Face::Bold) {
    TextStyle style;
    style.size = size;
    style.colour = colour;
    style.face = face;
    style.outline = outline;
    style.outlineColour = outlineColour;
    return style;
}

// Text drawn with FreeType from the system's DejaVu fonts: labels on the artwork and the glyphs of the
// game's bitmap fonts.
class TextPainter {
public:
    struct Glyph {
        int width = 0, height = 0;  // of the coverage bitmap
        int left = 0, top = 0;      // bitmap origin relative to the pen on the baseline (top grows upwards)
        float advance = 0;
        std::vector<uint8_t> coverage;
    };

    static TextPainter& get();
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }

    // Width in pixels of the widest line.
    float width(const std::string& text, float size, Face face);
    // The largest size up to the given one at which the text's widest line fits the width.
    float fit(const std::string& text, float size, Face face, float maxWidth);
    // Draws lines of text ("\n" separated) centred vertically on y; align -1 left of x, 0 centred, 1 right.
    void draw(Canvas& canvas, const std::string& text, float x, float y, const TextStyle& style, int align = 0);
    // As draw, first shrinking the size so that the text fits maxWidth.
    void drawFitted(Canvas& canvas, const std::string& text, float x, float y, TextStyle style, float maxWidth,
                    int align = 0);
    const Glyph& glyph(char c, float size, Face face);
    float ascender(float size, Face face);
    float descender(float size, Face face);  // positive, below the baseline

    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

private:
    TextPainter();
    void setSize(Face face, float size);

    bool mOk = false;
    std::string mError;
    void* mLibrary = nullptr;
    void* mFaces[2] = {nullptr, nullptr};
    std::map<std::tuple<int, long, char>, Glyph> mGlyphs;  // rendered glyphs by face, size and code
};

}  // namespace AssetGen
