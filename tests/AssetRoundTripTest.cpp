// The asset folder that the build generates (tools/assetgen), read back through the game's own
// readers: every file the game asks for is there and loads without a warning.
#include <gtest/gtest.h>
#include <mm/renderer.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/Sprite.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/LoopbackAudio.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// Every FL sprite the game asks for, under both tours' prefixes; each has a picture of its own name.
const char* const kSprites[] = {
    "Common/Menu",       "Common/Shop",    "Common/Box_generic", "Common/Ingame",     "Common/Tolvo",
    "Common/World",      "Common/WorldFF", "Common/Captions",    "Common/Redy-Go",    "Common/Achieve",
    "Common/PopUp_Tips", "Common/Loading", "Common/TutorialGUI", "Common/ScorePanel", "Common/TravelerCase",
    "Common/Title",      "Common/OP",      "Common/END",         "Backgrounds/Logos", "USA Tour/Title2",
};
const char* const kTourPrefixes[] = {"", "us"};
const char* const kFonts[] = {"Fonts/FON2", "Fonts/Larkspurn6", "Fonts/FON3", "Fonts/FON4"};
const char* const kSounds[] = {"Buy",    "Firework", "Jet Pack", "Missile", "Pick up", "Pogo Stick",
                               "Spring", "Cannon",   "Catapult", "Crash",   "Jump",    "Trampoline"};
// The rocket engines, played looped for as long as a rocket burns.
const char* const kEngineLoops[] = {"Firework", "Jet Pack", "Missile"};
const char* const kSongs[] = {"BGM/Groovie Tolvoes", "BGM/Theres a Tolvo in my Martini", "BGM/Dawn of the Feather",
                              "BGM/The ride of the Tolvoes", "BGM/The trip continues"};

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the generator into a folder; true when it succeeded.
bool generate(const fs::path& folder) {
    const fs::path program = RunFolder::buildFolder() / "tools/assetgen/assetgen";
    pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(AssetRoundTrip, AFreshRunWritesTheFolderOfTheBuildByteForByte) {
    RunFolder run;
    ASSERT_TRUE(generate(run.path() / "fresh"));
    const fs::path built = RunFolder::assetsFolder();
    const std::vector<std::string> files = filesUnder(run.path() / "fresh");
    ASSERT_EQ(files, filesUnder(built));
    for (const std::string& file : files)
        EXPECT_TRUE(bytesOf(run.path() / "fresh" / file) == bytesOf(built / file)) << file << " differs";
}

TEST(AssetRoundTrip, EveryFileTheGameAsksForIsThere) {
    RunFolder run(true);
    std::vector<std::string> wanted = {"Common/StarsBG.png", "Backgrounds/QBZ_LOGO.png", "IMGZ.bin"};
    for (const char* prefix : kTourPrefixes)
        for (const char* sprite : kSprites) {
            wanted.push_back(std::string(prefix) + sprite + ".ttr");
            wanted.push_back(std::string(prefix) + sprite + ".png");
        }
    for (const char* font : kFonts) {
        wanted.push_back(std::string(font) + ".fnt");
        wanted.push_back(std::string(font) + ".png");
    }
    for (const char* sound : kSounds) wanted.push_back(std::string("SFX/") + sound + ".wav");
    for (const char* song : kSongs) wanted.push_back(std::string(song) + ".mp4");
    for (const std::string& file : wanted) EXPECT_TRUE(fs::is_regular_file("app/native/assets/" + file)) << file;
}

TEST(AssetRoundTrip, EveryPictureLoadsAsATexture) {
    RunFolder run(true);
    GlContext gl;
    ASSERT_TRUE(gl.ok());
    readyRenderer();
    std::vector<std::string> pictures = {"Common/StarsBG", "Backgrounds/QBZ_LOGO", "WIND"};
    for (const char* prefix : kTourPrefixes)
        for (const char* sprite : kSprites) pictures.push_back(std::string(prefix) + sprite);
    pictures.insert(pictures.end(), std::begin(kFonts), std::end(kFonts));
    for (const std::string& name : pictures) {
        unloadRegistered("IMAGE", name);  // read from this folder, into this context
        Image* image = nullptr;
        Printed printed = printedBy(
            [&] { image = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", name.c_str())); });
        ASSERT_NE(image, nullptr) << name;
        EXPECT_NE(image->getTextureID(), INVALID_TEXTURE) << name << ": " << printed.out << printed.err;
        for (const char* complaint : {"rror", "nsupported", "arning"})
            EXPECT_EQ((printed.out + printed.err).find(complaint), std::string::npos)
                << name << ": " << printed.out << printed.err;
    }
    // The star field repeats across the sky, so its sides are powers of two; the maker's logo is drawn
    // about its centre (256, 256).
    auto* stars = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", "Common/StarsBG"));
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getWidth(), stars->getTextureWidth());
    EXPECT_EQ(stars->getHeight(), stars->getTextureHeight());
    auto* logo = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", "Backgrounds/QBZ_LOGO"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getWidth(), 512);
    EXPECT_EQ(logo->getHeight(), 512);
}

TEST(AssetRoundTrip, EverySongPlaysThroughTheMediaRendererOnTheFakeSink) {
    RunFolder run(true);
    ScopedSetting sink("TOLVO_AUDIO_SINK", "fakesink");
    mmr_connection_t* connection = mmr_connect(nullptr);
    ASSERT_NE(connection, nullptr);
    mmr_context_t* context = mmr_context_create(connection, "assets", 0, 0500);
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(mmr_output_attach(context, "audio:default", "audio"), 0);
    for (const char* song : kSongs) {
        // The game's own form of the address: the working directory, then the asset path, unescaped.
        const std::string url = "file://" + fs::current_path().string() + "//app/native/assets/" + song + ".mp4";
        // Attaching decodes the start of the file; it fails when no plugin can play it.
        EXPECT_EQ(mmr_input_attach(context, url.c_str(), "autolist"), 0)
            << song << ": error " << mmr_error_info(context)->error_code;
        EXPECT_EQ(mmr_play(context), 0) << song;
        EXPECT_EQ(mmr_stop(context), 0) << song;
    }
    mmr_disconnect(connection);
}

TEST(AssetRoundTrip, EverySoundLoadsAndTheEngineLoopsJoinWithoutAClick) {
    RunFolder run(true);
    LoopbackAudio audio;
    ASSERT_TRUE(audio.ok());
    for (const char* sound : kSounds) {
        unsigned char* data = nullptr;
        unsigned int buffer = NO_SOUND_BUFFER;
        const Printed printed = printedBy([&] { buffer = loadWave(sound, &data); });
        // The reader's one line names the file; anything more is a complaint.
        EXPECT_EQ(printed.err,
                  "Load sound: " + fs::current_path().string() + "//app/native/assets/SFX/" + sound + ".wav\n");
        ASSERT_NE(buffer, NO_SOUND_BUFFER) << sound;
        ALint size = 0, bits = 0, channels = 0;
        alGetBufferi(buffer, AL_SIZE, &size);
        alGetBufferi(buffer, AL_BITS, &bits);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        ASSERT_EQ(bits, 16) << sound;
        ASSERT_EQ(channels, 1) << sound;
        // At least a tenth of a second of samples.
        ASSERT_GT(size, 4000) << sound;
        const auto* samples = reinterpret_cast<const int16_t*>(data);
        const size_t count = size_t(size) / 2;
        if (std::find_if(std::begin(kEngineLoops), std::end(kEngineLoops),
                         [&](const char* loop) { return std::string(loop) == sound; }) != std::end(kEngineLoops)) {
            // Looped, the last sample runs into the first: that step is as small as nearly every step
            // inside the sound (at most the 99th percentile), where a cut through the sound would jump.
            std::vector<int> steps;
            for (size_t i = 1; i < count; ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
            std::sort(steps.begin(), steps.end());
            EXPECT_LE(std::abs(samples[0] - samples[count - 1]), steps[steps.size() * 99 / 100]) << sound;
        }
        delete[] data;
        alDeleteBuffers(1, &buffer);
    }
}

// ---------------------------------------------------------------- FL sprites, fonts and the IMGZ bank

namespace {

// What the game's code asks of one sprite: how many animations it reaches into, which of them must
// play once and end.
struct SpriteNeeds {
    const char* name;
    int world, usa;  // animations needed on each tour
    std::vector<int> mustEnd;
};

const SpriteNeeds kNeeds[] = {
    {"Common/Menu", 18, 18, {}},
    {"Common/Shop", 76, 76, {}},
    {"Common/Box_generic", 2, 2, {0, 1}},
    {"Common/Ingame", 34, 34, {}},
    {"Common/Tolvo", 36, 36, {2, 6, 23}},
    {"Common/World", 32, 36, {}},
    {"Common/WorldFF", 32, 36, {}},
    {"Common/Captions", 90, 90, {}},
    {"Common/Redy-Go", 12, 13, {0}},
    {"Common/Achieve", 2, 2, {0, 1}},
    {"Common/PopUp_Tips", 7, 7, {1}},
    {"Common/Loading", 1, 1, {}},
    {"Common/TutorialGUI", 2, 2, {0, 1}},
    {"Common/ScorePanel", 19, 19, {}},
    {"Common/TravelerCase", 70, 70, {}},
    {"Common/Title", 4, 4, {}},
    {"Common/OP", 1, 1, {0}},
    {"Common/END", 1, 1, {0}},
    {"Backgrounds/Logos", 1, 1, {0}},
    {"USA Tour/Title2", 4, 4, {}},
};

// A menu layout: the widgets the screens look up by title, with the widget kinds they may be, and how
// many animations from the widget's first one they play.
struct Widget {
    std::string title;
    std::vector<const char*> prefixes;
    int animations;
};
struct Layout {
    const char* sprite;
    int anim;
    std::vector<Widget> widgets;
};

std::vector<Layout> layouts(bool usa) {
    std::vector<Widget> traveler = {{"Back", {"Button"}, 2},
                                    {"Left", {"Button"}, 2},
                                    {"Right", {"Button"}, 2},
                                    {"Flag", {"Picture"}, usa ? 12 : 11}};
    for (int k = 0; k < 4; ++k) {
        traveler.push_back({"Tick" + std::to_string(k), {"Button"}, 2});
        traveler.push_back({"Cashin" + std::to_string(k), {"CheckBox"}, 3});
    }
    for (int i = 0; i < (usa ? 12 : 11); ++i) traveler.push_back({"Country" + std::to_string(i), {"CheckBox"}, 4});
    const std::vector<Widget> choice = {{"Classic", {"Button"}, 2}, {"Usa", {"Button"}, 2}};
    return {
        {"Common/Menu",
         0,
         {{"Fly", {"CheckBox"}, 3},
          {"Shop", {"CheckBox"}, 3},
          {"Options", {"CheckBox"}, 3},
          {"Traveler", {"CheckBox"}, 4},
          {"About", {"CheckBox"}, 3},
          {"Back", {"Button", "CheckBox"}, 2},
          {"OpenFeint", {"Button", "CheckBox", "Picture", "MultiToggle3"}, 1}}},
        {"Common/Ingame",
         0,
         {{"Music", {"CheckBox"}, 3},
          {"Sound", {"CheckBox"}, 3},
          {"Vib", {"CheckBox"}, 3},
          {"InvertAxis", {"CheckBox"}, 3},
          {"ControlMode", {"CheckBox"}, 3},
          {"FlyGuide", {"CheckBox"}, 3},
          {"Sensitivity", {"MultiToggle3"}, 3},
          {"Calibrate", {"Button"}, 2},
          {"Back", {"Button"}, 2},
          {"Reset", {"Button"}, 2},
          {"OpenFeint", {"Button"}, 2}}},
        {"Common/TravelerCase", 0, traveler},
        {"Common/Title", 3, choice},
        {"USA Tour/Title2", 3, choice},
    };
}

// The keyframe of a layer that the drawing shows at a time: the first from the second on that is not
// before the time, the content of a span being that of its first keyframe.
const FrameFL& inForce(const LayerFL& layer, float time) {
    for (size_t i = 1; i < layer.frames.size(); ++i)
        if (layer.frames[i].time >= time) return layer.frames[i].time == time ? layer.frames[i] : layer.frames[i - 1];
    return layer.frames.back();
}

// Text that the loaders write when something is wrong.
bool complains(const Printed& printed) {
    const std::string all = printed.out + printed.err;
    for (const char* word : {"rror", "arning", "FL sprite", "not found", "nsupported", "names no file"})
        if (all.find(word) != std::string::npos) return true;
    return false;
}

// The generated folder with a GL context, the renderer and the tour that loads run through.
class AssetSprites : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        readyRenderer();
    }
    void TearDown() override { SwitchTourData(TOUR_CLASSIC); }

    // The sprite as the game loads it under a tour, with what the load printed.
    SpriteFL* load(TourType tour, const std::string& name) {
        SwitchTourData(tour);
        SpriteFL* sprite = nullptr;
        printed = printedBy([&] {
            sprite = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", name.c_str()));
        });
        return sprite;
    }

    RunFolder run{true};
    GlContext gl;
    Printed printed;
};

std::string where(TourType tour, const std::string& name) { return (tour == TOUR_USA ? "us" : "") + name; }

// The animation of a loaded sprite, or null when there is no sprite or no animation of that number:
// the checks assert it before they read it, so that a damaged file fails them instead of being read
// past its end.
const AnimFL* animOf(const SpriteFL* sprite, int anim) {
    return sprite && anim >= 0 && size_t(anim) < sprite->mAnims.size() ? &sprite->mAnims[size_t(anim)] : nullptr;
}

}  // namespace

TEST_F(AssetSprites, EverySpriteLoadsWholeWithTheAnimationsTheGameUses) {
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA})
        for (const SpriteNeeds& needs : kNeeds) {
            SCOPED_TRACE(where(tour, needs.name));
            SpriteFL* sprite = load(tour, needs.name);
            ASSERT_NE(sprite, nullptr);
            EXPECT_FALSE(complains(printed)) << printed.out << printed.err;
            EXPECT_GE(int(sprite->mAnims.size()), tour == TOUR_USA ? needs.usa : needs.world);
            EXPECT_FALSE(sprite->mTiles.empty());
            for (size_t a = 0; a < sprite->mAnims.size(); ++a)
                for (const LayerFL& layer : sprite->mAnims[a].layers) {
                    EXPECT_FALSE(layer.frames.empty()) << "animation " << a << " layer " << layer.name;
                    for (const FrameFL& key : layer.frames) {
                        const size_t count = key.kind == FrameFL::KIND_TILE   ? sprite->mTiles.size()
                                             : key.kind == FrameFL::KIND_ANIM ? sprite->mAnims.size()
                                                                              : 1;
                        EXPECT_LT(std::max(key.index, 0), int(count)) << "animation " << a << " layer " << layer.name;
                    }
                }
            for (int a : needs.mustEnd) {
                const AnimFL* ends = animOf(sprite, a);
                ASSERT_NE(ends, nullptr) << "animation " << a;
                EXPECT_FALSE(ends->looped) << "animation " << a;
                EXPECT_GT(ends->duration, 0) << "animation " << a;
            }
        }
}

TEST_F(AssetSprites, MenuLayoutsHoldEveryWidgetWithItsArtwork) {
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA})
        for (const Layout& layout : layouts(tour == TOUR_USA)) {
            SpriteFL* sprite = load(tour, layout.sprite);
            ASSERT_NE(animOf(sprite, layout.anim), nullptr) << where(tour, layout.sprite);
            const AnimFL& anim = *animOf(sprite, layout.anim);
            for (const Widget& widget : layout.widgets) {
                SCOPED_TRACE(where(tour, layout.sprite) + " " + widget.title);
                const LayerFL* layer = nullptr;
                for (const LayerFL& each : anim.layers)
                    for (const char* prefix : widget.prefixes)
                        if (!layer && each.name == prefix + widget.title) layer = &each;
                ASSERT_NE(layer, nullptr);
                ASSERT_FALSE(layer->frames.empty());
                // The first keyframe's number is the widget's first animation, which must start with a tile
                // (it gives the widget its size).
                const int id = layer->frames[0].index;
                ASSERT_GE(id, 0);
                ASSERT_LE(id + widget.animations, int(sprite->mAnims.size()));
                const AnimFL& look = sprite->mAnims[size_t(id)];
                ASSERT_FALSE(look.layers.empty());
                ASSERT_FALSE(look.layers[0].frames.empty());
                EXPECT_EQ(look.layers[0].frames[0].kind, FrameFL::KIND_TILE);
            }
            // A picture widget sizes itself from the second tile of its sprite.
            EXPECT_GE(sprite->mTiles.size(), 2u) << where(tour, layout.sprite);
        }
    // The shop builds pictures of its own (the can-buy markers).
    SpriteFL* shop = load(TOUR_CLASSIC, "Common/Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_GE(shop->mTiles.size(), 2u);
}

TEST_F(AssetSprites, TheBirdCarriesItsGearCostumesAndLauncherLayers) {
    const std::vector<int> geared = {3, 7, 8, 12, 13, 17, 18, 19, 20, 21, 22, 26, 27, 28, 29, 32, 33, 34, 35};
    const std::vector<int> poses = {0, 1, 2, 3, 4, 7, 8, 12, 13, 17, 18, 19, 20, 21, 22, 23, 26, 27, 34, 35};
    const char* const gear[] = {"Kite 0", "Glider 0", "Jetpack 0", "Fireworks 0", "Rocket 0", "Turbo 0"};
    const char* const costumes[] = {"White 0", "Vorlak Costume 0", "Cannon Costume 0"};
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        SCOPED_TRACE(where(tour, "Common/Tolvo"));
        SpriteFL* bird = load(tour, "Common/Tolvo");
        ASSERT_NE(animOf(bird, 35), nullptr) << "the poses reach animation 35";
        auto has = [&](int anim, const char* layer) { return bird->mAnims[size_t(anim)].getLayerIDByName(layer) >= 0; };
        for (int anim : geared)
            for (const char* layer : gear) EXPECT_TRUE(has(anim, layer)) << anim << " " << layer;
        for (int anim : {7, 8, 34, 35}) EXPECT_TRUE(has(anim, "Spring 0")) << anim;
        for (int anim : {7, 34}) EXPECT_TRUE(has(anim, "Pogo 0")) << anim;
        for (const char* layer : {"Body Cannon 1", "Body Cannon 2", "Base Cannon 1", "Base Cannon 2"})
            EXPECT_TRUE(has(6, layer)) << layer;
        // The costumes: on the world tour layers of each pose; on the USA tour inside the animation that
        // the first keyframe of "LayerContainer" (the cannon: "Body Cannon 1") nests.
        auto container = [&](int anim, const char* name) -> const AnimFL* {
            const int id = bird->mAnims[size_t(anim)].getLayerIDByName(name);
            if (id < 0 || bird->mAnims[size_t(anim)].layers[size_t(id)].frames.empty()) return nullptr;
            const FrameFL& first = bird->mAnims[size_t(anim)].layers[size_t(id)].frames[0];
            return first.kind == FrameFL::KIND_ANIM ? animOf(bird, first.index) : nullptr;
        };
        for (int anim : poses)
            for (const char* costume : costumes) {
                if (tour == TOUR_CLASSIC) {
                    EXPECT_TRUE(has(anim, costume)) << anim << " " << costume;
                } else {
                    const AnimFL* nested = container(anim, "LayerContainer");
                    ASSERT_NE(nested, nullptr) << anim;
                    EXPECT_GE(nested->getLayerIDByName(costume), 0) << anim << " " << costume;
                }
            }
        if (tour == TOUR_USA) {
            ASSERT_NE(container(5, "LayerContainer"), nullptr);
            const AnimFL* barrel = container(6, "Body Cannon 1");
            ASSERT_NE(barrel, nullptr);
            for (const char* costume : costumes) EXPECT_GE(barrel->getLayerIDByName(costume), 0) << costume;
        }
    }
}

TEST_F(AssetSprites, TimingsTheGameLogicCountsOn) {
    struct Length {
        const char* sprite;
        std::vector<int> anims;
        float atLeast, atMost;
    };
    const Length lengths[] = {
        {"Common/Tolvo", {2}, 1.2f, 2.0f},    // a jump from x 550 reaches 800
        {"Common/Tolvo", {5}, 0.65f, 5.0f},   // the catapult throws 0.65 s before its end
        {"Common/Redy-Go", {0}, 0.5f, 5.0f},  // the intro of a flight
        {"Common/Redy-Go", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 4.0f, 4.0f},  // country banners
        {"Common/Captions", {39, 40, 41, 46, 80, 62, 63, 64, 81, 89}, 0, 2.0f},
        {"Common/Captions", {40, 41, 46, 80, 62, 63, 64, 81, 89}, 2.0f, 2.0f},  // gauges scrubbed over 0..2 s
    };
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA})
        for (const Length& length : lengths) {
            SpriteFL* sprite = load(tour, length.sprite);
            for (int anim : length.anims) {
                ASSERT_NE(animOf(sprite, anim), nullptr) << where(tour, length.sprite) << " " << anim;
                const float d = animOf(sprite, anim)->duration;
                EXPECT_GE(d, length.atLeast - 1e-4f) << where(tour, length.sprite) << " " << anim;
                EXPECT_LE(d, length.atMost + 1e-4f) << where(tour, length.sprite) << " " << anim;
            }
        }
    // A HUD digit d is shown at time (d + 1) x length / 10: ten different digits, in order.
    SpriteFL* captions = load(TOUR_CLASSIC, "Common/Captions");
    for (int first : {47, 53, 56, 83})
        for (int anim = first; anim < first + (first == 53 ? 3 : 6); ++anim) {
            ASSERT_NE(animOf(captions, anim), nullptr) << anim;
            const AnimFL& digits = *animOf(captions, anim);
            ASSERT_FALSE(digits.layers.empty()) << anim;
            const LayerFL& layer = digits.layers[0];
            ASSERT_GE(layer.frames.size(), 10u) << anim;
            for (int d = 0; d < 10; ++d) {
                const FrameFL& shown = inForce(layer, (d + 1) * digits.duration / 10);
                EXPECT_EQ(shown.kind, FrameFL::KIND_TILE) << anim << " digit " << d;
                EXPECT_EQ(shown.index, layer.frames[size_t(d)].index) << anim << " digit " << d;
                if (d > 0) {
                    EXPECT_NE(shown.index, layer.frames[size_t(d - 1)].index) << anim << " digit " << d;
                }
            }
        }
}

TEST_F(AssetSprites, HudButtonsFillTheirFortyUnitSquareFromTheTopLeft) {
    SpriteFL* captions = load(TOUR_CLASSIC, "Common/Captions");
    for (int base : {12, 15, 18, 21, 24, 27, 30, 33, 36, 65, 68, 71, 74})
        for (int look = base; look < base + 3; ++look) {
            const AnimFL* button = animOf(captions, look);
            ASSERT_NE(button, nullptr) << look;
            ASSERT_FALSE(button->layers.empty()) << look;
            ASSERT_FALSE(button->layers[0].frames.empty()) << look;
            const FrameFL& key = button->layers[0].frames[0];
            ASSERT_EQ(key.kind, FrameFL::KIND_TILE) << look;
            ASSERT_GE(key.index, 0) << look;
            ASSERT_LT(size_t(key.index), captions->mTiles.size()) << look;
            const TileFL& tile = captions->mTiles[size_t(key.index)];
            EXPECT_NEAR(key.transform.posX - tile.pivotX * key.transform.scaleX, 0, 0.01f) << look;
            EXPECT_NEAR(key.transform.posY - tile.pivotY * key.transform.scaleY, 0, 0.01f) << look;
            EXPECT_NEAR(tile.w * key.transform.scaleX, 40, 0.01f) << look;
            EXPECT_NEAR(tile.h * key.transform.scaleY, 40, 0.01f) << look;
        }
}

TEST_F(AssetSprites, FontsFollowTheGlyphRulesOfTheTextDrawing) {
    for (const char* name : kFonts) {
        SCOPED_TRACE(name);
        Font* font = nullptr;
        printed =
            printedBy([&] { font = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", name)); });
        ASSERT_NE(font, nullptr);
        EXPECT_FALSE(complains(printed)) << printed.out << printed.err;
        // Records for the newline and for codes 32 to 126.
        EXPECT_EQ(font->mGlyphCount, 96);
        for (int code : {int('\n'), int('*'), int('A')}) ASSERT_NE(font->getGlyph(char(code)), nullptr) << code;
        const float newline = font->getGlyph('\n')->mVertices[1].x;
        EXPECT_EQ(newline, 0);
        for (int code = 32; code <= 126; ++code) {
            ASSERT_NE(font->getGlyph(char(code)), nullptr) << char(code);
            const float width = font->getGlyph(char(code))->mVertices[1].x;
            EXPECT_GT(width, code == ' ' ? 0.f : 0.5f) << char(code);
            // Widths are truncated per character, so glyphs are whole units wide.
            EXPECT_EQ(width, std::floor(width)) << char(code);
        }
        // The line height comes from '*', which has the full height of every glyph.
        EXPECT_EQ(font->mLineHeight, int(font->getGlyph('*')->mVertices[2].y));
        EXPECT_EQ(font->getGlyph('A')->mVertices[2].y, font->getGlyph('*')->mVertices[2].y);
        EXPECT_GT(font->mLineHeight, 5);
    }
    // A tip line of 43 characters, drawn from x 148, stays on the screen.
    Font* dialogue = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/Larkspurn6"));
    ASSERT_NE(dialogue, nullptr);
    EXPECT_LE(dialogue->getStringWidth("Grampa: Fly as far as you can, and then more"), 480 - 148);
}

TEST_F(AssetSprites, TheImgzBankHoldsTheWindowFrame) {
    Sprite* frame = nullptr;
    printed =
        printedBy([&] { frame = static_cast<Sprite*>(ResourceManager::getInstance()->getResource("SPRITE", "WIND")); });
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(complains(printed)) << printed.out << printed.err;
    EXPECT_EQ(frame->mTileCount, 9);
    EXPECT_EQ(frame->mAnimCount, 1);
    ASSERT_NE(frame->getAnim(0), nullptr);
    EXPECT_TRUE(frame->getAnim(0)->looped);
    EXPECT_EQ(frame->getAnim(0)->frameCount, 2);
}
