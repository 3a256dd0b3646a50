// The menu sprites: main menu, options page, title screens with the tour choice, traveler case.
#include <cmath>

#include "Families.h"
#include "Widgets.h"

namespace AssetGen {

namespace {

using namespace Colour;

// Outline width follows text size at one ninth, so a size 18 heading gets an outline of 2 and a
// size 27 heading one of 3, which keeps headings of different sizes in the same proportion.
TextStyle heading(float size, Rgba colour = kCream, Rgba outline = kDarkBrown) {
    return textStyle(size, colour, outline, size / 9);
}

// A full-screen background, 480 x 320 units at one pixel per unit.
Canvas screenCanvas() { return Canvas(480, 320); }

// On, off and disabled looks of a check box whose label names its state.
struct Toggle {
    // Layer name handed to place when the layout is built; toggleLooks does not use it.
    std::string layer;
    // First of three consecutive animation ids: on, off and disabled. Entries in a table must
    // therefore leave at least three ids between them.
    int id;
    // The position goes to place and the size to plateTile, so moving a box does not affect its
    // artwork.
    float x, y, w, h;
    std::string onLabel, offLabel;
};

// Id 5, for example, gives the on look as 5 through pulse, the off look as 6 and the disabled look
// as 7, both through still. The disabled look reuses the off label, so a disabled box does not
// show that it was on.
void toggleLooks(SpriteBuilder& s, const Toggle& t) {
    pulse(s, t.id, plateTile(s, t.w, t.h, t.onLabel, Looks::kSelected));
    still(s, t.id + 1, plateTile(s, t.w, t.h, t.offLabel, Looks::kNormal));
    still(s, t.id + 2, plateTile(s, t.w, t.h, t.offLabel, Looks::kDisabled));
}

// Takes two ids, the normal look at id and the pressed look at id + 1. The pressed plate is 4%
// smaller each way: a 100 x 50 button becomes 96 x 48 when pressed.
void buttonLooks(SpriteBuilder& s, int id, float w, float h, const std::string& words) {
    still(s, id, plateTile(s, w, h, words, Looks::kNormal));
    still(s, id + 1, plateTile(s, w * 0.96f, h * 0.96f, words, Looks::kPressed));
}

// A label split over two lines at the space nearest its middle when it is too wide for one.
std::string twoLines(const std::string& words, float size, float maxWidth) {
    // The width is measured in the bold face at the given size, so the caller should pass a size
    // no smaller than the one it will paint with.
    if (text().width(words, size, Face::Bold) <= maxWidth) return words;
    size_t best = std::string::npos;
    // Distances are taken on int because subtracting size_t values would wrap when the space lies
    // left of the middle. "New South Wales" has 15 characters and middle 7; its spaces at 3 and 9
    // are 4 and 2 away, so it splits into "New South" and "Wales". On a tie the earlier space
    // stays, since the comparison is strict.
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i] == ' ' && (best == std::string::npos ||
                                std::abs(int(i) - int(words.size() / 2)) < std::abs(int(best) - int(words.size() / 2))))
            best = i;
    // A single long word has nowhere to break and comes back whole, still wider than maxWidth.
    if (best == std::string::npos) return words;
    // The chosen space is replaced by the line break, not kept beside it. There is one split at
    // most, and the two halves are not measured again.
    return words.substr(0, best) + "\n" + words.substr(best + 1);
}

// ---------------------------------------------------------------- main menu

void writeMainMenu(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    Canvas bg = screenCanvas();
    paintLandscape(bg, 480, 320);
    // The headquarters: a hut on the hill with a wind sock.
    bg.paint(Shape::rect(20, 205, 70, 55, 4), rgb(0xC98B4E), kDarkBrown, 2);
    bg.paint(Shape::polygon({{12, 208}, {55, 176}, {98, 208}}), kRed, kDarkBrown, 2);
    bg.paint(Shape::rect(46, 228, 18, 32, 2), kDarkBrown, kDarkBrown, 0);
    bg.fill(Shape::line(450, 170, 450, 260, 3), kInk);
    bg.paint(Shape::polygon({{450, 170}, {476, 176}, {474, 184}, {450, 186}}), rgb(0xFF8A1F), kInk, 1.5f);
    text().draw(bg, tour.usa ? "Tolvo HQ  -  USA Tour" : "Tolvo HQ", 240, 38, heading(30));
    bg.paint(Shape::rect(392, 2, 86, 46, 8), withAlpha(kDarkBrown, 150), kCream, 1.5f);
    // The canvas is moved into the builder, so all painting on it has to be finished by here. This
    // must also stay the first tile added, because the next line refers to it as tile 0.
    s.tile(std::move(bg), Origin::Centre);
    still(s, 1, 0);

    const Toggle items[] = {
        {"CheckBoxFly", 2, 240, 118, 160, 58, "Fly!", "Fly"},
        {"CheckBoxShop", 5, 110, 196, 120, 44, "Shop", "Shop"},
        {"CheckBoxOptions", 8, 370, 196, 120, 44, "Options", "Options"},
        {"CheckBoxTraveler", 11, 240, 196, 120, 44, "Traveler", "Traveler"},
        {"CheckBoxAbout", 18, 370, 262, 110, 40, "About", "About"},
    };
    // The same table drives the looks here and the placing further down, so an item's id, layer
    // and position cannot drift apart.
    for (const Toggle& t : items) toggleLooks(s, t);
    // The traveler item's looks while awards wait to be cashed in, with a red badge.
    for (int i : {0, 1}) {
        // 240 x 88 is twice the 120 x 44 listed for the Traveler item. The badge has to be painted
        // in these canvas pixels before the canvas is moved into its tile.
        Canvas art = plate(240, 88, "Traveler", i == 0 ? Looks::kSelected : Looks::kAlert);
        art.paint(Shape::circle(220, 20, 16), kRed, kWhite, 3);
        text().draw(art, "!", 220, 20, heading(24, kWhite, kRed));
        int tile = widgetTile(s, std::move(art));
        if (i == 0)
            pulse(s, 13, tile);
        else
            still(s, 14, tile);
    }
    buttonLooks(s, 21, 90, 40, "Back");
    // Online play, hidden by the menu; found by its layer's title.
    buttonLooks(s, 23, 110, 36, "Online");

    // The more-games corner, drawn at (67, 40).
    Canvas corner = plate(200, 64, "More Games", Looks::kNormal, 22);
    corner.paint(Shape::star(20, 18, 14, 6, 5), kGold, kBrown, 2);
    int cornerTile = widgetTile(s, std::move(corner));
    Anim& more = s.anim(17);
    more.looped = true;
    // The corner tilts 4 degrees one way at 0.5, 4 the other way at 1.0 and is level again at 1.5.
    // Ending on the starting pose lets the loop restart without a jump.
    more.layer("Look", {show(cornerTile), show(cornerTile).at(0.5f).turn(-4), show(cornerTile).at(1.0f).turn(4),
                        show(cornerTile).at(1.5f)});
    s.anim(15), s.anim(16);

    // Animation 0 is the page layout: its layers refer by id to the looks built above, and its
    // number is what checkLayout receives as last argument.
    Anim& layout = s.anim(0);
    place(layout, "PictureBG", 1, 240, 160);
    for (const Toggle& t : items) place(layout, t.layer, t.id, t.x, t.y);
    place(layout, "ButtonBack", 21, 62, 290);
    place(layout, "ButtonOpenFeint", 23, 240, 290);

    checkLayout(folder, "Common/Menu", s, 0);
    s.write(folder, tour.file("Common/Menu"));
}

// ---------------------------------------------------------------- options page, cool loading, about

void writeIngame(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    Canvas bg = screenCanvas();
    bg.paint(Shape::rect(4, 4, 472, 312, 14), rgb(0x2E4A7A), kGold, 3);
    text().draw(bg, "Options", 240, 32, heading(28));
    // The background is 480 x 320, centred on (240, 160) in the layout, so its pixels match layout
    // units. Each word sits 21 above its slider track: 108 against 129, and 158 against 179. Move
    // a track and its word together.
    for (Pt p : {Pt{383, 108}, Pt{390, 158}}) text().draw(bg, "Volume", p.x, p.y, heading(13, kCream, kInk));
    s.tile(std::move(bg), Origin::Centre);
    still(s, 1, 0);

    Canvas track(232, 28);
    track.paint(Shape::rect(4, 8, 224, 12, 6), rgb(0x1B2C4A), kCream, 2);
    for (float x : {10.f, 222.f}) track.fill(Shape::rect(x - 2, 2, 4, 24, 2), kCream);
    still(s, 2, widgetTile(s, std::move(track)));

    // On looks first; the axis switch is on while the steering is inverted.
    const Toggle toggles[] = {
        {"CheckBoxMusic", 3, 150, 129, 150, 38, "Music: On", "Music: Off"},
        {"CheckBoxSound", 6, 150, 179, 150, 38, "Sound: On", "Sound: Off"},
        {"CheckBoxVib", 9, 410, 30, 110, 32, "Vibrate: On", "Vibrate: Off"},
        {"CheckBoxInvertAxis", 12, 90, 229, 136, 36, "Axis: Inverted", "Axis: Normal"},
        {"CheckBoxControlMode", 15, 240, 229, 136, 36, "Control: B", "Control: A"},
        {"CheckBoxFlyGuide", 18, 390, 229, 136, 36, "Fly Guide: On", "Fly Guide: Off"},
    };
    // Six toggles at three ids each fill 3 to 20, which is why the sensitivity looks start at 21.
    for (const Toggle& t : toggles) toggleLooks(s, t);
    const char* const sensitivity[] = {"Sensitivity: High", "Sensitivity: Normal", "Sensitivity: Low"};
    // Ids 21, 22 and 23 follow the order of the label array, so reordering the labels changes what
    // each id shows. The layout places 21, the High look.
    for (int i = 0; i < 3; ++i) still(s, 21 + i, plateTile(s, 170, 36, sensitivity[i], Looks::kNormal));
    buttonLooks(s, 24, 130, 36, "Calibrate");
    buttonLooks(s, 26, 100, 38, "Back");
    buttonLooks(s, 29, 110, 38, "Reset");
    // The page's button of online play, which does nothing; the screens find it by its layer's title.
    buttonLooks(s, 34, 110, 38, "Online");

    // Cool loading: a gauge whose needle the flying bird follows, around (240, 320). Its dial arches
    // over everything the screen writes inside it: the quote of up to five lines about (240, 130),
    // about 175 wide, the tap line at 210 and the percentage at 256.
    Canvas cool = screenCanvas();
    paintLandscape(cool, 480, 320, rgb(0xFFE3A8), rgb(0xFFB870));
    const float dial = 250;
    cool.fill(Shape::circle(240, 320, dial + 12), withAlpha(kCream, 150));
    // The arc covers 234 degrees, from -207 to 27, and the twelve steps of 19.5 below add up to
    // the same span. Change the two together or the ticks will no longer end where the arc does.
    cool.fill(Shape::arc(240, 320, dial, -207, 27, 8), kBrown);
    for (int i = 0; i <= 12; ++i) {
        // Angles are turned into radians for cos and sin. With y growing downwards, -90 points
        // straight up: i = 6 gives -207 + 117 = -90, a tick from (240, 68) to (240, 56). Every
        // third tick is drawn 6 wide instead of 3. Ticks 3 to 9 land on the canvas; the others
        // fall beyond its sides or bottom.
        float a = (-207 + i * 19.5f) * 3.14159265f / 180;
        cool.fill(Shape::line(240 + (dial + 2) * std::cos(a), 320 + (dial + 2) * std::sin(a),
                              240 + (dial + 14) * std::cos(a), 320 + (dial + 14) * std::sin(a), i % 3 ? 3.f : 6.f),
                  kDarkBrown);
    }
    // The needle's hub, below the percentage.
    cool.paint(Shape::circle(240, 320, 36), kBrown, kDarkBrown, 3);
    text().draw(cool, "Loading", 240, 24, heading(26));
    s.tile(std::move(cool), Origin::TopLeft);
    // The index is read straight after adding the tile, so it names the loading picture. Adding
    // another tile between these two lines would make id 28 show that one instead.
    still(s, 28, s.tileCount() - 1);

    Canvas knob(52, 52);
    knob.paint(Shape::circle(26, 26, 22), kGold, kInk, 4);
    knob.fill(Shape::circle(20, 19, 7), withAlpha(kWhite, 160));
    still(s, 31, widgetTile(s, std::move(knob)));
    s.anim(32);

    // The about screen's background, light where the credits are brown and green (world tour), a
    // night sky where they are red and light blue (USA tour); the bottom-left corner leads back.
    Canvas about = screenCanvas();
    if (tour.usa) {
        about.gradient(0, 0, 480, 320, rgb(0x1D2B52), rgb(0x3A5A9C));
        // Multiplying by fixed numbers and taking the remainder scatters the stars without a
        // random source, so each run gives the same sky. Star 5 lands at (485 % 480, 305 % 320) =
        // (5, 305) with radius 1.2 + 2 * 0.6 = 2.4.
        for (int i = 0; i < 40; ++i)
            about.fill(Shape::circle(float((i * 97) % 480), float((i * 61) % 320), 1.2f + (i % 3) * 0.6f),
                       withAlpha(kWhite, 170));
    } else {
        about.gradient(0, 0, 480, 320, kCream, rgb(0xF3DFB8));
        about.stroke(Shape::rect(4, 4, 472, 312, 14), 3, kBrown);
        paintBird(about, 436, 276, 26);
    }
    text().draw(about, "About Tolvo", 240, 30, heading(26));
    // This corner is painted into the picture and has no layer in the layout. The box runs from
    // (6, 276) to (76, 314), and its label is drawn at the middle, (41, 295).
    about.paint(Shape::rect(6, 276, 70, 38, 10), withAlpha(tour.usa ? kCream : kBrown, 60), tour.usa ? kCream : kBrown,
                2);
    text().draw(about, "< Back", 41, 295, heading(14));
    s.tile(std::move(about), Origin::TopLeft);
    still(s, 33, s.tileCount() - 1);

    Anim& layout = s.anim(0);
    place(layout, "PictureBG", 1, 240, 160);
    place(layout, "PictureMusicTrack", 2, 383, 129);
    place(layout, "PictureSoundTrack", 2, 390, 179);
    for (const Toggle& t : toggles) place(layout, t.layer, t.id, t.x, t.y);
    place(layout, "MultiToggle3Sensitivity", 21, 120, 80);
    place(layout, "ButtonCalibrate", 24, 380, 80);
    place(layout, "ButtonBack", 26, 60, 285);
    place(layout, "ButtonReset", 29, 240, 285);
    place(layout, "ButtonOpenFeint", 34, 410, 285);

    checkLayout(folder, "Common/Ingame", s, 0);
    s.write(folder, tour.file("Common/Ingame"));
}

// ---------------------------------------------------------------- title screens and tour choice

void writeTitle(AssetFolder& folder, const Tour& tour, bool usaArt) {
    // usaArt alone selects the pictures, subtitle and base file name; tour comes in when the
    // output name is made. The two are independent, so either tour can be written with either art.
    SpriteBuilder s;
    Canvas bg = screenCanvas();
    if (usaArt)
        paintLandscape(bg, 480, 320, rgb(0x7EF2FF), rgb(0x4AA5FF));
    else
        paintLandscape(bg, 480, 320);
    bg.paint(Shape::polygon({{0, 190}, {150, 190}, {165, 320}, {0, 320}}), rgb(0x9C7A54), kDarkBrown, 2);
    bg.fill(Shape::rect(0, 184, 152, 10, 4), kLeaf);
    if (usaArt)
        for (int i = 0; i < 7; ++i) bg.fill(Shape::rect(300, 200 + i * 12.f, 180, 6), withAlpha(kRed, 120));
    // Tile numbers are kept in variables here, as several animations below refer to them after
    // more tiles have been added.
    int back = s.tile(std::move(bg), Origin::TopLeft);
    Canvas logo = label("TOLVO", 110, kGold, kDarkBrown, 10);
    int logoTile = s.tile(std::move(logo), Origin::Centre, kWidgetRes);
    Canvas sub = label(usaArt ? "Coast to Coast - USA Tour" : "Around the World", 30, kCream, kInk, 4);
    int subTile = s.tile(std::move(sub), Origin::Centre, kWidgetRes);
    Canvas bird(240, 240);
    paintBird(bird, 120, 130, 80);
    int birdTile = s.tile(std::move(bird), Origin::Centre, 4);

    // In this sprite animation 0 is the moving title and the tour choice's layout is animation 3,
    // unlike the other menu sprites, whose layout is 0.
    Anim& title = s.anim(0);
    title.looped = true;
    title.layer("Back", {show(back)});
    // The bird rises 10 units by 0.6 and is back at 1.2. The logo grows to 1.04 and returns on the
    // same times, so both layers meet the loop point in their starting pose.
    title.layer("Bird", {show(birdTile, 80, 160), show(birdTile, 80, 150).at(0.6f), show(birdTile, 80, 160).at(1.2f)});
    title.layer("Logo", {show(logoTile, 270, 70), show(logoTile, 270, 70).at(0.6f).scale(1.04f),
                         show(logoTile, 270, 70).at(1.2f)});
    title.layer("Subtitle", {show(subTile, 290, 125)});

    // The hidden button's looks: never shown, but they must exist.
    int dot = s.tile(Canvas(8, 8, withAlpha(kWhite, 1)), Origin::Centre);
    still(s, 1, dot);
    still(s, 2, dot);

    // The tour choice.
    int classic = plateTile(s, 180, 70, "Classic", Looks::kNormal);
    int usa = plateTile(s, 180, 70, "USA", Looks::kNormal);
    // Each choice has three ids: pop-in, still and pressed, 4 to 6 for Classic and 7 to 9 for USA.
    // The first two share one tile, so the plate looks the same when the pop-in gives way to the
    // still look. The layout places the still ones, 5 and 8.
    popIn(s, 4, classic);
    still(s, 5, classic);
    still(s, 6, plateTile(s, 172, 66, "Classic", Looks::kPressed));
    popIn(s, 7, usa);
    still(s, 8, usa);
    still(s, 9, plateTile(s, 172, 66, "USA", Looks::kPressed));
    // In the colours of the title art it belongs to, so that each tour's screen shows its own.
    Canvas choice = screenCanvas();
    if (usaArt) {
        paintLandscape(choice, 480, 320, rgb(0x7EF2FF), rgb(0x4AA5FF));
        for (int i = 0; i < 5; ++i) choice.fill(Shape::rect(0, 84 + i * 8.f, 480, 4), withAlpha(kRed, 110));
    } else {
        paintLandscape(choice, 480, 320);
    }
    text().draw(choice, "Choose your tour", 240, 50, heading(30));
    s.tile(std::move(choice), Origin::Centre);
    still(s, 10, s.tileCount() - 1);

    Anim& layout = s.anim(3);
    place(layout, "PictureBG", 10, 240, 160);
    place(layout, "ButtonClassic", 5, 120, 140);
    place(layout, "ButtonUsa", 8, 350, 140);

    std::string name = usaArt ? "USA Tour/Title2" : "Common/Title";
    // The last argument must be the layout's animation number, 3 here. The plain name is used for
    // the check, while the file is written under the name the tour makes from it.
    checkLayout(folder, name, s, 3);
    s.write(folder, tour.file(name));
}

// ---------------------------------------------------------------- traveler case

Rgba flagColour(int country, int stripe) {
    // Twelve entries, matching the remainder taken below; a change in length has to be made in
    // both places.
    static const uint32_t kColours[] = {0x1F3F8F, 0xD62828, 0xFFFFFF, 0xFCBF49, 0x2A9D8F, 0x6A4C93,
                                        0xF77F00, 0x118AB2, 0x06D6A0, 0x8D0801, 0x3A86FF, 0xFFBE0B};
    // 5 shares no factor with 12, so the twelve countries each get a different colour for a given
    // stripe. Stripes add 0, 7 and 14, which differ modulo 12, so one flag does not repeat a
    // colour: country 1 takes entries 5, 0 and 7. Both arguments must not be negative, or the
    // index would be too.
    return rgb(kColours[(country * 5 + stripe * 7) % 12]);
}

void writeTravelerCase(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    // Country looks take 12 * 4 = 48 ids, 10 to 57; the cash-in looks and the empty animations
    // fill 58 to 71; flags take 72 to 83. A thirteenth country would run into 58, so a tour may
    // have twelve at most.
    const int kCountryBase = 10, kFlagBase = 72;
    Canvas bg = screenCanvas();
    bg.gradient(0, 0, 480, 320, rgb(0xC98B4E), rgb(0x8A5A2B));
    bg.paint(Shape::rect(4, 4, 238, 312, 12), rgb(0xE9C894), kDarkBrown, 3);
    bg.paint(Shape::rect(246, 4, 230, 312, 12), rgb(0xF3DFB8), kDarkBrown, 3);
    // Four award rows, 65 apart and 61 high, with tops at 52, 117, 182 and 247. The ticks and
    // cash-in boxes placed at the end use the same spacing and must move with them.
    for (int k = 0; k < 4; ++k) bg.paint(Shape::rect(250, 52 + 65.f * k, 222, 61, 8), kCream, kBrown, 1.5f);
    text().draw(bg, "Traveler Case", 123, 26, heading(24));
    if (!tour.usa) text().draw(bg, "Awards", 360, 26, heading(20));
    s.tile(std::move(bg), Origin::Centre);
    still(s, 1, 0);

    buttonLooks(s, 2, 76, 34, "Back");
    // The first pass makes the normal arrows, ids 4 and 6, and the second the pressed ones, 5 and
    // 7. Each arrow's pair is thus consecutive, as with buttonLooks.
    for (int i : {0, 1}) {
        Canvas arrow(72, 72);
        paintPlate(arrow, 0, 0, 72, 72, "", i == 0 ? Looks::kNormal : Looks::kPressed);
        paintIcon(arrow, Icon::ArrowLeft, 36, 36, 48);
        still(s, 4 + i, widgetTile(s, std::move(arrow)));
        Canvas right(72, 72);
        paintPlate(right, 0, 0, 72, 72, "", i == 0 ? Looks::kNormal : Looks::kPressed);
        paintIcon(right, Icon::ArrowRight, 36, 36, 48);
        still(s, 6 + i, widgetTile(s, std::move(right)));
    }
    still(s, 8, widgetTile(s, icon(Icon::Tick, 32)));
    Canvas notGot(32, 32);
    notGot.paint(Shape::circle(16, 16, 11), Rgba{}, kGrey, 3);
    still(s, 9, widgetTile(s, std::move(notGot)));

    // Country boxes: on is a page not shown, off the page shown; +2 and +3 the same with awards waiting.
    for (size_t i = 0; i < 12; ++i) {
        // A tour with fewer than twelve countries still gets all the boxes, the spare ones with an
        // empty label, so the ids after them stay fixed.
        std::string name = i < tour.countries.size() ? tour.countries[i].name : "";
        // Measured at size 16 although the plate is painted at 15, which leaves a little room; 96
        // is the 108 wide plate less 6 on each side.
        std::string words = twoLines(name, 16, 96);
        int id = kCountryBase + 4 * int(i);
        // Indexed by v, the offset from the country's first id. Country 3 starts at 10 + 12 = 22:
        // 22 is on, 23 off, and 24 and 25 repeat them with the red badge.
        const Look* looks[] = {&Looks::kNormal, &Looks::kSelected, &Looks::kNormal, &Looks::kSelected};
        for (int v = 0; v < 4; ++v) {
            Canvas art = plate(108, 44, words, *looks[v], 15);
            if (v >= 2) art.paint(Shape::circle(98, 9, 7), kRed, kWhite, 2);
            still(s, id + v, widgetTile(s, std::move(art)));
        }
    }
    // Cash-in looks: 65 (world) and 69 (USA) to cash in, 59 and 63 once cashed.
    for (int base : {65, 69}) {
        int tile = plateTile(s, 72, 22, "Cash In", Looks::kOwned, 14);
        // Three ids share one tile, so the box looks the same whichever of its three states is
        // shown.
        for (int k = 0; k < 3; ++k) still(s, base + k, tile);
    }
    for (int id : {59, 63}) still(s, id, plateTile(s, 72, 22, "Cashed", Looks::kDisabled, 14));
    // Asked for without adding any layers, which fills the numbers between the cash-in looks up to
    // 71.
    for (int id : {58, 60, 61, 62, 64, 68}) s.anim(id);

    for (size_t i = 0; i < 12; ++i) {
        Canvas flag(300, 192);
        flag.paint(Shape::rect(2, 2, 296, 188, 10), flagColour(int(i), 0), kInk, 4);
        flag.fill(Shape::rect(6, 66, 288, 60), flagColour(int(i), 1));
        flag.fill(Shape::circle(60, 96, 26), flagColour(int(i), 2));
        flag.stroke(Shape::rect(2, 2, 296, 188, 10), 4, kInk);
        std::string name = i < tour.countries.size() ? tour.countries[i].name : "";
        TextStyle style = heading(34, kWhite, kInk);
        text().drawFitted(flag, name, 170, 96, style, 200);
        // Flag ids follow the country index, so country i is shown by 72 + i; the layout below
        // starts on the first.
        still(s, kFlagBase + int(i), widgetTile(s, std::move(flag)));
    }

    Anim& layout = s.anim(0);
    place(layout, "PictureBG", 1, 240, 160);
    place(layout, "PictureFlag", kFlagBase, 122, 132);
    place(layout, "ButtonBack", 2, 45, 296);
    place(layout, "ButtonLeft", 4, 24, 132);
    place(layout, "ButtonRight", 6, 220, 132);
    // Only real countries are placed, four to a row. The integer division i / 4 gives the row:
    // country 5 is in column 1 of row 1, at (36 + 57, 200 + 26) = (93, 226).
    for (size_t i = 0; i < tour.countries.size(); ++i)
        place(layout, "CheckBoxCountry" + std::to_string(i), kCountryBase + 4 * int(i), 36 + 57.f * (i % 4),
              200 + 26.f * (i / 4));
    for (int k = 0; k < 4; ++k) {
        // 8 below the top of award row k, so the tick is placed 16 and the cash-in box 54 below
        // that top. For k = 1 they are at 133 and 171, in the row starting at 117.
        float y = 60 + 65.f * k;
        place(layout, "ButtonTick" + std::to_string(k), 8, 263, y + 8);
        place(layout, "CheckBoxCashin" + std::to_string(k), tour.usa ? 69 : 65, 425, y + 46);
    }

    checkLayout(folder, "Common/TravelerCase", s, 0);
    s.write(folder, tour.file("Common/TravelerCase"));
}

}  // namespace

void writeMenus(AssetFolder& folder, const Tour& tour) {
    writeMainMenu(folder, tour);
    writeIngame(folder, tour);
    // Both title arts are written for whichever tour is passed in; their base names differ, so the
    // second call does not reuse the first one's name.
    writeTitle(folder, tour, false);
    writeTitle(folder, tour, true);
    writeTravelerCase(folder, tour);
}

}  // namespace AssetGen
