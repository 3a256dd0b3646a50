/*
 * Loads a bitmap font and measures text with it. load gets the image, checks the glyph table's
 * size against its record count, and cuts one quad per record, stored by character code. getGlyph
 * is the bounds-checked way into that list, and getStringWidth adds up the widths it finds there.
 */
#include "Framework/Render_Manager/Font.h"

#include <algorithm>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/BinaryReader.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/mac/Paths.h"

namespace Framework {

namespace {

constexpr int RECORD_BYTES = 7;  // code, x (2), y (2), width, height
constexpr char COMMA = ',', LESS_THAN = '<', ASTERISK = '*';

// Glyph quads start at y 0, so the bottom-left vertex's y is the height.
float glyphHeight(Quad const& q) { return q.mVertices[2].y; }

}  // namespace

Font::Font() : Resource("FONT") {}

Font::~Font() = default;

bool Font::reset() { return true; }

void Font::unload() {}

bool Font::load() {
    SystemOut& out = *SystemOut::getInstance();
    mImage = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", mName));
    const std::string path = filePath(mName, "fnt");
    BinaryReader table(path);
    if (!table.isOpen()) {
        out.write(strFormat("ERROR in line %i - file %s", 59, "../src/Framework/Resource_Manager/Font"));
        out.write(strFormat(" Font not found: %s ", mName.c_str()));
        return false;
    }
    auto damaged = [&](std::string const& what) {
        out.write("Glyph table " + path + ": " + what + "; the font has no glyphs");
        mGlyphs.clear();
        return false;
    };
    if (!table.readUnsigned(1, mGlyphCount)) return damaged("the file is empty");
    // Checking the whole table here, 95 records needing 665 bytes for instance, is why the reads
    // in the loop ignore their results.
    if (static_cast<long long>(mGlyphCount) * RECORD_BYTES > table.left())
        return damaged(strFormat("%d glyph records do not fit in the file", mGlyphCount));

    // Codes without a record keep the default quad, a unit square, so getGlyph still returns a
    // glyph for them and they count one unit of width.
    mGlyphs.assign(GLYPH_CODES, Quad());
    const TextureSize size = mImage ? mImage->getTextureSize() : TextureSize();
    for (int i = 0; i < mGlyphCount; ++i) {
        int code = 0, x = 0, y = 0, w = 0, h = 0;
        table.readUnsigned(1, code);
        table.readUnsigned(2, x);
        table.readUnsigned(2, y);
        table.readUnsigned(1, w);
        table.readUnsigned(1, h);
        if (code >= GLYPH_CODES) {  // no text can show it: a character of that byte is never drawn
            out.write(strFormat("Glyph table %s: record %d is for code %d, which is never drawn; skipped",
                                path.c_str(), i, code));
            continue;
        }
        mGlyphs[code] = textureQuad(Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                         static_cast<float>(h)),
                                    w / 2.0f, h / 2.0f, size);
    }
    // Copied after the loop so that it also replaces a comma record from the file.
    mGlyphs[COMMA] = mGlyphs[LESS_THAN];  // the comma is always drawn with the glyph of "<"
    // The asterisk sets the line height, with "A" standing in when its height is 0. A glyph 41
    // pixels high is 20.5 units, giving a line height of 20.
    mLineHeight = static_cast<int>(glyphHeight(mGlyphs[ASTERISK]));
    if (glyphHeight(mGlyphs[ASTERISK]) == 0) mLineHeight = static_cast<int>(glyphHeight(mGlyphs['A']));
    return true;
}

Quad const* Font::getGlyph(char c) const {
    // Bytes of 128 and above turn negative here and are refused; an empty glyph list refuses every
    // code.
    const int code = static_cast<signed char>(c);
    if (code < 0 || code >= static_cast<int>(mGlyphs.size())) return nullptr;
    return &mGlyphs[code];
}

int Font::getStringWidth(std::string const& text) { return getStringWidth(text.data(), text.size()); }

int Font::getStringWidth(char const* text, size_t length) {
    int width = 0, widest = 0;
    for (size_t i = 0; i < length; ++i) {
        // The sum is cut to a whole number after each character: two glyphs 10.5 wide with no
        // spacing give 10, then 20, not 21.
        if (Quad const* glyph = getGlyph(text[i]))
            width = static_cast<int>(static_cast<float>(width) + (static_cast<float>(mSpacing) + glyph->mVertices[1].x));
        // A line closes at a line feed or at the last character, after that character's own width
        // has been added.
        if (text[i] == '\n' || i + 1 == length) {
            widest = std::max(widest, width);
            width = 0;
        }
    }
    return widest;
}

}  // namespace Framework
