/*
 * Builds small sprite files, loads them through the resource manager and compares the tiles,
 * animations, layers and keyframes that come out with hand-computed values. A test on the fixture
 * describes its file as a TtrFile or as raw text, writes it under a name of its own, loads it, and
 * then looks at both the sprite and the captured output of that load. Other tests call keyframe
 * interpolation and the line reader directly. The later tests feed in truncated, oversized,
 * looping and very deep content, and pin down what survives the load and what gets logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Framework/Render_Manager/FileFormatFL.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Sources/TourData.h"
#include "support/AssetFiles.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

// A run folder, a GL context for the images the sprites request, and the renderer serving them.
class SpriteFLTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the renderer is only made ready,
    // and sprites only loaded, once the GL context works.
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        readyRenderer();
    }

    // A name of this test's own: the registry keeps images by name across the tests of a process.
    static std::string own(const std::string& name) {
        // Gives for example "AnimationAndLayerLookups/Lookups". Two tests that used the same plain
        // name in one process would share a registry entry, and the second could be handed the
        // sprite of the first.
        return std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "/" + name;
    }

    // Each call overwrites mLog, so the log checks of a test speak of its latest load only and
    // must come before the next one. The cast is unchecked and relies on the "SPRITEFL" type
    // string.
    SpriteFL* load(const std::string& name) {
        SpriteFL* sprite = nullptr;
        mLog = stdoutOf(
            [&] { sprite = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", name)); });
        return sprite;
    }

    // Writes the file and its 64 x 32 picture, and loads it.
    SpriteFL* loadFile(const std::string& name, const std::string& text) {
        // These are EXPECT and not ASSERT because a fatal assertion returns without a value, which
        // a function returning a pointer can't do. The picture size matters to callers: texture
        // coordinates are tile pixels divided by 64 and 32.
        EXPECT_TRUE(writeAsset(name + ".ttr", text));
        EXPECT_TRUE(writePicture(name, PngPicture{64, 32, PNG_COLOR_TYPE_RGB_ALPHA}));
        return load(name);
    }

    // Members are built in this order and destroyed in reverse, so the run folder is there before
    // the GL context and outlasts it.
    RunFolder folder;
    GlContext gl;
    std::string mLog;
};

// The sign of content picks the kind: above 0 is a tile counted from 1, 0 is an empty keyframe,
// below 0 is a nested animation. So 3 shows tile index 2, and -1 nests animation 0.
TtrKey key(int frame, int content) {
    TtrKey k;
    k.frame = frame;
    k.content = content;
    return k;
}

}  // namespace

// Every field of the styled key gets a value of its own, so that two fields read in the wrong
// order would show up in the checks.
TEST_F(SpriteFLTest, ReadsTilesAnimationsLayersAndKeyframes) {
    TtrFile file;
    file.tiles = {{0, 0, 16, 16, 8, 8}, {16, 0, 32, 16, 0, 0}, {48, 16, 16, 16, 4, 2}};
    file.rate = 30;
    TtrKey styled = key(45, 3);
    styled.easing = 2;
    styled.x = 12;
    styled.y = -7;
    // Scales and rotation are in thousandths (500 gives 0.5, 90000 gives 90 degrees) and colours
    // are in percent (25 gives 0.25). Position and pivot stay whole units here, because the file
    // keeps the default version.
    styled.scaleX = 500;
    styled.scaleY = 2000;
    styled.rotation = 90000;
    styled.pivotX = 10;
    styled.pivotY = 6;
    styled.r = 50;
    styled.g = 0;
    styled.b = 100;
    styled.a = 25;
    file.anims = {
        {true, {{"Body", {key(0, 1), styled}}, {"Empty", {}}}},
        {false, {{"Nested", {key(60, -1), key(61, 0)}}}},
        {false, {}},
    };
    SpriteFL* sprite = loadFile(own("Sprite"), file.text());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->mType, "SPRITE");
    ASSERT_NE(sprite->getImage(), nullptr);
    EXPECT_EQ(sprite->getImage()->mName, own("Sprite"));

    ASSERT_EQ(sprite->mTiles.size(), 3u);
    const TileFL& last = *sprite->getTile(2);
    EXPECT_EQ(last.id, 2);
    EXPECT_EQ(last.x, 48);
    EXPECT_EQ(last.h, 16);
    EXPECT_EQ(last.pivotX, 4);
    EXPECT_EQ(last.pivotY, 2);
    // Vertex 0 is the top left corner and vertex 3 the bottom right. The tile starts at (48, 16)
    // in a 64 x 32 picture, so u is 48 / 64 = 0.75 and v is 16 / 32 = 0.5; its far corner (64, 32)
    // gives 1 and 1.
    EXPECT_FLOAT_EQ(last.quad.mVertices[3].x, 16);
    EXPECT_FLOAT_EQ(last.quad.mVertices[0].u, 0.75f);
    EXPECT_FLOAT_EQ(last.quad.mVertices[0].v, 0.5f);
    EXPECT_FLOAT_EQ(last.quad.mVertices[3].u, 1);
    EXPECT_FLOAT_EQ(last.quad.mVertices[3].v, 1);
    EXPECT_EQ(sprite->getPivot(0), (_TPoint<float>(8, 8)));
    // An index out of range gives null for a tile but a zero pivot, so callers of getPivot need no
    // check of their own.
    EXPECT_EQ(sprite->getTile(3), nullptr);
    EXPECT_EQ(sprite->getPivot(-1), (_TPoint<float>(0, 0)));

    ASSERT_EQ(sprite->mAnims.size(), 3u);
    const AnimFL& anim = sprite->mAnims[0];
    EXPECT_TRUE(anim.looped);
    // Compared exactly, to pin the order of the arithmetic: 1 / 30 is rounded first and then
    // multiplied by 45. Dividing 45 by 30 directly would give exactly 1.5 and fail.
    EXPECT_EQ(anim.duration, 1.5000001f);  // the latest key of all layers
    ASSERT_EQ(anim.layers.size(), 2u);
    EXPECT_EQ(anim.layers[0].name, "Body");
    EXPECT_TRUE(anim.layers[0].visible);
    EXPECT_EQ(anim.layers[1].name, "Empty");  // present but not visible
    EXPECT_FALSE(anim.layers[1].visible);
    EXPECT_FALSE(sprite->mAnims[1].looped);
    // The latest key, at frame 61, has content 0. An empty keyframe still stretches the animation.
    EXPECT_FLOAT_EQ(sprite->mAnims[1].duration, 61 * (1 / 30.0f));
    EXPECT_EQ(sprite->mAnims[2].duration, 0);  // no keyframes

    const FrameFL& f = anim.layers[0].frames[1];
    EXPECT_EQ(f.time, 1.5000001f);  // 45 x (1 / 30) in single precision
    EXPECT_EQ(f.kind, FrameFL::KIND_TILE);
    EXPECT_EQ(f.index, 2);  // tiles count from 1 in the file
    EXPECT_EQ(f.easing, 2);
    EXPECT_FLOAT_EQ(f.transform.posX, 12);
    EXPECT_FLOAT_EQ(f.transform.posY, -7);
    EXPECT_FLOAT_EQ(f.transform.scaleX, 0.5f);
    EXPECT_FLOAT_EQ(f.transform.scaleY, 2);
    EXPECT_FLOAT_EQ(f.transform.rotZ, 90);
    // The turn is x' = x cos + y sin and y' = y cos - x sin. At 90 degrees (10, 6) becomes (6,
    // -10), with a little rounding left over, hence the tolerance.
    EXPECT_NEAR(f.transform.pivotX, 6, 1e-5);  // (10, 6) turned by 90 degrees
    EXPECT_NEAR(f.transform.pivotY, -10, 1e-5);
    EXPECT_FLOAT_EQ(f.color.r, 0.5f);
    EXPECT_FLOAT_EQ(f.color.g, 0);
    EXPECT_FLOAT_EQ(f.color.b, 1);
    EXPECT_FLOAT_EQ(f.color.a, 0.25f);
    const Transform& t = f.transform;
    // Loading fills in the transform's values but leaves all four of its switches off.
    EXPECT_FALSE(t.applyScale || t.applyPivot || t.applyRotation || t.applyTranslation);

    const LayerFL& nested = sprite->mAnims[1].layers.at(0);
    EXPECT_EQ(nested.frames[0].kind, FrameFL::KIND_ANIM);
    EXPECT_EQ(nested.frames[0].index, 0);  // -1 is animation 0
    EXPECT_EQ(nested.frames[1].kind, FrameFL::KIND_EMPTY);
    EXPECT_EQ(nested.frames[1].index, -1);
}

TEST_F(SpriteFLTest, VersionsAboveOneGivePositionsAndPivotsInThousandths) {
    const struct {
        int version;
        float unit;
    } cases[] = {{0, 1}, {1, 1}, {2, 0.001f}, {7, 0.001f}};
    // With version 2 the x of 12 loads as 0.012 and the y of 3000 as 3; with version 0 or 1 they
    // stay 12 and 3000. The key sets no rotation, so its pivot can be compared without turning it.
    for (const auto& c : cases) {
        TtrFile file;
        file.version = c.version;
        file.tiles = {{0, 0, 8, 8}};
        TtrKey k = key(0, 1);
        k.x = 12;
        k.y = 3000;
        k.pivotX = -40;
        k.pivotY = 8;
        k.scaleX = 1500;
        k.r = 40;
        file.anims = {{false, {{"L", {k}}}}};
        SpriteFL* sprite = loadFile(own("V" + std::to_string(c.version)), file.text());
        const Transform& t = sprite->mAnims.at(0).layers.at(0).frames.at(0).transform;
        SCOPED_TRACE(c.version);
        EXPECT_FLOAT_EQ(t.posX, 12 * c.unit);
        EXPECT_FLOAT_EQ(t.posY, 3000 * c.unit);
        EXPECT_FLOAT_EQ(t.pivotX, -40 * c.unit);
        EXPECT_FLOAT_EQ(t.pivotY, 8 * c.unit);
        EXPECT_FLOAT_EQ(t.scaleX, 1.5f);  // scales and colours ignore the version
        EXPECT_FLOAT_EQ(sprite->mAnims[0].layers[0].frames[0].color.r, 0.4f);
    }
}

TEST_F(SpriteFLTest, NamesPickTheFileAndTheImageWithTheTourPrefixFirst) {
    // The tour is state shared by the whole process. The destructor puts it back even when an
    // ASSERT in the loop below leaves the test early.
    struct TourGuard {
        ~TourGuard() { SwitchTourData(TOUR_CLASSIC); }
    } guard;
    auto fileWithTiles = [](int tiles) {
        TtrFile file;
        file.tiles.assign(tiles, TtrTile{0, 0, 4, 4});
        return file.text();
    };
    const std::string menu = own("Common/Menu"), shop = own("Common/Shop");
    // Each file has its own number of tiles, which identifies it after loading. Only the menu has
    // a "us" variant; the shop lacks one so that the fallback to the shared file gets exercised.
    writeAsset(menu + ".ttr", fileWithTiles(1));
    writeAsset("us" + menu + ".ttr", fileWithTiles(2));
    writeAsset(shop + ".ttr", fileWithTiles(3));

    const struct {
        TourType tour;
        std::string name;
        size_t tiles;  // tells which file was read
        std::string image;
    } cases[] = {
        {TOUR_CLASSIC, menu, 1, menu},
        {TOUR_CLASSIC, menu + "@" + shop, 1, shop},
        {TOUR_CLASSIC, "@" + shop + "@@" + menu, 3, menu},  // empty pieces are skipped
        {TOUR_USA, menu, 2, "us" + menu},
        {TOUR_USA, shop, 3, "us" + shop},  // no prefixed file: the shared one, the image still prefixed
        {TOUR_USA, shop + "@" + menu, 3, "us" + menu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch has to come before the load. The menu's name is loaded under both tours and
        // must give 1 tile and then 2, so the sprite from the classic tour must not be handed out
        // again.
        SwitchTourData(c.tour);
        SpriteFL* sprite = load(c.name);
        EXPECT_EQ(sprite->mTiles.size(), c.tiles);
        // No pictures are written in this test. The sprite still holds an image object, and its
        // name is what gets checked.
        ASSERT_NE(sprite->getImage(), nullptr);
        EXPECT_EQ(sprite->getImage()->mName, c.image);
        EXPECT_EQ(mLog.rfind(c.name, 0), 0u) << mLog;  // the name, without a line end, comes first
    }
    SwitchTourData(TOUR_CLASSIC);

    // A name made only of separators still yields a sprite, one without content, and a log line
    // instead of null.
    SpriteFL* nameless = load("@@");
    EXPECT_TRUE(nameless->mTiles.empty() && nameless->mAnims.empty());
    EXPECT_NE(mLog.find("FL sprite name \"@@\" names no file"), std::string::npos) << mLog;
}

TEST_F(SpriteFLTest, AnimationAndLayerLookups) {
    TtrFile file;
    file.anims = {{false, {{"A", {}}, {"B", {}}, {"A", {}}}}, {true, {}}};
    SpriteFL* sprite = loadFile(own("Lookups"), file.text());
    AnimFL* first = sprite->getAnim(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLayerIDByName("A"), 2);  // the later one wins
    EXPECT_EQ(first->getLayerIDByName("B"), 1);
    EXPECT_EQ(first->getLayerIDByName("C"), -1);
    EXPECT_EQ(sprite->getAnim(1)->getLayerIDByName("A"), -1);
    EXPECT_EQ(sprite->getAnim(1), &sprite->mAnims[1]);
    // Unlike getTile, an index outside the list falls back to the first animation. The whole
    // output is compared, so exactly one warning may be printed.
    for (int outside : {-1, 2, 1000}) {
        AnimFL* got = nullptr;
        EXPECT_EQ(stdoutOf([&] { got = sprite->getAnim(outside); }), "Warning: Out of bounds in getAnim (SPRITEFL)\n");
        EXPECT_EQ(got, first);
    }
    // With no animations there is no first one to fall back to, so even index 0 gives null.
    SpriteFL empty;
    EXPECT_EQ(empty.getAnim(0), nullptr);
    EXPECT_EQ(empty.getTile(0), nullptr);
}

TEST(FrameFL, InterpolationEasesEveryValueFromItsFirstKey) {
    // The test leans on the values of a fresh frame: position, rotation, pivot and colour 0, scale
    // 1. Key a keeps these, so every expected result is a share of the way to b.
    FrameFL a, b;
    a.kind = FrameFL::KIND_TILE;
    a.index = 4;
    a.time = 1;
    b.kind = FrameFL::KIND_ANIM;
    b.index = 9;
    b.time = 2;
    b.transform.posX = 100;
    b.transform.posY = -100;
    b.transform.scaleX = 3;
    b.transform.rotZ = 180;
    b.transform.pivotY = 40;
    b.color.a = 1;
    const struct {
        int easing;
        // Halfway, easing 0 is linear, 1 gives 1 - 0.5 x 0.5 = 0.75 and 2 gives 0.5 x 0.5 = 0.25.
        // The other numbers hold the first key. With easing 1, scaleX goes from 1 towards 3 and
        // reaches 1 + 2 x 0.75 = 2.5.
        float halfway;  // fraction of the way at t / d = 0.5
    } cases[] = {{0, 0.5f}, {1, 0.75f}, {2, 0.25f}, {3, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.easing);
        a.easing = c.easing;
        const FrameFL start = a.interpolate(b, 1);
        EXPECT_EQ(start.transform.posX, 0);
        EXPECT_EQ(start.transform.scaleX, 1);
        const FrameFL half = a.interpolate(b, 1.5f);
        EXPECT_FLOAT_EQ(half.transform.posX, 100 * c.halfway);
        EXPECT_FLOAT_EQ(half.transform.posY, -100 * c.halfway);
        EXPECT_FLOAT_EQ(half.transform.scaleX, 1 + 2 * c.halfway);
        EXPECT_FLOAT_EQ(half.transform.scaleY, 1);
        EXPECT_FLOAT_EQ(half.transform.rotZ, 180 * c.halfway);
        EXPECT_FLOAT_EQ(half.transform.pivotY, 40 * c.halfway);
        EXPECT_FLOAT_EQ(half.color.a, c.halfway);
        EXPECT_FLOAT_EQ(half.color.r, 0);
        // The content is the first key's; the result has no easing, time or switches of its own.
        EXPECT_EQ(half.kind, FrameFL::KIND_TILE);
        EXPECT_EQ(half.index, 4);
        EXPECT_EQ(half.easing, 0);
        EXPECT_EQ(half.time, 0);
        EXPECT_FALSE(half.transform.applyTranslation);
    }
}

TEST(FrameFL, KeysAtTheSameOrAFallingTimeHoldTheFirstOne) {
    FrameFL a, b;
    b.transform.posX = 100;
    b.color.r = 1;
    // Equal times would divide by zero. With a falling time, 0.75 would come out as (0.75 - 1) /
    // (0.5 - 1) = 0.5, a plausible but wrong halfway point, so the first key has to win at every
    // time asked for.
    for (float nextTime : {1.0f, 0.5f}) {
        a.time = 1;
        b.time = nextTime;
        for (float at : {0.0f, 0.75f, 1.0f, 3.0f}) {
            const FrameFL f = a.interpolate(b, at);
            EXPECT_EQ(f.transform.posX, 0) << nextTime << " at " << at;
            EXPECT_EQ(f.color.r, 0);
        }
    }
}

TEST(FileFormatFL, ReadsOneLineAtATime) {
    RunFolder folder;
    const std::string longLine(300, '7');
    std::ofstream("values.ttr") << "12abc\n  -5\n\nx\n+7\n99999999999\n-99999999999\nName\r\n" << std::string(254, 'n')
                                << "\n" << longLine << "\n3\n";
    std::ifstream in("values.ttr");
    // Reading an integer takes the leading number and drops the rest of the line, so "12abc" is
    // 12. A blank line or one without a number is 0 and doesn't fail the stream, and values too
    // large for an int are clamped to its limits.
    for (int expected : {12, -5, 0, 0, 7, INT_MAX, INT_MIN}) EXPECT_EQ(FileFormatFL::readInteger(in), expected);
    EXPECT_EQ(FileFormatFL::readString(in), "Name\r");  // a carriage return stays
    // 254 characters is the longest line that can be read, and it must leave the stream usable, as
    // the next check shows.
    EXPECT_EQ(FileFormatFL::readString(in), std::string(254, 'n'));
    EXPECT_FALSE(in.fail());
    // 300 characters fail the stream: every later read is 0 or empty.
    EXPECT_EQ(FileFormatFL::readInteger(in), 0);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(FileFormatFL::readInteger(in), 0);
    EXPECT_EQ(FileFormatFL::readString(in), "");

    std::ofstream("last.ttr") << "2.5\n41";  // a last line without a line feed still reads
    std::ifstream last("last.ttr");
    EXPECT_FLOAT_EQ(FileFormatFL::readFloat(last), 2.5f);
    EXPECT_EQ(FileFormatFL::readInteger(last), 41);
    // Reaching the end of the file while reading the last line is no failure; only the read after
    // it is. The loader can therefore tell a missing line from one that holds 0.
    EXPECT_FALSE(last.fail());
    EXPECT_EQ(FileFormatFL::readInteger(last), 0);  // past the end
    EXPECT_TRUE(last.fail());
}

TEST_F(SpriteFLTest, BadFilesStopAtTheFirstImpossibleValueWithOneLogLine) {
    TtrFile good;
    good.tiles = {{0, 0, 8, 8}, {8, 0, 8, 8}};
    good.anims = {{false, {{"First", {key(0, 1), key(30, 2)}}, {"Second", {key(0, 2)}}}}, {true, {{"X", {key(0, 1)}}}}};
    const std::string text = good.text();
    // The text up to the line that holds a value, cut there.
    auto upTo = [&text](const std::string& marker) { return text.substr(0, text.find(marker)); };
    std::string longName = text;
    // Only the name of the second layer grows, so everything before it must still load.
    longName.replace(longName.find("Second"), 6, std::string(300, 'S'));

    const struct {
        const char* name;
        std::string text;  // empty: no file
        std::string logged;
        // What a sprite keeps depends on where reading stopped. An accepted count of animations or
        // layers sizes its list at once, so "LongName" still has 2 of each, while keyframes are
        // added one by one, so "Truncated" keeps 1 of 2.
        size_t tiles, anims, firstLayers, firstKeys;
    } cases[] = {
        {"Missing", "", ".ttr: not found", 0, 0, 0, 0},
        {"Empty", "\n", "line 2: missing", 0, 0, 0, 0},
        {"HugeTileCount", "1\n2000000000\n0\n", "line 2: 2000000000 tiles cannot fit", 0, 0, 0, 0},
        {"TileCountPastTheEnd", "1\n2\n0\n0\n8\n8\n0\n", "line 2: 2 tiles cannot fit", 0, 0, 0, 0},
        {"ZeroRate", "1\n1\n0\n0\n4\n4\n0\n0\n0\n1\n0\n0\n", "frame rate 0 is not above 0", 1, 0, 0, 0},
        {"NegativeRate", "1\n0\n-30\n1\n0\n0\n", "line 3: frame rate -30 is not above 0", 0, 0, 0, 0},
        {"HugeAnimCount", "1\n0\n60\n900000000\n", "900000000 animations cannot fit", 0, 0, 0, 0},
        {"HugeLayerCount", "1\n0\n60\n1\n0\n99999\n", "99999 layers cannot fit", 0, 1, 0, 0},
        {"HugeKeyCount", "1\n0\n60\n1\n0\n1\nL\n5\n0\n0\n", "line 8: 5 keyframes cannot fit", 0, 1, 1, 0},
        // Cut inside the second keyframe of "First": the first one stays.
        {"Truncated", upTo("\n30\n") + "\n30\n0\n", "missing", 2, 2, 1, 1},
        {"LongName", longName, "missing, or longer than 254 characters", 2, 2, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = own(c.name);
        if (!c.text.empty()) {
            EXPECT_TRUE(writeAsset(name + ".ttr", c.text));
        }
        SpriteFL* sprite = load(name);
        ASSERT_NE(sprite, nullptr);
        // A file that is missing or broken still counts as loaded: callers get a sprite with
        // whatever was read up to the stop, not null.
        EXPECT_TRUE(sprite->mLoaded);
        EXPECT_EQ(countOf(mLog, "FL sprite file ./app/native/assets/" + name + ".ttr: "), 1) << mLog;
        EXPECT_NE(mLog.find(c.logged), std::string::npos) << mLog;
        EXPECT_EQ(sprite->mTiles.size(), c.tiles);
        ASSERT_EQ(sprite->mAnims.size(), c.anims);
        if (c.anims == 0) continue;
        const AnimFL& first = sprite->mAnims[0];
        ASSERT_EQ(first.layers.size(), c.firstLayers);
        if (c.firstLayers > 0) {
            EXPECT_EQ(first.layers[0].frames.size(), c.firstKeys);
        }
    }
}

TEST_F(SpriteFLTest, CountsOfZeroOrLessReadNothing) {
    // Line by line: version 1, -3 tiles, rate 60, 2 animations. The first doesn't loop and has 1
    // layer, "L", with -2 keyframes; the second loops and has -5 layers. A negative count takes no
    // lines, so what follows stays aligned, and nothing is logged.
    SpriteFL* sprite = loadFile(own("Negative"), "1\n-3\n60\n2\n0\n1\nL\n-2\n1\n-5\n");
    EXPECT_TRUE(sprite->mTiles.empty());
    ASSERT_EQ(sprite->mAnims.size(), 2u);
    ASSERT_EQ(sprite->mAnims[0].layers.size(), 1u);
    EXPECT_TRUE(sprite->mAnims[0].layers[0].frames.empty());
    EXPECT_FALSE(sprite->mAnims[0].layers[0].visible);
    EXPECT_TRUE(sprite->mAnims[1].looped);
    EXPECT_TRUE(sprite->mAnims[1].layers.empty());
    EXPECT_EQ(mLog.find("FL sprite file"), std::string::npos) << mLog;
}

TEST_F(SpriteFLTest, KeyframesOfTilesThatDoNotExistBecomeEmpty) {
    TtrFile file;
    file.tiles = {{0, 0, 8, 8}, {8, 0, 8, 8}};
    // With two tiles, content 2 is the last valid one and 3 is the first past the end.
    file.anims = {{false, {{"L", {key(0, 2), key(10, 3), key(20, 1000)}}}}};
    SpriteFL* sprite = loadFile(own("Tiles"), file.text());
    const std::vector<FrameFL>& frames = sprite->mAnims.at(0).layers.at(0).frames;
    ASSERT_EQ(frames.size(), 3u);  // the reading goes on
    EXPECT_EQ(frames[0].kind, FrameFL::KIND_TILE);
    EXPECT_EQ(frames[0].index, 1);
    for (int i : {1, 2}) {
        EXPECT_EQ(frames[i].kind, FrameFL::KIND_EMPTY);
        EXPECT_EQ(frames[i].index, -1);
    }
    // Keyframes that were made empty keep their time, so the one at frame 20 still sets the
    // length.
    EXPECT_FLOAT_EQ(sprite->mAnims[0].duration, 20 / 60.0f);
    EXPECT_EQ(countOf(mLog, "keyframe shows tile"), 2) << mLog;
    EXPECT_NE(mLog.find("keyframe shows tile 1000 of 2; drawn empty"), std::string::npos) << mLog;
}

TEST_F(SpriteFLTest, TilePivotsWithoutAnOppositeAreBroughtInAndTheTilesDraw) {
    const struct {
        int pivotX, pivotY;
        int storedX, storedY;
        std::vector<std::string> logged;
    } cases[] = {
        {INT_MIN, 3, -INT_MAX, 3, {"line 7: tile 1 pivot -2147483648 has no opposite; taken as -2147483647"}},
        {2, INT_MIN, 2, -INT_MAX, {"line 8: tile 1 pivot -2147483648 has no opposite; taken as -2147483647"}},
        {INT_MIN, INT_MIN, -INT_MAX, -INT_MAX, {"line 7: tile 1 pivot", "line 8: tile 1 pivot"}},
        {-INT_MAX, INT_MAX, -INT_MAX, INT_MAX, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = own("Pivot" + std::to_string(n++));
        SCOPED_TRACE(name);
        TtrFile file;
        file.tiles = {{0, 0, 8, 8, c.pivotX, c.pivotY}};
        file.anims = {{false, {{"L", {key(0, 1)}}}}};
        SpriteFL* sprite = loadFile(name, file.text());
        ASSERT_EQ(sprite->mTiles.size(), 1u);
        EXPECT_EQ(sprite->mTiles[0].pivotX, c.storedX);
        EXPECT_EQ(sprite->mTiles[0].pivotY, c.storedY);
        EXPECT_EQ(countOf(mLog, "FL sprite file ./app/native/assets/" + name + ".ttr: "), int(c.logged.size())) << mLog;
        for (const std::string& line : c.logged) EXPECT_NE(mLog.find(line), std::string::npos) << mLog;
        EXPECT_EQ(sprite->mAnims.at(0).layers.at(0).frames.at(0).kind, FrameFL::KIND_TILE);  // the reading went on

        // Far off the screen, but drawn without an overflow.
        RenderManager& renderer = *RenderManager::getInstance();
        renderer.drawTile(sprite, 0, 0.0f, 0.0f, _TPoint<float>(0, 0));
        renderer.drawAnim(sprite, 0, 0.0f, 0.0f, 0.0f, _TPoint<float>(0, 0));
        GlContext::flushRenderer();
    }
}

TEST_F(SpriteFLTest, NestingLoopsAndTooDeepChainsAreCutAtLoad) {
    // 0 nests itself; 1 and 2 nest each other; 3 nests 1 (no loop of its own); 4 nests an index
    // out of range, drawn as animation 0; 5 to 44 form a chain 40 deep.
    TtrFile file;
    file.tiles = {{0, 0, 8, 8}};
    // Keyframe 0 shows the tile and each nested animation follows in a keyframe of its own.
    // Animation i is written as -(i + 1), so nests({2}) puts -3 in keyframe 1.
    auto nests = [](std::vector<int> inner) {
        TtrAnim anim;
        TtrLayer layer{"L", {key(0, 1)}};
        for (int i : inner) layer.keys.push_back(key(static_cast<int>(layer.keys.size()), -(i + 1)));
        anim.layers = {layer};
        return anim;
    };
    file.anims = {nests({0}), nests({2}), nests({1}), nests({1}), nests({999})};
    for (int i = 5; i < 45; ++i) file.anims.push_back(nests(i < 44 ? std::vector<int>{i + 1} : std::vector<int>{}));
    SpriteFL* sprite = loadFile(own("Nesting"), file.text());
    ASSERT_EQ(sprite->mAnims.size(), 45u);
    // Reads keyframe 1, the nesting one. Animation 44 ends the chain and has no such keyframe, so
    // at() would throw for it; the loop over the chain stops at 43.
    auto nested = [&](int anim) { return sprite->mAnims[anim].layers[0].frames.at(1); };
    EXPECT_EQ(nested(0).kind, FrameFL::KIND_EMPTY);  // itself
    // One keyframe of the pair goes; the other and 3's stay.
    EXPECT_NE(nested(1).kind == FrameFL::KIND_EMPTY, nested(2).kind == FrameFL::KIND_EMPTY);
    EXPECT_EQ(nested(3).kind, FrameFL::KIND_ANIM);
    EXPECT_EQ(nested(4).kind, FrameFL::KIND_ANIM);  // animation 0 no longer nests anything
    EXPECT_EQ(nested(4).index, 999);

    // No chain of nested animations is deeper than MAX_NESTING levels.
    std::function<int(int)> depth = [&](int anim) {
        int deepest = 0;
        for (const LayerFL& layer : sprite->mAnims[anim].layers)
            for (const FrameFL& f : layer.frames)
                if (f.kind == FrameFL::KIND_ANIM) deepest = std::max(deepest, depth(f.index < 45 ? f.index : 0));
        return deepest + 1;
    };
    // No chain is deeper than MAX_NESTING levels, and no more is cut than that needs: the chain of
    // 40 loses the keyframes of 28 and 12 (the end 44 counts as level 1).
    int deepest = 0;
    for (int anim = 0; anim < 45; ++anim) deepest = std::max(deepest, depth(anim));
    EXPECT_EQ(deepest, SpriteFL::MAX_NESTING);
    // Counting up from the end, 44 is level 1 and 29 is level 16, so 28 would be level 17 and is
    // cut. It then starts again at level 1, 13 reaches level 16 and 12 is cut, which leaves 5 at
    // level 8.
    for (int anim = 5; anim < 44; ++anim)
        EXPECT_EQ(nested(anim).kind, anim == 28 || anim == 12 ? FrameFL::KIND_EMPTY : FrameFL::KIND_ANIM) << anim;
    // One cut is animation 0 nesting itself, the other is one side of the pair 1 and 2.
    EXPECT_EQ(countOf(mLog, "which holds it; that keyframe is drawn empty"), 2) << mLog;
    EXPECT_EQ(countOf(mLog, "more than 16 levels deep; that keyframe is drawn empty"), 2) << mLog;
}

TEST_F(SpriteFLTest, SharedNestingIsCutToABoundedDraw) {
    // Animation i nests i + 1 on each of three layers, 14 levels down to a tile: drawn in full, the
    // first would draw millions of keyframes.
    TtrFile file;
    file.tiles = {{0, 0, 8, 8}};
    for (int i = 0; i < 13; ++i) {
        // Content -(i + 2) is animation i + 1, so each animation nests only the one after it.
        // There are no loops and just 14 levels, which leaves the number of pieces as the sole
        // reason to cut.
        const TtrLayer layer{"L", {key(0, -(i + 2))}};
        file.anims.push_back(TtrAnim{false, {layer, layer, layer}});
    }
    file.anims.push_back(TtrAnim{false, {{"Tile", {key(0, 1)}}}});
    SpriteFL* sprite = loadFile(own("Wide"), file.text());
    ASSERT_EQ(sprite->mAnims.size(), 14u);
    // What one draw of an animation makes at most: itself, and the dearest keyframe of each layer.
    std::function<long long(int)> pieces = [&](int anim) {
        long long total = 1;
        for (const LayerFL& layer : sprite->mAnims[anim].layers) {
            long long dearest = 0;
            for (const FrameFL& f : layer.frames)
                dearest = std::max(dearest, 1 + (f.kind == FrameFL::KIND_ANIM ? pieces(f.index) : 0));
            total += dearest;
        }
        return total;
    };
    for (int anim = 0; anim < 14; ++anim) EXPECT_LE(pieces(anim), SpriteFL::MAX_PIECES) << anim;
    // A lower bound, because a loader that emptied every nested keyframe would pass the limit
    // check above just as well.
    EXPECT_GT(pieces(0), SpriteFL::MAX_PIECES / 3);  // only what had to go
    EXPECT_EQ(sprite->mAnims[7].layers[2].frames[0].kind, FrameFL::KIND_ANIM);  // 7 draws 2914 in full
    // In full, animation 6 would make 1 + 3 x 2915 = 8746 pieces. With one of its keyframes empty
    // it would still make 5832, above 4096, so at least two have to go.
    EXPECT_GE(countOf(mLog, "which would draw more than 4096 pieces at once; that keyframe is drawn empty"), 2)
        << mLog;
}
