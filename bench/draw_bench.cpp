// The cost of a sprite-heavy frame: a few hundred FL tiles, a hundred animation frames and a few
// lines of text drawn through the renderer, against the same quads drawn by two bare loops of GL
// calls, all on a surfaceless pbuffer: (a) one draw call a quad, (b) the quads batched, one draw
// call a texture run. The three take turns frame by frame, each first in a third of the frames.
// Prints the per-frame costs, their ratios and the renderer's GL calls of a frame; with valgrind
// on the PATH also the main thread's instructions of one frame of each.

#include <stdlib.h>

#include <GLES/gl.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Bench.h"
#include "Callgrind.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "support/AssetFiles.h"
#include "support/GlCalls.h"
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
    renderer.flush();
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

// (a): every quad its own pointers, texture and draw call.
void drawRaw(const std::vector<RawQuad>& quads) {
    glLoadIdentity();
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

// The quads' vertices one after the other, for (b).
struct Batched {
    std::vector<QuadVertex> vertices;
    std::vector<unsigned int> textures;
};

Batched batched(const std::vector<RawQuad>& quads) {
    Batched b;
    for (const RawQuad& q : quads) {
        b.vertices.insert(b.vertices.end(), q.quad.mVertices, q.quad.mVertices + 4);
        b.textures.push_back(q.texture);
    }
    return b;
}

// (b): the arrays set once, one bind and one draw call a run of quads of one texture, each run one
// strip of its quads joined by degenerate triangles.
void drawBatched(const Batched& b) {
    static std::vector<GLushort> strip;
    if (strip.empty())
        for (GLushort v = 0; v < 4 * b.textures.size(); v += 4) {
            strip.insert(strip.end(), {v, GLushort(v + 1), GLushort(v + 2), GLushort(v + 3)});
            strip.insert(strip.end(), {GLushort(v + 3), GLushort(v + 4)});
        }
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glVertexPointer(3, GL_FLOAT, sizeof(QuadVertex), &b.vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &b.vertices[0].u);
    for (size_t start = 0, end; start < b.textures.size(); start = end) {
        end = start + 1;
        while (end < b.textures.size() && b.textures[end] == b.textures[start]) ++end;
        glBindTexture(GL_TEXTURE_2D, b.textures[start]);
        glDrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(6 * (end - start) - 2), GL_UNSIGNED_SHORT,
                       &strip[6 * start]);
    }
    glFinish();
}

// Milliseconds a frame of each drawing, the drawings taking turns: frame i starts with drawing
// i mod n and goes round.
std::vector<double> takingTurns(const std::vector<std::function<void()>>& draws) {
    const size_t n = draws.size();
    std::vector<std::vector<double>> spent(n);
    for (int i = 0; i < WARM_UP + FRAMES; ++i)
        for (size_t k = 0; k < n; ++k) {
            const size_t which = (i + k) % n;
            const auto start = std::chrono::steady_clock::now();
            draws[which]();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            if (i >= WARM_UP) spent[which].push_back(took.count());
        }
    std::vector<double> medians;
    for (const std::vector<double>& s : spent) medians.push_back(bench::percentile(s, 0.5));
    return medians;
}

}  // namespace

int main(int argc, char** argv) {
    bench::outputFromHere();
    const bool measuring = callgrind::measuring(argc, argv);
    namespace fs = std::filesystem;
    const fs::path start = fs::current_path();
    std::string folder = (fs::temp_directory_path() / "tolvo-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    fs::current_path(folder);

    int status = 0;
    std::vector<double> ms;
    GlCallCounts calls;
    bool same = false;
    size_t quadCount = 0;
    {
        GlContext gl;
        if (!gl.ok()) {
            status = 1;
        } else {
            const bench::Quiet quiet;  // the loading logs are not part of the report
            RenderManager& renderer = *RenderManager::getInstance();
            renderer.pushState();
            renderer.popState();
            SpriteFL* sprite = makeSprite();
            Font* font = makeFont();
            const std::vector<Placed> tiles = grid(TILES, 0), anims = grid(ANIMS, 0.9f);
            const std::vector<RawQuad> quads = sameQuads(sprite, font, tiles, anims);
            const Batched runs = batched(quads);
            const std::function<void()> draws[3] = {[&] { drawWithRenderer(renderer, sprite, font, tiles, anims); },
                                                    [&] { drawRaw(quads); }, [&] { drawBatched(runs); }};
            if (measuring) {
                callgrind::instrument();
                for (const auto& draw : draws) {
                    for (int i = 0; i < 3; ++i) draw();
                    callgrind::start();
                    draw();
                    callgrind::dump();
                }
            } else {
                std::vector<std::vector<unsigned char>> pictures;
                for (const auto& draw : draws) {
                    draw();
                    pictures.push_back(bench::pixels());
                }
                GlCalls::reset();
                draws[0]();
                calls = GlCalls::counts();
                ms = takingTurns({draws, draws + 3});
                same = pictures[1] == pictures[0] && pictures[2] == pictures[0];
                quadCount = quads.size();
            }
        }
    }
    fs::current_path(start);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (status != 0 || measuring) return status;

    std::printf("draw_bench: %zu quads per frame (%d tiles, %d animation frames, %zu glyphs), %d frames each\n",
                quadCount, TILES, ANIMS, quadCount - TILES - 2 * ANIMS, FRAMES);
    std::printf("  renderer:   %8.3f ms per frame (median)\n", ms[0]);
    std::printf("  floor (a):  %8.3f ms   one draw call a quad\n", ms[1]);
    std::printf("  floor (b):  %8.3f ms   one draw call a texture run\n", ms[2]);
    std::printf("  renderer / (a) %5.2f   renderer / (b) %5.2f\n", ms[0] / ms[1], ms[0] / ms[2]);
    std::printf("  renderer's GL calls of a frame: %ld draw calls, %ld binds, %ld scissor, %ld blend, %ld colour,\n",
                calls.draws, calls.binds, calls.scissors, calls.blends, calls.colors);
    std::printf("    %ld matrix, %ld array pointers, %ld switches, %ld others: %ld in all (floor (a): %zu)\n",
                calls.matrices, calls.pointers, calls.switches, calls.others, calls.total(), 4 * quadCount + 4);
    std::printf("  the three frames are %s\n", same ? "identical" : "DIFFERENT: a floor draws other quads");
    const std::vector<long long> ir = callgrind::instructionsOf(argv[0], 3);
    if (ir.size() == 3 && ir[2] > 0) {
        std::printf("main-thread instructions of one frame (callgrind): renderer %lld, (a) %lld, (b) %lld\n", ir[0],
                    ir[1], ir[2]);
        std::printf("  renderer / (a) %5.2f   renderer / (b) %5.2f\n",
                    static_cast<double>(ir[0]) / static_cast<double>(ir[1]),
                    static_cast<double>(ir[0]) / static_cast<double>(ir[2]));
    }
    return status;
}
