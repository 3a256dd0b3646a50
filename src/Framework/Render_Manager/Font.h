#pragma once

#include <string>
#include <vector>

#include "Framework/Quad.h"
#include "Framework/Resource_Manager/Resource.h"
#include "Framework/Utils.h"

namespace Framework {

class Image;

// A bitmap font: the glyph table "<name>.fnt" and the image "<name>.png" its glyphs are cut from.
// Glyphs are drawn at half their pixel size.
class Font : public Resource {
public:
    static constexpr int GLYPH_CODES = 255;  // character codes 0 to 254

    Font();
    ~Font() override;
    bool reset() override;
    // False when the table is missing or damaged; the font then has no glyphs and draws nothing.
    bool load() override;
    void unload() override;

    Image* getImage() const { return mImage; }
    // The width of the widest line, in logical units, truncated after every character.
    int getStringWidth(std::string const& text);
    int getStringWidth(char const* text, size_t length);
    // The glyph of a character, or null for one the font cannot draw (codes of 128 and above, or a
    // font without glyphs).
    Quad const* getGlyph(char c) const;

    std::vector<Quad> mGlyphs;  // by character code; its top-right x is the width
    int mGlyphCount = 0;        // records in the file
    int mLineHeight = 0;
    int mSpacing = 0;  // added after every character
    Color mColor;      // tint
    Image* mImage = nullptr;
};

}  // namespace Framework
