// Pop-ups drawn over the screens: message box, speech box with portraits, award banner, loader and the
// tilt tutorial.
#include <cmath>

#include "Families.h"
#include "Widgets.h"

namespace AssetGen {

namespace {

using namespace Colour;

// Opens by growing from small; closing plays it backwards (the message box does so itself).
void grow(Anim& a, int tile) {
    a.layer("Box", {show(tile).scale(0.3f).alpha(0).eased(Ease::Out), show(tile).at(0.18f).scale(1.05f),
                    show(tile).at(0.25f)});
}

void writeBoxes(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    // Box drawn at (240, 160), 320 x 190 units: title at y -60, message at -10, buttons at y +50 and
    // x 0 (OK) or -50 and +60 (Yes, No). The buttons draw only their titles, so their plates are here.
    auto px = [](float units, float half) { return (units + half) * kWidgetRes; };
    const std::vector<float> buttonsAt[] = {{0}, {-50, 60}};
    for (int kind : {0, 1}) {
        Canvas box(640, 380);
        box.paint(Shape::rect(4, 4, 632, 372, 36), kCream, kBrown, 6);
        box.paint(Shape::rect(16, 16, 608, 72, 24), kGold, kBrown, 3);
        box.fill(Shape::rect(40, 104, 560, 4, 2), withAlpha(kBrown, 120));
        for (float x : buttonsAt[kind]) paintPlate(box, px(x - 50, 160), px(50 - 15, 95), 200, 60, "", Looks::kNormal);
        grow(s.anim(kind), widgetTile(s, std::move(box)));
    }
    expectEnds(folder, "Common/Box_generic", s, 0);
    expectEnds(folder, "Common/Box_generic", s, 1);
    s.write(folder, tour.file("Common/Box_generic"));
}

// Speech box at the bottom of the screen with the mentor on the left and the bird on the right. The
// text stands between them: from x 148 rightwards, or up to x 342 from the right, or centred on 240;
// long lines run up to 377, so each portrait keeps to its side of the box, in a frame of its own.
void writeTips(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    Canvas box(472, 112);
    box.paint(Shape::rect(2, 2, 468, 108, 16), withAlpha(kCream, 240), kBrown, 3);
    int boxTile = s.tile(std::move(box), Origin::TopLeft);
    Anim& open = s.anim(0);
    open.layer("Box", {show(boxTile, 4, 320).alpha(0).eased(Ease::Out), show(boxTile, 4, 204).at(0.25f)});
    Anim& close = s.anim(1);
    close.layer("Box", {show(boxTile, 4, 204).eased(Ease::In), show(boxTile, 4, 320).at(0.25f).alpha(0)});

    Character mentor = tour.usa ? Character::Merchant : Character::Grampa;
    auto portrait = [&](Character who, bool beakOpen) {
        const float k = kWidgetRes;
        Canvas c(int(84 * k), int(92 * k));
        c.paint(Shape::rect(1 * k, 1 * k, 82 * k, 90 * k, 10 * k), rgb(0xE9C894), kBrown, 1.5f * k);
        BirdLook look;
        look.who = who;
        look.beakOpen = beakOpen;
        look.feet = false;
        paintBird(c, 40 * k, 50 * k, 22 * k, look);
        return widgetTile(s, std::move(c));
    };
    int mentorShut = portrait(mentor, false), mentorOpen = portrait(mentor, true);
    int birdShut = portrait(Character::Tolvo, false), birdOpen = portrait(Character::Tolvo, true);
    const Pt mentorAt{54, 260}, birdAt{428, 260};
    auto speaking = [&](int number, int shut, int openTile, Pt at) {
        Anim& a = s.anim(number);
        a.looped = true;
        a.layer("Portrait", {show(openTile, at.x, at.y).hold(), show(shut, at.x, at.y).at(0.15f).hold(),
                             show(openTile, at.x, at.y).at(0.3f)});
    };
    speaking(2, mentorShut, mentorOpen, mentorAt);
    still(s, 3, mentorShut, mentorAt.x, mentorAt.y);
    still(s, 4, birdShut, birdAt.x, birdAt.y);
    speaking(5, birdShut, birdOpen, birdAt);

    Canvas tap(40, 32);
    tap.paint(Shape::polygon({{4, 4}, {36, 4}, {20, 28}}), kGold, kBrown, 3);
    int tapTile = widgetTile(s, std::move(tap));
    Anim& marker = s.anim(6);
    marker.looped = true;
    // Under the text, at the bottom of the box.
    marker.layer("Tap", {show(tapTile, 240, 298).eased(Ease::Out), show(tapTile, 240, 302).at(0.3f).eased(Ease::In),
                         show(tapTile, 240, 298).at(0.6f)});

    expectEnds(folder, "Common/PopUp_Tips", s, 1);
    s.write(folder, tour.file("Common/PopUp_Tips"));
}

// Award banner drawn at (240, 250); the award's name is written at (+25, +10).
void writeAchieve(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    Canvas banner(620, 112);
    banner.paint(Shape::rect(4, 4, 612, 104, 40), rgb(0xFFF7DD), kGold, 6);
    banner.paint(Shape::circle(64, 56, 44), kBlue, kGold, 5);
    paintIcon(banner, Icon::Trophy, 64, 56, 64);
    text().draw(banner, "Award unlocked!", 360, 28, textStyle(24, kBrown));
    int tile = widgetTile(s, std::move(banner));
    s.anim(0).layer("Banner", {show(tile, 0, 80).alpha(0).eased(Ease::Out), show(tile, 0, 0).at(0.3f)});
    s.anim(1).layer("Banner", {show(tile).eased(Ease::In), show(tile, 0, 80).at(0.3f).alpha(0)});
    expectEnds(folder, "Common/Achieve", s, 0);
    expectEnds(folder, "Common/Achieve", s, 1);
    s.write(folder, tour.file("Common/Achieve"));
}

// The small loader of the first loading, looped by the game at the screen centre.
void writeLoading(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    Canvas ring(120, 120);
    for (int i = 0; i < 8; ++i) {
        float a = i * 3.14159265f / 4;
        ring.fill(Shape::circle(60 + 44 * std::cos(a), 60 + 44 * std::sin(a), 4.f + i),
                  withAlpha(kGold, uint8_t(80 + i * 22)));
    }
    int ringTile = widgetTile(s, std::move(ring));
    int wordsTile = s.tile(label("Loading...", 28, kCream, kInk, 3), Origin::Centre, kWidgetRes);
    Anim& a = s.anim(0);
    a.looped = true;
    a.layer("Ring", {show(ringTile), show(ringTile).at(1).turn(360)});
    a.layer("Words", {show(wordsTile, 0, 48)});
    s.write(folder, tour.file("Common/Loading"));
}

// The tilt tutorial, shown above the bird while the glider is open in the first flights; drawn from
// 40 left of the bird, it stands further left, clear of the kite straight over the bird.
void writeTutorial(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    int tablet = widgetTile(s, icon(Icon::Tablet, 120));
    for (int mode : {0, 1}) {
        Canvas note = plate(300, 56, mode == 0 ? "Tilt to steer!" : "Tip forward / back!", Looks::kNormal, 26);
        int noteTile = widgetTile(s, std::move(note));
        Anim& a = s.anim(mode);
        std::vector<Key> moves;
        for (int i = 0; i <= 6; ++i) {
            float t = i * 0.5f;
            float swing = i % 2 ? 1.f : -1.f;
            Key k = show(tablet, -40, -10).at(t);
            moves.push_back(mode == 0 ? k.turn(i == 0 || i == 6 ? 0 : 25 * swing)
                                      : k.scale(1, i == 0 || i == 6 ? 1 : 0.6f + 0.2f * swing));
        }
        moves.push_back(show(tablet, -40, -10).at(3.4f).alpha(0));
        a.layer("Tablet", moves);
        a.layer("Note", {show(noteTile, -55, 40), show(noteTile, -55, 40).at(3.0f),
                         show(noteTile, -55, 40).at(3.4f).alpha(0)});
        expectEnds(folder, "Common/TutorialGUI", s, mode);
    }
    s.write(folder, tour.file("Common/TutorialGUI"));
}

}  // namespace

void writeDialogs(AssetFolder& folder, const Tour& tour) {
    writeBoxes(folder, tour);
    writeTips(folder, tour);
    writeAchieve(folder, tour);
    writeLoading(folder, tour);
    writeTutorial(folder, tour);
}

}  // namespace AssetGen
