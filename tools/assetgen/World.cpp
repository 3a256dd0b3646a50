// The scenery of a flight (cliff, ground, mountains, clouds, landmarks), its motion-blurred twin, and
// the flight's intro and country banners.
#include <cmath>
#include <functional>

#include "Families.h"
#include "Widgets.h"

namespace AssetGen {

namespace {

using namespace Colour;

// Scenery is large and seen zoomed out, so it is painted at half a pixel per unit.
constexpr float kSceneryRes = 0.5f;
constexpr Rgba kRock = rgb(0x9C7A54), kRockDark = rgb(0x7A5C3C), kGrass = rgb(0x5FAF48), kDirt = rgb(0x8A6A45);

// A canvas in scenery units: painting happens at kSceneryRes pixels per unit.
struct Scenery {
    // Declared before s, and sized from the constant rather than from s, which is not yet set when
    // the canvas is built.
    Canvas canvas;
    float s = kSceneryRes;
    // Rounded up so that a fraction of a pixel at the edge is not lost; 750 x 420 units give 375 x
    // 210 pixels.
    Scenery(float w, float h) : canvas(int(std::ceil(w * kSceneryRes)), int(std::ceil(h * kSceneryRes))) {}
    // Converts positions and lengths alike from units to pixels, so it must be applied exactly
    // once to each number.
    float operator()(float units) const { return units * s; }
};

// A piece of scenery and its anchor in pixels.
struct Art {
    Canvas canvas;
    // Measured from the canvas's top left corner; it may lie outside the canvas, as flyGuide's
    // does.
    Pt pivot;
};

Art anchored(Canvas c, Origin origin) {
    // The size is read before the canvas is moved into the result.
    float w = float(c.width()), h = float(c.height());
    // Any origin other than the two named here falls back to the top left corner.
    Pt pivot = origin == Origin::Centre ? Pt{w / 2, h / 2} : origin == Origin::BottomCentre ? Pt{w / 2, h} : Pt{0, 0};
    return {std::move(c), pivot};
}

// ---------------------------------------------------------------- the pieces

Art groundTile() {
    // 749 units wide, the top at the tile's origin; repeats without a seam.
    Scenery g(750, 420);
    Canvas& c = g.canvas;
    c.fill(Shape::rect(0, g(24), float(c.width()), float(c.height())), kDirt);
    for (int i = 0; i < 9; ++i) {
        // The remainder scatters the stones without random numbers, so the tile comes out the same
        // on each run: y goes 90, 127, 164 and so on, and the ninth stone is back at 126.
        float x = g(40 + i * 80.f), y = g(90 + (i * 37) % 260);
        c.fill(Shape::ellipse(x, y, g(18), g(9)), shade(kDirt, 0.8f));
    }
    // The grass overlaps the dirt from 24 to 34 units, which leaves no gap between them.
    c.fill(Shape::rect(0, 0, float(c.width()), g(34)), kGrass);
    // The tufts run from x 15 to 735 in steps of 30, so the rhythm carries on into the next tile.
    for (int i = 0; i < 25; ++i) c.fill(Shape::circle(g(15 + i * 30.f), g(32), g(12)), kGrass);
    return anchored(std::move(c), Origin::TopLeft);
}

// The cliff's rock: x from 15 to 785 units, with cracks that repeat every 550 units downwards.
void paintRock(const Scenery& g, Canvas& c, float top, float bottom) {
    // The rectangles take a width and a height, hence 770 for a right edge at 785 and bottom - top
    // for the depth.
    c.fill(Shape::rect(g(15), g(top), g(770), g(bottom - top)), kRock);
    c.fill(Shape::rect(g(700), g(top), g(85), g(bottom - top)), kRockDark);
    // Starts at the multiple of 550 at or above top, so the pattern does not depend on where the
    // painting begins: for top 20 the rows start at 0 and 550.
    for (float y0 = top - std::fmod(top, 550.f); y0 < bottom; y0 += 550)
        for (int i = 0; i < 5; ++i) {
            // The five cracks start 60, 157, 254, 351 and 448 units below y0. They stay clear of
            // the 550 boundary, so no crack is cut where two face tiles meet.
            float x = 80 + i * 140.f, y = y0 + 60 + (i * 97) % 420;
            if (y < top || y > bottom) continue;
            c.fill(Shape::line(g(x), g(y), g(x + 60), g(y + 30), g(8)), kRockDark);
        }
}

Art cliffTop() {
    // From the cliff top at the origin down to where the cliff face tiles begin, 870 units lower.
    Scenery g(800, 880);
    Canvas& c = g.canvas;
    // The tile is 880 units tall while the face begins 870 down, so ten units overlap and cover
    // the joint.
    paintRock(g, c, 20, 880);
    // The rock reaches the ground tile on the left, under the grass.
    c.fill(Shape::rect(0, g(20), g(15), g(860)), kRock);
    // The grass runs to x 800, 15 units beyond the rock, and so hangs over the edge.
    c.fill(Shape::rect(0, 0, g(800), g(34), g(10)), kGrass);
    // Painted after the grass, so from y 20 downwards the dark edge covers it.
    c.fill(Shape::rect(g(760), g(20), g(25), g(860)), kRockDark);
    return anchored(std::move(c), Origin::TopLeft);
}

Art cliffFace() {
    Scenery g(800, 550);
    Canvas& c = g.canvas;
    paintRock(g, c, 0, 550);
    c.fill(Shape::rect(g(760), 0, g(25), g(550)), kRockDark);
    // The anchor is the rock's left edge, 15 units into the canvas. In cliffTop it is the canvas
    // corner, so the two origins must be 15 units apart for the rock to line up.
    return {std::move(c), Pt{g(15), 0}};
}

// Mountains of one kind across 749 units, the peaks from the origin down and a base to below the
// ground line; the first and the last peak are alike, so the ring meets itself without a step.
Art mountains(int kind) {
    // The canvas reaches far below the peaks' feet at 260; the rest is the solid base.
    Scenery g(750, 720);
    Canvas& c = g.canvas;
    struct Kind {
        Rgba body, cap;
        float peaks[5];  // height of the peaks (0 the top of the tile)
        bool round;
        bool snow;
    };
    const Kind kinds[] = {
        {rgb(0x8C9BB5), kWhite, {60, 130, 20, 100, 60}, false, true},            // 13 snowy
        {rgb(0x8A6A55), rgb(0x6E5443), {90, 40, 120, 30, 90}, false, false},     // 14 rocky
        {rgb(0xE3C27A), rgb(0xCFA85E), {200, 150, 220, 170, 200}, true, false},  // 15 desert
        {rgb(0x6CB85A), rgb(0x5AA24A), {180, 120, 160, 110, 180}, true, false},  // 16 green hills
        {rgb(0x8E7C9E), kWhite, {230, 10, 230, 230, 230}, false, true},          // 17 lone volcano
        {rgb(0x3F8F4A), rgb(0x2F7040), {70, 20, 90, 10, 70}, false, false},      // 18 tall forest
    };
    // kind must be 0 to 5 and follows the order of the table; the animation number is 13 + kind.
    const Kind& k = kinds[kind];
    // All heights are y values from the top of the tile, so a smaller number is a higher peak.
    // base is where the peaks stand, half is half the width of a pointed one.
    const float base = 260, half = 125;
    // Farther, paler peaks between the near ones.
    for (int i = 0; i < 4; ++i) {
        // Starts 40 units below the higher of its two neighbours: for the snowy kind the first is
        // min(60, 130) + 40 = 100.
        float x = 150 + i * 150.f, top = std::min(k.peaks[i], k.peaks[i + 1]) + 40;
        if (k.round)
            c.fill(Shape::ellipse(g(x), g(top + 150), g(110), g(150)), mix(k.body, kWhite, 0.3f));
        else
            c.fill(Shape::polygon({{g(x - half), g(base)}, {g(x), g(top)}, {g(x + half), g(base)}}),
                   mix(k.body, kWhite, 0.3f));
    }
    for (int i = 0; i < 5; ++i) {
        // The centres lie at 0, 187.5, 375, 562.5 and 750. The first and last are cut in half by
        // the tile's edges and join into one peak when tiles stand side by side.
        float x = i * 187.5f, top = k.peaks[i];
        if (k.round) {
            c.fill(Shape::ellipse(g(x), g(top + 150), g(140), g(150)), k.body);
            // Round hills have neither a shaded side nor a cap.
            continue;
        }
        c.fill(Shape::polygon({{g(x - half), g(base)}, {g(x), g(top)}, {g(x + half), g(base)}}), k.body);
        // The shaded side, then a cap of snow or of darker rock.
        c.fill(Shape::polygon({{g(x), g(top)}, {g(x + half), g(base)}, {g(x + half * 0.3f), g(base)}}),
               shade(k.body, 0.85f));
        // Depth and half width use the same fraction, so the cap's lower corners lie exactly on
        // the slopes. The volcano's peak at 10 gets a cap 75 units deep and 37.5 to either side.
        float capDepth = (base - top) * 0.3f, capHalf = half * 0.3f;
        if (k.snow)
            c.fill(Shape::polygon({{g(x), g(top)},
                                   {g(x - capHalf), g(top + capDepth)},
                                   {g(x - capHalf * 0.3f), g(top + capDepth * 0.8f)},
                                   {g(x + capHalf * 0.2f), g(top + capDepth)},
                                   {g(x + capHalf), g(top + capDepth)}}),
                   k.cap);
    }
    // Begins two units above the feet of the peaks, so that no thin gap shows along the line.
    c.fill(Shape::rect(0, g(base - 2), g(750), g(720 - base + 2)), k.body);
    // The desert gets two pyramids in front of its hills, 140 units tall with their feet on the
    // base line.
    if (kind == 2)
        for (float x : {200.f, 520.f})
            c.paint(Shape::polygon({{g(x), g(120)}, {g(x - 90), g(base)}, {g(x + 90), g(base)}}), rgb(0xD4A94F),
                    rgb(0xB08838), g(4));
    // Twelve small trees stand just below the base line, from 260 to 310, against the solid body.
    if (kind == 5)
        for (int i = 0; i < 12; ++i)
            c.fill(
                Shape::polygon(
                    {{g(30 + i * 62.f), g(base)}, {g(10 + i * 62.f), g(base + 50)}, {g(50 + i * 62.f), g(base + 50)}}),
                rgb(0x2A6A36));
    return anchored(std::move(c), Origin::TopLeft);
}

Art cloud(int kind) {
    Scenery g(360, 210);
    Canvas& c = g.canvas;
    // Four circles for each cloud as x, y and radius in units. They stay inside the 360 x 210
    // canvas, so a cloud has no cut edges.
    const float puffs[3][4][3] = {{{90, 110, 60}, {170, 80, 75}, {250, 105, 60}, {180, 125, 70}},
                                  {{80, 115, 50}, {150, 95, 60}, {220, 80, 65}, {290, 115, 50}},
                                  {{110, 100, 70}, {200, 90, 80}, {150, 125, 60}, {260, 120, 45}}};
    Rgba white = kind == 1 ? rgb(0xF2F6FF) : kWhite;
    for (const auto& p : puffs[kind % 3]) c.fill(Shape::circle(g(p[0]), g(p[1]), g(p[2])), white);
    // A bar with fully rounded ends (radius 25 at height 50) joins the circles into one body.
    c.fill(Shape::rect(g(60), g(110), g(240), g(50), g(25)), white);
    return anchored(std::move(c), Origin::Centre);
}

Art flyGuide() {
    // Painted directly in pixels, not in scenery units; writeScenery gives numbers 11 and 19 a
    // resolution of 1 to match.
    Canvas c(280, 60);
    for (int i = 0; i < 6; ++i) c.fill(Shape::circle(20 + i * 32.f, 30, 7), withAlpha(kWhite, 200));
    c.paint(Shape::polygon({{220, 8}, {276, 30}, {220, 52}}), withAlpha(kGold, 220), kBrown, 3);
    // The negative x puts the anchor 60 pixels left of the canvas, so the first dot, at x 20,
    // shows 80 units to the right of the origin.
    return {std::move(c), Pt{-60, 30}};
}

Art puff() {
    Canvas c(80, 80);
    c.fill(Shape::circle(40, 40, 34), withAlpha(kWhite, 200));
    c.fill(Shape::circle(32, 32, 16), withAlpha(kWhite, 120));
    return anchored(std::move(c), Origin::Centre);
}

// ---------------------------------------------------------------- landmarks, 500 units tall

using Drawing = std::function<void(Canvas&, const Scenery&)>;

// Has no ink outline, unlike block, shape and disc, which makes it fit for joints and fine detail.
void segment(Canvas& c, const Scenery& g, float x0, float y0, float x1, float y1, float w, Rgba colour) {
    c.fill(Shape::line(g(x0), g(y0), g(x1), g(y1), g(w)), colour);
}
// Coordinates are in units. The outline of 4 units is 2 pixels at scenery scale.
void block(Canvas& c, const Scenery& g, float x, float y, float w, float h, Rgba colour, float radius = 0) {
    c.paint(Shape::rect(g(x), g(y), g(w), g(h), g(radius)), colour, kInk, g(4));
}
void shape(Canvas& c, const Scenery& g, std::initializer_list<Pt> pts, Rgba colour) {
    std::vector<Pt> scaled;
    for (Pt p : pts) scaled.push_back({g(p.x), g(p.y)});
    c.paint(Shape::polygon(scaled), colour, kInk, g(4));
}
void disc(Canvas& c, const Scenery& g, float x, float y, float r, Rgba colour) {
    c.paint(Shape::circle(g(x), g(y), g(r)), colour, kInk, g(4));
}

// Each landmark stands on a 440-unit wide base line at y 520 of its canvas.
const Drawing kWorldLandmarks[] = {
    [](Canvas& c, const Scenery& g) {  // Japan: a gate
        // The posts come first, so that the beams pass in front of them.
        for (float x : {130.f, 310.f}) block(c, g, x - 14, 160, 28, 360, kRed);
        block(c, g, 70, 120, 300, 34, kRed, 10);
        block(c, g, 100, 190, 240, 22, kRed);
    },
    [](Canvas& c, const Scenery& g) {  // China: a pagoda
        // Built from the ground up: each storey is 95 units higher and 55 narrower, and it covers
        // the peak of the roof below it.
        for (int i = 0; i < 4; ++i) {
            float y = 440 - i * 95.f, w = 300 - i * 55.f;
            block(c, g, 220 - w / 2 + 20, y, w - 40, 80, rgb(0xC0392B));
            shape(c, g, {{220 - w / 2 - 20, y + 10}, {220, y - 40}, {220 + w / 2 + 20, y + 10}}, rgb(0x2E7D5B));
        }
        segment(c, g, 220, 80, 220, 20, 8, kGold);
    },
    [](Canvas& c, const Scenery& g) {  // India: a domed palace
        block(c, g, 60, 330, 320, 190, kWhite);
        disc(c, g, 220, 300, 100, kWhite);
        segment(c, g, 220, 200, 220, 150, 8, kGold);
        for (float x : {40.f, 400.f}) block(c, g, x - 12, 180, 24, 340, kWhite);
        block(c, g, 180, 400, 80, 120, rgb(0x5A7BA8), 30);
    },
    [](Canvas& c, const Scenery& g) {  // USSR: onion domes
        block(c, g, 80, 300, 280, 220, rgb(0xE8D8B0));
        const float xs[] = {120, 220, 320};
        const Rgba colours[] = {kRed, kGreen, kBlue};
        for (int i = 0; i < 3; ++i) {
            // The middle tower is taller: its dome is centred at y 130 and its tip is at 40,
            // against 210 and 120 for the outer ones.
            float h = i == 1 ? 140 : 60;
            block(c, g, xs[i] - 30, 300 - h, 60, h, rgb(0xE8D8B0));
            disc(c, g, xs[i], 300 - h - 30, 46, colours[i]);
            shape(c, g, {{xs[i] - 10, 300 - h - 70}, {xs[i], 300 - h - 120}, {xs[i] + 10, 300 - h - 70}}, colours[i]);
        }
    },
    [](Canvas& c, const Scenery& g) {  // France: an iron tower
        // One outline for the whole tower; the point at (220, 380) is the notch that forms the
        // arch between the legs.
        shape(c, g, {{80, 520}, {200, 200}, {220, 40}, {240, 200}, {360, 520}, {300, 520}, {220, 380}, {140, 520}},
              rgb(0x7B6A58));
        block(c, g, 140, 330, 160, 20, rgb(0x7B6A58));
        block(c, g, 180, 200, 80, 16, rgb(0x7B6A58));
    },
    [](Canvas& c, const Scenery& g) {  // Italy: a leaning tower
        // These points are scaled before they are turned, so they go straight to the canvas; shape
        // would scale them a second time.
        std::vector<Pt> body =
            rotated({{g(170), g(520)}, {g(170), g(90)}, {g(270), g(90)}, {g(270), g(520)}}, 7, {g(220), g(520)});
        c.paint(Shape::polygon(body), rgb(0xF2EBDD), kInk, g(4));
        for (int i = 1; i < 7; ++i) {
            // Turned about the same foot as the body, so the rings stay square to it. They stick
            // out 5 units on either side.
            std::vector<Pt> ring =
                rotated({{g(165), g(520 - i * 62.f)}, {g(275), g(520 - i * 62.f)}}, 7, {g(220), g(520)});
            c.fill(Shape::line(ring[0].x, ring[0].y, ring[1].x, ring[1].y, g(6)), kGrey);
        }
    },
    [](Canvas& c, const Scenery& g) {  // Egypt: pyramids
        shape(c, g, {{20, 520}, {180, 260}, {340, 520}}, rgb(0xE0B864));
        shape(c, g, {{220, 520}, {330, 340}, {440, 520}}, rgb(0xD4A94F));
    },
    [](Canvas& c, const Scenery& g) {  // Argentina: an obelisk
        shape(c, g, {{180, 520}, {196, 90}, {220, 50}, {244, 90}, {260, 520}}, rgb(0xF2EBDD));
        // Painted last, so that the plinth hides the obelisk's foot.
        block(c, g, 120, 490, 200, 30, kGrey);
    },
    [](Canvas& c, const Scenery& g) {  // Peru: stepped ruins on a peak
        shape(c, g, {{0, 520}, {160, 160}, {260, 120}, {440, 520}}, rgb(0x5FAF48));
        // Steps rise by 60 and lose 30 on either side, so they stay centred on x 220.
        for (int i = 0; i < 4; ++i) block(c, g, 100 + i * 30.f, 440 - i * 60.f, 240 - i * 60.f, 60, rgb(0xB5A48A));
    },
    [](Canvas& c, const Scenery& g) {  // USA: a statue with a torch
        block(c, g, 150, 380, 140, 140, rgb(0xB5A48A));
        shape(c, g, {{175, 380}, {200, 170}, {240, 170}, {265, 380}}, rgb(0x6FB7A0));
        disc(c, g, 220, 145, 34, rgb(0x6FB7A0));
        segment(c, g, 245, 170, 290, 60, 22, rgb(0x6FB7A0));
        c.fill(Shape::star(g(292), g(45), g(28), g(12), 6), kGold);
    },
};

const Drawing kUsaLandmarks[] = {
    [](Canvas& c, const Scenery& g) {  // Florida: a space rocket
        block(c, g, 190, 120, 60, 340, kWhite, 20);
        // Comes after the body and covers its rounded top.
        shape(c, g, {{190, 130}, {220, 30}, {250, 130}}, kRed);
        shape(c, g, {{190, 380}, {150, 470}, {190, 460}}, kRed);
        shape(c, g, {{250, 380}, {290, 470}, {250, 460}}, kRed);
        block(c, g, 120, 470, 200, 50, kGrey);
    },
    [](Canvas& c, const Scenery& g) {  // Washington D.C.: a domed capitol
        block(c, g, 40, 380, 360, 140, kWhite);
        disc(c, g, 220, 330, 90, kWhite);
        block(c, g, 205, 200, 30, 50, kWhite);
        for (int i = 0; i < 7; ++i) segment(c, g, 80 + i * 46.f, 400, 80 + i * 46.f, 510, 8, kGrey);
    },
    [](Canvas& c, const Scenery& g) {  // New York: a skyscraper
        // The three blocks share the centre x 220, and each upper one reaches ten units into the
        // one below, so they join without a gap.
        block(c, g, 140, 200, 160, 320, rgb(0xB8C2CC));
        block(c, g, 170, 110, 100, 100, rgb(0xB8C2CC));
        block(c, g, 195, 50, 50, 70, rgb(0xB8C2CC));
        segment(c, g, 220, 50, 220, 0, 6, kInk);
        for (int i = 0; i < 8; ++i) segment(c, g, 160, 230 + i * 35.f, 280, 230 + i * 35.f, 5, kGold);
    },
    [](Canvas& c, const Scenery& g) {  // Massachusetts: a lighthouse
        shape(c, g, {{170, 520}, {190, 140}, {250, 140}, {270, 520}}, kWhite);
        for (int i = 0; i < 3; ++i) block(c, g, 178 + i * 6.f, 200 + i * 110.f, 84 - i * 12.f, 40, kRed);
        block(c, g, 180, 90, 80, 50, kGold);
        shape(c, g, {{175, 95}, {220, 50}, {265, 95}}, kRed);
    },
    [](Canvas& c, const Scenery& g) {  // Illinois: a black tower with two masts
        block(c, g, 150, 120, 140, 400, rgb(0x333842));
        for (float x : {190.f, 250.f}) segment(c, g, x, 120, x, 20, 10, kInk);
    },
    [](Canvas& c, const Scenery& g) {  // Texas: an oil derrick and a star
        shape(c, g, {{120, 520}, {200, 120}, {240, 120}, {320, 520}}, Rgba{});
        // Five rungs, 80 units apart, shrink from 180 units wide at y 480 to 100 at y 160.
        for (int i = 0; i < 5; ++i)
            segment(c, g, 130 + i * 10.f, 480 - i * 80.f, 310 - i * 10.f, 480 - i * 80.f, 8, kInk);
        segment(c, g, 120, 520, 200, 120, 10, kInk);
        segment(c, g, 320, 520, 240, 120, 10, kInk);
        c.paint(Shape::star(g(220), g(70), g(60), g(25), 5), kWhite, kBlue, g(6));
    },
    [](Canvas& c, const Scenery& g) {  // South Dakota: four faces in the mountain
        shape(c, g, {{0, 520}, {80, 160}, {360, 140}, {440, 520}}, rgb(0xA8A29A));
        for (int i = 0; i < 4; ++i) disc(c, g, 110 + i * 72.f, 270 + (i % 2) * 20.f, 34, rgb(0xC8C2BA));
    },
    [](Canvas& c, const Scenery& g) {  // Wyoming: a geyser
        shape(c, g, {{100, 520}, {180, 440}, {260, 440}, {340, 520}}, rgb(0xB5A48A));
        // The puffs swing between x 200 and 240 while they rise and shrink, from radius 50 at y
        // 400 to 34 at y 120.
        for (int i = 0; i < 5; ++i)
            disc(c, g, 220 + (i % 2 ? 20.f : -20.f), 400 - i * 70.f, 50 - i * 4.f, rgb(0xDDF2FF));
    },
    [](Canvas& c, const Scenery& g) {  // Washington: a tower with a saucer
        shape(c, g, {{170, 520}, {215, 150}, {225, 150}, {270, 520}}, kWhite);
        c.paint(Shape::ellipse(g(220), g(140), g(110), g(26)), kWhite, kInk, g(4));
        segment(c, g, 220, 110, 220, 30, 8, kInk);
    },
    [](Canvas& c, const Scenery& g) {  // California: a bridge tower
        for (float x : {170.f, 270.f}) block(c, g, x - 18, 80, 36, 440, rgb(0xC0392B));
        for (float y : {140.f, 260.f}) block(c, g, 152, y, 136, 26, rgb(0xC0392B));
        c.fill(Shape::arc(g(-80), g(80), g(260), 0, 60, g(8)), rgb(0xC0392B));
        // The deck is painted last and so runs in front of both pillars.
        block(c, g, 0, 380, 440, 24, rgb(0xC0392B));
    },
    [](Canvas& c, const Scenery& g) {  // Arizona: a cactus before a mesa
        shape(c, g, {{0, 520}, {40, 300}, {400, 300}, {440, 520}}, rgb(0xC8663A));
        block(c, g, 195, 180, 50, 340, kGreen, 25);
        block(c, g, 130, 260, 40, 120, kGreen, 20);
        block(c, g, 270, 230, 40, 110, kGreen, 20);
        // These joints come after the trunk and arms and have no outline, so the ink lines do not
        // cut the arms off.
        segment(c, g, 170, 350, 195, 350, 30, kGreen);
        segment(c, g, 270, 320, 245, 320, 30, kGreen);
    },
};

Art landmark(const Drawing& draw, const std::string& name) {
    // 40 units more than the base line at 520 leave room for the signpost, whose foot is the
    // anchor at the bottom centre.
    Scenery g(440, 560);
    Canvas& c = g.canvas;
    draw(c, g);
    // A sign with the country's name on a post.
    c.fill(Shape::line(g(220), g(520), g(220), g(560), g(10)), kDarkBrown);
    paintPlate(c, g(60), g(440), g(320), g(80), "", Looks::kNormal);
    // The plate is 320 units wide and the name gets 290, which leaves 15 on either side. Longer
    // names are drawn smaller.
    text().drawFitted(c, name, g(220), g(480), textStyle(g(50), kDarkBrown), g(290));
    return anchored(std::move(c), Origin::BottomCentre);
}

// ---------------------------------------------------------------- the sprites

struct Piece {
    // The animation number in the sprite. The order of the pieces counts only where two share a
    // number.
    int number;
    Art art;
    // Set for the clouds; it also gives them their swelling motion and the extra room for the
    // smear.
    bool looped;
    bool blurred;  // also drawn by the motion-blurred twin
};

// Paints the pieces afresh on each call, so the caller owns the canvases and may move them out.
std::vector<Piece> sceneryPieces(const Tour& tour) {
    std::vector<Piece> pieces;
    pieces.push_back({0, cliffTop(), false, true});
    pieces.push_back({1, groundTile(), false, true});
    pieces.push_back({6, cloud(0), true, true});
    pieces.push_back({7, cloud(1), true, true});
    pieces.push_back({11, flyGuide(), false, false});
    for (int kind = 0; kind < 6; ++kind) pieces.push_back({13 + kind, mountains(kind), false, true});
    pieces.push_back({19, puff(), false, false});
    if (tour.usa) {
        // The USA tour's countries show landmarks 20 to 31; 31 is also the cliff face, which wins.
        for (size_t i = 0; i < 11; ++i)
            pieces.push_back({20 + int(i), landmark(kUsaLandmarks[i], tour.countries[i].name), false, false});
        // Numbers 33 to 35 are the three cloud shapes again; if more are added, the last number in
        // writeScenery must grow with them.
        for (int kind = 0; kind < 3; ++kind) pieces.push_back({33 + kind, cloud(kind), true, true});
    } else {
        // The tour's first country has no landmark, hence i + 1: Japan gets 20 and the USA 29.
        for (size_t i = 0; i < 10; ++i)
            pieces.push_back({20 + int(i), landmark(kWorldLandmarks[i], tour.countries[i + 1].name), false, false});
    }
    // Must stay last, because the piece added last is the one meant to keep number 31.
    pieces.push_back({31, cliffFace(), false, true});
    return pieces;
}

// The canvas and pivot are passed apart from the piece, because the blurred twin uses a wider
// canvas with a shifted pivot. Its number and looping still come from p.
void addPiece(SpriteBuilder& s, const Piece& p, Canvas art, Pt pivot, float res) {
    int tile = s.tile(std::move(art), pivot, res);
    Anim& a = s.anim(p.number);
    a.looped = p.looped;
    if (p.looped)
        a.layer("Cloud", {show(tile), show(tile).at(0.5f).scale(1.04f, 0.97f), show(tile).at(1.0f)});
    else
        a.layer("Scenery", {show(tile)});
}

void writeScenery(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder world, blurred;
    // The highest number sceneryPieces hands out: 35 is the third extra cloud of the USA tour, 31
    // the cliff face.
    int last = tour.usa ? 35 : 31;
    world.anim(last);
    blurred.anim(last);
    // Taken by reference so that the canvas can be moved out at the end of the loop body.
    for (Piece& p : sceneryPieces(tour)) {
        // Landmarks are painted on a larger grid than they show: they stand on the horizon.
        float res = p.number == 11 || p.number == 19 ? 1 : p.number >= 20 && p.number < 31 ? 0.75f : kSceneryRes;
        // Must run before the plain piece is added, as that moves the canvas away.
        if (p.blurred) {
            // Smeared sideways; clouds get room on both sides so that the smear is not cut off.
            constexpr int kSmear = 10;
            // A cloud's canvas of 180 pixels becomes 220 wide. The other pieces keep their width,
            // since tiles set side by side must still meet.
            int margin = p.looped ? 2 * kSmear : 0;
            Canvas wide(p.art.canvas.width() + 2 * margin, p.art.canvas.height());
            wide.draw(p.art.canvas, margin, 0);
            // The pivot moves with the margin, so the blurred cloud sits exactly where the sharp
            // one does.
            addPiece(blurred, p, wide.motionBlurred(kSmear), Pt{p.art.pivot.x + margin, p.art.pivot.y}, res);
        }
        // Landmarks go in at 0.75 pixels per unit, so their 220 x 280 pixels show as about 293 x
        // 373 units.
        addPiece(world, p, std::move(p.art.canvas), p.art.pivot, res);
    }
    world.write(folder, tour.file("Common/World"));
    blurred.write(folder, tour.file("Common/WorldFF"));
}

// ---------------------------------------------------------------- intro and country banners

void writeGameProps(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    // Painted in pixels and shown at kWidgetRes, so a text size of 80 appears as 40 units.
    int ready = s.tile(label("Ready?", 80, kGold, kDarkBrown, 8), Origin::Centre, kWidgetRes);
    int go = s.tile(label("Go!", 110, kLeaf, kDarkBrown, 9), Origin::Centre, kWidgetRes);
    Anim& intro = s.anim(0);
    // Pops in by 0.25 s, holds until 0.8 s and has faded out at 1.0 s.
    intro.layer("Ready", {show(ready, 240, 130).scale(0.3f).alpha(0).eased(Ease::Out), show(ready, 240, 130).at(0.25f),
                          show(ready, 240, 130).at(0.8f), show(ready, 240, 130).at(1.0f).alpha(0)});
    // Needs a key at time 0 and another at 0.9 s, both with alpha 0, to stay hidden while the
    // first word shows. The intro ends with this layer at 1.9 s.
    intro.layer("Go", {show(go, 240, 130).alpha(0), show(go, 240, 130).at(0.9f).scale(0.3f).alpha(0).eased(Ease::Out),
                       show(go, 240, 130).at(1.15f).scale(1.1f), show(go, 240, 130).at(1.6f),
                       show(go, 240, 130).at(1.9f).scale(1.4f).alpha(0)});
    expectEnds(folder, "Common/Redy-Go", s, 0);

    // A white ribbon, coloured for each country by its keyframes.
    Canvas ribbon(760, 150);
    // The tails reach x 60 and the panel starts at 50, so painting the panel last tucks them
    // behind it.
    ribbon.paint(Shape::polygon({{0, 30}, {60, 30}, {40, 75}, {60, 120}, {0, 120}}), rgb(0xC8C8C8), kInk, 3);
    ribbon.paint(Shape::polygon({{760, 30}, {700, 30}, {720, 75}, {700, 120}, {760, 120}}), rgb(0xC8C8C8), kInk, 3);
    ribbon.paint(Shape::rect(50, 10, 660, 130, 20), kWhite, kInk, 4);
    // One tile serves every country; the names are separate tiles, so the tint does not touch
    // them.
    int ribbonTile = s.tile(std::move(ribbon), Origin::Centre, kWidgetRes);
    // As many colours as the longer tour has countries; the index wraps after 12.
    const uint32_t colours[] = {0xD63A2F, 0x2F6FD6, 0x2A9D5F, 0xE08A1F, 0x8E44AD, 0x1F9BB0,
                                0xC0392B, 0x6A8E23, 0xB8860B, 0x3355AA, 0xAA3377, 0x227766};
    for (size_t i = 0; i < tour.countries.size(); ++i) {
        Canvas name(640, 130);
        text().draw(name, "Welcome to", 320, 28, textStyle(26, kCream, kInk, 2));
        // A limit of 620 on a canvas of 640 leaves 10 pixels on either side, enough for the
        // outline of 4.
        text().drawFitted(name, tour.countries[i].name + "!", 320, 82, textStyle(54, kGold, kInk, 4), 620);
        int nameTile = s.tile(std::move(name), Origin::Centre, kWidgetRes);
        Rgba c = rgb(colours[i % 12]);
        // Gives ribbon and name the same path, so they move as one: down from y -60 to 70 in 0.4
        // s, at rest until 3.4 s, and gone again at 4.0 s.
        auto slide = [](Key k) {
            return std::vector<Key>{k.move(240, -60).alpha(0).eased(Ease::Out), k.move(240, 70).at(0.4f),
                                    k.move(240, 70).at(3.4f).eased(Ease::In), k.move(240, -60).at(4.0f).alpha(0)};
        };
        // Animation 0 is the intro, so country i has banner i + 1.
        Anim& banner = s.anim(int(i) + 1);
        banner.layer("Ribbon", slide(show(ribbonTile).tint(c.r / 255.f, c.g / 255.f, c.b / 255.f)));
        banner.layer("Name", slide(show(nameTile)));
        // Equal limits demand exactly 4 s, so a change to the last key above needs the same change
        // here.
        expectDuration(folder, "Common/Redy-Go", s, int(i) + 1, 4, 4);
    }
    s.write(folder, tour.file("Common/Redy-Go"));
}

}  // namespace

// The entry point for one tour. It writes three sprites, and since both halves build their own
// SpriteBuilder, their order does not matter to the art.
void writeWorld(AssetFolder& folder, const Tour& tour) {
    writeScenery(folder, tour);
    writeGameProps(folder, tour);
}

}  // namespace AssetGen
