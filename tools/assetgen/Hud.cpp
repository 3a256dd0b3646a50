// The captions sprite (praise, stunt captions, HUD buttons, gauges, pause button, power gauge) and the
// score panel.
#include <cmath>
#include <cstdio>

#include "Families.h"
#include "Widgets.h"

namespace AssetGen {

namespace {

using namespace Colour;

constexpr float kPi = 3.14159265f;

// ---------------------------------------------------------------- praise and stunt captions

void writeCaptions(SpriteBuilder& s) {
    // Praise, drawn at (430, 105): right-aligned on its origin.
    const char* const praise[] = {"Nice!", "Great!", "Awesome!", "Amazing!", "Incredible!"};
    for (int i = 0; i < 5; ++i) {
        Canvas art = label(praise[i], 34 + i * 3.f, i < 2 ? kGold : i < 4 ? rgb(0xFF9A3C) : kRed, kInk, 4);
        int tile = s.tile(std::move(art), Origin::RightCentre, kWidgetRes);
        Anim& a = s.anim(i);
        a.looped = true;
        a.layer("Praise", {show(tile), show(tile).at(0.3f).scale(1.08f), show(tile).at(0.6f)});
    }
    // Stunt captions: right-aligned, standing on the line that their counter is written on.
    const char* const stunts[] = {"Attack Angle", "Closed Loop", "Dive and Recover", "Glider Dap",
                                  "Hammerhead",   "Near Floor",  "Open Loop"};
    for (int i = 0; i < 7; ++i) {
        Canvas art = label(stunts[i], 30, kCream, kBlue, 4);
        Pt pivot{float(art.width()), art.height() * 0.8f};
        still(s, 5 + i, s.tile(std::move(art), pivot, kWidgetRes));
    }
}

// ---------------------------------------------------------------- HUD buttons

struct HudButton {
    int base;
    Icon icon;
    const char* name;
    bool counter;  // the game writes an item count on the left half
};

void writeButtons(SpriteBuilder& s) {
    const HudButton buttons[] = {
        {12, Icon::Spring, "Spring", true},
        {15, Icon::Pogo, "Pogo", true},
        {18, Icon::Rollers, "Rollers", true},
        {21, Icon::Kite, "Kite", false},
        {24, Icon::Glider, "Glider", false},
        {27, Icon::Propeller, "Propeller", false},
        {30, Icon::Fireworks, "Fireworks", false},
        {33, Icon::Missile, "Missile", false},
        {36, Icon::Turbo, "Turbo", false},
        {65, Icon::Jump, "Jump", false},
        {68, Icon::Aim, "Aim", false},
        {71, Icon::Fire, "Fire!", false},
        {74, Icon::Catapult, "Launch", false},
    };
    const Look* looks[] = {&Looks::kNormal, &Looks::kSelected, &Looks::kDisabled};
    for (const HudButton& b : buttons)
        for (int v = 0; v < 3; ++v) {
            // 40 x 40 units from the button's top-left corner.
            Canvas art(80, 80);
            paintPlate(art, 0, 0, 80, 80, "", *looks[v]);
            paintIcon(art, b.icon, b.counter ? 52 : 40, 34, b.counter ? 38 : 46);
            // The name keeps clear of the plate's outline, which is thickest on the pressed look.
            TextStyle style = textStyle(12, looks[v]->text);
            text().drawFitted(art, b.name, 40, 66, style, 60);
            if (v == 2) art.fill(Shape::rect(3, 3, 74, 74, 18), withAlpha(rgb(0xD9D9D9), 150));
            still(s, b.base + v, s.tile(std::move(art), Origin::TopLeft, kWidgetRes));
        }
}

// ---------------------------------------------------------------- gauges

// Where the gauges of one skin stand, in the cluster's own units (the game draws it 10 % larger from
// the top-left corner).
struct Cluster {
    Pt dial;  // centre of the speed dial
    float dialRadius;
    Pt fuel;  // top-left of the fuel bar
    float fuelLength;
    Pt digits;  // top-left of the first distance digit
    Rgba frame, face, accent;
};

const Cluster kNormal{{80, 48}, 32, {40, 84}, 84, {40, 97}, rgb(0x7A4A1E), kCream, kRed};
const Cluster kUsaAdvanced{{80, 48}, 32, {40, 84}, 84, {40, 97}, rgb(0x24478E), rgb(0xE6EEFF), kRed};
const Cluster kAdvanced{{80, 48}, 32, {40, 84}, 84, {40, 97}, rgb(0x5A5F66), rgb(0xE6EAEE), kRed};

// Digit d shows from (d + 1) x L / 10: hold each digit from the middle of its slot, the last to the end.
void digitAnim(SpriteBuilder& s, int number, const int digitTiles[10], Pt at) {
    std::vector<Key> keys;
    for (int d = 0; d < 10; ++d) keys.push_back(show(digitTiles[d], at.x, at.y).at((d + 0.5f) / 10).hold());
    keys.push_back(show(digitTiles[9], at.x, at.y).at(1.0f).hold());
    s.anim(number).layer("Digit", keys);
}

std::vector<int> digitTiles(SpriteBuilder& s, Rgba ink, Rgba paper) {
    std::vector<int> tiles;
    for (int d = 0; d < 10; ++d) {
        Canvas art(24, 36);
        art.paint(Shape::rect(1, 1, 22, 34, 4), paper, shade(paper, 0.6f), 2);
        text().draw(art, std::to_string(d), 12, 18, textStyle(26, ink));
        tiles.push_back(s.tile(std::move(art), Origin::TopLeft, kWidgetRes));
    }
    return tiles;
}

// A tile scrubbed over 0..2 s: from keyframe a at time 0 to keyframe b at time 2.
void scrub(SpriteBuilder& s, int number, const std::string& layer, Key a, Key b) {
    s.anim(number).layer(layer, {a.at(0), b.at(2)});
}

void needleAnim(SpriteBuilder& s, int number, Pt centre, float radius, Rgba colour) {
    Canvas art(16, int(radius * 2 * kWidgetRes) + 8);
    float h = float(art.height());
    art.fill(Shape::polygon({{8, 2}, {13, h - 10}, {8, h - 4}, {3, h - 10}}), colour);
    int tile = s.tile(std::move(art), Pt{8, h - 8}, kWidgetRes);
    scrub(s, number, "Needle", show(tile, centre.x, centre.y).turn(-135), show(tile, centre.x, centre.y).turn(135));
}

void fuelAnim(SpriteBuilder& s, int number, Pt at, float length) {
    Canvas art(int(length * kWidgetRes), 16);
    art.gradient(0, 0, float(art.width()), 16, rgb(0xFFD23F), rgb(0xE0441B));
    int tile = s.tile(std::move(art), Origin::TopLeft, kWidgetRes);
    scrub(s, number, "Fuel", show(tile, at.x, at.y).scale(0.01f, 1), show(tile, at.x, at.y));
}

// The altitude bar rises through its clip rectangle as the time runs from 0 to 2.
void altitudeAnim(SpriteBuilder& s, int number, float x, float top, float bottom, Rgba colour) {
    Canvas art(int(22 * kWidgetRes), int((bottom - top) * kWidgetRes));
    art.gradient(0, 0, float(art.width()), float(art.height()), shade(colour, 1.4f), colour);
    int tile = s.tile(std::move(art), Origin::TopLeft, kWidgetRes);
    scrub(s, number, "Altitude", show(tile, x, bottom), show(tile, x, top));
}

// Frame of a normal skin; the digit windows and the altitude bar are left open, since the skin is
// drawn over them.
Canvas normalSkin(const Cluster& c, const std::string& name) {
    Canvas art(int(152 * kWidgetRes), int(122 * kWidgetRes));
    float k = kWidgetRes;
    art.stroke(Shape::rect(1 * k, 12 * k, 29 * k, 99 * k, 6 * k), 3 * k, c.frame);
    art.stroke(Shape::circle(c.dial.x * k, c.dial.y * k, (c.dialRadius + 3) * k), 5 * k, c.frame);
    art.stroke(Shape::rect((c.fuel.x - 2) * k, (c.fuel.y - 2) * k, (c.fuelLength + 4) * k, 12 * k, 3 * k), 2.5f * k,
               c.frame);
    art.stroke(Shape::rect((c.digits.x - 2) * k, (c.digits.y - 2) * k, 6 * 13 * k + 3 * k, 22 * k, 3 * k), 2.5f * k,
               c.frame);
    TextStyle small = textStyle(9 * k, kCream, c.frame, 1.5f * k);
    text().draw(art, "ALT", 15 * k, 6 * k, small);
    text().draw(art, "FUEL", (c.fuel.x + c.fuelLength + 14) * k, (c.fuel.y + 4) * k, small);
    text().draw(art, "MI", (c.digits.x + 6 * 13 + 12) * k, (c.digits.y + 9) * k, small);
    text().drawFitted(art, name, 132 * k, 14 * k, small, 38 * k);
    return art;
}

void writeGauges(SpriteBuilder& s, bool usa) {
    const float k = kWidgetRes;
    // The dial face (42) and the front glass (39), shared by the normal skins.
    Canvas face(int(80 * k), int(80 * k));
    face.fill(Shape::circle(40 * k, 40 * k, 32 * k), kNormal.face);
    for (int i = 0; i <= 10; ++i) {
        float a = (-225 + i * 27) * kPi / 180;
        face.fill(Shape::line(40 * k + 26 * k * std::cos(a), 40 * k + 26 * k * std::sin(a),
                              40 * k + 31 * k * std::cos(a), 40 * k + 31 * k * std::sin(a), i % 5 ? 1.5f * k : 3 * k),
                  i > 7 ? kRed : kInk);
    }
    for (int i = 0; i <= 4; ++i) {
        float a = (-225 + i * 67.5f) * kPi / 180;
        text().draw(face, std::to_string(i * 50), 40 * k + 18 * k * std::cos(a), 40 * k + 18 * k * std::sin(a),
                    textStyle(6 * k, kInk));
    }
    still(s, 42, s.tile(std::move(face), Origin::Centre, k), kNormal.dial.x, kNormal.dial.y);
    Canvas glass(int(80 * k), int(80 * k));
    glass.fill(Shape::ellipse(30 * k, 26 * k, 18 * k, 10 * k), withAlpha(kWhite, 90));
    glass.paint(Shape::circle(40 * k, 40 * k, 5 * k), kGold, kInk, 1.5f * k);
    still(s, 39, s.tile(std::move(glass), Origin::Centre, k), kNormal.dial.x, kNormal.dial.y);

    // Basic and advanced skins, with their needle, fuel bar, digits and altitude bar.
    needleAnim(s, 41, kNormal.dial, 28, kRed);
    fuelAnim(s, 40, kNormal.fuel, kNormal.fuelLength);
    altitudeAnim(s, 46, 4, 13.2f, 110.1f, rgb(0x3FA34D));
    std::vector<int> digits = digitTiles(s, kInk, kCream);
    for (int i = 0; i < 6; ++i) digitAnim(s, 47 + i, digits.data(), {kNormal.digits.x + 13 * i, kNormal.digits.y});
    const std::pair<int, const char*> skins[] = {{43, "BASIC"}, {44, "ADVANCED"}};
    for (auto [number, name] : skins) {
        const Cluster& c = number == 43 ? kNormal : (usa ? kUsaAdvanced : kAdvanced);
        int tile = s.tile(normalSkin(c, name), Origin::TopLeft, k);
        Anim& a = s.anim(number);
        a.looped = true;
        a.layer("Skin", {show(tile), show(tile).at(1).alpha(0.92f), show(tile).at(2)});
    }

    // Future skin: altitude clipped to (2.2, 8.8, 27.5, 84.5), a fuel bar and a speed scale on top,
    // three speed digits and six distance digits below.
    const Rgba neon = rgb(0x3CE0FF);
    altitudeAnim(s, 64, 5, 8.8f, 93.3f, rgb(0x2F8FD6));
    fuelAnim(s, 63, {40, 10}, 100);
    {
        Canvas marker(int(6 * k), int(18 * k));
        marker.fill(Shape::rect(0, 0, 6 * k, 18 * k, 2 * k), kRed);
        int tile = s.tile(std::move(marker), Origin::TopCentre, k);
        scrub(s, 62, "Speed", show(tile, 40, 26), show(tile, 140, 26));
    }
    std::vector<int> neonDigits = digitTiles(s, neon, rgb(0x0B1F33));
    for (int i = 0; i < 3; ++i) digitAnim(s, 53 + i, neonDigits.data(), {40 + 13.f * i, 52});
    for (int i = 0; i < 6; ++i) digitAnim(s, 56 + i, neonDigits.data(), {40 + 13.f * i, 78});
    {
        Canvas art(int(156 * k), int(104 * k));
        art.stroke(Shape::rect(1 * k, 7 * k, 29 * k, 88 * k, 6 * k), 3 * k, neon);
        art.stroke(Shape::rect(38 * k, 8 * k, 104 * k, 12 * k, 3 * k), 2.5f * k, neon);
        art.stroke(Shape::rect(38 * k, 24 * k, 104 * k, 22 * k, 3 * k), 2.5f * k, neon);
        for (int i = 0; i <= 10; ++i)
            art.fill(Shape::line((40 + i * 10.f) * k, 40 * k, (40 + i * 10.f) * k, 45 * k, 1.5f * k), neon);
        art.stroke(Shape::rect(38 * k, 50 * k, 3 * 13 * k + 3 * k, 22 * k, 3 * k), 2.5f * k, neon);
        art.stroke(Shape::rect(38 * k, 76 * k, 6 * 13 * k + 3 * k, 22 * k, 3 * k), 2.5f * k, neon);
        TextStyle small = textStyle(8 * k, neon);
        text().draw(art, "KM/H", 100 * k, 61 * k, small);
        text().draw(art, "MI", 132 * k, 87 * k, small);
        text().draw(art, "FUTURE", 90 * k, 3.5f * k, small);
        int tile = s.tile(std::move(art), Origin::TopLeft, k);
        Anim& a = s.anim(45);
        a.looped = true;
        a.layer("Skin", {show(tile), show(tile).at(0.5f).alpha(0.8f), show(tile).at(1)});
    }

    // The USA tour's advanced skin has gauges of its own: 89 needle, 81 fuel, 82 front, 83-88 digits.
    needleAnim(s, 89, kUsaAdvanced.dial, 28, kBlue);
    fuelAnim(s, 81, kUsaAdvanced.fuel, kUsaAdvanced.fuelLength);
    Canvas cap(int(20 * k), int(20 * k));
    cap.paint(Shape::circle(10 * k, 10 * k, 5 * k), kBlue, kInk, 1.5f * k);
    still(s, 82, s.tile(std::move(cap), Origin::Centre, k), kUsaAdvanced.dial.x, kUsaAdvanced.dial.y);
    std::vector<int> blueDigits = digitTiles(s, kWhite, rgb(0x24478E));
    for (int i = 0; i < 6; ++i)
        digitAnim(s, 83 + i, blueDigits.data(), {kUsaAdvanced.digits.x + 13 * i, kUsaAdvanced.digits.y});
}

// ---------------------------------------------------------------- pause button and power gauge

void writePauseAndPower(SpriteBuilder& s) {
    // 75 x 50 units, centred at (440, 40).
    auto pause = [&](const Look& look) {
        Canvas art(150, 100);
        paintPlate(art, 10, 6, 130, 88, "", look);
        art.fill(Shape::rect(55, 22, 16, 56, 4), look.outline);
        art.fill(Shape::rect(83, 22, 16, 56, 4), look.outline);
        return widgetTile(s, std::move(art));
    };
    int normal = pause(Looks::kNormal), pressed = pause(Looks::kPressed);
    still(s, 77, normal);
    still(s, 78, pressed);
    s.anim(79).layer("Look", {show(pressed), show(normal).at(0.15f)});

    // The launch power gauge, drawn from its top-left corner and scrubbed by the power.
    const float k = kWidgetRes;
    Canvas frame(int(170 * k), int(44 * k));
    frame.paint(Shape::rect(2 * k, 14 * k, 166 * k, 28 * k, 8 * k), withAlpha(kInk, 160), kCream, 2.5f * k);
    text().draw(frame, "POWER", 30 * k, 7 * k, textStyle(10 * k, kCream, kInk, 1.5f * k));
    int frameTile = s.tile(std::move(frame), Origin::TopLeft, k);
    Canvas fill(int(158 * k), int(20 * k));
    for (int x = 0; x < fill.width(); ++x) {
        Rgba c = mix(kLeaf, kRed, float(x) / fill.width());
        for (int y = 0; y < fill.height(); ++y) fill.set(x, y, c);
    }
    int fillTile = s.tile(std::move(fill), Origin::TopLeft, k);
    Anim& a = s.anim(80);
    a.layer("Frame", {show(frameTile), show(frameTile).at(2)});
    a.layer("Fill", {show(fillTile, 6, 18).scale(0.01f, 1), show(fillTile, 6, 18).at(2)});
}

void writeCaptionsSprite(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    s.anim(89);
    writeCaptions(s);
    writeButtons(s);
    writeGauges(s, tour.usa);
    writePauseAndPower(s);
    const char* name = "Common/Captions";
    for (int n : {41, 40, 46, 80, 62, 63, 64, 81, 89}) expectDuration(folder, name, s, n, 2, 2);
    s.write(folder, tour.file(name));
}

// ---------------------------------------------------------------- score panel

float arcY(float x) { return 10 + 40 * std::sin((x - 95 - 300 - 37.5f) * 0.008333334f) + 145; }

void writeScorePanel(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    Canvas bg(480, 320);
    bg.gradient(0, 0, 480, 320, rgb(0x2E6DB4), rgb(0x1B4A86));
    bg.paint(Shape::rect(8, 8, 464, 304, 18), rgb(0xF3DFB8), kDarkBrown, 3);
    bg.paint(Shape::rect(24, 176, 432, 92, 10), withAlpha(kCream, 200), kBrown, 1.5f);
    for (float x = 95; x < 395; x += 6) bg.fill(Shape::circle(x, arcY(x), 1.4f), withAlpha(kBrown, 160));
    still(s, 1, s.tile(std::move(bg), Origin::TopLeft));

    // Country markers: a pin where each country begins along the route arc, popping up once reached.
    float total = tour.totalLength(), along = 0;
    for (size_t i = 0; i < tour.countries.size(); ++i) {
        float x = 95 + 300 * along / total;
        along += tour.countries[i].length;
        int number = 2 + int(i);
        if (number == 13) break;  // on the USA tour 13 is the route dot
        Canvas pin(120, 110);
        pin.fill(Shape::line(60, 40, 60, 108, 4), kInk);
        pin.paint(Shape::polygon({{60, 40}, {104, 54}, {60, 68}}), kRed, kInk, 2);
        text().drawFitted(pin, tour.countries[i].name, 60, 18, textStyle(18, kDarkBrown, kCream, 3), 116);
        int tile = s.tile(std::move(pin), Pt{60, 108}, kWidgetRes);
        s.anim(number).layer("Pin", {show(tile, x, arcY(x)).scale(0.1f).alpha(0).eased(Ease::Out),
                                     show(tile, x, arcY(x)).at(0.25f).scale(1.1f), show(tile, x, arcY(x)).at(0.4f)});
    }
    // Route dots, drawn from (x - 3, y - 3): 6 units across, centred at (3, 3).
    Canvas dot(12, 12);
    dot.paint(Shape::circle(6, 6, 5), kCream, kBrown, 2);
    int dotTile = s.tile(std::move(dot), Origin::Centre, kWidgetRes);
    Anim& waiting = s.anim(13);
    waiting.looped = true;
    waiting.layer("Dot", {show(dotTile, 3, 3), show(dotTile, 3, 3).at(0.5f).scale(1.4f), show(dotTile, 3, 3).at(1.0f)});
    Canvas passed(12, 12);
    passed.paint(Shape::circle(6, 6, 5), kGold, kRed, 2);
    still(s, 14, s.tile(std::move(passed), Origin::Centre, kWidgetRes), 3, 3);
    Canvas best(80, 70);
    best.fill(Shape::line(12, 10, 12, 68, 3), kInk);
    best.paint(Shape::rect(12, 8, 60, 26, 4), kGreen, kInk, 2);
    text().draw(best, "Best", 42, 21, textStyle(15, kWhite));
    int bestTile = s.tile(std::move(best), Pt{12, 68}, kWidgetRes);
    Anim& bestAnim = s.anim(15);
    bestAnim.looped = true;
    bestAnim.layer("Best", {show(bestTile), show(bestTile).at(0.5f).turn(-5), show(bestTile).at(1.0f)});

    Canvas ends(480, 320);
    TextStyle small = textStyle(11, kDarkBrown);
    // Beside the arc's ends, clear of the money bag count the panel writes below the right one.
    text().draw(ends, "Start", 89, arcY(95), small, -1);
    text().draw(ends, tour.usa ? "Nevada" : "Home", 401, arcY(395), small, 1);
    still(s, 17, s.tile(std::move(ends), Origin::TopLeft));
    Canvas corners(480, 320);
    for (Pt p : {Pt{22, 22}, Pt{458, 22}, Pt{22, 298}, Pt{458, 298}})
        corners.paint(Shape::star(p.x, p.y, 10, 4, 5), kGold, kBrown, 1.5f);
    still(s, 16, s.tile(std::move(corners), Origin::TopLeft));

    // The closing stamp, with the plates of the Retry and Home buttons that appear with it.
    Canvas stamp(300, 120);
    stamp.stroke(Shape::rect(6, 6, 288, 108, 16), 8, withAlpha(kRed, 220));
    text().draw(stamp, "FLIGHT OVER", 150, 60, textStyle(40, withAlpha(kRed, 220)));
    int stampTile = s.tile(std::move(stamp), Origin::Centre, kWidgetRes);
    int plateTile = widgetTile(s, plate(300, 100, "", Looks::kNormal));
    Anim& st = s.anim(18);
    st.layer("Retry", {show(plateTile, 144, 294.4f).alpha(0), show(plateTile, 144, 294.4f).at(0.3f)});
    st.layer("Home", {show(plateTile, 336, 294.4f).alpha(0), show(plateTile, 336, 294.4f).at(0.3f)});
    st.layer("Stamp", {show(stampTile, 360, 80).scale(2.5f).turn(-12).alpha(0).eased(Ease::In),
                       show(stampTile, 360, 80).at(0.3f).turn(-12), show(stampTile, 360, 80).at(0.5f).turn(-12)});
    expectEnds(folder, "Common/ScorePanel", s, 18);
    s.write(folder, tour.file("Common/ScorePanel"));
}

}  // namespace

void writeHud(AssetFolder& folder, const Tour& tour) {
    writeCaptionsSprite(folder, tour);
    writeScorePanel(folder, tour);
}

}  // namespace AssetGen
