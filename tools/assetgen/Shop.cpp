// The shop sprite: four page backgrounds with their tabs, the entries of gear, launchers, skills and
// items in all their looks, the skill level icons, Buy and Back, the price tag and the can-buy marker.
#include <cmath>

#include "Families.h"
#include "Widgets.h"

namespace AssetGen {

namespace {

using namespace Colour;

// ---------------------------------------------------------------- pages

struct Tab {
    const char* name;
    float x, w;
};
// The index is the page number that page() compares with and switches on. The spans abut, 80 + 140
// = 220 up to 400 + 80 = 480, so changing one width means moving the tabs after it; the first 80
// units are left for the title.
const Tab kTabs[4] = {{"Gear", 80, 140}, {"Launch", 220, 100}, {"Skills", 320, 80}, {"Items", 400, 80}};

// The preview window of each page. The bird and what stands behind it are drawn clipped to the
// skill page's; the other pages' hold their previews whole, between the cash line (down to y 96) and
// Back (from y 268), left of the entries.
struct Area {
    float x, y, w, h;
};
const Area kWindows[4] = {{6, 100, 200, 164}, {6, 100, 200, 164}, {35, 125, 145, 130}, {6, 100, 200, 164}};

Canvas page(int current) {
    Canvas c(480, 320);
    c.gradient(0, 0, 480, 320, rgb(0xFFF9EA), rgb(0xF3DFB8));
    // The tabs end on the line under them, above the pages' headers.
    for (int i = 0; i < 4; ++i) {
        const Tab& t = kTabs[i];
        const Look& look = i == current ? Looks::kSelected : Looks::kNormal;
        c.paint(Shape::rect(t.x + 3, 6, t.w - 6, 56, 14), look.fill, look.outline, look.outlineWidth * 0.7f);
        text().drawFitted(c, t.name, t.x + t.w / 2, 34, textStyle(20, look.text), t.w - 14);
    }
    c.fill(Shape::rect(0, 62, 480, 4), kBrown);
    text().draw(c, "SHOP", 40, 34, textStyle(24, kGold, kDarkBrown, 3));
    text().draw(c, "Cash:", 110, 88, textStyle(14, kDarkBrown), 1);
    const Area& w = kWindows[current];
    c.paint(Shape::rect(w.x, w.y, w.w, w.h, 10), rgb(0xBFD7FF), kBrown, 2);
    c.fill(Shape::rect(w.x + 2, w.y + w.h * 0.7f, w.w - 4, w.h * 0.3f - 2, 8), rgb(0x8FC87A));
    TextStyle header = textStyle(15, kDarkBrown);
    switch (current) {
        case 0:
            text().draw(c, "Gliders", 330, 78, header);
            text().draw(c, "Rockets", 330, 172, header);
            break;
        case 1:
            text().draw(c, "Launchers", 335, 84, header);
            break;
        case 2:
            text().draw(c, "Skills", 335, 78, header);
            break;
        case 3:
            text().draw(c, "Items", 330, 104, header);
            break;
    }
    return c;
}

// ---------------------------------------------------------------- entries

// Where an entry's name stands: under its icon (gear), over it (items, whose owned count the game
// writes in the lower part), or right of it (launchers, whose can-buy sign stands 65 right of the
// centre).
enum class NameAt { Below, Above, Right };

// An entry's looks, from its plate, icon, name and state badge as layers.
struct Entry {
    float w, h;  // units
    Icon icon;
    std::string name;
    NameAt nameAt;
};

// On has the selected plate and pulses, Off the normal one. Owned has its own plate at full
// strength with a tick. Passed and Locked share the disabled plate and the dimming, so only the
// badge, a tick or a lock, tells them apart.
enum class State { On, Off, Passed, Owned, Locked };

struct EntryTiles {
    int icon, name;
};

EntryTiles entryTiles(SpriteBuilder& s, const Entry& e) {
    const bool wide = e.nameAt == NameAt::Right;
    float iconSize = wide ? e.h * 0.8f : e.w * 0.7f;
    int icon = widgetTile(s, AssetGen::icon(e.icon, int(iconSize * kWidgetRes)));
    Canvas name(int((wide ? e.w * 0.48f : e.w - 14) * kWidgetRes), int(16 * kWidgetRes));
    text().drawFitted(name, e.name, name.width() / 2.f, name.height() / 2.f, textStyle(13 * kWidgetRes, kDarkBrown),
                      float(name.width()) - 4);
    return {icon, widgetTile(s, std::move(name))};
}

// Layers are appended to the numbered animation, so a number may be used for one look only; a
// second call with it would stack another plate, icon and name on the first.
void entryLook(SpriteBuilder& s, int number, const Entry& e, const EntryTiles& t, State state) {
    const Look* look = &Looks::kNormal;
    if (state == State::On) look = &Looks::kSelected;
    if (state == State::Passed || state == State::Locked) look = &Looks::kDisabled;
    if (state == State::Owned) look = &Looks::kOwned;
    int plate = plateTile(s, e.w - 4, e.h - 4, "", *look);
    // This reference is still used after widgetTile() adds a tile below; tiles and animations are
    // kept in separate containers.
    Anim& a = s.anim(number);
    // Offsets count from the entry's centre, with y growing downwards. For gear 80 high the icon
    // stands at -11.2 and the name at 40 - 13 = 27.
    Pt iconAt{0, -e.h * 0.14f}, nameAt{0, e.h / 2 - 13};
    // For a launcher of 230 by 50 the icon stands at -115 + 25 + 4 = -86. The name, 110.4 wide
    // about -8, ends near 47, short of a 26 wide sign centred at 65, which begins at 52.
    if (e.nameAt == NameAt::Right) iconAt = {-e.w / 2 + e.h / 2 + 4, 0}, nameAt = {-8, 0};
    if (e.nameAt == NameAt::Above) iconAt = {0, -4}, nameAt = {0, -e.h / 2 + 13};
    float dim = state == State::Locked || state == State::Passed ? 0.45f : 1;
    if (state == State::On) {
        a.looped = true;
        // The last key repeats the first look at 0.8 seconds, so the plate is back at scale 1 when
        // the loop starts again.
        a.layer("Plate", {show(plate), show(plate).at(0.4f).scale(1.04f), show(plate).at(0.8f)});
    } else {
        a.layer("Plate", {show(plate)});
    }
    a.layer("Icon", {show(t.icon, iconAt.x, iconAt.y).alpha(dim)});
    a.layer("Name", {show(t.name, nameAt.x, nameAt.y).alpha(dim)});
    if (state == State::Owned || state == State::Passed || state == State::Locked) {
        Icon badge = state == State::Locked ? Icon::Lock : Icon::Tick;
        int tile = widgetTile(s, icon(badge, int(18 * kWidgetRes)));
        // The badge's centre lies 13 units in from the top and right edges, at (22, -27) on gear
        // of 70 by 80.
        a.layer("Badge", {show(tile, e.w / 2 - 13, -e.h / 2 + 13)});
    }
}

// Gear and launchers: on, off, passed, owned, not reachable from k on.
void levelEntry(SpriteBuilder& s, int k, const Entry& e) {
    EntryTiles t = entryTiles(s, e);
    // The order fixes the animation numbers: the look at index i becomes k + i, so an entry takes
    // five numbers in a row. With k = 7, On is 7 and Locked is 11.
    const State states[] = {State::On, State::Off, State::Passed, State::Owned, State::Locked};
    for (int i = 0; i < 5; ++i) entryLook(s, k + i, e, t, states[i]);
}

void onOffEntry(SpriteBuilder& s, int on, const Entry& e) {
    EntryTiles t = entryTiles(s, e);
    entryLook(s, on, e, t, State::On);
    entryLook(s, on + 1, e, t, State::Off);
}

}  // namespace

void writeShop(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    for (int i = 0; i < 4; ++i) still(s, i, s.tile(page(i), Origin::TopLeft));

    still(s, 4, plateTile(s, 100, 44, "Back", Looks::kNormal));
    for (int enabled : {1, 0}) {
        Canvas buy = plate(300, 100, "", enabled ? Looks::kSelected : Looks::kDisabled);
        paintIcon(buy, Icon::MoneyBag, 60, 50, 64);
        text().draw(buy, "Buy", 180, 50, textStyle(48, enabled ? kInk : rgb(0x8C8C8C)));
        still(s, enabled ? 5 : 6, widgetTile(s, std::move(buy)));
    }

    const Entry gear[] = {{70, 80, Icon::Kite, "Kite", NameAt::Below},
                          {70, 80, Icon::Glider, "Glider", NameAt::Below},
                          {70, 80, Icon::Propeller, "Propeller", NameAt::Below},
                          {70, 80, Icon::Fireworks, "Fireworks", NameAt::Below},
                          {70, 80, Icon::Missile, "Missile", NameAt::Below},
                          {70, 80, Icon::Turbo, "Turbo", NameAt::Below}};
    for (int i = 0; i < 6; ++i) levelEntry(s, 7 + 5 * i, gear[i]);
    const Entry items[] = {{80, 120, Icon::Spring, "Spring", NameAt::Above},
                           {80, 120, Icon::Pogo, "Pogo Stick", NameAt::Above},
                           {80, 120, Icon::Rollers, "Rollers", NameAt::Above}};
    for (int i = 0; i < 3; ++i) onOffEntry(s, 37 + 2 * i, items[i]);
    const Entry launchers[] = {{230, 50, Icon::Trampoline, "Trampoline", NameAt::Right},
                               {230, 50, Icon::Catapult, "Catapult", NameAt::Right},
                               {230, 50, Icon::Cannon, "Cannon", NameAt::Right}};
    for (int i = 0; i < 3; ++i) levelEntry(s, 43 + 5 * i, launchers[i]);
    const char* const skills[] = {"Aerodynamic", "Max Speed", "Fuel", "Cliff Height"};
    // The names stand left of the can-buy marker (30 left of the centre, 13 wide each way), all in the
    // size at which the widest fits; the level icon is drawn at 65 right of it by the game.
    const float nameWidth = 66 * kWidgetRes - 4;
    float nameSize = 15 * kWidgetRes;
    for (const char* skill : skills) nameSize = text().fit(skill, nameSize, Face::Bold, nameWidth);
    for (int i = 0; i < 4; ++i) {
        int plates[2] = {plateTile(s, 236, 36, "", Looks::kSelected), plateTile(s, 236, 36, "", Looks::kNormal)};
        Canvas words(int(66 * kWidgetRes), int(36 * kWidgetRes));
        text().draw(words, skills[i], words.width() / 2.f, words.height() / 2.f, textStyle(nameSize, kDarkBrown));
        int nameTile = widgetTile(s, std::move(words));
        for (int v = 0; v < 2; ++v) {
            Anim& a = s.anim(58 + 2 * i + v);
            a.layer("Plate", {show(plates[v])});
            a.layer("Name", {show(nameTile, -82, 0)});
        }
    }
    // Level icons 0 to 7: seven pips, as many filled as the level.
    for (int level = 0; level <= 7; ++level) {
        Canvas pips(int(92 * kWidgetRes), int(20 * kWidgetRes));
        for (int i = 0; i < 7; ++i)
            pips.paint(Shape::rect((2 + i * 13) * kWidgetRes, 4 * kWidgetRes, 10 * kWidgetRes, 12 * kWidgetRes,
                                   3 * kWidgetRes),
                       i < level ? kGreen : rgb(0xE0E0E0), kInk, 1.5f * kWidgetRes);
        still(s, 66 + level, widgetTile(s, std::move(pips)));
    }
    // The price tag: the price is written centred on its origin, just above it.
    const float k = kWidgetRes;
    Canvas tag(int(80 * k), int(32 * k));
    tag.paint(Shape::polygon({{2 * k, 16 * k}, {14 * k, 2 * k}, {78 * k, 2 * k}, {78 * k, 30 * k}, {14 * k, 30 * k}}),
              rgb(0xFFF0A0), kBrown, 2 * k);
    tag.paint(Shape::circle(12 * k, 16 * k, 3.5f * k), kWhite, kBrown, 1.5f * k);
    int tagTile = s.tile(std::move(tag), Pt{44 * k, 24 * k}, k);
    Anim& priceTag = s.anim(74);
    priceTag.looped = true;
    priceTag.layer("Tag", {show(tagTile), show(tagTile).at(0.6f).turn(3), show(tagTile).at(1.2f)});
    // The can-buy marker.
    Canvas marker(int(26 * k), int(26 * k));
    marker.paint(Shape::circle(13 * k, 13 * k, 11 * k), kGreen, kWhite, 2 * k);
    text().draw(marker, "$", 13 * k, 13 * k, textStyle(16 * k, kWhite));
    int markerTile = widgetTile(s, std::move(marker));
    pulse(s, 75, markerTile, 0.15f);

    const char* name = "Common/Shop";
    if (s.tileCount() < 2) folder.problem(std::string(name) + ": a picture needs at least two tiles");
    s.write(folder, tour.file(name));
}

}  // namespace AssetGen
