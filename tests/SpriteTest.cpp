/*
 * Builds small IMGZ banks, either with the helper or byte by byte, and checks what a Sprite reads
 * from them: its entry, tiles, pivots, animations and the frame for a given time. Most tests set a
 * name on a sprite and call load directly, so that one name can be read again from a changed bank;
 * the last one goes through the registry. Further tests cut or alter a good bank at chosen bytes
 * and expect an empty sprite with one log line.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/Sprite.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "support/AssetFiles.h"
#include "support/Captured.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

// Has no line end, which matters where the whole log is compared.
const char BANK_NOT_FOUND[] = "IMGZ file not found! Initialization failed.";

// An IMGZ sprite read from the bank of the run folder, made outside the registry, which would keep
// it by name across tests.
struct Loaded {
    Sprite sprite;
    std::string log;
    // The name has to be set before load, which looks up the entry by it.
    explicit Loaded(const std::string& name) {
        sprite.mName = name;
        log = stdoutOf([&] { sprite.load(); });
    }
};

// The counts are stored apart from the lists, so both are checked; a count left over from a failed
// load would show here.
bool isEmpty(const Sprite& s) { return s.mTileCount == 0 && s.mAnimCount == 0 && s.mTiles.empty() && s.mAnims.empty(); }

class SpriteTest : public testing::Test {
protected:
    void SetUp() override { RenderManager::getInstance(); }  // serves the images the sprites request
    RunFolder folder;
};

// Tiles are given as orientation code, x, y, width, height and pivot. The first animation loops,
// with ten frames of two parts; -128 and 127 are the limits of a one-byte offset. The second needs
// wide offsets, since -300 and 1000 do not fit in a byte.
ImgzEntry button() {
    ImgzEntry e{"BTN", 6, {{2, 10, 20, 30, 40, 5, -6}, {0, 200, 0, 8, 8, 0, 0}}, {}};
    ImgzAnim looped{2, 100, 2, {}};
    for (int f = 0; f < 10; ++f) looped.frames.push_back({{1, f, -f}, {0, -128, 127}});
    e.anims = {looped, ImgzAnim{1 | 32, 7, 1, {{{1, -300, 1000}}}}};
    return e;
}

}  // namespace

TEST_F(SpriteTest, FindsItsEntryByNameAndReadsTilesAndAnimations) {
    ImgzEntry wind{"WIND", 0, {{0, 1, 2, 3, 4}}, {}};
    // BTN comes second, so the search has to step over another entry and use the offset of its
    // own.
    writeAsset("IMGZ.bin", imgzBank({wind, button()}));

    Loaded btn("BTN");
    EXPECT_EQ(btn.sprite.mType, "SPRITE");
    ASSERT_NE(btn.sprite.getImage(), nullptr);
    EXPECT_EQ(btn.sprite.getImage()->mName, "BTN");
    EXPECT_EQ(btn.sprite.mFlags, 6);
    ASSERT_EQ(btn.sprite.mTileCount, 2);
    const TileIMGZ& t = *btn.sprite.getTile(0);
    EXPECT_EQ(t.rotation, 2);
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 20);
    EXPECT_EQ(t.w, 30);
    EXPECT_EQ(t.h, 40);
    EXPECT_EQ(btn.sprite.getPivot(0), (_TPoint<float>(5, -6)));
    EXPECT_EQ(btn.sprite.getTile(1)->x, 200);
    EXPECT_FLOAT_EQ(t.quad.mVertices[3].x, 30);
    EXPECT_FLOAT_EQ(t.quad.mVertices[3].y, 40);
    EXPECT_EQ(btn.sprite.getTile(2), nullptr);
    EXPECT_EQ(btn.sprite.getTile(-1), nullptr);
    EXPECT_EQ(btn.sprite.getPivot(-1), (_TPoint<float>(0, 0)));

    ASSERT_EQ(btn.sprite.mAnimCount, 2);
    const AnimIMGZ& a = *btn.sprite.getAnim(0);
    EXPECT_TRUE(a.looped);
    EXPECT_EQ(a.length, 100);
    EXPECT_EQ(a.frameCount, 10);
    EXPECT_EQ(a.partCount, 2);
    // A length of 100 spread over 10 frames.
    EXPECT_FLOAT_EQ(a.frameTime, 10);
    EXPECT_EQ(a.frames[4].tileIndex[0], 1);
    EXPECT_EQ(a.frames[4].offsetX[0], 4);
    EXPECT_EQ(a.frames[4].offsetY[0], -4);
    EXPECT_EQ(a.frames[9].offsetX[1], -128);
    EXPECT_EQ(a.frames[9].offsetY[1], 127);
    // Wide offsets, and two padding bytes after each part.
    const AnimIMGZ& wide = *btn.sprite.getAnim(1);
    EXPECT_FALSE(wide.looped);
    EXPECT_EQ(wide.frames[0].offsetX[0], -300);
    EXPECT_EQ(wide.frames[0].offsetY[0], 1000);
    EXPECT_EQ(btn.sprite.getAnim(2), nullptr);
    EXPECT_EQ(btn.sprite.getAnim(-1), nullptr);
    EXPECT_EQ(btn.log.find("IMGZ bank"), std::string::npos) << btn.log;

    // A name of more than four characters matches no entry; a missing entry logs nothing.
    for (const char* name : {"FRAMES", "BT", "NONE"}) {
        Loaded other(name);
        EXPECT_TRUE(isEmpty(other.sprite)) << name;
        EXPECT_EQ(other.log.find("IMGZ bank"), std::string::npos) << other.log;
        EXPECT_NE(other.sprite.getImage(), nullptr);  // requested all the same
    }
    Loaded first("WIND");
    EXPECT_EQ(first.sprite.mTileCount, 1);
    EXPECT_EQ(first.sprite.getTile(0)->h, 4);
}

TEST_F(SpriteTest, ColumnsFollowTheEntryFlags) {
    // One tile each; the bytes after the two flag bytes are the table, then unused and no animations.
    const struct {
        const char* what;
        // The columns run: code if present, x, y, width, height, then the pivot if present. Narrow
        // positions are unsigned (C8 is 200) but narrow pivots are signed (F0 is -16). Wide values
        // are signed and take two bytes, high byte first: FF F0 is -16 and 01 00 is 256, while the
        // code stays one byte. The lengths are passed because a zero byte would otherwise end the
        // string.
        std::string table;
        int flags;
        TileIMGZ expected;
    } cases[] = {
        {"narrow with codes and pivots", std::string("\x07\xC8\x01\x10\x08\xF0\x05", 7), 6, {{}, 7, 200, 1, -16, 5, 16, 8}},
        {"pivots without codes", std::string("\x0A\x0B\x0C\x0D\x80\x7F", 6), 4, {{}, 0, 10, 11, -128, 127, 12, 13}},
        {"no optional columns", std::string("\xFF\xFE\x02\x03", 4), 0, {{}, 0, 255, 254, 0, 0, 2, 3}},
        {"wide", std::string("\x03\xFF\xF0\x01\x00\x00\x20\x00\x10\xFF\xFF\x80\x00", 13), 7,
         {{}, 3, -16, 256, -1, -32768, 32, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string entry = std::string(1, static_cast<char>(c.flags)) + '\x01' + c.table + '\0' + '\0';
        // One entry: the count, a name of four bytes filled up with zero, and the offset 7, which
        // is where this table ends. The literal is split after 01 because the C of COL is a hex
        // digit and would be taken into the escape.
        writeAsset("IMGZ.bin", std::string("\x01" "COL\0\x00\x07", 7) + entry);
        Loaded col("COL");
        ASSERT_EQ(col.sprite.mTileCount, 1) << col.log;
        const TileIMGZ& t = col.sprite.mTiles[0];
        EXPECT_EQ(t.rotation, c.expected.rotation);
        EXPECT_EQ(t.x, c.expected.x);
        EXPECT_EQ(t.y, c.expected.y);
        EXPECT_EQ(t.w, c.expected.w);
        EXPECT_EQ(t.h, c.expected.h);
        EXPECT_EQ(t.pivotX, c.expected.pivotX);
        EXPECT_EQ(t.pivotY, c.expected.pivotY);
        EXPECT_EQ(col.sprite.mAnimCount, 0);
    }
}

TEST_F(SpriteTest, AnimationFramesByTimeWithoutDividingByZero) {
    ImgzEntry e{"ANIM", 0, {{0, 0, 0, 4, 4}}, {}};
    // Flag 2 makes an animation loop. The cases below pair looped and held ones, and add a length
    // of 0 and an animation without frames, where a plain division would be by 0.
    auto anim = [](int flags, int length, int frames) {
        ImgzAnim a{flags, length, 1, {}};
        a.frames.assign(frames, {{0, 0, 0}});
        return a;
    };
    e.anims = {anim(2, 100, 10), anim(0, 100, 10), anim(2, 0, 5), anim(0, 0, 5), anim(2, 40, 0)};
    writeAsset("IMGZ.bin", imgzBank({e}));
    Loaded s("ANIM");
    ASSERT_EQ(s.sprite.mAnimCount, 5);
    EXPECT_EQ(s.sprite.getAnim(4)->frameTime, 0);
    // A frame lasts 100 / 10 = 10, so time 35 is frame 3. At 120 the looped one has wrapped to 20,
    // which is frame 2, while the other stays on 9. A negative time or an animation that does not
    // exist gives frame 0.
    const struct {
        int anim, time, frame;
    } cases[] = {
        {0, 0, 0},  {0, 35, 3},  {0, 99, 9},  {0, 120, 2}, {0, 100, 0},  // looped
        {1, 35, 3}, {1, 120, 9}, {1, 100, 9},                            // holds its last frame
        {2, 7, 0},  {3, 7, 0},   {4, 50, 0},                             // no length or no frames
        {0, -35, 0}, {9, 10, 0}, {-1, 10, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(s.sprite.animProcess(c.anim, c.time), c.frame) << c.anim << " at " << c.time;
}

TEST_F(SpriteTest, MissingBankLeavesTheSpriteEmpty) {
    Loaded s("BTN");
    // Compared whole, so any additional output would fail the test.
    EXPECT_EQ(s.log, std::string("getfilePath: ./app/native/assets/IMGZ.bin\n") + BANK_NOT_FOUND);
    EXPECT_TRUE(isEmpty(s.sprite));
}

TEST_F(SpriteTest, DamagedBanksLeaveTheSpriteEmptyWithOneLogLine) {
    // With one entry the bank's table takes 7 bytes, so the entry starts at 7 and the positions
    // below are written as 7 plus an offset within it.
    const std::string good = imgzBank({button()});
    std::string code8 = good;
    code8[7 + 2] = 8;  // the first orientation code of the entry at 7
    std::string hugeTable = good;
    hugeTable[0] = static_cast<char>(200);
    std::string pastTheEnd = good;
    // Changes the high byte of the offset: 00 07 becomes FF 07, which is 65287.
    pastTheEnd[5] = static_cast<char>(0xFF);
    const struct {
        const char* what;
        std::string bytes;
        std::string logged;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"entry table past the end", hugeTable, "200 entries do not fit in the file"},
        {"offset past the end", pastTheEnd, "entry BTN starts at 65287, past the end of the file"},
        {"cut after the flags", good.substr(0, 7 + 1), "the entry of BTN ends early"},
        {"cut in the tile table", good.substr(0, 7 + 5), "2 tiles do not fit in the file"},
        {"orientation code above 7", code8, "tile 0 has the orientation code 8"},
        // The animation count stands at 7 + 17.
        {"cut before the animation count", good.substr(0, 7 + 17), "the entry of BTN ends early"},
        {"animation count past the end", good.substr(0, 7 + 18 + 9), "2 animations do not fit in the file"},
        {"cut in the frames", good.substr(0, 7 + 18 + 5 + 30), "the frames of animation 0 do not fit in the file"},
        {"cut in a header", good.substr(0, good.size() - 8), "the entry of BTN ends early"},
        {"cut in the last part", good.substr(0, good.size() - 1), "the frames of animation 1 do not fit in the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAsset("IMGZ.bin", c.bytes);
        Loaded s("BTN");
        // A late failure drops everything read before it too: with the last byte missing, the good
        // tiles and first animation do not stay either.
        EXPECT_TRUE(isEmpty(s.sprite));
        EXPECT_NE(s.log.find("IMGZ bank ./app/native/assets/IMGZ.bin: " + c.logged + "; sprite BTN left empty\n"),
                  std::string::npos)
            << s.log;
        EXPECT_EQ(countOf(s.log, "IMGZ bank"), 1);
    }
}

TEST_F(SpriteTest, RequestsForSpriteNeverFindAnFlSprite) {
    writeAsset("IMGZ.bin", imgzBank({ImgzEntry{"FLX", 0, {{0, 0, 0, 4, 4}}, {}}}));
    ResourceManager* registry = ResourceManager::getInstance();
    Resource *fl = nullptr, *bank = nullptr, *again = nullptr;
    printedBy([&] {
        // The FL sprite is requested first under the same name, so it is already known when the
        // bank sprite is asked for. It calls itself "SPRITE" as well, so a match by that type and
        // name alone could return it.
        fl = registry->getResource("SPRITEFL", "FLX");
        bank = registry->getResource("SPRITE", "FLX");
        again = registry->getResource("SPRITE", "FLX");
    });
    ASSERT_NE(dynamic_cast<SpriteFL*>(fl), nullptr);
    EXPECT_EQ(fl->mType, "SPRITE");
    // Would be null if the FL sprite had been returned, as that class is not a Sprite.
    Sprite* sprite = dynamic_cast<Sprite*>(bank);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->mTileCount, 1);
    EXPECT_EQ(again, bank);  // IMGZ sprites are shared by name
}
