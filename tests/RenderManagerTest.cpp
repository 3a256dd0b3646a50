/*
 * Checks the renderer's state stack, clipping, blending and untextured drawing against what GL
 * itself reports: bound blend factors, current colour, scissor box and pixels read back. Positions
 * are given in a 480 x 320 space that maps to a 1024 x 600 display; gl.at samples in the former,
 * gl.pixel in display pixels. Changes to the state are mostly bracketed by pushState and popState
 * so that the base state stays at its defaults, which several expectations start from. Clip
 * changes reach GL only through a later updateClipping.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include <string>

#include "Framework/Render_Manager/RenderManager.h"
#include "Sources/MainApp.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/Renderer.h"

using namespace Framework;

namespace {

struct Blend {
    GLint source, destination;
    bool operator==(const Blend& o) const { return source == o.source && destination == o.destination; }
};

// Lets a failed expectation print the factors in hex, as GL headers list them; std::dec puts the
// stream back so that numbers printed after it stay decimal.
std::ostream& operator<<(std::ostream& out, const Blend& b) {
    return out << "blend(0x" << std::hex << b.source << ", 0x" << b.destination << std::dec << ")";
}

Blend blend() {
    Blend b{};
    glGetIntegerv(GL_BLEND_SRC, &b.source);
    glGetIntegerv(GL_BLEND_DST, &b.destination);
    return b;
}

const Blend NORMAL{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, ADDITIVE{GL_SRC_ALPHA, GL_ONE},
    SATURATE{GL_SRC_ALPHA_SATURATE, GL_ONE}, ONE_ONE{GL_ONE, GL_ONE};

Pixel currentColor() {
    GLfloat c[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, c);
    // The added 0.5 rounds to nearest, so that 128 / 255.0f comes back as 128 even if the product
    // lands just below it.
    auto byte = [](float f) { return static_cast<int>(f * 255 + 0.5f); };
    return Pixel{byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3])};
}

const Pixel WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255},
    BLUE{0, 0, 255, 255};

// Compared with the whole captured output, so the space before the last line break and the line
// number in the text both count.
const std::string UNMATCHED_POP =
    "ERROR in line 111 - file ../src/Framework/Render_Manager/RenderManager\n"
    " ***Warning***: popRenderState() call without corresponding pushRenderState() \n";

class RenderManagerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ok()); }
    GlContext gl;
    // Declared after gl because members are initialised in order: the GL context has to exist
    // before readyRenderer runs.
    RenderManager& renderer = readyRenderer();
};

}  // namespace

TEST_F(RenderManagerTest, BaseStateIsUntintedNormalBlending) {
    EXPECT_EQ(blend(), NORMAL);
    EXPECT_EQ(currentColor(), WHITE);
    EXPECT_EQ(renderer.getColor().argb, 0xFFFFFFFFu);
    EXPECT_EQ(renderer.getTranslate().x, 0);
}

TEST_F(RenderManagerTest, ClipBecomesTheScissorBoxOfTheDisplay) {
    const struct {
        // Worked for the second clip: the scales are 1024 / 480 and 600 / 320 = 1.875. GL counts y
        // from the bottom, so y is (320 - 70 - 230) * 1.875 = 37.5, cut to 37; x 21.33, width
        // 981.33 and height 431.25 are cut likewise.
        Rect clip;
        GLint box[4];
    } cases[] = {
        {{0, 0, 480, 320}, {0, 0, 1024, 600}},
        {{10, 70, 460, 230}, {21, 37, 981, 431}},
        {{240, 0, 240, 160}, {512, 300, 512, 300}},
    };
    renderer.pushState();
    renderer.translate(50, 50, 0);  // does not move the clip
    for (const auto& c : cases) {
        renderer.setClip(c.clip);
        renderer.updateClipping();
        GLint box[4] = {};
        glGetIntegerv(GL_SCISSOR_BOX, box);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(box[i], c.box[i]) << c.clip.x << "," << c.clip.y << " field " << i;
    }
    renderer.popState();  // leaves the box as it is
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[0], 512);
    // The 512 above is left over from the last case; this call hands GL the base state's full
    // clip.
    renderer.updateClipping();
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[2], 1024);
}

TEST_F(RenderManagerTest, ColourFromPackedValuesAndMultiplication) {
    renderer.pushState();
    renderer.setColor(static_cast<int>(0x80FF0000u));
    Color& c = renderer.getColor();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    EXPECT_EQ(c.argb, 0x80FF0000u);

    renderer.setColor(Color());
    // The float channels are set by hand because 0x7F alone would give 127 / 255, not the exact
    // 0.5 the test multiplies by.
    Color half(0xFF7F7F7Fu);
    half.r = half.g = half.b = 0.5f;
    renderer.multiplyColor(half);
    EXPECT_EQ(renderer.getColor().argb, 0xFF7F7F7Fu);  // 127.5 truncated
    EXPECT_FLOAT_EQ(renderer.getColor().g, 0.5f);
    renderer.popState();
}

TEST_F(RenderManagerTest, BlendingModesAndTheColourMultiplyRule) {
    renderer.pushState();
    renderer.enableColorMultiply();
    renderer.setColor(Color(0x80FFFFFFu));  // a tint below full alpha keeps every mode as set
    const struct {
        BlendingMode mode;
        Blend expected;
    } modes[] = {{BLEND_NORMAL, NORMAL},
                 {BLEND_ADDITIVE, ADDITIVE},
                 {BLEND_SATURATE, SATURATE},
                 {BLEND_NORMAL_UNTINTED, NORMAL},
                 {BLEND_ADDITIVE_UNTINTED, ONE_ONE}};
    for (const auto& m : modes) {
        renderer.setBlendingMode(m.mode);
        EXPECT_EQ(blend(), m.expected) << "mode " << m.mode;
    }
    renderer.setBlendingMode(BLEND_SATURATE);
    // With the multiply off the GL colour goes back to white, while the state keeps its own
    // colour. Saturate has no untinted counterpart here, so its factors stay.
    renderer.disableColorMultiply();
    EXPECT_EQ(blend(), SATURATE);  // never switched
    EXPECT_EQ(currentColor(), WHITE);

    renderer.setAdditiveBlending();
    EXPECT_EQ(blend(), ADDITIVE);  // until the next colour-multiply update
    // The multiply is still off, so additive turns into its untinted form, ONE_ONE.
    renderer.updateColorMultiply();
    EXPECT_EQ(blend(), ONE_ONE);
    // Being tinted takes both the multiply switched on and an alpha below full, as the next steps
    // show one at a time.
    renderer.setColor(Color(0xFFFFFFFFu));
    renderer.enableColorMultiply();  // full alpha: stays untinted
    EXPECT_EQ(blend(), ONE_ONE);
    renderer.setColor(Color(0x80FF0000u));  // half alpha: tinted again
    EXPECT_EQ(blend(), ADDITIVE);
    EXPECT_EQ(currentColor(), (Pixel{255, 0, 0, 128}));
    renderer.popState();
}

TEST_F(RenderManagerTest, PopRestoresColourAndBlendingOfTheStateBelow) {
    renderer.pushState();
    renderer.setColor(Color(0xFF00FF00u));
    renderer.enableColorMultiply();
    // A pushed state starts as a copy of the one below: the translations add up to 20, and the
    // blue reaches GL because the multiply switched on underneath is inherited.
    for (int i = 0; i < 2; ++i) {
        renderer.pushState();
        renderer.setAdditiveBlending();
        renderer.setColor(Color(0x800000FFu));
        renderer.translate(10, 0, 0);
    }
    EXPECT_EQ(blend(), ADDITIVE);
    EXPECT_EQ(currentColor(), (Pixel{0, 0, 255, 128}));
    EXPECT_EQ(renderer.getTranslate().x, 20);
    renderer.popState();
    EXPECT_EQ(renderer.getTranslate().x, 10);
    renderer.popState();
    EXPECT_EQ(currentColor(), GREEN);
    EXPECT_EQ(blend(), NORMAL);
    EXPECT_EQ(renderer.getTranslate().x, 0);
    EXPECT_EQ(stdoutOf([&] { renderer.popState(); }), "");  // three pushes, three pops
    EXPECT_EQ(currentColor(), WHITE);
    EXPECT_EQ(blend(), NORMAL);
}

TEST_F(RenderManagerTest, PopWithoutPushLeavesADefaultStateOnTheBase) {
    renderer.setColor(Color(0xFF0000FFu));  // on the base state itself
    EXPECT_EQ(stdoutOf([&] { renderer.popState(); }), UNMATCHED_POP);
    EXPECT_EQ(renderer.getColor().argb, 0xFFFFFFFFu);  // the default state on top
    // The unmatched pop put a default state above the base instead of removing anything, so this
    // second pop has a partner and prints nothing.
    EXPECT_EQ(stdoutOf([&] { renderer.popState(); }), "");  // back to the base state: two were there
    EXPECT_EQ(renderer.getColor().argb, 0xFF0000FFu);
    // Undoes the blue by hand, as no push protected the base state here.
    renderer.setColor(Color());
}

TEST_F(RenderManagerTest, FillsInTheStateColourMovedByTheTranslation) {
    renderer.pushState();
    renderer.setColor(Color(0xFFFF0000u));  // colour multiply stays off
    renderer.fillRect(10, 20, 100, 50);
    renderer.translate(200, 100, 0);
    // Covers (210, 120) to (310, 170) once translated, so (260, 145) is its centre.
    renderer.fillRect(Rect(10, 20, 100, 50));
    EXPECT_EQ(currentColor(), WHITE);
    EXPECT_EQ(gl.at(60, 45), RED);
    EXPECT_EQ(gl.at(5, 45), BLACK);
    EXPECT_EQ(gl.at(60, 75), BLACK);
    EXPECT_EQ(gl.at(260, 145), RED);
    renderer.popState();

    // Corner colours of the sky gradient: c4 top-left, c3 top-right, c2 bottom-left, c1 bottom-right.
    renderer.fillRectVertexColored(0, 200, 480, 120, Color(0xFF0000FFu), Color(0xFF00FF00u), Color(0xFFFF0000u),
                                   Color(0xFFFFFFFFu));
    // The samples lie a pixel or two inside the corners, where the gradient has already moved
    // slightly off the pure colour; hence the tolerance of 8.
    EXPECT_TRUE(gl.at(1, 201).near(WHITE, 8)) << gl.at(1, 201);
    EXPECT_TRUE(gl.at(478, 201).near(RED, 8)) << gl.at(478, 201);
    EXPECT_TRUE(gl.at(1, 318).near(GREEN, 8)) << gl.at(1, 318);
    EXPECT_TRUE(gl.at(478, 318).near(BLUE, 8)) << gl.at(478, 318);
    EXPECT_EQ(currentColor(), WHITE);
}

TEST_F(RenderManagerTest, DrawsLinesAtOnceOrCollectedOnTheLineStack) {
    renderer.pushState();
    renderer.setColor(Color(0xFF00FF00u));
    renderer.enableLineStack();
    renderer.drawLine(10, 100, 200, 100, 4);  // wider than 1: drawn at once
    EXPECT_EQ(gl.at(100, 100), GREEN);
    renderer.translate(0, 50, 0);
    renderer.drawLine(_TPoint<float>(10, 100), _TPoint<float>(200, 100), 1);  // collected
    renderer.drawRect(300, 20, 100, 60);
    // Read in display pixels, since a thin line covers hardly more than a row: x 100 * 1024 / 480
    // = 213.3.
    EXPECT_EQ(gl.pixel(213, 281), BLACK);
    renderer.drawLineStack();
    EXPECT_EQ(gl.pixel(213, 281), GREEN);  // y 150 of 320: row 281.25
    EXPECT_EQ(gl.at(350, 70), GREEN);      // the rectangle's top edge, moved down 50
    EXPECT_EQ(gl.at(350, 100), BLACK);     // inside the outline
    renderer.drawLineStack();              // emptied: draws nothing more

    renderer.disableLineStack();
    // Takes its colours as arguments, so the line is red although the state colour is still green.
    renderer.drawLineEX(10, 10, 200, 10, 1, Color(0xFFFF0000u), Color(0xFFFF0000u));
    EXPECT_EQ(gl.at(100, 60), RED);  // y 10 plus the translation
    renderer.popState();
}

TEST_F(RenderManagerTest, ClearScreenClearsEveryPixelWhateverTheLastClip) {
    renderer.pushState();
    renderer.setColor(Color(0xFFFFFFFFu));
    renderer.fillRect(0, 0, 480, 320);
    renderer.setClip(0, 0, 10, 10);
    // Leaves a tiny scissor box in GL, which popState does not lift. glClear is limited by the
    // scissor, so clearScreen has to widen the box first or (400, 300) would stay white.
    renderer.updateClipping();
    renderer.popState();
    renderer.clearScreen();
    EXPECT_EQ(gl.at(5, 5), BLACK);
    EXPECT_EQ(gl.at(400, 300), BLACK);
}

TEST_F(RenderManagerTest, ApplicationDrawTextureFillsOpaqueWhite) {
    // The rectangle spans (100, 100) to (150, 120), so the second sample falls 5 below its lower
    // edge.
    MainApp::getInstance()->drawTexture(0, 100, 100, 50, 20);
    EXPECT_EQ(gl.at(120, 110), WHITE);
    EXPECT_EQ(gl.at(120, 125), BLACK);
    EXPECT_EQ(currentColor(), WHITE);
}
