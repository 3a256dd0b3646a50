/*
 * Turns text into antialiased pixels on a Canvas with FreeType. A painter belongs to one thread
 * and opens both fonts when it is built. Drawing splits the text into lines, measures them through
 * the glyph cache, gathers the letters' coverage in one buffer and blends the outline and then the
 * letters from it. A face holds one size at a time, so the size is set again before metrics are
 * read or a new glyph is rendered. Callers need ok() to be true first, because measuring and
 * drawing use the faces without testing them.
 */
#include "TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>

namespace AssetGen {

namespace {

// Indexed by the Face enum, so the order must stay Regular, then Bold, and the count must match
// mFaces.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// Gives at least one line, even for empty text, so draw can use lines.size() - 1 without wrapping
// below zero. A newline at the very end adds no further line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

FT_Face faceOf(void* const faces[], Face face) { return static_cast<FT_Face>(faces[int(face)]); }

}  // namespace

TextPainter& TextPainter::get() {
    // FreeType faces are not to be shared between threads: every worker has its own.
    thread_local TextPainter painter;
    return painter;
}

TextPainter::TextPainter() {
    FT_Library library;
    if (FT_Init_FreeType(&library)) {
        mError = "FreeType could not be initialised";
        return;
    }
    // Stored before the fonts are opened, so that the destructor releases the library even when a
    // font is missing.
    mLibrary = library;
    for (int i = 0; i < 2; ++i) {
        FT_Face face;
        if (FT_New_Face(library, kFontFiles[i], 0, &face)) {
            mError = std::string("cannot open ") + kFontFiles[i] + " (package fonts-dejavu-core)";
            return;
        }
        mFaces[i] = face;
    }
    mOk = true;
}

TextPainter::~TextPainter() {
    // Faces go before the library, which would otherwise free them itself and leave these pointers
    // dangling.
    for (void* face : mFaces)
        if (face) FT_Done_Face(static_cast<FT_Face>(face));
    if (mLibrary) FT_Done_FreeType(static_cast<FT_Library>(mLibrary));
}

void TextPainter::setSize(Face face, float size) {
    // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is one pixel: size 20
    // becomes 1280. The zero width means the same as the height.
    FT_Set_Char_Size(faceOf(mFaces, face), 0, FT_F26Dot6(std::lround(size * 64)), 72, 72);
}

float TextPainter::ascender(float size, Face face) {
    setSize(face, size);
    return faceOf(mFaces, face)->size->metrics.ascender / 64.f;
}

float TextPainter::descender(float size, Face face) {
    setSize(face, size);
    // FreeType counts distances below the baseline as negative, hence the sign change.
    return -faceOf(mFaces, face)->size->metrics.descender / 64.f;
}

const TextPainter::Glyph& TextPainter::glyph(char c, float size, Face face) {
    // The size is rounded to 64ths just as in setSize, so sizes that render alike share one entry.
    auto key = std::make_tuple(int(face), std::lround(size * 64), c);
    auto found = mGlyphs.find(key);
    if (found != mGlyphs.end()) return found->second;
    // Entered before loading: a character that fails to load stays cached as an empty glyph with
    // no advance. References into a std::map survive later insertions, so callers may keep them
    // while asking for more glyphs.
    Glyph& g = mGlyphs[key];
    setSize(face, size);
    FT_Face f = faceOf(mFaces, face);
    // The char goes through unsigned char so that bytes above 127 do not turn negative. One byte
    // is one character code, so UTF-8 sequences are not decoded.
    if (FT_Load_Char(f, FT_ULong(static_cast<unsigned char>(c)), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) return g;
    const FT_Bitmap& bm = f->glyph->bitmap;
    g.width = int(bm.width);
    g.height = int(bm.rows);
    g.left = f->glyph->bitmap_left;
    g.top = f->glyph->bitmap_top;
    g.advance = f->glyph->advance.x / 64.f;
    g.coverage.resize(size_t(g.width) * g.height);
    // Copied because the face reuses its glyph slot at the next load. Rows are pitch bytes apart,
    // which can be more than the width.
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) g.coverage[size_t(y) * g.width + x] = bm.buffer[y * bm.pitch + x];
    return g;
}

float TextPainter::width(const std::string& text, float size, Face face) {
    float widest = 0;
    for (const std::string& line : splitLines(text)) {
        float w = 0;
        for (char c : line) w += glyph(c, size, face).advance;
        widest = std::max(widest, w);
    }
    return widest;
}

float TextPainter::fit(const std::string& text, float size, Face face, float maxWidth) {
    float w = width(text, size, face);
    // For example, size 50 with a measured width of 400 and a limit of 290 gives 36.25, floored to
    // 36. The lower bound of 4 wins over the limit, so very long text can still be too wide.
    return w > maxWidth ? std::max(4.f, std::floor(size * maxWidth / w)) : size;
}

void TextPainter::draw(Canvas& canvas, const std::string& text, float x, float y, const TextStyle& style, int align) {
    std::vector<std::string> lines = splitLines(text);
    float gap = style.size * 1.15f;
    // Two lines of size 20 are 23 apart, with baselines at y - 4.3 and y + 18.7. The 0.36 lowers
    // the baseline so that the letters, not their feet, are centred on y.
    float firstBaseline = y - (lines.size() - 1) * gap / 2 + style.size * 0.36f;
    int pad = int(std::ceil(style.outline)) + 1;

    // Coverage of the whole block first, so that an outline can be grown around it.
    float textW = width(text, style.size, style.face);
    float asc = ascender(style.size, style.face), desc = descender(style.size, style.face);
    float blockLeft = align < 0 ? x : align > 0 ? x - textW : x - textW / 2;
    // Canvas position of the buffer's top left corner; everything below works in buffer
    // coordinates until the blending.
    int ox = int(std::floor(blockLeft)) - pad, oy = int(std::floor(firstBaseline - asc)) - pad;
    int w = int(std::ceil(textW)) + 2 * pad + 2;
    int h = int(std::ceil((lines.size() - 1) * gap + asc + desc)) + 2 * pad + 2;
    std::vector<float> cover(size_t(w) * h, 0.f);

    for (size_t i = 0; i < lines.size(); ++i) {
        float lineW = width(lines[i], style.size, style.face);
        float pen = align < 0 ? x : align > 0 ? x - lineW : x - lineW / 2;
        float base = firstBaseline + i * gap;
        for (char c : lines[i]) {
            const Glyph& g = glyph(c, style.size, style.face);
            int gx = int(std::lround(pen)) + g.left - ox, gy = int(std::lround(base)) - g.top - oy;
            for (int py = 0; py < g.height; ++py)
                for (int px = 0; px < g.width; ++px) {
                    int cx = gx + px, cy = gy + py;
                    if (cx < 0 || cy < 0 || cx >= w || cy >= h) continue;
                    float& v = cover[size_t(cy) * w + cx];
                    // The maximum, not the sum, keeps coverage within 1 where neighbouring glyphs
                    // overlap.
                    v = std::max(v, g.coverage[size_t(py) * g.width + px] / 255.f);
                }
            pen += g.advance;
        }
    }

    if (style.outline > 0) {
        // Grow the letters by the outline's width: every covered pixel spreads over a disc around it.
        int r = int(std::ceil(style.outline));
        std::vector<std::pair<int, float>> disc;  // offset and falloff
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                // With an outline of 2, a pixel at distance 1 gets 1, at distance 2 gets 0.5, and
                // the corner at 2.83 gets nothing and is left out.
                float falloff = std::clamp(style.outline + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.f, 1.f);
                if (falloff > 0) disc.push_back({dy * w + dx, falloff});
            }
        // A second buffer, because growing in place would spread pixels that were themselves just
        // grown.
        std::vector<float> grown(cover.size(), 0.f);
        // Staying r pixels from the border keeps every disc offset inside the buffer; pad is at
        // least r + 1, which leaves the room for it.
        for (int py = r; py < h - r; ++py)
            for (int px = r; px < w - r; ++px) {
                float v = cover[size_t(py) * w + px];
                if (v <= 0) continue;
                size_t centre = size_t(py) * w + px;
                for (auto [offset, falloff] : disc) {
                    float& g = grown[size_t(std::ptrdiff_t(centre) + offset)];
                    g = std::max(g, v * falloff);
                }
            }
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                canvas.blend(ox + px, oy + py, style.outlineColour, grown[size_t(py) * w + px]);
    }
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) canvas.blend(ox + px, oy + py, style.colour, cover[size_t(py) * w + px]);
}

void TextPainter::drawFitted(Canvas& canvas, const std::string& text, float x, float y, TextStyle style, float maxWidth,
                             int align) {
    // The style is a copy, so the caller's size is untouched. The limit covers the letters'
    // advances; the outline is neither shrunk nor counted.
    style.size = fit(text, style.size, style.face, maxWidth);
    draw(canvas, text, x, y, style, align);
}

}  // namespace AssetGen
