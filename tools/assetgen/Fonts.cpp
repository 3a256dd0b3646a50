// The game's four bitmap fonts: a glyph table (".fnt") and its picture, rendered from DejaVu Sans.
//
// What the game's text drawing relies on: records for the codes 32 to 126 and a blank record of width 0
// for the newline (code 10), which is drawn and counted; every glyph drawn at half its pixel size and
// its width truncated per character, so the cells are of even width; the line height taken from the
// height of '*', so every cell has the full line height; the comma drawn with the record of '<', so the
// '<' cell holds a comma; white letters on transparent, tinted by the drawing colour.
#include <cmath>

#include "Families.h"
#include "Paint.h"

namespace AssetGen {

namespace {

struct GameFont {
    const char* name;
    Face face;
    float size;  // pixels per em
};

// FON2 headings and figures, Larkspurn6 dialogue and small print (43 characters of a tip line must
// fit in about 330 units), FON3 buttons and message boxes, FON4 the loading percentage.
const GameFont kFonts[] = {
    {"Fonts/FON2", Face::Bold, 30},
    {"Fonts/Larkspurn6", Face::Regular, 20},
    {"Fonts/FON3", Face::Bold, 22},
    {"Fonts/FON4", Face::Bold, 48},
};

struct Record {
    uint8_t code;
    int x, y, w, h;
};

void writeFont(AssetFolder& folder, const GameFont& font) {
    TextPainter& painter = text();
    const int pad = 2;
    int ascent = int(std::ceil(painter.ascender(font.size, font.face)));
    int cellHeight = ascent + int(std::ceil(painter.descender(font.size, font.face))) + 2 * pad;
    int baseline = pad + ascent;

    std::vector<uint8_t> codes = {10};
    for (int c = 32; c <= 126; ++c) codes.push_back(uint8_t(c));

    // Lay the cells out in rows of a power-of-two wide picture.
    const int width = font.size > 40 ? 1024 : 512;
    std::vector<Record> records;
    int x = 0, y = 0;
    for (uint8_t code : codes) {
        int w = 0;
        if (code != 10) {
            char drawn = code == '<' ? ',' : char(code);
            const TextPainter::Glyph& g = painter.glyph(drawn, font.size, font.face);
            w = int(std::ceil(std::max(g.advance, float(g.left + g.width))));
            w += w % 2;
        }
        if (x + w > width) x = 0, y += cellHeight;
        records.push_back(Record{code, x, y, w, cellHeight});
        x += w;
    }
    int height = 1;
    while (height < y + cellHeight) height *= 2;

    Canvas picture(width, height, Rgba{255, 255, 255, 0});
    for (const Record& r : records) {
        if (r.code == 10 || r.code == ' ') continue;
        const TextPainter::Glyph& g = painter.glyph(r.code == '<' ? ',' : char(r.code), font.size, font.face);
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                int px = r.x + std::max(0, g.left) + gx, py = r.y + baseline - g.top + gy;
                if (px >= r.x + r.w || py < r.y || py >= r.y + r.h) continue;
                picture.set(px, py, Rgba{255, 255, 255, g.coverage[size_t(gy) * g.width + gx]});
            }
    }

    std::vector<uint8_t> table = {uint8_t(records.size())};
    for (const Record& r : records) {
        if (r.w > 255 || r.h > 255) folder.problem(std::string(font.name) + ": a glyph is too large for its record");
        table.insert(table.end(), {r.code, uint8_t(r.x >> 8), uint8_t(r.x), uint8_t(r.y >> 8), uint8_t(r.y),
                                   uint8_t(r.w), uint8_t(r.h)});
    }
    folder.write(std::string(font.name) + ".fnt", table);
    folder.writePng(std::string(font.name) + ".png", picture);
}

}  // namespace

void writeFonts(AssetFolder& folder) {
    for (const GameFont& font : kFonts) writeFont(folder, font);
}

}  // namespace AssetGen
