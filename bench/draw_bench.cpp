// The cost of a sprite-heavy frame: a few hundred FL tiles, a hundred animation frames and a few
// lines of text drawn through the renderer, against the same quads drawn by a minimal loop of raw
// GL calls, both on a surfaceless pbuffer. Prints both per-frame costs and their ratio.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <GLES/gl.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "support/AssetFiles.h"
#include "support/GlContext.h"

using namespace Framework;

namespace {

constexpr int TILES = 300, ANIMS = 100, FRAMES = 300, WARM_UP = 20;
constexpr float ANIM_STEP = 40;  // how far the moving layer travels in its one second
const char* const LINES[] = {"Tap the screen to continue", "+ $250   + Fuel   1234 m", "THE QUICK BROWN FOX",
                             "jumps over the lazy dog, 0123456789"};

uint32_t cells(int x, int y) { return ((x / 16 + y / 16) % 2) ? 0xFFFFFFFFu : 0xFF3080F0u; }

// A sprite of four 16 x 16 tiles; its animation has a still layer and one moving by ANIM_STEP.
SpriteFL* makeSprite() {
    TtrFile file;
    file.tiles = {{0, 0, 16, 16}, {16, 0, 16, 16}, {32, 0, 16, 16}, {48, 0, 16, 16}};
    TtrKey still, from, to;
    still.content = 1;
    from.content = to.content = 2;
    to.frame = 60;
    to.x = static_cast<int>(ANIM_STEP);
    file.anims = {{true, {{"Still", {still}}, {"Moving", {from, to}}}}};
    writeAsset("Bench/Sprite.ttr", file.text());
    writePicture("Bench/Sprite", PngPicture{64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, cells});
    return static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Bench/Sprite"));
}

// Printable characters in 16 x 16 cells, drawn 8 x 8; the newline has no width.
Font* makeFont() {
    std::vector<GlyphRecord> glyphs = {{'\n', 0, 0, 0, 16}};
    for (int c = 32; c < 127; ++c) glyphs.push_back({c, (c % 16) * 16, (c / 16 - 2) * 16, 16, 16});
    writeAsset("Bench/Font.fnt", glyphTable(glyphs));
    writePicture("Bench/Font", PngPicture{256, 128, PNG_COLOR_TYPE_RGB_ALPHA, 8, cells});
    return static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Bench/Font"));
}

struct Placed {
    float x, y, time;
};

std::vector<Placed> grid(int count, float time) {
    std::vector<Placed> out;
    for (int i = 0; i < count; ++i)
        out.push_back({static_cast<float>((i * 37) % 460), static_cast<float>((i * 53) % 300), time * (i % 7) / 7});
    return out;
}

void drawWithRenderer(RenderManager& renderer, SpriteFL* sprite, Font* font, const std::vector<Placed>& tiles,
                      const std::vector<Placed>& anims) {
    renderer.clearScreen();
    for (size_t i = 0; i < tiles.size(); ++i)
        renderer.drawTile(sprite, static_cast<int>(i % 4), tiles[i].x, tiles[i].y, _TPoint<float>(0, 0));
    for (const Placed& a : anims) renderer.drawAnim(sprite, 0, a.time, a.x, a.y, _TPoint<float>(0, 0));
    float y = 10;
    for (const char* line : LINES) {
        renderer.drawText(font, line, 10, y, ALIGN_LEFT | ALIGN_TOP);
        y += static_cast<float>(font->mLineHeight);
    }
    glFinish();
}

// A quad ready to draw, with its texture.
struct RawQuad {
    Quad quad;
    unsigned int texture;
};

Quad moved(Quad q, float x, float y) {
    q.translate(x, y, 0);
    return q;
}

// The quads the renderer draws for the same frame, placed once.
std::vector<RawQuad> sameQuads(SpriteFL* sprite, Font* font, const std::vector<Placed>& tiles,
                               const std::vector<Placed>& anims) {
    std::vector<RawQuad> out;
    const unsigned int atlas = sprite->getImage()->getTextureID(), glyphs = font->getImage()->getTextureID();
    for (size_t i = 0; i < tiles.size(); ++i)
        out.push_back({moved(sprite->getTile(static_cast<int>(i % 4))->quad, tiles[i].x, tiles[i].y), atlas});
    for (const Placed& a : anims) {
        out.push_back({moved(sprite->getTile(0)->quad, a.x, a.y), atlas});
        out.push_back({moved(sprite->getTile(1)->quad, a.x + ANIM_STEP * a.time, a.y), atlas});
    }
    float y = 10;
    for (const char* line : LINES) {
        float pen = 10;
        for (const char* c = line; *c; ++c) {
            const Quad* glyph = font->getGlyph(*c);
            out.push_back({moved(*glyph, pen, y), glyphs});
            pen += glyph->mVertices[1].x;
        }
        y += static_cast<float>(font->mLineHeight);
    }
    return out;
}

void drawRaw(const std::vector<RawQuad>& quads) {
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const RawQuad& q : quads) {
        glVertexPointer(3, GL_FLOAT, sizeof(QuadVertex), &q.quad.mVertices[0].x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &q.quad.mVertices[0].u);
        glBindTexture(GL_TEXTURE_2D, q.texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glFinish();
}

std::vector<unsigned char> picture() {
    std::vector<unsigned char> pixels(GlContext::WIDTH * GlContext::HEIGHT * 4);
    glReadPixels(0, 0, GlContext::WIDTH, GlContext::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

template <typename Draw>
double millisecondsPerFrame(Draw draw) {
    for (int i = 0; i < WARM_UP; ++i) draw(i);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < FRAMES; ++i) draw(i);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / FRAMES;
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    const fs::path start = fs::current_path();
    std::string folder = (fs::temp_directory_path() / "tolvo-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    fs::current_path(folder);

    int status = 0;
    {
        GlContext gl;
        if (!gl.ok()) {
            status = 1;
        } else {
            // The loading logs are not part of the report.
            std::fflush(stdout);
            const int out = dup(STDOUT_FILENO), quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            RenderManager& renderer = *RenderManager::getInstance();
            renderer.pushState();
            renderer.popState();
            SpriteFL* sprite = makeSprite();
            Font* font = makeFont();
            const std::vector<Placed> tiles = grid(TILES, 0), anims = grid(ANIMS, 0.9f);
            const std::vector<RawQuad> quads = sameQuads(sprite, font, tiles, anims);
            const double viaRenderer =
                millisecondsPerFrame([&](int) { drawWithRenderer(renderer, sprite, font, tiles, anims); });
            const std::vector<unsigned char> rendered = picture();
            const double raw = millisecondsPerFrame([&](int) { drawRaw(quads); });
            const bool same = picture() == rendered;
            std::fflush(stdout);
            dup2(out, STDOUT_FILENO);
            close(out);
            close(quiet);
            std::printf("draw_bench: %zu quads per frame (%d tiles, %d animation frames, %zu glyphs), %d frames\n",
                        quads.size(), TILES, ANIMS, quads.size() - TILES - 2 * ANIMS, FRAMES);
            std::printf("  renderer: %8.3f ms per frame\n", viaRenderer);
            std::printf("  raw GL:   %8.3f ms per frame\n", raw);
            std::printf("  ratio:    %8.2f (renderer / raw GL)\n", viaRenderer / raw);
            std::printf("  the two frames are %s\n", same ? "identical" : "DIFFERENT: the raw loop draws other quads");
        }
    }
    fs::current_path(start);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}
