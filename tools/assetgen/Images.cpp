// Plain pictures: the star field, the maker's logo, and the IMGZ bank with its picture.
#include <cstdint>

#include "Families.h"
#include "Paint.h"

namespace AssetGen {

namespace {

using namespace Colour;

// A small fixed random sequence, so that the stars stand in the same places every run.
struct Lcg {
    uint32_t state;
    uint32_t next() { return state = state * 1664525u + 1013904223u; }
    float unit() { return (next() >> 8) / float(1 << 24); }
};

// Drawn additively and repeated across the sky: black with white stars, power-of-two sides.
Canvas starField() {
    Canvas c(256, 256, kBlack);
    Lcg random{12345};
    for (int i = 0; i < 90; ++i) {
        float x = random.unit() * 256, y = random.unit() * 256, r = 0.6f + random.unit() * 1.4f;
        // Stars near an edge are drawn on the other side too, so that the tiling has no seams.
        for (float dx : {-256.f, 0.f, 256.f})
            for (float dy : {-256.f, 0.f, 256.f})
                c.fill(Shape::circle(x + dx, y + dy, r), withAlpha(kWhite, uint8_t(120 + random.unit() * 135)));
    }
    return c;
}

// 512 x 512, drawn at half size centred on the screen.
Canvas makerLogo() {
    Canvas c(512, 512, kBlack);
    c.paint(Shape::circle(256, 220, 150), rgb(0x203060), kGold, 10);
    paintBird(c, 246, 230, 80);
    text().draw(c, "Tolvo Team", 256, 430, textStyle(56, kCream));
    text().draw(c, "presents", 256, 480, textStyle(30, kGold));
    return c;
}

// The window frame bank: one entry "WIND" with nine tiles (corners, edges, centre) and one small
// animation, in the narrow layout with orientation and pivot columns.
void writeBank(AssetFolder& folder) {
    Canvas frame(64, 64);
    frame.paint(Shape::rect(1, 1, 62, 62, 14), kCream, kBrown, 3);
    folder.writePng("WIND.png", frame);

    struct Part {
        uint8_t x, y, w, h;
        int8_t px, py;
    };
    const Part tiles[9] = {{0, 0, 16, 16, 0, 0},     {48, 0, 16, 16, 16, 0},  {0, 48, 16, 16, 0, 16},
                           {48, 48, 16, 16, 16, 16}, {16, 0, 32, 16, 0, 0},   {16, 48, 32, 16, 0, 16},
                           {0, 16, 16, 32, 0, 0},    {48, 16, 16, 32, 16, 0}, {16, 16, 32, 32, 0, 0}};
    std::vector<uint8_t> bank = {1, 'W', 'I', 'N', 'D', 0, 7};
    bank.push_back(2 | 4);  // orientation and pivot columns, narrow values
    bank.push_back(9);
    for (int column = 0; column < 7; ++column)
        for (const Part& t : tiles) {
            const uint8_t values[7] = {0, t.x, t.y, t.w, t.h, uint8_t(t.px), uint8_t(t.py)};
            bank.push_back(values[column]);
        }
    bank.push_back(0);                                      // not used
    bank.push_back(1);                                      // one animation
    bank.insert(bank.end(), {2, 0, 100, 1, 2});             // looped, length 100, one part, two frames
    bank.insert(bank.end(), {8, 0, 0, 8, uint8_t(-2), 0});  // the centre, then nudged
    folder.write("IMGZ.bin", bank);
}

}  // namespace

void writeImages(AssetFolder& folder) {
    folder.writePng("Common/StarsBG.png", starField());
    folder.writePng("Backgrounds/QBZ_LOGO.png", makerLogo());
    writeBank(folder);
}

}  // namespace AssetGen
