// The protagonist's sprite: the bird in every pose with its gear, items and costumes as named layers,
// the launchers, the pick-ups, the broken gear and the shop's skill pictures.
#include <cmath>
#include <functional>

#include "Families.h"
#include "Widgets.h"

namespace AssetGen {

namespace {

using namespace Colour;

// Used to turn the degrees the poses are written in into radians for sin and cos.
constexpr float kPi = 3.14159265f;
constexpr float kR = 48;  // body radius in sprite units; the game draws the bird at half size
const Pt kMid{200, 200};  // body centre on the 400 x 400 canvases the parts are painted on

Canvas space() { return Canvas(400, 400); }

// Tile numbers as the sprite builder hands them out. Each part is painted once and shared by the
// poses, the skill pictures and the props, so a change to one part shows in each animation that
// uses it.
struct Tiles {
    int body[3];  // plain, beak open, eyes closed
    int feet[4];  // standing, running (two), tucked
    int wing;
    int kite, glider, mast, blades;
    int fireworks, fireworksFlame, missile, missileFlame, turbo, turboFlame;
    int pogo, spring, skates;
    int vorlakHelmet, vorlakCape, cannonHelmet, cannonScarf, whiteCap;
    int speedLines, stars;
};

// The pivot is in canvas coordinates. A part left at the default kMid needs no offset when it is
// attached to the body; one with another pivot must be attached at that pivot minus kMid to land
// where it was painted.
int part(SpriteBuilder& s, const Canvas& c, Pt pivot = kMid) { return s.trimmedTile(c, pivot); }

// A part painted on the bird's own canvas, anchored at the body centre.
int painted(SpriteBuilder& s, const std::function<void(Canvas&)>& paint) {
    Canvas c = space();
    paint(c);
    return part(s, c);
}

Tiles paintParts(SpriteBuilder& s) {
    Tiles t{};
    for (int i = 0; i < 3; ++i) {
        Canvas c = space();
        BirdLook look;
        look.wing = look.feet = false;
        look.beakOpen = i == 1;
        look.eyesClosed = i == 2;
        paintBird(c, kMid.x, kMid.y, kR, look);
        t.body[i] = part(s, c);
    }
    const float legs[4][4] = {{-14, 0, 12, 0}, {-22, -8, 18, 8}, {-6, 8, 6, -8}, {-30, -20, -20, -20}};
    for (int i = 0; i < 4; ++i) {
        Canvas c = space();
        for (int leg = 0; leg < 2; ++leg) {
            float x0 = kMid.x + legs[i][leg * 2] * 0.6f, y0 = kMid.y + kR * 0.75f;
            float x1 = kMid.x + legs[i][leg * 2],
                  y1 = kMid.y + kR * 1.2f + legs[i][leg * 2 + 1] * (i == 3 ? 0.6f : 0.3f);
            if (i == 3) x1 = kMid.x - kR * 0.55f - leg * 8, y1 = kMid.y + kR * 0.9f;
            c.fill(Shape::line(x0, y0, x1, y1, 5), kBeak);
            c.fill(Shape::line(x1, y1, x1 + (i == 3 ? -10 : 12), y1, 5), kBeak);
        }
        t.feet[i] = part(s, c);
    }
    {
        // The wing turns about its shoulder.
        Canvas c(80, 50);
        c.paint(Shape::ellipse(36, 22, 30, 17), shade(kBirdBody, 0.85f), kInk, 3);
        c.fill(Shape::line(20, 22, 52, 26, 2), withAlpha(kInk, 120));
        t.wing = s.tile(std::move(c), Pt{62, 22});
    }
    {
        // Kite on a short string straight above the bird; the pivot is the string's end at the bird's
        // back. Low enough for the shop's preview of it to stay below the cash line, and right of the
        // price tag.
        Canvas c = space();
        c.fill(Shape::line(kMid.x - 10, kMid.y - 20, kMid.x + 4, kMid.y - 76, 2), kInk);
        paintIcon(c, Icon::Kite, kMid.x + 4, kMid.y - 108, 110);
        t.kite = part(s, c, Pt{kMid.x - 10, kMid.y - 20});
    }
    {
        Canvas c = space();
        paintIcon(c, Icon::Glider, kMid.x, kMid.y - 76, 270);
        t.glider = part(s, c, Pt{kMid.x, kMid.y - 40});
    }
    {
        Canvas c = space();
        c.fill(Shape::line(kMid.x, kMid.y - kR * 0.8f, kMid.x, kMid.y - kR - 38, 7), kSteel);
        c.paint(Shape::rect(kMid.x - 14, kMid.y - kR - 8, 28, 14, 4), kSteel, kInk, 2);
        t.mast = part(s, c);
        Canvas b(200, 40);
        b.paint(Shape::ellipse(52, 20, 46, 11), rgb(0xC9302C), kInk, 2.5f);
        b.paint(Shape::ellipse(148, 20, 46, 11), rgb(0xC9302C), kInk, 2.5f);
        b.paint(Shape::circle(100, 20, 10), kGold, kInk, 2.5f);
        t.blades = s.tile(std::move(b), Pt{100, 20});
    }
    {
        Canvas c = space();
        paintRocket(c, kMid.x - 40, kMid.y - 30, 70, 10, kRed);
        paintRocket(c, kMid.x - 50, kMid.y - 2, 70, 10, rgb(0x2F6FD6));
        t.fireworks = part(s, c);
        Canvas f(80, 80);
        paintFlame(f, 78, 22, 50, 9);
        paintFlame(f, 78, 50, 50, 9);
        for (Pt p : {Pt{20, 10}, Pt{10, 40}, Pt{24, 70}}) f.fill(Shape::star(p.x, p.y, 7, 3, 4), kGold);
        // Nozzles of the two rockets at (-75, -30) and (-85, -2) from the body centre.
        t.fireworksFlame = s.tile(std::move(f), Pt{78, 22});
    }
    {
        Canvas c = space();
        paintRocket(c, kMid.x + 10, kMid.y + 52, 120, 14, rgb(0xD0D6DC));
        t.missile = part(s, c);
        Canvas f(90, 40);
        paintFlame(f, 88, 20, 80, 13);
        t.missileFlame = s.tile(std::move(f), Pt{88, 20});
    }
    {
        Canvas c = space();
        // Short, with a short flame, so that the shop's preview of it stays on the screen.
        c.paint(Shape::rect(kMid.x - 96, kMid.y - 28, 72, 56, 18), kSteel, kInk, 3);
        c.paint(Shape::ellipse(kMid.x - 24, kMid.y, 10, 26), rgb(0x3A3F45), kInk, 3);
        c.fill(Shape::rect(kMid.x - 90, kMid.y - 24, 60, 10, 5), rgb(0xB8C2CC));
        c.fill(Shape::rect(kMid.x - 72, kMid.y - 28, 6, 56), kRed);
        t.turbo = part(s, c);
        Canvas f(72, 48);
        paintFlame(f, 70, 24, 62, 20);
        t.turboFlame = s.tile(std::move(f), Pt{70, 24});
    }
    t.pogo = painted(s, [](Canvas& c) { paintIcon(c, Icon::Pogo, kMid.x + 6, kMid.y + 70, 110); });
    t.spring = painted(s, [](Canvas& c) { paintIcon(c, Icon::Spring, kMid.x, kMid.y + 86, 70); });
    t.skates = painted(s, [](Canvas& c) { paintIcon(c, Icon::Rollers, kMid.x + 4, kMid.y + 64, 62); });
    auto headwear = [&](Costume costume) {
        return painted(s, [=](Canvas& c) { paintHeadwear(c, costume, kMid.x, kMid.y, kR); });
    };
    auto cape = [&](Costume costume) {
        return painted(s, [=](Canvas& c) { paintCape(c, costume, kMid.x, kMid.y, kR); });
    };
    t.vorlakHelmet = headwear(Costume::Vorlak);
    t.vorlakCape = cape(Costume::Vorlak);
    t.cannonHelmet = headwear(Costume::Cannon);
    t.cannonScarf = cape(Costume::Cannon);
    t.whiteCap = headwear(Costume::White);
    {
        Canvas c = space();
        for (int i = 0; i < 4; ++i)
            c.fill(Shape::line(kMid.x - 160, kMid.y - 36 + i * 24.f, kMid.x - 70 + (i % 2) * 20, kMid.y - 36 + i * 24.f,
                               5),
                   withAlpha(kWhite, 200));
        t.speedLines = part(s, c);
        Canvas st(120, 40);
        for (int i = 0; i < 3; ++i) st.paint(Shape::star(20 + i * 40.f, 20, 14, 6, 5), kGold, kBrown, 2);
        t.stars = s.tile(std::move(st), Pt{60, 20});
    }
    return t;
}

// One moment of a pose: where the body is and how its moving parts stand.
struct Frame {
    // Seconds from the start of the animation.
    float t = 0;
    // The defaults are the bird at rest. Offsets are in sprite units with y growing downwards, so
    // a negative y lifts the bird; rot is in degrees.
    float x = 0, y = 0, rot = 0, sx = 1, sy = 1;
    // Added to the body's own rotation by attach().
    float wing = 0;   // degrees
    int feet = 0;     // Tiles::feet index
    int body = 0;     // Tiles::body index
    float flame = 1;  // size of the rocket flames
    float gear = 1;   // size of the glider-class gear while it opens or closes
    float item = 1;   // size of the item being taken
    float blade = 1;  // width of the propeller blades (they spin by narrowing)
};

// A keyframe of a part attached to the body at an offset in the body's own axes.
Key attach(const Frame& f, int tile, Pt offset = {}, float rot = 0, float sx = 1, float sy = 1) {
    // The offset is scaled and then turned with the body, so parts stay in place on a squashed or
    // tilted bird. The propeller hub at (0, -88) on a body turned by 90 degrees comes out at (88,
    // 0). The part's own sx and sy change its size but leave the attachment point alone.
    float ox = offset.x * f.sx, oy = offset.y * f.sy;
    float c = std::cos(f.rot * kPi / 180), s = std::sin(f.rot * kPi / 180);
    return show(tile, f.x + ox * c - oy * s, f.y + ox * s + oy * c)
        .at(f.t)
        .turn(f.rot + rot)
        .scale(f.sx * sx, f.sy * sy);
}

// Bits that combine with |. Spring and skates share the layer "Spring 0", so setting both shows
// the skates.
enum Dress : unsigned { kGlider = 1, kRocket = 2, kPogo = 4, kSpring = 8, kSkates = 16, kSpeed = 32, kDizzy = 64 };

using PartKey = std::function<Key(const Frame&)>;

// Gives the layer exactly one key per frame. With attach() stamping each key with its frame's
// time, the layers of a pose stay in step.
void addLayer(Anim& a, const std::string& name, const std::vector<Frame>& frames, const PartKey& key) {
    std::vector<Key> keys;
    for (const Frame& f : frames) keys.push_back(key(f));
    a.layer(name, keys);
}

// Builds a pose from its frames with the layers its dress asks for, in drawing order.
void pose(Anim& a, const Tiles& t, bool usa, bool looped, const std::vector<Frame>& frames, unsigned dress) {
    a.looped = looped;
    auto layer = [&](const std::string& name, const PartKey& key) { addLayer(a, name, frames, key); };
    if (dress & kSpeed) layer("Speed Lines", [&](const Frame& f) { return attach(f, t.speedLines).alpha(0.8f); });
    if (!usa) {
        layer("Vorlak Costume 1", [&](const Frame& f) { return attach(f, t.vorlakCape); });
        layer("Cannon Costume 1", [&](const Frame& f) { return attach(f, t.cannonScarf); });
    }
    if (dress & kGlider) {
        layer("Kite 0", [&](const Frame& f) { return attach(f, t.kite, {-10, -20}, 0, f.gear, f.gear); });
        layer("Glider 0", [&](const Frame& f) { return attach(f, t.glider, {0, -40}, 0, f.gear, f.gear); });
    }
    if (dress & kRocket) {
        layer("Fireworks 1", [&](const Frame& f) {
            return attach(f, t.fireworksFlame, {-75, -30}, 0, f.flame, f.flame);
        });
        layer("Fireworks 0", [&](const Frame& f) { return attach(f, t.fireworks); });
        layer("Turbo 1", [&](const Frame& f) { return attach(f, t.turboFlame, {-96, 0}, 0, f.flame, f.flame); });
        layer("Turbo 0", [&](const Frame& f) { return attach(f, t.turbo); });
        layer("Rocket 1", [&](const Frame& f) { return attach(f, t.missileFlame, {-50, 52}, 0, f.flame, f.flame); });
    }
    if (dress & kGlider) layer("Jetpack 0", [&](const Frame& f) { return attach(f, t.mast, {}, 0, f.gear, f.gear); });
    layer("Feet", [&](const Frame& f) { return attach(f, t.feet[f.feet]); });
    if (dress & kPogo) layer("Pogo 0", [&](const Frame& f) { return attach(f, t.pogo, {}, 0, f.item, f.item); });
    if (dress & (kSpring | kSkates))
        layer("Spring 0",
              [&](const Frame& f) { return attach(f, dress & kSkates ? t.skates : t.spring, {}, 0, f.item, f.item); });
    layer("Body", [&](const Frame& f) { return attach(f, t.body[f.body]); });
    layer("Wing", [&](const Frame& f) { return attach(f, t.wing, {-2, 8}, f.wing); });
    if (dress & kRocket) layer("Rocket 0", [&](const Frame& f) { return attach(f, t.missile); });
    if (dress & kGlider)
        layer("Jetpack 1", [&](const Frame& f) {
            return attach(f, t.blades, {0, -kR - 40}, 0, f.blade * f.gear, f.gear);
        });
    if (usa) {
        layer("LayerContainer", [&](const Frame& f) {
            Key k = attach(f, -1);
            k.nest = 36;
            return k;
        });
    } else {
        layer("Vorlak Costume 0", [&](const Frame& f) { return attach(f, t.vorlakHelmet); });
        layer("Cannon Costume 0", [&](const Frame& f) { return attach(f, t.cannonHelmet); });
        layer("White 0", [&](const Frame& f) { return attach(f, t.whiteCap); });
    }
    if (dress & kDizzy)
        layer("Stars", [&](const Frame& f) {
            return attach(f, t.stars, {0, -kR - 22}, f.t * 240, 1, 1).alpha(f.t > 0.3f ? 1.f : 0.f);
        });
}

// n + 1 frames over one period, the last equal to the first so that a looped pose has no jump.
std::vector<Frame> cycle(float period, int n, const std::function<Frame(float phase)>& at) {
    std::vector<Frame> frames;
    for (int i = 0; i <= n; ++i) {
        // The remainder brings the last frame back to phase 0 while its time is the full period.
        // With a period of 1.2 and n = 4 the phases are 0, 0.25, 0.5, 0.75, 0 at 0, 0.3, 0.6, 0.9
        // and 1.2 s. The callback's own time is overwritten; n must be above zero.
        Frame f = at(float(i % n) / n);
        f.t = period * i / n;
        frames.push_back(f);
    }
    return frames;
}

Frame frame(float t) {
    Frame f;
    f.t = t;
    return f;
}

// One full sine for a phase from 0 to 1. Sampled by a four-step cycle it gives 0, 1, 0, -1, 0.
float wave(float phase) { return std::sin(phase * 2 * kPi); }

void writePoses(SpriteBuilder& s, const Tiles& t, bool usa) {
    const unsigned gear = kGlider | kRocket;
    auto flying = [](float phase) {
        Frame f;
        f.wing = -10 + 35 * wave(phase);
        f.y = 3 * wave(phase);
        f.feet = 3;
        f.flame = 1 + 0.15f * wave(phase * 2);
        f.blade = int(phase * 8) % 2 ? 0.15f : 1;
        return f;
    };
    pose(s.anim(0), t, usa, true,
         cycle(1.2f, 4,
               [](float p) {
                   Frame f;
                   f.sy = 1 - 0.03f * (1 - std::cos(p * 2 * kPi)) / 2;
                   f.wing = 4 * wave(p);
                   return f;
               }),
         0);
    pose(s.anim(1), t, usa, true,
         cycle(0.4f, 4,
               [](float p) {
                   Frame f;
                   f.y = -6 * std::fabs(wave(p));
                   f.rot = 6;
                   f.feet = 1 + int(p * 4) % 2;
                   f.wing = 15 * wave(p * 2);
                   return f;
               }),
         0);
    {
        // The full jump, about a second and a half in the air.
        std::vector<Frame> frames;
        Frame crouch = frame(0.12f);
        crouch.sy = 0.8f, crouch.y = 8;
        frames.push_back(frame(0));
        frames.push_back(crouch);
        for (int i = 0; i <= 12; ++i) {
            Frame f = frame(0.3f + i * 0.1f);
            f.rot = -20 + 20 * i / 12.f;
            f.wing = i % 2 ? 30 : -45;
            f.feet = 3;
            f.body = 1;
            frames.push_back(f);
        }
        pose(s.anim(2), t, usa, false, frames, 0);
    }
    pose(s.anim(3), t, usa, true, cycle(0.6f, 8, flying), gear);
    {
        std::vector<Frame> frames{frame(0), frame(0.1f), frame(0.3f), frame(0.6f)};
        frames[1].sy = 0.8f, frames[1].sx = 1.1f, frames[1].y = 8, frames[1].wing = 30;
        frames[2].sy = 1.04f;
        pose(s.anim(4), t, usa, false, frames, 0);
    }
    // Gear open or burning stays on the bird while it uses an item. On a spring, a pogo stick or
    // rollers the body stands higher, on the item: the shop draws these poses from a point
    // 36 units above Back.
    const float onItem = -36, onRollers = -30;
    for (int number : {7, 34}) {
        std::vector<Frame> frames{frame(0), frame(0.3f), frame(0.6f)};
        for (Frame& f : frames) f.y = onItem;
        frames[0].sy = frames[2].sy = 0.85f;
        frames[1].y = onItem - 40, frames[1].wing = -30;
        if (number == 34) frames[0].item = 0.1f, frames[1].item = 1.1f, frames[2].t = 0.5f;
        pose(s.anim(number), t, usa, false, frames, gear | kPogo | kSpring);
    }
    for (int number : {8, 35}) {
        std::vector<Frame> frames = cycle(0.4f, 4, [&](float p) {
            Frame f;
            f.y = onRollers;
            f.rot = 4 * wave(p);
            f.wing = -20;
            return f;
        });
        if (number == 35) {
            frames = {frame(0), frame(0.25f), frame(0.5f)};
            for (Frame& f : frames) f.y = onRollers;
            frames[0].item = 0.1f, frames[1].item = 1.1f, frames[1].y = onRollers - 10;
        }
        pose(s.anim(number), t, usa, number == 8, frames, gear | kSkates);
    }
    pose(s.anim(12), t, usa, true,
         cycle(0.3f, 3,
               [&](float p) {
                   Frame f = flying(p);
                   f.sx = 1.18f, f.sy = 0.86f, f.wing = -70 + 5 * wave(p);
                   return f;
               }),
         gear | kSpeed);
    {
        std::vector<Frame> frames{frame(0), frame(0.1f), frame(0.4f), frame(0.7f), frame(1.0f)};
        frames[1].sy = 0.55f, frames[1].sx = 1.3f, frames[1].y = 22;
        for (int i = 2; i < 5; ++i) frames[size_t(i)].body = 2, frames[size_t(i)].sy = 0.92f, frames[size_t(i)].y = 4;
        pose(s.anim(13), t, usa, false, frames, gear | kDizzy);
    }
    {
        std::vector<Frame> frames{frame(0), frame(0.4f)};
        frames[1].rot = 25, frames[1].wing = -80, frames[1].body = 1, frames[1].feet = 3;
        pose(s.anim(17), t, usa, false, frames, gear);
    }
    pose(s.anim(18), t, usa, true,
         cycle(0.5f, 4,
               [](float p) {
                   Frame f;
                   f.rot = 25 + 5 * wave(p);
                   f.wing = -60 + 50 * wave(p * 2);
                   f.body = 1;
                   f.feet = 3;
                   return f;
               }),
         gear);
    {
        // Gear starting and stopping, each chained by the game to the flying pose.
        auto change = [&](int number, float flame0, float flame1, float gear0, float gear1) {
            std::vector<Frame> frames = cycle(0.4f, 4, flying);
            for (size_t i = 0; i < frames.size(); ++i) {
                float u = float(i) / (frames.size() - 1);
                frames[i].flame = flame0 + (flame1 - flame0) * u;
                frames[i].gear = gear0 + (gear1 - gear0) * u;
                if (flame1 > flame0) frames[i].x = i % 2 ? 2.f : -2.f;
            }
            frames.back().x = 0;
            pose(s.anim(number), t, usa, false, frames, gear);
        };
        change(19, 0, 1, 1, 1);
        change(20, 1, 1, 0.15f, 1);
        change(21, 1, 0, 1, 1);
        change(22, 1, 1, 1, 0.15f);
    }
    {
        std::vector<Frame> frames{frame(0), frame(0.1f), frame(0.35f), frame(0.6f)};
        frames[1].sy = 0.85f, frames[1].y = 5;
        frames[2].y = -20, frames[2].wing = -40, frames[2].feet = 3;
        pose(s.anim(23), t, usa, false, frames, 0);
    }
    for (auto [number, period] : {std::pair<int, float>{26, 0.6f}, {27, 0.8f}}) {
        std::vector<Frame> frames;
        for (int i = 0; i <= 4; ++i) {
            Frame f = frame(period * i / 4);
            f.rot = 90.f * i;
            f.wing = number == 26 ? -70 : 20;
            f.body = 1;
            f.feet = 3;
            frames.push_back(f);
        }
        pose(s.anim(number), t, usa, true, frames, gear);
    }
}

// ---------------------------------------------------------------- the shop's skill pictures

// The shop draws these pictures at full size: the bird in them is drawn at the half size it has
// everywhere else.
constexpr float kSkillBird = 0.5f;

// Appends the layers of a bird standing still with all its gear, moved to (x, y).
void standingAt(Anim& a, const Tiles& t, bool usa, float x, float y) {
    // Built in an animation of its own because pose() sets the looped flag of the one it is given.
    // Copying just the layers leaves the caller's flag as it was.
    Anim standing;
    Frame f;
    f.x = x, f.y = y;
    // attach() scales the offsets too, so the whole figure halves together: the propeller hub
    // moves from 88 to 44 units above the centre.
    f.sx = f.sy = kSkillBird;
    pose(standing, t, usa, false, {f}, kGlider | kRocket);
    a.layers.insert(a.layers.end(), standing.layers.begin(), standing.layers.end());
}

void writeSkillArt(SpriteBuilder& s, const Tiles& t, bool usa) {
    const unsigned gear = kGlider | kRocket;
    auto glide = [](float p, float x, float y) {
        Frame f;
        f.x = x, f.y = y + 3 * wave(p), f.wing = 8 * wave(p), f.feet = 3;
        f.sx = f.sy = kSkillBird;
        return f;
    };
    pose(s.anim(29), t, usa, true, cycle(1.2f, 4, [&](float p) { return glide(p, 0, 0); }), gear);
    pose(s.anim(28), t, usa, true,
         cycle(0.6f, 4,
               [&](float p) {
                   Frame f = glide(p, 0, 0);
                   // The body stretch is multiplied by the picture scale, giving 0.56 by 0.45;
                   // setting 1.12 and 0.9 alone would undo the half size from glide().
                   f.sx = 1.12f * kSkillBird, f.sy = 0.9f * kSkillBird, f.wing = -65;
                   return f;
               }),
         gear | kSpeed);
    {
        // Cliff Height, drawn from (20, 110): the bird on top of a tall cliff.
        Canvas cliff(110, 60);
        cliff.paint(Shape::polygon({{8, 4}, {102, 4}, {96, 60}, {14, 60}}), rgb(0x9C7A54), kDarkBrown, 2);
        cliff.fill(Shape::rect(6, 0, 98, 9, 4), kLeaf);
        int cliffTile = s.tile(std::move(cliff), Origin::TopCentre);
        int arrow = s.trimmedTile(icon(Icon::ArrowUp, 40), Pt{20, 20});
        Anim& a = s.anim(32);
        a.looped = true;
        a.layer("Cliff", {show(cliffTile, 70, 120)});
        a.layer("Arrow", {show(arrow, 135, 95), show(arrow, 135, 85).at(0.6f), show(arrow, 135, 95).at(1.2f)});
        // At half size the feet reach 28.8 units below the centre, so a bird at y 90 stands at
        // 118.8, just on the cliff top at 120. It is added last and so stands in front of the
        // cliff and the arrow.
        standingAt(a, t, usa, 70, 90);
    }
    {
        // Fuel, drawn from (30, 120) at 0.9: the bird hugging a fuel can.
        Anim& a = s.anim(33);
        a.looped = true;
        standingAt(a, t, usa, 78, 70);
        int can = s.trimmedTile(icon(Icon::FuelCan, 70), Pt{35, 35});
        // Added after the bird so that the can covers part of it.
        a.layer("Can", {show(can, 128, 96), show(can, 128, 92).at(0.6f).turn(-6), show(can, 128, 96).at(1.2f)});
    }
    // Behind the bird at (100, 185): a speed dial for Max Speed, wind for Aerodynamic.
    {
        Canvas dial(150, 150);
        paintIcon(dial, Icon::Speedometer, 75, 70, 150);
        int dialTile = s.tile(std::move(dial), Origin::Centre);
        s.anim(24).looped = true;
        s.anim(24).layer("Dial", {show(dialTile, 0, -6).alpha(0.6f)});
        Canvas wind(150, 100);
        paintIcon(wind, Icon::Wind, 75, 50, 150);
        int windTile = s.tile(std::move(wind), Origin::Centre);
        Anim& w = s.anim(25);
        w.looped = true;
        // The gust drifts 60 units backwards, fading in and out again. It is clear at both ends,
        // so the jump back to the start of the loop goes unseen.
        w.layer("Wind", {show(windTile, 20, -40).alpha(0), show(windTile, -10, -40).at(0.5f).alpha(0.8f),
                         show(windTile, -40, -40).at(1.0f).alpha(0)});
    }
    // In front, from (25, 115): the frame of the preview window (35..180, 125..255).
    for (int number : {30, 31}) {
        Canvas frameArt(170, 150);
        // Placed at (25, 115), the stroke's middle runs at 32 and 122; half its width of 6 brings
        // the inner edge to the window's corner at (35, 125).
        frameArt.stroke(Shape::rect(7, 7, 156, 136, 12), 6, kBrown);
        // Number 30 also gets three short red lines at the left edge; 31 is the bare frame.
        if (number == 30)
            for (int i = 0; i < 3; ++i)
                frameArt.fill(Shape::line(14, 40 + i * 30.f, 44, 40 + i * 30.f, 3), withAlpha(kRed, 200));
        still(s, number, s.tile(std::move(frameArt), Origin::TopLeft));
    }
}

// ---------------------------------------------------------------- launchers, pick-ups, broken gear

void writeProps(SpriteBuilder& s, const Tiles& t, bool usa) {
    {
        // Catapult at the cliff top: origin on the ground, drawn at half size. The bird waits in the
        // bucket of the arm pulled far back, low enough for the shop's preview to stay below the cash
        // line, and leaves it 0.65 s before the end.
        Canvas base(320, 140);
        base.paint(Shape::rect(20, 96, 280, 22, 6), rgb(0xA0682E), kDarkBrown, 3);
        base.paint(Shape::polygon({{150, 100}, {214, 30}, {234, 30}, {200, 100}}), rgb(0x8A5A2B), kDarkBrown, 3);
        for (float x : {60.f, 260.f}) base.paint(Shape::circle(x, 114, 24), kDarkBrown, kInk, 3);
        int baseTile = s.tile(std::move(base), Pt{160, 138});
        Canvas arm(40, 200);
        arm.paint(Shape::rect(12, 20, 16, 180, 6), rgb(0x7A4A1E), kDarkBrown, 3);
        arm.paint(Shape::ellipse(20, 22, 20, 14), rgb(0x7A4A1E), kDarkBrown, 3);
        int armTile = s.tile(std::move(arm), Pt{20, 192});
        const Pt axle{64, -92};
        const float length = 170, from = -62, to = 72, release = 0.55f, end = 1.2f;
        std::vector<Key> armKeys, birdKeys, helmetKeys;
        for (int i = 0; i <= 24; ++i) {
            float time = end * i / 24;
            float u = std::min(time / 0.5f, 1.f);
            float angle = time < 0.5f ? from + (to - from) * u * u
                                      : to - 12 * std::exp(-(time - 0.5f) * 6) * std::cos((time - 0.5f) * 18);
            float rad = angle * kPi / 180;
            Pt bucket{axle.x + length * std::sin(rad), axle.y - length * std::cos(rad)};
            armKeys.push_back(show(armTile, axle.x, axle.y).at(time).turn(angle));
            float seen = time < release ? 1.f : 0.f;
            // The bird leans back with the arm, by half as much.
            birdKeys.push_back(show(t.body[0], bucket.x, bucket.y - 30).at(time).turn(angle / 2).alpha(seen));
            helmetKeys.push_back(
                show(t.vorlakHelmet, bucket.x, bucket.y - 30).at(time).turn(angle / 2).alpha(seen));
        }
        Anim& a = s.anim(5);
        a.layer("Base", {show(baseTile)});
        a.layer("Arm", armKeys);
        a.layer("Bird", birdKeys);
        if (usa) {
            std::vector<Key> nested = helmetKeys;
            for (Key& k : nested) k.tile = -1, k.nest = 36;
            a.layer("LayerContainer", nested);
        } else {
            a.layer("Helmet", helmetKeys);
        }
    }
    {
        // Cannon: origin on the barrel's axle, 140 units above the ground (60 on the USA tour, whose
        // carriage and wheel are lower); the barrel points along x and the game turns it. The shot
        // leaves when the animation ends.
        Canvas barrel(300, 100);
        barrel.paint(Shape::polygon({{10, 20}, {260, 12}, {260, 88}, {10, 80}}), rgb(0x3A3F45), kInk, 4);
        barrel.paint(Shape::rect(250, 4, 30, 92, 8), rgb(0x5A5F66), kInk, 4);
        barrel.fill(Shape::rect(20, 26, 230, 12, 6), withAlpha(kWhite, 60));
        int barrelTile = s.tile(std::move(barrel), Pt{80, 50});
        Canvas head(140, 140);
        paintBird(head, 70, 80, 36, BirdLook{Character::Tolvo, Costume::Cannon, false, false, false, false});
        int headTile = s.trimmedTile(head, Pt{70, 80});
        Canvas flash(160, 160);
        flash.paint(Shape::star(80, 80, 76, 36, 10), rgb(0xFF8A1F), rgb(0xE0441B), 4);
        flash.fill(Shape::star(80, 80, 44, 20, 10, -72), rgb(0xFFE45C));
        int flashTile = s.tile(std::move(flash), Origin::Centre);
        const float carriageHeight = usa ? 50 : 150, wheelY = usa ? 14 : 40, wheelScale = usa ? 0.6f : 1;
        Canvas carriage(280, int(carriageHeight));
        carriage.paint(Shape::polygon({{30, 10}, {250, 10}, {276, carriageHeight - 2}, {4, carriageHeight - 2}}),
                       rgb(0x8A5A2B), kDarkBrown, 4);
        int carriageTile = s.tile(std::move(carriage), Pt{140, -20});
        Canvas wheel(160, 160);
        wheel.paint(Shape::circle(80, 80, 72), rgb(0xA0682E), kDarkBrown, 6);
        for (int i = 0; i < 4; ++i) {
            float a = i * kPi / 4;
            wheel.fill(Shape::line(80 - 64 * std::cos(a), 80 - 64 * std::sin(a), 80 + 64 * std::cos(a),
                                   80 + 64 * std::sin(a), 7),
                       kDarkBrown);
        }
        wheel.paint(Shape::circle(80, 80, 14), kSteel, kInk, 3);
        int wheelTile = s.tile(std::move(wheel), Pt{80, 80});

        Anim& a = s.anim(6);
        a.layer("Base Cannon 2", {show(carriageTile), show(carriageTile).at(0.5f)});
        std::vector<Key> muzzle = {show(headTile, 200, 0), show(headTile, 200, 0).at(0.36f).hold(),
                                   show(flashTile, 250, 0).at(0.38f).scale(0.5f),
                                   show(flashTile, 270, 0).at(0.5f).scale(1.4f).alpha(0)};
        if (usa) {
            a.layer("Body Cannon 1", {nest(37), nest(37).at(0.5f)});
            a.layer("Body Cannon 2", {nothing(0), nothing(0.36f), muzzle[2], muzzle[3]});
            Anim& inside = s.anim(37);
            inside.layer("Head", {show(headTile, 200, 0)});
            inside.layer("Barrel", {show(barrelTile)});
            const std::pair<const char*, int> hats[] = {
                {"White 0", t.whiteCap}, {"Vorlak Costume 0", t.vorlakHelmet}, {"Cannon Costume 0", t.cannonHelmet}};
            for (auto [name, tile] : hats) inside.layer(name, {show(tile, 200, 0).scale(0.75f)});
        } else {
            a.layer("Body Cannon 2", muzzle);
            a.layer("Body Cannon 1", {show(barrelTile), show(barrelTile).at(0.5f)});
        }
        const Key wheelKey = show(wheelTile, -10, wheelY).scale(wheelScale);
        a.layer("Base Cannon 1", {wheelKey, wheelKey.at(0.5f)});
    }
    {
        // Trampoline pad, drawn 35 units below the trampoline, the ground 30 sprite units lower; its
        // legs lean in, so that the shop's preview of it keeps inside its window.
        Canvas pad(360, 64);
        for (float x : {34.f, 326.f}) pad.fill(Shape::line(x, 20, x + (x < 180 ? 12 : -12), 58, 9), kInk);
        pad.paint(Shape::ellipse(180, 20, 172, 16), rgb(0x2F6FD6), kInk, 4);
        pad.fill(Shape::ellipse(180, 16, 128, 6), rgb(0x6FA3F0));
        still(s, 9, s.tile(std::move(pad), Pt{180, 20}));
    }
    {
        int can = s.trimmedTile(icon(Icon::FuelCan, 96), Pt{48, 48});
        int bag = s.trimmedTile(icon(Icon::MoneyBag, 96), Pt{48, 48});
        for (auto [number, tile] : {std::pair<int, int>{10, can}, {11, bag}}) {
            Anim& a = s.anim(number);
            a.looped = true;
            a.layer("Pick-up", {show(tile), show(tile, 0, -8).at(0.5f).turn(6), show(tile).at(1.0f)});
        }
    }
    {
        // Broken gear tumbling away: torn kite, snapped glider, bent propeller.
        Canvas kite(160, 160);
        paintIcon(kite, Icon::Kite, 80, 80, 140);
        kite.fill(Shape::line(40, 40, 120, 110, 8), Rgba{0, 0, 0, 0});
        kite.fill(Shape::polygon({{60, 60}, {100, 70}, {70, 100}}), withAlpha(kSkyBottom, 180));
        Canvas glider(300, 120);
        paintIcon(glider, Icon::Glider, 150, 60, 280);
        glider.fill(Shape::line(150, 10, 130, 110, 10), withAlpha(kSkyBottom, 200));
        Canvas prop(220, 80);
        prop.paint(Shape::ellipse(60, 40, 50, 12), rgb(0xC9302C), kInk, 2.5f);
        prop.paint(Shape::polygon({{110, 36}, {150, 20}, {196, 56}, {186, 64}, {150, 36}}), rgb(0xC9302C), kInk, 2.5f);
        prop.paint(Shape::circle(110, 40, 11), kGold, kInk, 2.5f);
        int number = 14;
        for (Canvas* art : {&kite, &glider, &prop})
            still(s, number++, s.trimmedTile(*art, Pt{art->width() / 2.f, art->height() / 2.f}));
    }
}

// The USA tour switches its costumes inside this nested animation (the "LayerContainer" layers).
void writeCostumeSet(SpriteBuilder& s, const Tiles& t) {
    // One still key per hat at the origin: position, turn and scale come from the key that nests
    // this animation.
    Anim& a = s.anim(36);
    a.layer("White 0", {show(t.whiteCap)});
    a.layer("Vorlak Costume 0", {show(t.vorlakHelmet)});
    a.layer("Cannon Costume 0", {show(t.cannonHelmet)});
}

}  // namespace

void writeBird(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    // The parts come first because the later steps refer to them by tile number. The checks follow
    // once the animations exist, and writing comes last.
    Tiles tiles = paintParts(s);
    writePoses(s, tiles, tour.usa);
    writeSkillArt(s, tiles, tour.usa);
    writeProps(s, tiles, tour.usa);
    if (tour.usa) writeCostumeSet(s, tiles);
    const std::string name = "Common/Tolvo";
    // These are one-shot animations; the looped flag must stay off for them.
    for (int n : {2, 23, 6}) expectEnds(folder, name, s, n);
    expectDuration(folder, name, s, 2, 1.2f, 2.f);
    expectDuration(folder, name, s, 5, 0.65f, 5.f);
    s.write(folder, tour.file(name));
}

}  // namespace AssetGen
