// The renderer's batching: its model-view stack builds GL's own matrices, quads of one texture and
// state go to GL as one run in the order drawn, their state set once and each drawn as its own
// strip, what breaks a run starts another, calls that would change nothing are not made, the
// pixels are those of quads drawn one by one, and a frame not drawn makes every other call.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "Framework/Render_Manager/Fade.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/MatrixStack.h"
#include "support/GlCalls.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// One matrix operation, made on both stacks.
struct Op {
    char kind;  // t translate, s scale, r rotate, u push, o pop
    float a, b, c, d;
};

void onGL(const Op& op) {
    switch (op.kind) {
        case 't':
            glTranslatef(op.a, op.b, op.c);
            break;
        case 's':
            glScalef(op.a, op.b, op.c);
            break;
        case 'r':
            glRotatef(op.a, op.b, op.c, op.d);
            break;
        case 'u':
            glPushMatrix();
            break;
        case 'o':
            glPopMatrix();
            break;
    }
}

void onStack(MatrixStack& m, const Op& op) {
    switch (op.kind) {
        case 't':
            m.translate(op.a, op.b, op.c);
            break;
        case 's':
            m.scale(op.a, op.b, op.c);
            break;
        case 'r':
            m.rotate(op.a, op.b, op.c, op.d);
            break;
        case 'u':
            m.push();
            break;
        case 'o':
            m.pop();
            break;
    }
}

float any(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(std::rand() % 100000) / 100000.0f; }

}  // namespace

TEST(ModelViewStack, BuildsTheMatricesGLBuildsFromTheSameCalls) {
    GlContext gl;
    ASSERT_TRUE(gl.ok());
    const std::vector<std::vector<Op>> sequences = {
        // The camera zoom of the near and the far layer, then an entity's translation.
        {{'t', -240 - 3013.7f, -160 - 712.25f, 0, 0},
         {'s', 0.83f, 0.83f, 1, 0},
         {'t', 3013.7f / 0.83f + 240 / 0.83f, 712.25f / 0.83f + 200 / 0.83f, 0, 0},
         {'t', 117.3f, -45.9f, 0, 0}},
        {{'t', -3253.7f, -872.25f, 0, 0},
         {'s', 0.75f, 0.75f, 0.75f, 0},
         {'t', 0, 0.33f * 350, 0, 0},
         {'t', 3333.7f / 0.75f, 925.58f / 0.75f, 0, 0}},
        // An animation's placement: position, turns about z, x and y, pivot, scale flat in z.
        {{'u', 0, 0, 0, 0},
         {'t', 212.4f, 97.1f, 0, 0},
         {'r', 37.5f, 0, 0, 1},
         {'r', 0, 1, 0, 0},
         {'r', 0, 0, 1, 0},
         {'t', -16.25f, 8.5f, 0, 0},
         {'s', 0.7f, 1.3f, 0, 0}},
        // Turns of every axis and sign, as text may ask.
        {{'r', -123.4f, 0, 0, 1},
         {'r', 33.3f, 0, 1, 0},
         {'r', -71, 1, 0, 0},
         {'t', 5.5f, -7.25f, 0.5f, 0},
         {'r', 200, 0, 0, -1},
         {'s', -2, 0.5f, 3, 0}},
        // Pushes and pops, one pop too many.
        {{'t', 1.5f, 2.5f, 0, 0},
         {'u', 0, 0, 0, 0},
         {'s', 3, 3, 1, 0},
         {'o', 0, 0, 0, 0},
         {'o', 0, 0, 0, 0},
         {'t', 0.1f, 0.2f, 0, 0}},
    };
    std::vector<std::vector<Op>> all = sequences;
    std::srand(27);
    for (int n = 0; n < 40; ++n) {
        std::vector<Op> ops;
        for (int i = 0; i < 12; ++i) {
            const int pick = std::rand() % 5;
            if (pick < 2) ops.push_back({'t', any(-3000, 3000), any(-3000, 3000), 0, 0});
            if (pick == 2) ops.push_back({'s', any(0.1f, 2), any(0.1f, 2), std::rand() % 2 ? 1.0f : 0.0f, 0});
            if (pick == 3) ops.push_back({'r', any(-360, 360), 0, 0, 1});
            if (pick == 4) ops.push_back({std::rand() % 2 ? 'u' : 'o', 0, 0, 0, 0});
        }
        all.push_back(ops);
    }
    for (size_t n = 0; n < all.size(); ++n) {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        MatrixStack stack;
        for (const Op& op : all[n]) {
            onGL(op);
            onStack(stack, op);
        }
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(stack.depth(), depth) << "sequence " << n;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(stack.top()[i], m[i]) << "sequence " << n << ", element " << i;
        while (stack.depth() > 1) {
            stack.pop();
            glPopMatrix();
        }
    }
}

namespace {

class Batching : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        TtrFile file;
        file.tiles = atlasTiles();
        // 0: a red tile and a green one beside it, 1: the same turned and scaled.
        TtrKey green = keyAt(0, TILE_GREEN + 1, 12, 6);
        TtrKey turned = keyAt(0, TILE_BLUE + 1, 4, 4);
        turned.rotation = 30;
        file.anims = {{false, {{"A", {keyAt(0, TILE_RED + 1)}}, {"B", {green}}}}, {false, {{"C", {turned}}}}};
        sprite = loadSprite(file);
        other = loadSprite(file);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(other, nullptr);
    }

    // Counts of the GL calls made by a drawing, the waiting quads drawn at its end.
    GlCallCounts callsOf(const std::function<void()>& draw) {
        renderer.flush();
        GlCalls::reset();
        draw();
        renderer.flush();
        return GlCalls::counts();
    }

    static std::vector<unsigned char> frame() {
        GlContext::flushRenderer();
        std::vector<unsigned char> rgba(GlContext::WIDTH * GlContext::HEIGHT * 4);
        glReadPixels(0, 0, GlContext::WIDTH, GlContext::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    SpriteFL* sprite = nullptr;
    SpriteFL* other = nullptr;
};

}  // namespace

TEST_F(Batching, QuadsOfOneTextureAndStateShareOneSettingOfItAndAChangeStartsAnotherRun) {
    auto tiles = [&](SpriteFL* s, int n, float y) {
        for (int i = 0; i < n; ++i) renderer.drawTile(s, i % 4, 20.0f * i, y, _TPoint<float>(0, 0));
    };
    const struct {
        const char* what;
        std::function<void()> draw;
        long draws;  // one a quad, one the fill
        long runs;
    } cases[] = {
        {"twenty tiles of one sprite", [&] { tiles(sprite, 20, 10); }, 20, 1},
        {"and ten animations of two layers at one place, under a matrix of their own",
         [&] {
             tiles(sprite, 20, 10);
             for (int i = 0; i < 10; ++i) renderer.drawAnim(sprite, 0, 0, 0, 40, _TPoint<float>(0, 0));
         },
         40, 2},
        {"a state pushed and popped in between changes nothing",
         [&] {
             tiles(sprite, 5, 10);
             renderer.pushState();
             renderer.popState();
             tiles(sprite, 5, 30);
         },
         10, 1},
        {"another texture", [&] { tiles(sprite, 5, 10), tiles(other, 5, 30), tiles(sprite, 5, 50); }, 15, 3},
        {"another clip",
         [&] {
             tiles(sprite, 5, 10);
             renderer.pushState();
             renderer.setClip(0, 0, 240, 320);
             tiles(sprite, 5, 30);
             renderer.popState();
         },
         10, 2},
        {"another translation of the tiles (the matrix they are drawn under)",
         [&] {
             tiles(sprite, 5, 10);
             renderer.pushState();
             renderer.translate(3, 0, 0);
             tiles(sprite, 5, 30);
             renderer.popState();
         },
         10, 2},
        {"another tint of images",
         [&] {
             Image* atlas = sprite->getImage();
             renderer.drawImage(atlas, 0, 100, _TPoint<float>(0, 0));
             renderer.pushState();
             renderer.enableColorMultiply();
             renderer.setColor(static_cast<int>(0x80FFFFFFu));
             renderer.drawImage(atlas, 0, 200, _TPoint<float>(0, 0));
             renderer.popState();
         },
         2, 2},
        {"something untextured in between",
         [&] {
             tiles(sprite, 5, 10);
             renderer.fillRect(0, 0, 10, 10);
             tiles(sprite, 5, 30);
         },
         11, 3},
    };
    for (const auto& c : cases) {
        const GlCallCounts counts = callsOf(c.draw);
        EXPECT_EQ(counts.draws, c.draws) << c.what;
        EXPECT_LE(counts.binds, c.runs) << c.what;
        EXPECT_LE(counts.pointers, 2 * c.runs) << c.what;
    }
    // The twenty tiles on a fresh frame, whose clear set the box and the flush the matrix: the
    // texture bound and the blending set once, the arrays pointed at once, a strip a tile.
    renderer.clearScreen();
    const GlCallCounts twenty = callsOf(cases[0].draw);
    EXPECT_EQ(twenty.triangles, 40);
    EXPECT_EQ(twenty.draws, 20);
    for (long n : {twenty.binds, twenty.blends}) EXPECT_EQ(n, 1);
    EXPECT_EQ(twenty.pointers, 2);
    EXPECT_EQ(twenty.total(), 24);
}

TEST_F(Batching, CallsThatWouldSetWhatIsSetAreNotMade) {
    renderer.pushState();
    renderer.enableColorMultiply();
    renderer.setColor(static_cast<int>(0xFF336699u));
    renderer.setBlendingMode(BLEND_ADDITIVE);
    renderer.updateClipping();
    const struct {
        const char* what;
        std::function<void()> call;
    } again[] = {
        {"the same colour", [&] { renderer.setColor(static_cast<int>(0xFF336699u)); }},
        {"the same blending", [&] { renderer.setBlendingMode(BLEND_ADDITIVE); }},
        {"the same clip", [&] { renderer.updateClipping(); }},
        {"a push and a pop", [&] { renderer.pushState(), renderer.popState(); }},
        {"animations of one state",
         [&] {
             for (int i = 0; i < 5; ++i) renderer.drawAnim(sprite, 0, 0, 50, 50, _TPoint<float>(0, 0));
         }},
    };
    renderer.drawAnim(sprite, 0, 0, 50, 50, _TPoint<float>(0, 0));
    for (const auto& a : again) {
        const GlCallCounts counts = callsOf(a.call);
        EXPECT_EQ(counts.colors + counts.blends + counts.scissors + counts.binds, 0) << a.what;
        // At most the animations' own matrix, and the base one handed back at the flush.
        EXPECT_LE(counts.matrices, 2) << a.what;
    }
    renderer.popState();
}

TEST_F(Batching, QuadsLandOnThePixelsOfQuadsDrawnOneByOneAndInTheirOrder) {
    // Each scene drawn batched, then with every call drawn on its own.
    auto mixed = [&](const std::function<void()>& each) {
        // Overlapping tiles of two textures, turned and scaled animations, text-like runs of
        // images, a fill in between and a tint.
        for (int i = 0; i < 30; ++i) {
            renderer.drawTile(i % 3 ? sprite : other, i % 4, 7.3f * i, 3.1f * i, _TPoint<float>(0, 0));
            each();
        }
        renderer.fillRect(100, 100, 40, 40);
        each();
        renderer.pushState();
        renderer.translate(13.7f, 21.9f, 0);
        for (int i = 0; i < 12; ++i) {
            Transform t;
            t.posX = 30.0f * i;
            t.posY = 150 + 2.0f * i;
            t.rotZ = 17.0f * i;
            t.scaleX = 1 + 0.1f * i;
            t.scaleY = 2 - 0.1f * i;
            renderer.drawAnimTransform(i % 2 ? sprite : other, i % 2, 0, t);
            each();
        }
        renderer.enableColorMultiply();
        renderer.setColor(static_cast<int>(0xA0FF8040u));
        for (int i = 0; i < 10; ++i) {
            renderer.drawImage(sprite->getImage(), 12.5f * i, 250, _TPoint<float>(8, 8));
            each();
        }
        renderer.popState();
    };
    // A sky's gradient under one run of big tiles far apart: how the rasteriser treats the screen
    // around a quad (a software rasteriser takes a faster path, with its own rounding, through
    // screen tiles that hold only simple drawing) must not depend on the quads drawn with it.
    auto sky = [&](const std::function<void()>& each) {
        const Color top(0xFF9BB4FFu), bottom(0xFF5983FFu);
        renderer.fillRectVertexColored(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, bottom, bottom, top, top);
        for (int i = 0; i < 6; ++i) {
            renderer.drawTileScaled(sprite, i % 4, _TPoint<float>(5 + 83.0f * i, 10 + 57.0f * i), _TPoint<float>(4, 4));
            each();
        }
    };
    for (const auto& scene : {std::function<void(const std::function<void()>&)>(mixed), {sky}}) {
        auto drawn = [&](bool oneByOne) {
            renderer.clearScreen();
            scene([&] {
                if (oneByOne) renderer.flush();
            });
            return frame();
        };
        const std::vector<unsigned char> batched = drawn(false);
        const std::vector<unsigned char> single = drawn(true);
        ASSERT_EQ(batched.size(), single.size());
        size_t differing = 0;
        for (size_t i = 0; i < batched.size(); ++i) differing += batched[i] != single[i];
        EXPECT_EQ(differing, 0u);
    }
    renderer.clearScreen();
    mixed([] {});
    EXPECT_EQ(gl.at(120, 120), WHITE) << "the fill over the tiles drawn before it";
}

TEST_F(Batching, AFrameNotDrawnMakesEveryCallButTheClearAndTheDrawsAndLeavesThePixels) {
    Color grey(0xFF808080u);
    Rect half(0, 0, 240, 320);
    Fade fade(&grey, &half);
    // A frame of every kind of drawing, moved by an offset.
    auto frameAt = [&](float offset) {
        renderer.clearScreen();
        for (int i = 0; i < 12; ++i)
            renderer.drawTile(i % 3 ? sprite : other, i % 4, offset + 17.0f * i, 9.0f * i, _TPoint<float>(0, 0));
        renderer.drawAnim(sprite, 1, 0, offset + 200, 100, _TPoint<float>(0, 0));
        renderer.pushState();
        renderer.setClip(0, 0, 300, 200);
        renderer.enableColorMultiply();
        renderer.setColor(static_cast<int>(0xA0FF8040u));
        renderer.drawImage(sprite->getImage(), offset + 40, 180, _TPoint<float>(0, 0));
        renderer.fillRect(offset + 300, 20, 40, 40);
        renderer.popState();
        renderer.fillRectVertexColored(offset, 250, 100, 40, Color(0xFF0000FFu), grey, grey, Color(0xFFFF0000u));
        renderer.drawLine(offset, 300, offset + 400, 310, 2);
        renderer.enableLineStack();
        renderer.drawLine(offset, 20, offset + 50, 60, 1);
        renderer.drawLineStack();
        renderer.disableLineStack();
        fade.draw(offset, 0, 0.3f);
    };
    const GlCallCounts drawn = callsOf([&] { frameAt(0); });
    const std::vector<unsigned char> shown = frame();
    RenderManager::setDrawing(false);
    const GlCallCounts undrawn = callsOf([&] { frameAt(0); });
    EXPECT_EQ(frame(), shown) << "nothing cleared or drawn";
    callsOf([&] { frameAt(25); });
    EXPECT_EQ(frame(), shown);
    RenderManager::setDrawing(true);

    EXPECT_GT(drawn.draws, 15);
    EXPECT_EQ(undrawn.draws, 0);
    EXPECT_EQ(undrawn.triangles, 0);
    EXPECT_EQ(undrawn.others, drawn.others - 1) << "all but the clear";
    const long GlCallCounts::*same[] = {&GlCallCounts::binds,    &GlCallCounts::scissors, &GlCallCounts::blends,
                                        &GlCallCounts::colors,   &GlCallCounts::matrices, &GlCallCounts::pointers,
                                        &GlCallCounts::switches};
    for (auto kind : same) EXPECT_EQ(undrawn.*kind, drawn.*kind);

    // A drawn frame after undrawn ones is the frame drawn after a drawn one.
    callsOf([&] { frameAt(25); });
    const std::vector<unsigned char> afterDrawn = frame();
    RenderManager::setDrawing(false);
    callsOf([&] { frameAt(0); });
    RenderManager::setDrawing(true);
    callsOf([&] { frameAt(25); });
    EXPECT_EQ(frame(), afterDrawn);
    EXPECT_NE(afterDrawn, shown);
}
