#pragma once

// A GL test of drawn sprites: a run folder, a GL context with the renderer ready on it, and FL
// sprites cut from a colour atlas, each loaded under a fresh name (see Registry.h).
//
// The atlas is 64 x 64 with four opaque 16 x 16 cells along its top: red, green, blue, white (the
// rest clear); tile i of ATLAS_TILES is cell i, anchored at its top-left corner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetFiles.h"
#include "Captured.h"
#include "GlContext.h"
#include "Registry.h"
#include "Renderer.h"
#include "RunFolder.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"

const Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255},
    BLACK{0, 0, 0, 255};

enum AtlasTile { TILE_RED = 0, TILE_GREEN = 1, TILE_BLUE = 2, TILE_WHITE = 3 };

inline uint32_t atlasTexel(int x, int y) {
    static const uint32_t cells[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    return y < 16 ? cells[x / 16] : 0u;
}

inline std::vector<TtrTile> atlasTiles() { return {{0, 0, 16, 16}, {16, 0, 16, 16}, {32, 0, 16, 16}, {48, 0, 16, 16}}; }

// A keyframe showing file content `content` (tile n + 1, -(animation + 1), 0 nothing) at a position.
inline TtrKey keyAt(int frame, int content, int x = 0, int y = 0) {
    TtrKey k;
    k.frame = frame;
    k.content = content;
    k.x = x;
    k.y = y;
    return k;
}

// A sprite file of `count` animations, each given one showing an atlas tile from a point; every other
// animation is empty.
struct TileShown {
    int anim;
    AtlasTile tile;
    int x = 0, y = 0;
};
inline TtrFile tileSprite(int count, const std::vector<TileShown>& shown) {
    TtrFile file;
    file.tiles = atlasTiles();
    file.anims.resize(count);
    for (const TileShown& t : shown) file.anims[t.anim].layers = {{"Tile", {keyAt(0, t.tile + 1, t.x, t.y)}}};
    return file;
}

class SpriteScene : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ok()); }

    // Writes the file with the atlas as its picture and loads it as a new FL sprite.
    Framework::SpriteFL* loadSprite(const TtrFile& file) {
        const std::string name = freshName("Scene/");
        EXPECT_TRUE(writeAsset(name + ".ttr", file.text()));
        EXPECT_TRUE(writePicture(name, PngPicture{64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, atlasTexel}));
        Framework::SpriteFL* sprite = nullptr;
        printedBy([&] {
            sprite = static_cast<Framework::SpriteFL*>(
                Framework::ResourceManager::getInstance()->getResource("SPRITEFL", name));
        });
        return sprite;
    }
    // Writes the glyph table with its picture and loads them as a new font.
    Framework::Font* loadFont(const std::vector<GlyphRecord>& glyphs, const PngPicture& picture) {
        const std::string name = freshName("Fonts/");
        EXPECT_TRUE(writeAsset(name + ".fnt", glyphTable(glyphs)));
        EXPECT_TRUE(writePicture(name, picture));
        Framework::Font* font = nullptr;
        printedBy([&] {
            font = static_cast<Framework::Font*>(Framework::ResourceManager::getInstance()->getResource("FONT", name));
        });
        return font;
    }

    struct Probe {
        float x, y;
        Pixel expected;
    };

    // The pixels under logical points.
    void expectPixels(const std::vector<Probe>& probes, const std::string& what = "") {
        for (const Probe& p : probes) EXPECT_EQ(gl.at(p.x, p.y), p.expected) << what << " at " << p.x << ", " << p.y;
    }

    RunFolder folder;
    GlContext gl;
    Framework::RenderManager& renderer = readyRenderer();
};
