// Logo screens and the opening and closing cutscenes.
#include <cmath>

#include "Families.h"
#include "Widgets.h"

namespace AssetGen {

namespace {

using namespace Colour;

// The outline is an eighth of the text size, so a 40 caption gets a 5 wide edge and the 60 closing
// title gets 7.5.
TextStyle caption(float size) { return textStyle(size, kCream, kInk, size / 8); }

// A scene of a cutscene: its picture and its caption, shown one after another with a short cross-fade.
struct Scene {
    Canvas picture;
    std::string words;
};

// Scene i holds from i * kSceneLength to the next multiple, so scene 1 runs from 2.5 to 5.0; the
// fades lie outside that span.
constexpr float kSceneLength = 2.5f;
constexpr float kFade = 0.3f;

// Gives each scene a picture layer and a caption layer that share the same key times, so the two
// fade together. The scenes are taken by value because their pictures are moved out below.
void playScenes(AssetFolder& folder, const std::string& name, std::vector<Scene> scenes) {
    SpriteBuilder s;
    Anim& a = s.anim(0);
    for (size_t i = 0; i < scenes.size(); ++i) {
        float start = i * kSceneLength, end = start + kSceneLength;
        int picture = s.tile(std::move(scenes[i].picture), Origin::TopLeft);
        // The caption has 10 pixels to spare on each side, as the text is fitted to 900 of the
        // 920.
        Canvas words(920, 120);
        text().drawFitted(words, scenes[i].words, 460, 60, caption(40), 900);
        int wordsTile = s.tile(std::move(words), Origin::Centre, kWidgetRes);
        // Scene 1 of three is clear at 2.2, full from 2.5 to 5.0 and clear again at 5.3. Scene 0
        // stays full until 2.5, so the old picture is still solid while the new one comes in.
        auto fade = [&](Key k) {
            std::vector<Key> keys;
            // The first scene has nothing to fade from, and its key would fall at -0.3, before the
            // animation starts.
            if (i > 0) keys.push_back(k.at(start - kFade).alpha(0));
            keys.push_back(k.at(start));
            keys.push_back(k.at(end));
            // The last scene has no successor to blend into and takes a slower 0.6 to fade out.
            keys.push_back(k.at(i + 1 < scenes.size() ? end + kFade : end + 0.6f).alpha(0));
            return keys;
        };
        a.layer("Scene " + std::to_string(i), fade(show(picture)));
        a.layer("Caption " + std::to_string(i), fade(show(wordsTile, 240, 285)));
    }
    expectEnds(folder, name, s, 0);
    s.write(folder, name);
}

Canvas sceneCliff(bool usa) {
    Canvas c(480, 320);
    paintLandscape(c, 480, 320, usa ? rgb(0x7EF2FF) : kSkyTop, usa ? rgb(0x4AA5FF) : kSkyBottom);
    c.paint(Shape::polygon({{0, 170}, {190, 170}, {205, 320}, {0, 320}}), rgb(0x9C7A54), kDarkBrown, 2);
    // The grass goes on after the rock to hide its top outline, and overhangs the edge by 2
    // pixels.
    c.fill(Shape::rect(0, 164, 192, 10, 4), kLeaf);
    paintBird(c, 120, 136, 24);
    // Each distant bird is two arches side by side; with y growing downwards, 200 to 340 degrees
    // is the upper part of a circle.
    for (Pt p : {Pt{300, 70}, Pt{350, 95}, Pt{390, 60}}) {
        c.fill(Shape::arc(p.x - 8, p.y, 8, 200, 340, 3), kInk);
        c.fill(Shape::arc(p.x + 8, p.y, 8, 200, 340, 3), kInk);
    }
    return c;
}

Canvas sceneMentor(bool usa) {
    Canvas c(480, 320);
    c.gradient(0, 0, 480, 320, rgb(0xFFE3A8), rgb(0xFFB870));
    c.fill(Shape::rect(0, 220, 480, 100), rgb(0xC98B4E));
    BirdLook mentor;
    mentor.who = usa ? Character::Merchant : Character::Grampa;
    mentor.beakOpen = true;
    paintBird(c, 150, 170, 48, mentor);
    paintBird(c, 330, 185, 34);
    return c;
}

// Draws the stops in tour order along a sine wave. It needs at least two countries, because the
// spacing divides by n - 1.
Canvas sceneMap(const Tour& tour) {
    Canvas c(480, 320);
    c.gradient(0, 0, 480, 320, rgb(0x2E6DB4), rgb(0x1B4A86));
    c.paint(Shape::rect(20, 30, 440, 210, 16), rgb(0xF3DFB8), kDarkBrown, 3);
    size_t n = tour.countries.size();
    for (size_t i = 0; i < n; ++i) {
        // Five stops land at x = 50, 145, 240, 335 and 430, with y between 90 and 190.
        float x = 50 + 380.f * i / (n - 1), y = 140 + 50 * std::sin(i * 1.1f);
        if (i > 0) {
            // This repeats the formula for the stop above with i - 1, so the two must change
            // together or the legs miss their stops.
            float px = 50 + 380.f * (i - 1) / (n - 1), py = 140 + 50 * std::sin((i - 1) * 1.1f);
            c.fill(Shape::line(px, py, x, y, 3), withAlpha(kRed, 180));
        }
        c.paint(Shape::circle(x, y, 6), kRed, kInk, 1.5f);
        // Names alternate above and below the line so that neighbours don't run into each other.
        text().draw(c, tour.countries[i].name, x, y + (i % 2 ? 16 : -16), textStyle(11, kInk));
    }
    return c;
}

Canvas sceneParty(bool usa) {
    Canvas c(480, 320);
    c.gradient(0, 0, 480, 320, rgb(0x1D2B52), rgb(0x3A5A9C));
    // The bursts step across from x = 40 to 436 while their heights cycle through 60, 90 and 120.
    for (int i = 0; i < 7; ++i) {
        float x = 40 + i * 66.f, y = 60 + (i % 3) * 30.f;
        c.fill(Shape::star(x, y, 26, 8, 8), withAlpha(i % 2 ? kGold : kRed, 220));
    }
    c.fill(Shape::rect(0, 250, 480, 70), usa ? rgb(0x4AA5FF) : rgb(0x5FAF48));
    // The two flags are eyesClosed and beakOpen, set by position; wing and feet keep their
    // defaults.
    paintBird(c, 240, 205, 44, BirdLook{Character::Tolvo, Costume::None, true, true});
    paintIcon(c, Icon::Trophy, 320, 160, 60);
    return c;
}

Canvas sceneEnd() {
    Canvas c(480, 320, kBlack);
    text().draw(c, "The End", 240, 140, caption(60));
    paintBird(c, 240, 220, 26);
    return c;
}

void writeLogos(AssetFolder& folder, const Tour& tour) {
    SpriteBuilder s;
    int logo = s.tile(label("TOLVO", 120, kGold, kDarkBrown, 10), Origin::Centre, kWidgetRes);
    Canvas bird(200, 200);
    paintBird(bird, 100, 110, 70);
    int birdTile = s.tile(std::move(bird), Origin::Centre, kWidgetRes);
    Anim& a = s.anim(0);
    // The logo grows from a fifth of its size by 0.4, holds until 1.6 and is gone at 2.0.
    a.layer("Logo", {show(logo, 0, 20).scale(0.2f).alpha(0).eased(Ease::Out), show(logo, 0, 20).at(0.4f),
                     show(logo, 0, 20).at(1.6f), show(logo, 0, 20).at(2.0f).alpha(0)});
    // The second key keeps the bird hidden off to the left until 0.3; it then slides in above the
    // logo and fades out along with it.
    a.layer("Bird", {show(birdTile, -300, -60).alpha(0), show(birdTile, -300, -60).at(0.3f).alpha(0),
                     show(birdTile, 0, -70).at(0.9f), show(birdTile, 0, -70).at(1.6f),
                     show(birdTile, 0, -70).at(2.0f).alpha(0)});
    expectEnds(folder, "Backgrounds/Logos", s, 0);
    s.write(folder, tour.file("Backgrounds/Logos"));
}

}  // namespace

void writeScreens(AssetFolder& folder, const Tour& tour) {
    writeLogos(folder, tour);
    // The tour must have at least one country, as front() is undefined on an empty list.
    const std::string& first = tour.countries.front().name;
    // The list is built by push_back because a braced initializer list would have to copy every
    // Scene, canvas included.
    playScenes(folder, tour.file("Common/OP"), [&] {
        std::vector<Scene> scenes;
        scenes.push_back({sceneCliff(tour.usa), "Tolvo is a bird who cannot fly..."});
        scenes.push_back({sceneMentor(tour.usa),
                          tour.usa ? "Merchant: Fly coast to coast, kid!" : "Grampa: Fly around the world, kid!"});
        scenes.push_back({sceneMap(tour), "First stop: " + first + "!"});
        return scenes;
    }());
    playScenes(folder, tour.file("Common/END"), [&] {
        std::vector<Scene> scenes;
        scenes.push_back(
            {sceneParty(tour.usa), tour.usa ? "Tolvo crossed the whole USA!" : "Tolvo flew around the whole world!"});
        scenes.push_back({sceneEnd(), "Thanks for playing"});
        return scenes;
    }());
}

}  // namespace AssetGen
