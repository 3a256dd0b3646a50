/*
 * Draws fades into a GL frame buffer and reads pixels back to check coverage, colour and the state
 * left behind.
 */
#include <gtest/gtest.h>

#include <GLES/gl.h>

#include "Framework/Render_Manager/Fade.h"
#include "support/GlContext.h"
#include "support/Renderer.h"

using namespace Framework;

// Half black over white; the frame buffer's alpha blends too (0.5 x 0.5 + 1 x 0.5).
const Pixel HALF_GREY{128, 128, 128, 191};

TEST(Fade, CoversTheScreenAndTheLastFadeDecidesForAll) {
    GlContext gl;
    ASSERT_TRUE(gl.ok());
    readyRenderer();  // normal blending
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // Without a colour and a rectangle the fade is black and covers the screen.
    Fade black(nullptr, nullptr);
    black.draw(0, 0, 0.5f);
    EXPECT_TRUE(gl.at(1, 1).near(HALF_GREY)) << gl.at(1, 1);
    EXPECT_TRUE(gl.at(479, 319).near(HALF_GREY)) << gl.at(479, 319);

    glClear(GL_COLOR_BUFFER_BIT);
    Color red(0xFFFF0000u);
    Rect box(99, 99, 100, 50);  // only the size counts
    // Creating this fade changes what the first one draws, so black.draw now paints red, 100 x 50
    // from 20, 30. That covers x 20 to 120 and y 30 to 80: 50, 50 is inside, the other three
    // points are not.
    Fade second(&red, &box);
    black.draw(20, 30, 1);
    EXPECT_EQ(gl.at(50, 50), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(gl.at(125, 50), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(gl.at(50, 85), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(gl.at(10, 50), (Pixel{255, 255, 255, 255}));

    GLfloat matrix[16] = {};
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_EQ(matrix[12], 0);  // translation undone
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
}
