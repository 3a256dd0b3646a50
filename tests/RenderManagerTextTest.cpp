#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// A font of opaque white glyphs: "A" 8 x 10 units, "B" 4 x 10, "*" 4 x 10 (line height 10) and a
// newline without width.
class TextDrawing : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        font = loadFont({{'A', 0, 0, 16, 20}, {'B', 16, 0, 8, 20}, {'*', 28, 0, 8, 20}, {'\n', 40, 0, 0, 20}},
                        PngPicture{64, 32, PNG_COLOR_TYPE_RGB_ALPHA, 8,
                                   [](int x, int y) { return y < 20 && x < 36 ? 0xFFFFFFFFu : 0u; }});
        ASSERT_NE(font, nullptr);
        ASSERT_EQ(font->mLineHeight, 10);
    }

    Font* font = nullptr;
};

}  // namespace

TEST_F(TextDrawing, LinesAreAlignedEachOnItsOwnAndTheBlockByItsHeight) {
    const struct {
        std::string text;
        float x, y;
        unsigned int align;
        std::vector<Probe> probes;
    } cases[] = {
        // Centred: the pivot is half the width and half the line height.
        {"A", 240, 160, ALIGN_CENTER,
         {{240, 160, WHITE}, {234, 160, BLACK}, {246, 160, BLACK}, {240, 153, BLACK}, {240, 167, BLACK}}},
        // The second line one line height further down; each line as wide as its own glyphs.
        {"A\nB", 100, 50, ALIGN_LEFT | ALIGN_TOP,
         {{104, 55, WHITE}, {102, 65, WHITE}, {106, 65, BLACK}, {110, 55, BLACK}, {104, 72, BLACK}}},
        // Three lines centred: raised by one line height, every line centred on its own width.
        {"A\nAB\nA", 240, 160, ALIGN_CENTER,
         {{240, 147, WHITE}, {240, 173, WHITE}, {235, 160, WHITE}, {245, 160, WHITE}, {233, 160, BLACK},
          {235, 147, BLACK}, {240, 142, BLACK}, {240, 178, BLACK}}},
        {"AB", 200, 100, ALIGN_RIGHT | ALIGN_BOTTOM,
         {{190, 95, WHITE}, {198, 95, WHITE}, {186, 95, BLACK}, {202, 95, BLACK}, {195, 102, BLACK}}},
        // A byte of 128 or more is skipped without an advance.
        {"A\xC8" "B", 20, 20, 0, {{26, 25, WHITE}, {30, 25, WHITE}, {33, 25, BLACK}}},
    };
    for (const auto& c : cases) {
        renderer.clearScreen();
        renderer.drawText(font, c.text, c.x, c.y, c.align);
        expectPixels(c.probes, c.text);
    }
}

TEST_F(TextDrawing, EachGlyphAdvancesByItsWidthAndTheFontsSpacingAsTheMeasuredWidthCountsThem) {
    font->mSpacing = 3;
    EXPECT_EQ(font->getStringWidth("BA"), 4 + 3 + 8 + 3);
    // "B" 4 wide, a gap of 3, "A" 8 wide, then the spacing after A that the width counts too.
    const struct {
        float x;
        unsigned int align;
        float start;  // where the line's first glyph begins
    } cases[] = {
        {100, ALIGN_LEFT, 100},
        {200, ALIGN_RIGHT, 182},
        {240, ALIGN_CENTER, 231},
    };
    for (const auto& c : cases) {
        renderer.clearScreen();
        renderer.drawText(font, "BA", c.x, 100, c.align | ALIGN_TOP);
        const float s = c.start;
        expectPixels({{s - 1, 105, BLACK},
                      {s + 2, 105, WHITE},
                      {s + 5.5f, 105, BLACK},
                      {s + 8, 105, WHITE},
                      {s + 14, 105, WHITE},
                      {s + 16.5f, 105, BLACK}},
                     std::to_string(c.align));
    }
    font->mSpacing = 0;
}

TEST_F(TextDrawing, ScaledTextKeepsTheLineHeightBetweenLineStarts) {
    renderer.clearScreen();
    renderer.drawTextScaled(font, "A\nA", _TPoint<float>(100, 50), 2, ALIGN_LEFT | ALIGN_TOP);
    // Glyphs of 16 x 20; the second line starts 10 below the first.
    expectPixels({{114, 52, WHITE}, {110, 78, WHITE}, {110, 82, BLACK}, {118, 60, BLACK}}, "scaled");
}

TEST_F(TextDrawing, TintComesFromTheStateAndTheFont) {
    const struct {
        uint32_t state;
        bool multiply;
        uint32_t fontColor;
        Pixel expected;
    } cases[] = {
        {0xFFFFFFFFu, false, 0xFFFFFFFFu, WHITE},
        {0xFFFFFFFFu, true, 0xFFFFFFFFu, WHITE},
        {0xFFFF0000u, false, 0xFFFFFFFFu, RED},  // a red state tints whether or not multiply was on
        {0xFFFF0000u, true, 0xFFFFFFFFu, RED},
        {0xFFFFFFFFu, false, 0xFF00FF00u, GREEN},
        {0xFFFF00FFu, false, 0xFF0000FFu, BLUE},
    };
    for (const auto& c : cases) {
        font->mColor = Color(c.fontColor);
        renderer.clearScreen();
        renderer.pushState();
        renderer.setColor(static_cast<int>(c.state));
        if (c.multiply) renderer.enableColorMultiply();
        renderer.drawText(font, "A", 100, 100, ALIGN_LEFT | ALIGN_TOP);
        EXPECT_EQ(renderer.getColor().argb, c.state);  // the text's own state is gone again
        renderer.popState();
        EXPECT_EQ(gl.at(104, 105), c.expected) << std::hex << c.state << " " << c.fontColor;
    }
    font->mColor = Color();
}

TEST_F(TextDrawing, TextWithoutAFontOrWithoutGlyphsDrawsNothing) {
    renderer.clearScreen();
    renderer.drawText("A", 100, 100, ALIGN_LEFT | ALIGN_TOP);  // no default font
    Font* empty = nullptr;
    printedBy([&] { empty = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/Absent")); });
    renderer.drawText(empty, "AB", 100, 100, ALIGN_LEFT | ALIGN_TOP);
    renderer.drawText(nullptr, "AB", 100, 100, ALIGN_LEFT | ALIGN_TOP);
    EXPECT_EQ(gl.at(104, 105), BLACK);

    renderer.pushState();
    renderer.setFont(font);
    renderer.drawText("A", 100, 100, ALIGN_LEFT | ALIGN_TOP);
    renderer.popState();
    EXPECT_EQ(gl.at(104, 105), WHITE);

    // An empty text draws no glyph, but the font's texture is bound at the end.
    glBindTexture(GL_TEXTURE_2D, 0);
    renderer.clearScreen();
    renderer.drawText(font, "", 100, 100, ALIGN_CENTER);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned int>(bound), font->getImage()->getTextureID());
    EXPECT_EQ(gl.at(100, 100), BLACK);
}
