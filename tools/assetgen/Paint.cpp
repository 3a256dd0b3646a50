/*
 * Paints the shared vector art: plates with words, labels, icons, the bird with its costumes, and
 * a landscape. The paint functions draw onto a canvas the caller owns, while plate, label and icon
 * make a canvas of fitting size and return it. Icons go through a small grid that turns design
 * coordinates into pixels; the bird is drawn in multiples of its radius, so both scale freely.
 * Later shapes cover earlier ones, so the order of the calls is part of each picture.
 */
#include "Paint.h"

#include <cmath>

namespace AssetGen {

namespace {

constexpr float kPi = 3.14159265358979f;

// Icons are designed on a 100 x 100 grid centred on (0, 0) and scaled to the wanted size.
struct Grid {
    // Centre in pixels, and pixels per grid unit. With {0, 0, 1} grid and canvas coordinates are
    // the same.
    float cx, cy, s;
    // Points and the x and y helpers are moved and scaled; d only scales, and is meant for lengths
    // such as radii and line widths. Mixing them up shifts a shape by the icon's centre.
    Pt p(float x, float y) const { return {cx + x * s, cy + y * s}; }
    float x(float v) const { return cx + v * s; }
    float y(float v) const { return cy + v * s; }
    float d(float v) const { return v * s; }
    std::vector<Pt> poly(std::initializer_list<Pt> pts) const {
        std::vector<Pt> out;
        for (Pt q : pts) out.push_back(p(q.x, q.y));
        return out;
    }
};

// Like the helpers after it, takes everything in grid units, the line width included, so outlines
// get thinner along with a small icon.
void circle(Canvas& c, const Grid& g, float x, float y, float r, Rgba fill, Rgba line = Colour::kInk, float w = 3) {
    c.paint(Shape::circle(g.x(x), g.y(y), g.d(r)), fill, line, g.d(w));
}
void ellipse(Canvas& c, const Grid& g, float x, float y, float rx, float ry, Rgba fill, Rgba line = Colour::kInk,
             float w = 3) {
    c.paint(Shape::ellipse(g.x(x), g.y(y), g.d(rx), g.d(ry)), fill, line, g.d(w));
}
// x and y are the top left corner, not the middle as for circle and ellipse.
void box(Canvas& c, const Grid& g, float x, float y, float w, float h, Rgba fill, float radius = 0,
         Rgba line = Colour::kInk, float lw = 3) {
    c.paint(Shape::rect(g.x(x), g.y(y), g.d(w), g.d(h), g.d(radius)), fill, line, g.d(lw));
}
void poly(Canvas& c, const Grid& g, std::initializer_list<Pt> pts, Rgba fill, Rgba line = Colour::kInk, float w = 3) {
    c.paint(Shape::polygon(g.poly(pts)), fill, line, g.d(w));
}
void segment(Canvas& c, const Grid& g, float x0, float y0, float x1, float y1, float w, Rgba colour) {
    c.fill(Shape::line(g.x(x0), g.y(y0), g.x(x1), g.y(y1), g.d(w)), colour);
}

// The flame points left: its base is at x, its tip at x - len, and it is 2 * half high. The yellow
// core has the same base but 55 % of the length and half the height, and must come second.
void flameOnGrid(Canvas& c, const Grid& g, float x, float y, float len, float half) {
    poly(c, g, {{x, y - half}, {x - len, y}, {x, y + half}}, rgb(0xFF8A1F), rgb(0xE0441B), 2);
    poly(c, g, {{x, y - half * 0.5f}, {x - len * 0.55f, y}, {x, y + half * 0.5f}}, rgb(0xFFE45C), rgb(0xFFE45C), 0);
}

void rocketOnGrid(Canvas& c, const Grid& g, float x, float y, float len, float r, Rgba body) {
    box(c, g, x - len / 2, y - r, len, 2 * r, body, r * 0.4f);
    // The nose starts one unit inside the body, so no gap shows between them.
    poly(c, g, {{x + len / 2 - 1, y - r}, {x + len / 2 + r * 1.6f, y}, {x + len / 2 - 1, y + r}}, Colour::kRed);
    poly(c, g, {{x - len / 2 + 2, y - r}, {x - len / 2 - r, y - r * 2}, {x - len / 2 + r, y - r}}, Colour::kRed);
    poly(c, g, {{x - len / 2 + 2, y + r}, {x - len / 2 - r, y + r * 2}, {x - len / 2 + r, y + r}}, Colour::kRed);
}

}  // namespace

TextPainter& text() { return TextPainter::get(); }

// Uses the grid at scale 1, so the arguments are plain canvas pixels. The icon and this function
// share one drawing that way.
void paintFlame(Canvas& c, float x, float y, float len, float half) { flameOnGrid(c, Grid{0, 0, 1}, x, y, len, half); }

void paintRocket(Canvas& c, float x, float y, float len, float r, Rgba body) {
    rocketOnGrid(c, Grid{0, 0, 1}, x, y, len, r, body);
}

// Paints the plate, then the shine, then the words, each over the last. The words are shrunk to
// fit where needed.
void paintPlate(Canvas& c, float x, float y, float w, float h, const std::string& words, const Look& look,
                float textSize) {
    float ow = look.outlineWidth;
    // The shape is drawn in by the outline width on all sides, which keeps the outline within w x
    // h. The corner radius is a quarter of the shorter side: 22 for a plate of 240 x 88.
    c.paint(Shape::rect(x + ow, y + ow, w - 2 * ow, h - 2 * ow, std::min(w, h) * 0.25f), look.fill, look.outline, ow);
    // A soft shine across the top half.
    c.fill(Shape::rect(x + ow * 2, y + ow * 2, w - ow * 4, (h - ow * 4) * 0.4f, std::min(w, h) * 0.18f),
           withAlpha(Colour::kWhite, 70));
    // Lets a caller use the bare plate and put an icon on it.
    if (words.empty()) return;
    // A text size of 0 or less means 45 % of the height, so a plate 88 high gets 39.6. The width
    // left for words is w less four outline widths and a fifth of the height.
    text().drawFitted(c, words, x + w / 2, y + h / 2, textStyle(textSize > 0 ? textSize : h * 0.45f, look.text),
                      w - 4 * ow - h * 0.2f);
}

Canvas plate(int w, int h, const std::string& words, const Look& look, float textSize) {
    Canvas c(w, h);
    paintPlate(c, 0, 0, float(w), float(h), words, look, textSize);
    return c;
}

// Makes a canvas just large enough for the words and draws them in its middle. The caller need not
// know the size beforehand.
Canvas label(const std::string& words, float size, Rgba colour, Rgba outline, float outlineWidth, Face face) {
    float w = text().width(words, size, face);
    int lines = 1;
    // A newline starts another line. The height allows 1.3 times the text size for one line and
    // 2.45 times for two.
    for (char ch : words) lines += ch == '\n';
    // The outline reaches out beyond the letters, so each side gets its width rounded up plus 2
    // pixels: 12 for an outline of 10.
    int pad = int(std::ceil(outlineWidth)) + 2;
    Canvas c(int(std::ceil(w)) + 2 * pad, int(std::ceil(size * (0.15f + 1.15f * lines))) + 2 * pad);
    text().draw(c, words, c.width() / 2.f, c.height() / 2.f, textStyle(size, colour, outline, outlineWidth, face));
    return c;
}

// Draws one icon centred on (cx, cy). `size` is the length of the 100 unit grid, not of the
// drawing, and some icons fill less of it. There is no default case, so a new Icon value paints
// nothing until it gets one here.
void paintIcon(Canvas& c, Icon which, float cx, float cy, float size) {
    Grid g{cx, cy, size / 100};
    using namespace Colour;
    switch (which) {
        case Icon::Kite:
            segment(c, g, 0, 30, -28, 48, 2.5f, kInk);
            // The bows sit 30, 60 and 90 % of the way down the tail, whose end is 28 to the left
            // and 18 below the tip.
            for (float t : {0.3f, 0.6f, 0.9f}) circle(c, g, -28 * t, 30 + 18 * t, 4, kRed, kInk, 1.5f);
            poly(c, g, {{0, -42}, {30, -6}, {0, 30}, {-30, -6}}, rgb(0xFFD23F));
            poly(c, g, {{0, -42}, {30, -6}, {0, -6}}, kRed, kInk, 0);
            poly(c, g, {{0, 30}, {-30, -6}, {0, -6}}, kRed, kInk, 0);
            // The two red quarters were painted over the first outline, so the rim is drawn once
            // more with Rgba{} as fill. The spars come after that, to lie on top.
            poly(c, g, {{0, -42}, {30, -6}, {0, 30}, {-30, -6}}, Rgba{}, kInk, 3);
            segment(c, g, 0, -42, 0, 30, 2, kInk);
            segment(c, g, -30, -6, 30, -6, 2, kInk);
            break;
        case Icon::Glider:
            poly(c, g, {{-46, 10}, {0, -26}, {46, 10}, {0, 0}}, rgb(0x46A3F0));
            poly(c, g, {{-24, -8}, {0, -26}, {0, 0}, {-12, 2}}, rgb(0xFFFFFF), kInk, 0);
            segment(c, g, 0, -26, 0, 0, 2.5f, kInk);
            segment(c, g, 0, 0, 0, 30, 3, kInk);
            segment(c, g, -12, 30, 12, 30, 3, kInk);
            break;
        case Icon::Propeller:
            segment(c, g, 0, -10, 0, 34, 5, kSteel);
            ellipse(c, g, -22, -16, 24, 7, rgb(0xC9302C));
            ellipse(c, g, 22, -16, 24, 7, rgb(0xC9302C));
            // The hub covers the place where the blades and the shaft meet, so it follows them.
            circle(c, g, 0, -16, 7, kGold);
            box(c, g, -14, 26, 28, 12, kSteel, 4);
            break;
        case Icon::Fireworks:
            // The same rocket twice, 16 units to either side; only the body colour depends on the
            // side.
            for (float dx : {-16.f, 16.f}) {
                box(c, g, dx - 8, -20, 16, 44, dx < 0 ? kRed : rgb(0x2F6FD6), 4);
                for (float sy : {-10.f, 4.f}) box(c, g, dx - 8, sy, 16, 6, kGold, 0, kInk, 0);
                poly(c, g, {{dx - 8, -20}, {dx, -38}, {dx + 8, -20}}, kGold);
                segment(c, g, dx, 24, dx, 42, 2, kInk);
            }
            c.fill(Shape::star(g.x(0), g.y(-40), g.d(9), g.d(4), 5), rgb(0xFFE45C));
            break;
        case Icon::Missile:
            rocketOnGrid(c, g, -4, 0, 60, 11, rgb(0xD0D6DC));
            // The body is 60 long around x = -4, so its tail is at -34, and the flame starts
            // there. If one is moved, the other must follow.
            flameOnGrid(c, g, -34, 0, 16, 9);
            break;
        case Icon::Turbo:
            box(c, g, -30, -18, 56, 36, kSteel, 10);
            ellipse(c, g, 26, 0, 8, 18, rgb(0x3A3F45));
            for (float yy : {-9.f, 0.f, 9.f}) segment(c, g, 20, yy, 32, yy, 2, kGrey);
            box(c, g, -30, -18, 56, 8, rgb(0xB8C2CC), 4, kInk, 0);
            flameOnGrid(c, g, -30, 0, 20, 14);
            break;
        case Icon::Spring:
            // Six strokes change direction in turn, and each starts where the one before ended:
            // the first goes from (-18, -30) to (18, -20), the next back to (-18, -10). The last
            // ends at y = 30, on the lower plate.
            for (int i = 0; i < 6; ++i) {
                float y0 = -30 + i * 10, y1 = y0 + 10;
                segment(c, g, i % 2 ? 18 : -18, y0, i % 2 ? -18 : 18, y1, 6, kSteel);
            }
            box(c, g, -24, 30, 48, 8, kRed, 3);
            box(c, g, -24, -38, 48, 8, kRed, 3);
            break;
        case Icon::Pogo:
            segment(c, g, 0, -40, 0, 40, 6, kSteel);
            segment(c, g, -18, -34, 18, -34, 6, kRed);
            box(c, g, -14, 4, 28, 6, kRed, 2);
            for (int i = 0; i < 3; ++i) segment(c, g, -8, 14 + i * 8, 8, 18 + i * 8, 4, kInk);
            break;
        case Icon::Rollers:
            poly(c, g, {{-30, -30}, {-6, -30}, {-6, 0}, {30, 6}, {30, 18}, {-30, 18}}, kRed);
            box(c, g, -32, 18, 64, 6, kInk, 2);
            for (float wx : {-20.f, 0.f, 20.f}) circle(c, g, wx, 32, 8, kGold);
            break;
        case Icon::Trampoline:
            segment(c, g, -36, 0, -30, 30, 5, kInk);
            segment(c, g, 36, 0, 30, 30, 5, kInk);
            ellipse(c, g, 0, 0, 42, 10, rgb(0x2F6FD6));
            ellipse(c, g, 0, -2, 30, 5, rgb(0x6FA3F0), kInk, 0);
            break;
        case Icon::Catapult:
            box(c, g, -40, 22, 80, 12, rgb(0xA0682E), 3);
            for (float wx : {-28.f, 28.f}) circle(c, g, wx, 36, 8, kDarkBrown);
            poly(c, g, {{-10, 22}, {0, -6}, {10, 22}}, rgb(0xA0682E));
            segment(c, g, 0, 0, -30, -30, 7, rgb(0x7A4A1E));
            ellipse(c, g, -32, -32, 12, 7, rgb(0x7A4A1E));
            break;
        case Icon::Cannon:
            // The barrel is written down lying flat and then turned by -25 degrees, which lifts
            // the muzzle on the right. The shine below must use the same angle and pivot to stay
            // on the barrel. Wheel and hub are not turned.
            c.paint(Shape::polygon(rotated(g.poly({{-30, -12}, {38, -16}, {38, 16}, {-30, 12}}), -25, g.p(0, 0))), kInk,
                    kInk, 0);
            c.fill(Shape::polygon(rotated(g.poly({{-26, -8}, {34, -11}, {34, -4}, {-26, -2}}), -25, g.p(0, 0))),
                   rgb(0x5A5F66));
            circle(c, g, -6, 14, 18, rgb(0xA0682E));
            circle(c, g, -6, 14, 5, kInk);
            break;
        case Icon::Jump:
            poly(c, g, {{0, -40}, {30, -6}, {12, -6}, {12, 34}, {-12, 34}, {-12, -6}, {-30, -6}}, kLeaf);
            break;
        case Icon::Aim:
            circle(c, g, 0, 0, 32, Rgba{}, kRed, 6);
            circle(c, g, 0, 0, 14, Rgba{}, kRed, 5);
            // Four strokes a quarter turn apart, from 22 to 44 units out, so each crosses the
            // outer ring at 32.
            for (int i = 0; i < 4; ++i) {
                float a = i * kPi / 2;
                segment(c, g, 22 * std::cos(a), 22 * std::sin(a), 44 * std::cos(a), 44 * std::sin(a), 5, kRed);
            }
            break;
        case Icon::Fire:
            // Two stars on one centre. The inner one has a start angle of its own, which keeps its
            // points from lining up with the outer ones.
            c.paint(Shape::star(g.x(0), g.y(0), g.d(44), g.d(22), 9), rgb(0xFF8A1F), rgb(0xE0441B), g.d(3));
            c.fill(Shape::star(g.x(0), g.y(0), g.d(24), g.d(12), 9, -70), rgb(0xFFE45C));
            break;
        case Icon::Pause:
            box(c, g, -22, -30, 16, 60, kWhite, 4);
            box(c, g, 6, -30, 16, 60, kWhite, 4);
            break;
        case Icon::FuelCan:
            poly(c, g, {{-28, -22}, {18, -22}, {30, -10}, {30, 40}, {-28, 40}}, kRed);
            box(c, g, -22, -38, 20, 12, kInk, 3);
            segment(c, g, -16, -10, 18, 28, 4, shade(kRed, 0.7f));
            segment(c, g, 18, -10, -16, 28, 4, shade(kRed, 0.7f));
            break;
        case Icon::MoneyBag:
            c.paint(Shape::circle(g.x(0), g.y(12), g.d(32)), rgb(0xB8803E), kInk, g.d(3));
            poly(c, g, {{-12, -18}, {-20, -38}, {20, -38}, {12, -18}}, rgb(0xB8803E));
            segment(c, g, -16, -18, 16, -18, 5, kInk);
            // The text size and outline go through the grid as well, so the sign keeps its share
            // of the bag at each icon size.
            text().draw(c, "$", g.x(0), g.y(12), textStyle(g.d(40), kGold, kDarkBrown, g.d(3)));
            break;
        case Icon::Tick:
            c.fill(Shape::polygon(g.poly({{-38, 0}, {-24, -14}, {-8, 4}, {26, -34}, {40, -20}, {-8, 32}})), kGreen);
            break;
        case Icon::Lock:
            // The corner radius is half the width, which makes the top of the shackle a half
            // circle. The body is painted afterwards and hides the lower end.
            c.stroke(Shape::rect(g.x(-18), g.y(-40), g.d(36), g.d(48), g.d(18)), g.d(9), kInk);
            box(c, g, -30, -6, 60, 44, kGold, 6);
            circle(c, g, 0, 12, 6, kInk);
            break;
        case Icon::Trophy:
            // The handles are whole rings; the cup painted after them covers their inner halves.
            c.stroke(Shape::circle(g.x(-28), g.y(-16), g.d(12)), g.d(6), kGold);
            c.stroke(Shape::circle(g.x(28), g.y(-16), g.d(12)), g.d(6), kGold);
            poly(c, g, {{-28, -36}, {28, -36}, {20, 2}, {0, 12}, {-20, 2}}, kGold);
            box(c, g, -6, 10, 12, 16, kGold, 0);
            box(c, g, -22, 26, 44, 12, kBrown, 3);
            break;
        case Icon::Star:
            c.paint(Shape::star(g.x(0), g.y(0), g.d(44), g.d(19), 5), kGold, kBrown, g.d(4));
            break;
        case Icon::ArrowLeft:
            poly(c, g, {{-38, 0}, {4, -34}, {4, -14}, {34, -14}, {34, 14}, {4, 14}, {4, 34}}, kGold);
            break;
        case Icon::ArrowRight:
            poly(c, g, {{38, 0}, {-4, -34}, {-4, -14}, {-34, -14}, {-34, 14}, {-4, 14}, {-4, 34}}, kGold);
            break;
        case Icon::ArrowUp:
            poly(c, g, {{0, -40}, {34, -4}, {14, -4}, {14, 38}, {-14, 38}, {-14, -4}, {-34, -4}}, kGold);
            break;
        case Icon::Cliff:
            poly(c, g, {{-44, 40}, {-44, -10}, {-10, -10}, {0, 40}}, rgb(0x9C7A54));
            box(c, g, -44, -16, 36, 8, kLeaf, 2);
            poly(c, g, {{24, -40}, {42, -16}, {32, -16}, {32, 30}, {16, 30}, {16, -16}, {6, -16}}, kGold);
            break;
        case Icon::Wind:
            for (int i = 0; i < 3; ++i) {
                float y = -22 + i * 22;
                segment(c, g, -40, y, 22, y, 6, rgb(0x6FB7FF));
                // The curl is a half circle centred 8 units above the line's end. With y pointing
                // down, its 90 degree end is exactly there, so line and curl join.
                c.fill(Shape::arc(g.x(22), g.y(y - 8), g.d(8), -90, 90, g.d(6)), rgb(0x6FB7FF));
            }
            break;
        case Icon::Speedometer:
            c.paint(Shape::circle(g.x(0), g.y(6), g.d(40)), kWhite, kInk, g.d(4));
            // Nine marks from 150 to 390 degrees. As y points down, they run from the lower left
            // over the top to the lower right. Those after the sixth are red.
            for (int i = 0; i <= 8; ++i) {
                float a = (150 + i * 30) * kPi / 180;
                segment(c, g, 30 * std::cos(a), 6 + 30 * std::sin(a), 38 * std::cos(a), 6 + 38 * std::sin(a), 3,
                        i > 5 ? kRed : kInk);
            }
            segment(c, g, 0, 6, 26, -14, 5, kRed);
            circle(c, g, 0, 6, 5, kInk);
            break;
        case Icon::Tablet:
            box(c, g, -44, -28, 88, 56, kInk, 8);
            box(c, g, -36, -21, 72, 42, rgb(0x7FC4FF), 2, kInk, 0);
            circle(c, g, 40, 0, 2.5f, kGrey, kGrey, 0);
            break;
    }
}

// The grid is 94 % of the canvas, which leaves a margin for outlines. For 32 pixels the scale is
// 0.3008, so grid x = -38 lands at about 4.6.
Canvas icon(Icon which, int size) {
    Canvas c(size, size);
    paintIcon(c, which, size / 2.f, size / 2.f, size * 0.94f);
    return c;
}

// Takes the bird's centre and radius. It has to run before the body is painted, which then hides
// the front end of the cloth. Only two costumes have one; the others draw nothing.
void paintCape(Canvas& c, Costume costume, float cx, float cy, float r) {
    if (costume == Costume::Vorlak)
        c.paint(Shape::polygon({{cx - r * 0.2f, cy - r * 0.7f},
                                {cx - r * 1.45f, cy + r * 0.2f},
                                {cx - r * 1.2f, cy + r * 0.9f},
                                {cx + r * 0.1f, cy + r * 0.2f}}),
                rgb(0xB5202A), Colour::kInk, r * 0.06f);
    if (costume == Costume::Cannon)
        c.paint(Shape::polygon({{cx - r * 0.5f, cy + r * 0.05f},
                                {cx - r * 1.5f, cy - r * 0.25f},
                                {cx - r * 1.35f, cy + r * 0.35f},
                                {cx - r * 0.45f, cy + r * 0.4f}}),
                rgb(0xE8E8E8), Colour::kInk, r * 0.05f);
}

// Takes the same centre and radius as the body, so hats need no position of their own. paintBird
// calls it last, as it must cover the tuft and the upper part of the head.
void paintHeadwear(Canvas& c, Costume costume, float cx, float cy, float r) {
    using namespace Colour;
    float lw = r * 0.06f;
    switch (costume) {
        case Costume::None:
            break;
        case Costume::Vorlak:
            // Horned helmet, sitting above the eye.
            c.paint(
                Shape::polygon(
                    {{cx - r * 0.45f, cy - r * 0.8f}, {cx - r * 1.0f, cy - r * 1.5f}, {cx - r * 0.22f, cy - r * 1.0f}}),
                kCream, kInk, lw);
            c.paint(
                Shape::polygon(
                    {{cx + r * 0.45f, cy - r * 0.8f}, {cx + r * 1.0f, cy - r * 1.5f}, {cx + r * 0.22f, cy - r * 1.0f}}),
                kCream, kInk, lw);
            // Subtracting a rectangle that starts at the circle's centre leaves only the upper
            // half, a dome. Here its top is at 1.24 r above the bird's centre, and the band below
            // covers the flat cut. The other two hats are cut the same way.
            c.paint(Shape::subtract(Shape::circle(cx, cy - r * 0.62f, r * 0.62f),
                                    Shape::rect(cx - r, cy - r * 0.62f, 2 * r, r)),
                    kSteel, kInk, lw);
            c.paint(Shape::rect(cx - r * 0.7f, cy - r * 0.72f, r * 1.4f, r * 0.18f, r * 0.08f), kGold, kInk, lw);
            break;
        case Costume::Cannon:
            // Steel helmet with flying goggles pushed up on it.
            c.paint(Shape::subtract(Shape::circle(cx, cy - r * 0.6f, r * 0.7f),
                                    Shape::rect(cx - r, cy - r * 0.6f, 2 * r, r)),
                    rgb(0x4E6B3A), kInk, lw);
            c.paint(Shape::rect(cx - r * 0.85f, cy - r * 0.68f, r * 1.7f, r * 0.14f, r * 0.07f), rgb(0x3B5229), kInk,
                    lw);
            c.paint(Shape::circle(cx + r * 0.3f, cy - r * 0.9f, r * 0.17f), rgb(0x9FD8FF), kInk, lw);
            c.paint(Shape::circle(cx - r * 0.05f, cy - r * 0.9f, r * 0.17f), rgb(0x9FD8FF), kInk, lw);
            break;
        case Costume::White:
            // White cap with a visor.
            c.paint(Shape::subtract(Shape::circle(cx, cy - r * 0.62f, r * 0.6f),
                                    Shape::rect(cx - r, cy - r * 0.62f, 2 * r, r)),
                    kWhite, kInk, lw);
            // The visor sticks out to the right because the bird faces that way.
            c.paint(Shape::ellipse(cx + r * 0.55f, cy - r * 0.66f, r * 0.45f, r * 0.1f), kWhite, kInk, lw);
            c.fill(Shape::rect(cx - r * 0.5f, cy - r * 0.8f, r * 1.0f, r * 0.1f), kRed);
            break;
    }
}

// Paints the bird facing right, from back to front: cape, tail, feet, body, face, extras and hat.
// r is the radius of the body only. Tail or cape reach about 1.5 r to the left, the beak 1.35 r to
// the right and the tallest hat 1.55 r up. The title's bird, at x = 120 with r = 80, spans x = 8
// to 228 and so fits 240 pixels.
void paintBird(Canvas& c, float cx, float cy, float r, const BirdLook& look) {
    using namespace Colour;
    // The character changes only these two colours and the extras further down; the shape is the
    // same for all.
    Rgba body = kBirdBody, belly = kBirdBelly;
    if (look.who == Character::Grampa) body = rgb(0x9AA7B8), belly = rgb(0xDDE3EA);
    if (look.who == Character::Merchant) body = rgb(0x7BC67B), belly = rgb(0xDDF2D5);
    // Line widths follow the radius, so a small bird does not drown in its outline.
    float lw = r * 0.07f;
    paintCape(c, look.costume, cx, cy, r);
    // Tail feathers and tuft.
    c.paint(Shape::polygon({{cx - r * 0.8f, cy - r * 0.1f},
                            {cx - r * 1.35f, cy - r * 0.45f},
                            {cx - r * 1.25f, cy + r * 0.05f},
                            {cx - r * 1.4f, cy + r * 0.35f},
                            {cx - r * 0.75f, cy + r * 0.3f}}),
            shade(body, 0.85f), kInk, lw);
    c.paint(Shape::polygon(
                {{cx - r * 0.1f, cy - r * 0.92f}, {cx + r * 0.05f, cy - r * 1.3f}, {cx + r * 0.25f, cy - r * 0.9f}}),
            shade(body, 0.85f), kInk, lw);
    // The legs start at 0.8 r, inside the body, and the body circle painted next hides their upper
    // ends.
    if (look.feet)
        for (float fx : {-0.3f, 0.25f}) {
            c.fill(Shape::line(cx + fx * r, cy + r * 0.8f, cx + fx * r, cy + r * 1.15f, r * 0.1f), kBeak);
            c.fill(Shape::line(cx + fx * r, cy + r * 1.15f, cx + (fx + 0.25f) * r, cy + r * 1.15f, r * 0.1f), kBeak);
        }
    c.paint(Shape::circle(cx, cy, r), body, kInk, lw);
    c.fill(Shape::ellipse(cx + r * 0.15f, cy + r * 0.35f, r * 0.6f, r * 0.5f), belly);
    if (look.wing)
        c.paint(Shape::ellipse(cx - r * 0.25f, cy + r * 0.1f, r * 0.45f, r * 0.3f), shade(body, 0.85f), kInk, lw);
    // Beak.
    float open = look.beakOpen ? r * 0.18f : 0;
    c.paint(Shape::polygon(
                {{cx + r * 0.75f, cy - r * 0.2f}, {cx + r * 1.35f, cy - r * 0.02f}, {cx + r * 0.78f, cy + r * 0.12f}}),
            kBeak, kInk, lw);
    // The lower half of the beak exists only when the beak is open. Its tip then hangs at 0.28 r
    // below the centre, while the upper half does not move.
    if (open > 0)
        c.paint(Shape::polygon({{cx + r * 0.78f, cy + r * 0.12f},
                                {cx + r * 1.2f, cy + r * 0.1f + open},
                                {cx + r * 0.75f, cy + r * 0.3f}}),
                shade(kBeak, 0.8f), kInk, lw);
    // Eye.
    if (look.eyesClosed) {
        // With y pointing down, 20 to 160 degrees is the lower part of the circle, so the closed
        // eye is a curve that sags.
        c.fill(Shape::arc(cx + r * 0.42f, cy - r * 0.35f, r * 0.15f, 20, 160, r * 0.07f), kInk);
    } else {
        c.paint(Shape::circle(cx + r * 0.42f, cy - r * 0.35f, r * 0.22f), kWhite, kInk, lw);
        c.fill(Shape::circle(cx + r * 0.5f, cy - r * 0.33f, r * 0.1f), kInk);
    }
    if (look.who == Character::Grampa) {
        c.paint(Shape::ellipse(cx + r * 0.7f, cy + r * 0.45f, r * 0.4f, r * 0.35f), kWhite, kInk, lw * 0.6f);
        // The ring has the eye's centre and a slightly larger radius, 0.27 r against 0.22 r. If
        // the eye moves, this ring must move with it.
        c.stroke(Shape::circle(cx + r * 0.42f, cy - r * 0.35f, r * 0.27f), lw, kInk);
        c.fill(Shape::line(cx + r * 0.2f, cy - r * 0.68f, cx + r * 0.62f, cy - r * 0.62f, r * 0.1f), kWhite);
    }
    if (look.who == Character::Merchant) {
        // The hat's crown comes first, then the brim over its lower edge, then the red band just
        // above the brim.
        c.paint(Shape::rect(cx - r * 0.55f, cy - r * 1.55f, r * 0.9f, r * 0.75f, r * 0.05f), kInk, kInk, lw);
        c.paint(Shape::rect(cx - r * 0.8f, cy - r * 0.88f, r * 1.4f, r * 0.14f, r * 0.07f), kInk, kInk, lw);
        c.fill(Shape::rect(cx - r * 0.55f, cy - r * 1.0f, r * 0.9f, r * 0.1f), kRed);
        c.paint(Shape::ellipse(cx + r * 0.95f, cy + r * 0.22f, r * 0.3f, r * 0.08f), rgb(0x5C3A1E), kInk, lw * 0.5f);
    }
    paintHeadwear(c, look.costume, cx, cy, r);
}

// Fills the area from the top left corner of the canvas: sky, then clouds, then hills in front.
void paintLandscape(Canvas& c, float w, float h, Rgba top, Rgba bottom) {
    using namespace Colour;
    c.gradient(0, 0, w, h, top, bottom);
    // Clouds are placed for a height of 320 and scaled by the height alone, which keeps their
    // shape. On a picture narrower than 3:2 the one at x = 420 can therefore slip past the right
    // edge.
    float s = h / 320;
    for (Pt cloud : {Pt{80, 60}, Pt{330, 40}, Pt{420, 110}}) {
        c.fill(Shape::ellipse(cloud.x * s, cloud.y * s, 40 * s, 14 * s), withAlpha(kWhite, 220));
        // A second puff, up and to the right, makes a cloud of two ellipses. As both are slightly
        // see-through, their overlap is a little denser.
        c.fill(Shape::ellipse((cloud.x + 16) * s, (cloud.y - 8) * s, 24 * s, 14 * s), withAlpha(kWhite, 220));
    }
    // The hills are ellipses centred below the lower edge, so only their tops show: at a height of
    // 320 this one peaks at y = 240 and the next at about 243. They use the width too and so
    // stretch with the picture.
    c.fill(Shape::ellipse(w * 0.2f, h * 1.05f, w * 0.45f, h * 0.3f), rgb(0x7CC65A));
    c.fill(Shape::ellipse(w * 0.8f, h * 1.08f, w * 0.5f, h * 0.32f), rgb(0x5FAF48));
}

}  // namespace AssetGen
