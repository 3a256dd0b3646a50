#pragma once

#include <string>

#include "Canvas.h"
#include "TextPainter.h"

namespace AssetGen {

// The placeholder art's colours: warm browns and golds on sky blue, as the game's own texts use.
namespace Colour {
constexpr Rgba kInk = rgb(0x262633);
constexpr Rgba kBrown = rgb(0x996633);
constexpr Rgba kDarkBrown = rgb(0x5C3A1E);
constexpr Rgba kCream = rgb(0xFFF4D6);
constexpr Rgba kGold = rgb(0xFEDD6D);
constexpr Rgba kGreen = rgb(0x368F38);
constexpr Rgba kLeaf = rgb(0x6CC04A);
constexpr Rgba kRed = rgb(0xD63A2F);
constexpr Rgba kBlue = rgb(0x3366CC);
constexpr Rgba kSkyTop = rgb(0x9BB4FF);
constexpr Rgba kSkyBottom = rgb(0x5983FF);
constexpr Rgba kGrey = rgb(0x9A9A9A);
constexpr Rgba kSteel = rgb(0x7C8894);
constexpr Rgba kWhite = rgb(0xFFFFFF);
constexpr Rgba kBlack = rgb(0x000000);
constexpr Rgba kBirdBody = rgb(0xFFB52E);
constexpr Rgba kBirdBelly = rgb(0xFFE6A6);
constexpr Rgba kBeak = rgb(0xFF6F1A);
}  // namespace Colour

// A widget's look: its plate and the colour of its label.
struct Look {
    Rgba fill, outline, text;
    float outlineWidth;
};
namespace Looks {
const Look kNormal{Colour::kCream, Colour::kBrown, Colour::kDarkBrown, 3};
const Look kSelected{Colour::kGold, Colour::kInk, Colour::kInk, 5};
const Look kPressed{shade(Colour::kGold, 0.8f), Colour::kInk, Colour::kInk, 5};
const Look kDisabled{rgb(0xD9D9D9), Colour::kGrey, rgb(0x8C8C8C), 3};
const Look kOwned{rgb(0xC8EFC0), Colour::kGreen, rgb(0x1F5C20), 4};
const Look kAlert{rgb(0xFFD0C8), Colour::kRed, rgb(0x8E1F17), 5};
}  // namespace Looks

// Small pictures shared by the shop, the HUD and the protagonist's sprite.
enum class Icon {
    Kite,
    Glider,
    Propeller,
    Fireworks,
    Missile,
    Turbo,
    Spring,
    Pogo,
    Rollers,
    Trampoline,
    Catapult,
    Cannon,
    Jump,
    Aim,
    Fire,
    Pause,
    FuelCan,
    MoneyBag,
    Tick,
    Lock,
    Trophy,
    Star,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    Cliff,
    Wind,
    Speedometer,
    Tablet
};

// How a bird is dressed or drawn.
enum class Costume { None, Vorlak, Cannon, White };
enum class Character { Tolvo, Grampa, Merchant };
struct BirdLook {
    Character who = Character::Tolvo;
    Costume costume = Costume::None;
    bool eyesClosed = false;
    bool beakOpen = false;
    bool wing = true;
    bool feet = true;
};

TextPainter& text();
// A rounded plate with a label fitted inside; w and h in pixels.
Canvas plate(int w, int h, const std::string& label, const Look& look, float textSize = 0);
// Paints a plate like the above onto a canvas.
void paintPlate(Canvas& c, float x, float y, float w, float h, const std::string& label, const Look& look,
                float textSize = 0);
// A tight canvas holding outlined text.
Canvas label(const std::string& words, float size, Rgba colour, Rgba outline = Colour::kWhite, float outlineWidth = 0,
             Face face = Face::Bold);
void paintIcon(Canvas& c, Icon icon, float cx, float cy, float size);
// A flame blowing to the left from (x, y), and a rocket of length len and radius r pointing right.
void paintFlame(Canvas& c, float x, float y, float len, float half);
void paintRocket(Canvas& c, float x, float y, float len, float r, Rgba body);
Canvas icon(Icon icon, int size);
// A round bird of radius r facing right.
void paintBird(Canvas& c, float cx, float cy, float r, const BirdLook& look = BirdLook{});
// Costume pieces on a bird's head (centre cx, cy, radius r); the cape goes behind the body.
void paintHeadwear(Canvas& c, Costume costume, float cx, float cy, float r);
void paintCape(Canvas& c, Costume costume, float cx, float cy, float r);
// The sky-and-hills scene most menus stand on; w and h in pixels.
void paintLandscape(Canvas& c, float w, float h, Rgba top = Colour::kSkyTop, Rgba bottom = Colour::kSkyBottom);

}  // namespace AssetGen
