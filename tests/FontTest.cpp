/*
 * Checks how bitmap fonts are loaded from glyph tables and how text is measured with them. The
 * fixture writes a table, and by default a picture, into the run folder, loads a font that the
 * test owns and keeps the printed log for later checks. The tests then read quads, line heights
 * and string widths, which come out at half the pixel sizes in the table. The last two tests go
 * through the shared registry instead, so fonts it already holds matter there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "support/AssetFiles.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

// Fonts read from tables of the run folder with a 256 x 256 picture, made outside the registry,
// which would keep them by name across tests.
class FontTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        readyRenderer();
    }

    // Writes the table (and the picture unless told not to) under a fresh name and loads a font from
    // them.
    bool load(Font& font, const std::string& table, bool picture = true) {
        // The table, the picture and the font share one name, because the font finds both files
        // through mName.
        const std::string name = freshName("Fonts/");
        writeAsset(name + ".fnt", table);
        if (picture) writePicture(name, PngPicture{256, 256, PNG_COLOR_TYPE_RGB_ALPHA});
        font.mName = name;
        bool loaded = false;
        mLog = stdoutOf([&] { loaded = font.load(); });
        return loaded;
    }

    RunFolder folder;
    GlContext gl;
    std::string mLog;
};

// Takes the x of corner 1 as the width, and height takes the y of corner 2, which holds while
// quads start at the origin.
float width(const Quad& q) { return q.mVertices[1].x; }
float height(const Quad& q) { return q.mVertices[2].y; }

}  // namespace

// Quads have half the pixel size, so the 20 x 24 "A" becomes 10 x 12. Texture coordinates use the
// full pixels over the 256-pixel picture: 20 / 256 = 0.078125 and 24 / 256 = 0.09375.
TEST_F(FontTest, GlyphsAreCutAtHalfTheirPixelSize) {
    Font font;
    ASSERT_TRUE(load(font, glyphTable({{'A', 0, 0, 20, 24}, {'*', 100, 300, 6, 22}, {'<', 30, 2, 8, 14},
                                        {',', 60, 60, 2, 2}, {'A', 0, 0, 20, 24}})));
    EXPECT_EQ(font.mType, "FONT");
    // Counts records, so the repeated "A" counts twice, while the vector has one slot for each
    // code from 0 to 254.
    EXPECT_EQ(font.mGlyphCount, 5);
    ASSERT_EQ(font.mGlyphs.size(), 255u);
    ASSERT_NE(font.getImage(), nullptr);
    EXPECT_EQ(font.getImage()->mName, font.mName);
    const Quad& a = font.mGlyphs['A'];
    EXPECT_FLOAT_EQ(width(a), 10);
    EXPECT_FLOAT_EQ(height(a), 12);
    EXPECT_FLOAT_EQ(a.mVertices[0].u, 0);
    EXPECT_FLOAT_EQ(a.mVertices[3].u, 0.078125f);
    EXPECT_FLOAT_EQ(a.mVertices[3].v, 0.09375f);
    EXPECT_EQ(font.mLineHeight, 11);  // half the height of "*"
    // The comma is always the glyph of "<".
    EXPECT_FLOAT_EQ(width(font.mGlyphs[',']), 4);
    EXPECT_FLOAT_EQ(font.mGlyphs[','].mVertices[0].u, 30 / 256.0f);
    // A code without a record keeps the unit quad.
    EXPECT_FLOAT_EQ(width(font.mGlyphs['Q']), 1);
    EXPECT_FLOAT_EQ(font.mGlyphs['Q'].mVertices[3].u, 1);
    EXPECT_EQ(font.mSpacing, 0);
    EXPECT_EQ(font.mColor.argb, 0xFFFFFFFFu);
}

// Half the pixel height is rounded down, so 23 gives 11. "A" steps in when the "*" record has
// height 0; with no "*" record at all, the unit quad's height of 1 is used and "A" is ignored.
TEST_F(FontTest, LineHeightIsTheAsterisksOrElseTheAs) {
    const struct {
        std::vector<GlyphRecord> glyphs;
        int lineHeight;
    } cases[] = {
        {{{'*', 0, 0, 4, 22}, {'A', 0, 0, 4, 30}}, 11},
        {{{'*', 0, 0, 4, 0}, {'A', 0, 0, 4, 30}}, 15},
        {{{'*', 0, 0, 4, 23}}, 11},
        {{{'A', 0, 0, 4, 30}}, 1},  // no "*": the unit quad
    };
    for (const auto& c : cases) {
        Font font;
        ASSERT_TRUE(load(font, glyphTable(c.glyphs)));
        EXPECT_EQ(font.mLineHeight, c.lineHeight);
    }
}

// The running sum loses its fraction after each character. In "a\n" the sum goes from 3.5 to 3,
// then to 5; in "WW\na" the first line is 10 + 10 + 2 = 22.
TEST_F(FontTest, TextWidthIsTheWidestLineTruncatedPerCharacter) {
    Font font;
    // a, b: 7 pixels (3.5 units); W: 20 (10 units); newline: 4 (2 units); "<" 6 (3 units).
    ASSERT_TRUE(load(font, glyphTable({{'a', 0, 0, 7, 8}, {'b', 0, 0, 7, 8}, {'W', 0, 0, 20, 8}, {'\n', 0, 0, 4, 8},
                                        {'<', 0, 0, 6, 8}})));
    // The text with byte C8 is joined from two parts because the hexadecimal escape would
    // otherwise take the next "a" as another digit.
    const struct {
        std::string text;
        int spacing, width;
    } cases[] = {
        {"", 0, 0},
        {"ab", 0, 6},  // 3.5 truncates to 3, then 6.5 to 6
        {"ab", 1, 8},
        {"WW\na", 0, 22},  // the first line with its newline glyph
        {"a\nWW", 0, 20},  // the wider line wherever it stands
        {"a\n", 0, 5},
        {std::string("a\xC8") + "a", 0, 6},  // a byte of 128 or more adds nothing
        {"aQ", 0, 4},  // a code without a record adds its unit width
        {"a,", 0, 6},  // a comma measures as "<"
    };
    for (const auto& c : cases) {
        font.mSpacing = c.spacing;
        EXPECT_EQ(font.getStringWidth(c.text), c.width) << "\"" << c.text << "\" spacing " << c.spacing;
    }
    Font empty;
    EXPECT_EQ(empty.getStringWidth("abc"), 0);
    EXPECT_EQ(empty.getGlyph('a'), nullptr);
}

TEST_F(FontTest, MissingOrDamagedTablesLeaveTheFontWithoutGlyphs) {
    Font missing;
    missing.mName = "Fonts/Nowhere";
    bool loaded = true;
    const std::string log = stdoutOf([&] { loaded = missing.load(); });
    EXPECT_FALSE(loaded);
    EXPECT_NE(log.find("ERROR in line 59 - file ../src/Framework/Resource_Manager/Font\n Font not found: Fonts/Nowhere \n"),
              std::string::npos)
        << log;
    EXPECT_TRUE(missing.mGlyphs.empty());
    ASSERT_NE(missing.getImage(), nullptr);  // requested first

    // Both bad counts derive from this table of two records: one copy loses its last byte, the
    // other has its leading count byte changed to 255.
    const std::string good = glyphTable({{'A', 0, 0, 8, 8}, {'B', 8, 0, 8, 8}});
    const struct {
        const char* what;
        std::string table;
        std::string logged;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"count past the end", good.substr(0, good.size() - 1), "2 glyph records do not fit in the file"},
        {"huge count", std::string(1, '\xFF') + good.substr(1), "255 glyph records do not fit in the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Font font;
        EXPECT_FALSE(load(font, c.table));
        EXPECT_TRUE(font.mGlyphs.empty());
        EXPECT_NE(mLog.find("Glyph table ./app/native/assets/" + font.mName + ".fnt: " + c.logged +
                            "; the font has no glyphs\n"),
                  std::string::npos)
            << mLog;
        EXPECT_EQ(font.getStringWidth("AB"), 0);
    }
}

TEST_F(FontTest, RecordsForCodeTwoHundredFiftyFiveAreSkipped) {
    Font font;
    // The log numbers records from 0, so the second one is record 1.
    ASSERT_TRUE(load(font, glyphTable({{'A', 0, 0, 8, 8}, {255, 0, 0, 40, 40}, {'B', 8, 0, 12, 8}})));
    EXPECT_EQ(font.mGlyphs.size(), 255u);
    EXPECT_FLOAT_EQ(width(font.mGlyphs['B']), 6);  // the records after it are read
    EXPECT_NE(mLog.find("record 1 is for code 255, which is never drawn; skipped"), std::string::npos) << mLog;
}

// A failed load leaves the font registered with mLoaded false. The next request loads the same
// object again, so a pointer handed out earlier stays usable.
TEST_F(FontTest, RegistryRetriesAFontWhoseTableIsMissing) {
    ResourceManager* registry = ResourceManager::getInstance();
    const std::string name = freshName("Fonts/");
    Resource* font = nullptr;
    std::string log = stdoutOf([&] { font = registry->getResource("FONT", name); });
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->mLoaded);
    EXPECT_NE(log.find("===> Resource Type: FONT"), std::string::npos) << log;
    writeAsset(name + ".fnt", glyphTable({{'A', 0, 0, 8, 8}}));
    stdoutOf([&] { EXPECT_EQ(registry->getResource("FONT", name), font); });
    EXPECT_TRUE(font->mLoaded);
    EXPECT_EQ(static_cast<Font*>(font)->mGlyphs.size(), 255u);
}

TEST_F(FontTest, SmallFontIsTheDialogueFontWithItsLinesCutOnce) {
    // The name is fixed, so a font already registered under it must go before this test's table
    // can be read.
    unloadRegistered("FONT", "Fonts/Larkspurn6");
    writeAsset("Fonts/Larkspurn6.fnt", glyphTable({{'A', 0, 0, 8, 8}, {'*', 8, 0, 6, 30}}));
    writePicture("Fonts/Larkspurn6", PngPicture{64, 64, PNG_COLOR_TYPE_RGB_ALPHA});
    FONT_SMALL = nullptr;
    Font* font = nullptr;
    stdoutOf([&] { font = getSmallFont(); });
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->mLineHeight, 15 - 4);
    // The second call must return the prepared font unchanged; taking 4 off again would give 7
    // instead of 11.
    EXPECT_EQ(getSmallFont(), font);
    EXPECT_EQ(font->mLineHeight, 15 - 4);
    EXPECT_EQ(ResourceManager::getInstance()->getResource("FONT", "Fonts/Larkspurn6"), font);
    FONT_SMALL = nullptr;
}
