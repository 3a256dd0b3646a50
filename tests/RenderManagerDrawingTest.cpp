#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <string>

#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/Sprite.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// The renderer's model-view stack, which it hands GL with what it draws.
int modelViewDepth() { return RenderManager::getInstance()->getModelView().depth(); }

// A 32 x 32 picture: red, green, blue and white quarters (top-left, top-right, bottom-left,
// bottom-right).
uint32_t quarters(int x, int y) {
    if (y < 16) return x < 16 ? 0xFFFF0000u : 0xFF00FF00u;
    return x < 16 ? 0xFF0000FFu : 0xFFFFFFFFu;
}

class Drawing : public SpriteScene {
protected:
    Image* loadImage(const std::string& name, const PngPicture& picture) {
        EXPECT_TRUE(writePicture(name, picture));
        Image* image = nullptr;
        printedBy([&] { image = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", name)); });
        return image;
    }

    // A sprite of the atlas tiles with one animation per entry.
    SpriteFL* spriteWith(std::vector<TtrAnim> anims, std::vector<TtrTile> tiles = atlasTiles()) {
        TtrFile file;
        file.tiles = tiles;
        file.anims = std::move(anims);
        return loadSprite(file);
    }
};

}  // namespace

TEST_F(Drawing, ImagesLandTheirPivotOnThePosition) {
    Image* image = loadImage(freshName("Drawing/"), PngPicture{32, 32, PNG_COLOR_TYPE_RGB, 8, quarters});
    renderer.clearScreen();
    renderer.pushState();
    renderer.translate(10, 20, 0);
    renderer.drawImage(image, 100, 50, _TPoint<float>(16, 16));  // pixel (16, 16) on (110, 70)
    renderer.drawImageRotated(image, _TPoint<float>(300, 200), 90, _TPoint<float>(16, 16));  // about (310, 220)
    Transform doubled;
    doubled.scaleX = doubled.scaleY = 2;
    doubled.posX = 20;
    doubled.posY = 200;  // not read without applyTranslation
    renderer.drawImageTransform(image, doubled);  // (10, 20) to (74, 84)
    renderer.popState();
    expectPixels({
        {102, 62, RED},   {118, 62, GREEN}, {102, 78, BLUE},  {118, 78, WHITE}, {88, 70, BLACK},  {132, 70, BLACK},
        {318, 212, RED},  {318, 228, GREEN}, {302, 212, BLUE}, {302, 228, WHITE},  // turned clockwise
        {40, 50, RED},    {70, 80, WHITE},  {78, 50, BLACK},
    });

    // The clip limits the image path; drawBackground ignores translation and clip.
    renderer.clearScreen();
    renderer.pushState();
    renderer.setClip(0, 0, 110, 320);
    renderer.drawImage(image, 100, 50, _TPoint<float>(16, 16));
    renderer.translate(200, 0, 0);
    renderer.drawBackground(image, *image->getQuad());
    renderer.popState();
    renderer.updateClipping();
    EXPECT_EQ(gl.at(92, 42), RED);
    EXPECT_EQ(gl.at(104, 42), GREEN);
    EXPECT_EQ(gl.at(112, 42), BLACK);  // clipped
    EXPECT_EQ(gl.at(20, 20), WHITE);
}

TEST_F(Drawing, AnImageWithoutTextureIsLoggedAndNotDrawn) {
    Image* missing = nullptr;
    printedBy([&] { missing = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", "Drawing/None")); });
    renderer.clearScreen();
    const std::string log = stdoutOf([&] { renderer.drawImage(missing, 100, 100, _TPoint<float>(0, 0)); });
    EXPECT_EQ(log, "***Warning*** mTextureID is -1. Image Drawing/None is not loaded yet, call Image::load()\n");
    EXPECT_EQ(gl.at(100, 100), BLACK);
}

TEST_F(Drawing, TilesAddThePivotAfterScaling) {
    std::vector<TtrTile> tiles = atlasTiles();
    tiles[TILE_RED].pivotX = tiles[TILE_RED].pivotY = 8;  // the anchor in its middle
    SpriteFL* sprite = spriteWith({}, tiles);
    renderer.clearScreen();
    renderer.drawTile(sprite, TILE_RED, 100, 50, _TPoint<float>(16, 16));  // the anchor on (116, 66)
    renderer.drawTileScaled(sprite, TILE_RED, _TPoint<float>(300, 100), _TPoint<float>(2, 2));  // 284 to 316
    renderer.pushState();
    renderer.translate(0, 150, 0);
    renderer.drawTilePivot(sprite, TILE_BLUE, 20, 20);  // (20, 170) to (36, 186)
    renderer.popState();
    expectPixels({
        {116, 66, RED},  {109, 59, RED}, {106, 66, BLACK}, {126, 66, BLACK}, {116, 76, BLACK},
        {286, 86, RED},  {314, 114, RED}, {282, 100, BLACK}, {318, 100, BLACK},
        {28, 178, BLUE}, {28, 165, BLACK},
    });

    const std::string log = stdoutOf([&] { renderer.drawTile(sprite, 4, 0, 0, _TPoint<float>(0, 0)); });
    EXPECT_EQ(log, "WARNING: tile 4 out of bounds in drawTileTransformEX (SPRITEFL)\n");
}

TEST_F(Drawing, AnimationTimeWrapsWhenLoopedAndHoldsItsEndOtherwise) {
    // A blue tile moving from x 0 to x 200 in 2 s, once and looped; and a looped animation without
    // length that nests the first: its time always wraps to 0.
    const TtrLayer mover{"Mover", {keyAt(0, TILE_BLUE + 1), keyAt(120, TILE_BLUE + 1, 200, 0)}};
    SpriteFL* sprite = spriteWith({{false, {mover}}, {true, {mover}}, {true, {{"Nest", {keyAt(0, -1)}}}}});
    const struct {
        int anim;
        float time, x;
    } cases[] = {{0, 3, 200}, {1, 3, 100}, {0, 0.5f, 50}, {1, 2, 200}, {1, 4.5f, 50}, {2, 3, 0}};
    for (const auto& c : cases) {
        renderer.clearScreen();
        renderer.drawAnim(sprite, c.anim, c.time, 100, 100, _TPoint<float>(0, 0));
        EXPECT_EQ(gl.at(108 + c.x, 108), BLUE) << c.anim << " at " << c.time;
        EXPECT_EQ(gl.at(108 + c.x - 20, 108), BLACK) << c.anim << " at " << c.time;
    }
}

TEST_F(Drawing, KeyframesAreHeldAtTheirTimeAndBlendedBetween) {
    // Keys at 0, 1 and 2 s; another layer lasts 4 s.
    const TtrLayer keys{"Keys", {keyAt(0, TILE_RED + 1, 0, 0), keyAt(60, TILE_RED + 1, 100, 0),
                                 keyAt(120, TILE_RED + 1, 300, 0)}};
    const TtrLayer longer{"Longer", {keyAt(0, 0), keyAt(240, 0)}};
    SpriteFL* sprite = spriteWith({{false, {keys, longer}}});
    const struct {
        float time, x;
    } cases[] = {{1, 100}, {0.5f, 50}, {1.5f, 200}, {2.5f, 300}, {4, 300}};
    for (const auto& c : cases) {
        renderer.clearScreen();
        renderer.drawAnim(sprite, 0, c.time, _TPoint<float>(50, 200), _TPoint<float>(0, 0));
        EXPECT_EQ(gl.at(58 + c.x, 208), RED) << c.time;
        EXPECT_EQ(gl.at(58 + c.x - 20, 208), BLACK) << c.time;
    }
}

TEST_F(Drawing, AnimationsAreTintedOnlyWhenTheCallerAskedForIt) {
    TtrKey half = keyAt(0, TILE_WHITE + 1);
    half.a = 50;
    SpriteFL* sprite = spriteWith({{false, {{"White", {keyAt(0, TILE_WHITE + 1)}}}}, {false, {{"Half", {half}}}}});
    renderer.clearScreen();
    renderer.pushState();
    renderer.setColor(static_cast<int>(0xFFFF0000u));  // red, colour multiply off: not a tint
    renderer.drawAnim(sprite, 0, 0, 100, 100, _TPoint<float>(0, 0));
    GLfloat current[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[1], 1);  // white again afterwards
    renderer.enableColorMultiply();
    renderer.drawAnim(sprite, 0, 0, 200, 100, _TPoint<float>(0, 0));
    // A keyframe alpha of 0.5 under a colour alpha of 0.5 draws with 0.25.
    renderer.setColor(static_cast<int>(0x80FFFFFFu));
    renderer.drawAnim(sprite, 1, 0, 300, 100, _TPoint<float>(0, 0));
    renderer.popState();
    EXPECT_EQ(gl.at(108, 108), WHITE);
    EXPECT_EQ(gl.at(208, 108), RED);
    const Pixel quarter = gl.at(308, 108);  // its alpha is blended too: 0.25 x 0.25 + 0.75
    EXPECT_TRUE(quarter.near(Pixel{64, 64, 64, 207}, 2)) << quarter;
}

TEST_F(Drawing, NestedAnimationsTakeTheKeyframesPlaceScaleAndColour) {
    // Animation 1: a white tile at (10, 10) and a red one at (-30, 0). Animation 0 nests it at
    // (50, 20), twice as large and without green.
    TtrKey nest = keyAt(0, -2, 50, 20);
    nest.scaleX = nest.scaleY = 2000;
    nest.g = 0;
    SpriteFL* sprite = spriteWith({
        {false, {{"Base", {keyAt(0, TILE_GREEN + 1)}}, {"Nest", {nest}}}},
        {false, {{"Inner", {keyAt(0, TILE_WHITE + 1, 10, 10)}}, {"Other", {keyAt(0, TILE_RED + 1, -30, 0)}}}},
    });
    renderer.clearScreen();
    renderer.drawAnim(sprite, 0, 0, 100, 100, _TPoint<float>(0, 0));
    // The white tile spans (100 + 50 + 20, 100 + 20 + 20) to 32 further.
    expectPixels({
        {108, 108, GREEN}, {172, 142, Pixel{255, 0, 255, 255}}, {200, 170, Pixel{255, 0, 255, 255}},
        {206, 150, BLACK}, {100 + 50 - 60 + 16, 120 + 16, RED},
    });
}

TEST_F(Drawing, NestingLoopsAndDeepChainsStayWithinTheMatrixStack) {
    // 0 nests itself, 1 and 2 each other, 3 to 42 a chain 40 deep ending in a red tile.
    auto nests = [](int inner) {
        return TtrAnim{false, {{"L", {keyAt(0, TILE_BLUE + 1), keyAt(1, -(inner + 1))}}}};
    };
    std::vector<TtrAnim> anims = {nests(0), nests(2), nests(1)};
    for (int i = 3; i < 42; ++i) anims.push_back(nests(i + 1));
    anims.push_back(TtrAnim{false, {{"End", {keyAt(0, TILE_RED + 1, 100, 100)}}}});
    SpriteFL* sprite = spriteWith(anims);
    while (glGetError() != GL_NO_ERROR) {
    }
    const int depth = modelViewDepth();
    for (int anim = 0; anim < 43; ++anim) {
        renderer.clearScreen();
        stdoutOf([&] { renderer.drawAnim(sprite, anim, 0.5f, 0, 0, _TPoint<float>(0, 0)); });
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << anim;
        EXPECT_EQ(modelViewDepth(), depth);
    }
    // Within the limit the chain draws down to its end.
    renderer.clearScreen();
    renderer.drawAnim(sprite, 42 - SpriteFL::MAX_NESTING + 1, 0.5f, 0, 0, _TPoint<float>(0, 0));
    EXPECT_EQ(gl.at(108, 108), RED);
}

namespace {

// IMGZ sprites cut from the atlas: tile 0 the red and green cells side by side, turned a quarter
// (code 2) and anchored at (4, 4); tile 1 the blue cell.
class ImgzDrawing : public Drawing {
protected:
    Sprite* bank(const std::string& name) {
        ImgzEntry e{name, 6, {{2, 0, 0, 32, 16, 4, 4}, {0, 32, 0, 16, 16, 0, 0}}, {}};
        e.anims = {ImgzAnim{0, 10, 2, {{{0, 0, 0}, {1, 40, 0}}}}};
        writeAsset("IMGZ.bin", imgzBank({e}));
        writePicture(name, PngPicture{64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, atlasTexel});
        unloadBankEntry(name);
        Sprite* sprite = nullptr;
        printedBy([&] { sprite = static_cast<Sprite*>(ResourceManager::getInstance()->getResource("SPRITE", name)); });
        return sprite;
    }
};

const std::string IMGZ_ERROR = "ERROR in line %i - file ../src/Framework/Render_Manager/RenderManager\n";

std::string imgzError(int line, const std::string& text) { return strFormat(IMGZ_ERROR.c_str(), line) + text + "\n"; }

}  // namespace

TEST_F(ImgzDrawing, TilesTurnByTheirCodeAndFramesPlaceTheirParts) {
    Sprite* sprite = bank("IMD1");
    ASSERT_EQ(sprite->mTileCount, 2);
    renderer.clearScreen();
    // Turned clockwise about the position: red below it, green further down, left of it.
    renderer.drawTile(sprite, 0, 100, 100, _TPoint<float>(0, 0));
    renderer.drawTilePivotIMGZ(sprite, 0, 300, 100);  // the anchor (4, 4) on the position
    renderer.drawAnim(sprite, 0, 0, 100, 250, _TPoint<float>(50, 50));  // parts at their offsets
    expectPixels({
        {92, 108, RED},   {92, 124, GREEN},  {108, 108, BLACK},
        {296, 104, RED},  {296, 120, GREEN}, {300, 92, BLACK},
        {148, 258, BLUE}, {92, 258, RED},    {92, 274, GREEN},
    });

    renderer.clearScreen();
    std::string log = stdoutOf([&] {
        renderer.drawTile(sprite, 2, 100, 100, _TPoint<float>(0, 0));
        renderer.drawAnim(sprite, 1, 0, 100, 100, _TPoint<float>(0, 0));
        renderer.drawAnim(sprite, 0, 1, 100, 100, _TPoint<float>(0, 0));
        renderer.drawAnim(sprite, 0, -1, 100, 100, _TPoint<float>(0, 0));
    });
    EXPECT_EQ(log, imgzError(811, "WARNING: frame_id out of bounds in DrawFrame") +
                       imgzError(782, "WARNING: animIndex out of bounds in drawAnimFrame") +
                       imgzError(790, "WARNING: animFrame out of bounds in drawAnimFrame") +
                       imgzError(790, "WARNING: animFrame out of bounds in drawAnimFrame"));
    EXPECT_EQ(gl.at(92, 108), BLACK);
}
