// Contact sheets of the generated FL sprites: every animation of every sprite of both tours at a few
// times, drawn by the game's own reader and renderer into a headless GL buffer and written as PNG
// files. Run by scripts/gallery in a run folder that holds app/native/assets.
#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../AssetFolder.h"
#include "../TextPainter.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Sources/TourData.h"
#include "support/GlContext.h"
#include "support/Renderer.h"

using namespace Framework;

namespace {

// The FL sprites of a tour in the asset folder: their files' names, the tour's prefix taken off.
std::vector<std::string> spritesOf(TourType tour) {
    namespace fs = std::filesystem;
    const fs::path root = "app/native/assets";
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".ttr") continue;
        std::string name = fs::relative(entry.path(), root).replace_extension().string();
        bool usa = name.rfind("us", 0) == 0;
        if (usa == (tour == TOUR_USA)) names.push_back(usa ? name.substr(2) : name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

constexpr int kCellW = 256, kCellH = 150, kLabelW = 150, kTimes = 4;
constexpr float kProbeScale = 0.125f;  // the first drawing shows -1920..1920 x -1280..1280 units

struct Bounds {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The buffer's pixels, top row first.
std::vector<unsigned char> readBack() {
    std::vector<unsigned char> rgba(size_t(GlContext::WIDTH) * GlContext::HEIGHT * 4);
    glFinish();
    glReadPixels(0, 0, GlContext::WIDTH, GlContext::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

unsigned char alphaAt(const std::vector<unsigned char>& rgba, int x, int y) {
    return rgba[(size_t(GlContext::HEIGHT - 1 - y) * GlContext::WIDTH + x) * 4 + 3];
}

void draw(RenderManager& renderer, SpriteFL* sprite, int anim, float time, float scale, float x, float y) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    Transform t;
    t.scaleX = t.scaleY = scale;
    t.posX = x;
    t.posY = y;
    renderer.drawAnimTransform(sprite, anim, time, t);
}

// Where the animation draws at that time, in its own units: found by drawing it small first.
Bounds drawnBounds(RenderManager& renderer, SpriteFL* sprite, int anim, float time) {
    draw(renderer, sprite, anim, time, kProbeScale, 240, 160);
    std::vector<unsigned char> rgba = readBack();
    int x0 = GlContext::WIDTH, y0 = GlContext::HEIGHT, x1 = -1, y1 = -1;
    for (int y = 0; y < GlContext::HEIGHT; ++y)
        for (int x = 0; x < GlContext::WIDTH; ++x)
            if (alphaAt(rgba, x, y))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return Bounds{0, 0, 0, 0};
    // From buffer pixels to logical units, then back through the small drawing's scale.
    auto ux = [](int px) { return (px * 480.f / GlContext::WIDTH - 240) / kProbeScale; };
    auto uy = [](int py) { return (py * 320.f / GlContext::HEIGHT - 160) / kProbeScale; };
    return Bounds{ux(x0), uy(y0), ux(x1 + 1), uy(y1 + 1)};
}

// One cell: the animation fitted into the screen, then the screen shrunk into the cell.
void drawCell(RenderManager& renderer, SpriteFL* sprite, int anim, float time, AssetGen::Canvas& sheet, int left,
              int top) {
    Bounds b = drawnBounds(renderer, sprite, anim, time);
    if (b.empty()) return;
    float w = b.x1 - b.x0, h = b.y1 - b.y0;
    float scale = std::min({440.f / w, 290.f / h, 2.f});
    draw(renderer, sprite, anim, time, scale, 240 - (b.x0 + w / 2) * scale, 160 - (b.y0 + h / 2) * scale);
    std::vector<unsigned char> rgba = readBack();
    for (int cy = 0; cy < kCellH; ++cy)
        for (int cx = 0; cx < kCellW; ++cx) {
            int px = cx * GlContext::WIDTH / kCellW, py = cy * GlContext::HEIGHT / kCellH;
            const unsigned char* p = &rgba[(size_t(GlContext::HEIGHT - 1 - py) * GlContext::WIDTH + px) * 4];
            // The buffer holds colours already weighted by their coverage.
            float a = p[3] / 255.f;
            if (a <= 0) continue;
            AssetGen::Rgba c{uint8_t(std::min(255.f, p[0] / a)), uint8_t(std::min(255.f, p[1] / a)),
                             uint8_t(std::min(255.f, p[2] / a)), p[3]};
            sheet.blend(left + cx, top + cy, c, 1);
        }
}

// One row of a sheet: an animation at four times, drawn with some layers hidden.
struct Row {
    int anim;
    std::string label;
    std::string dress;  // when set, of the gear and costume layers only those whose name starts so
};

// The layers that the game shows or hides to dress the bird.
const char* const kDressing[] = {"White ",  "Vorlak Costume ", "Cannon Costume ", "Kite ",      "Glider ", "Jetpack ",
                                 "Rocket ", "Pogo ",           "Spring ",         "Fireworks ", "Turbo "};

void dressUp(SpriteFL* sprite, const std::string& dress) {
    for (AnimFL& anim : sprite->mAnims)
        for (LayerFL& layer : anim.layers) {
            bool dressing = std::any_of(std::begin(kDressing), std::end(kDressing),
                                        [&](const char* family) { return layer.name.rfind(family, 0) == 0; });
            layer.visible = !layer.frames.empty() && (dress.empty() || !dressing || layer.name.rfind(dress, 0) == 0);
        }
}

void writeSheet(RenderManager& renderer, SpriteFL* sprite, const std::string& title, const std::vector<Row>& rows,
                const std::string& path) {
    AssetGen::TextPainter& text = AssetGen::TextPainter::get();
    AssetGen::Canvas sheet(kLabelW + kTimes * kCellW, 40 + int(rows.size()) * kCellH, AssetGen::rgb(0x3A3A44));
    text.draw(sheet, title, 8, 20, AssetGen::textStyle(18, AssetGen::rgb(0xFFFFFF)), -1);
    for (size_t r = 0; r < rows.size(); ++r) {
        const AnimFL& anim = sprite->mAnims[size_t(rows[r].anim)];
        int top = 40 + int(r) * kCellH;
        for (int i = 0; i < kTimes; ++i) {
            uint8_t shade = (r + i) % 2 ? 0x60 : 0x70;
            sheet.fill(AssetGen::Shape::rect(kLabelW + i * kCellW + 1.f, top + 1.f, kCellW - 2.f, kCellH - 2.f),
                       AssetGen::Rgba{shade, shade, shade, 255});
        }
        char label[128];
        std::snprintf(label, sizeof label, "%s\n%.2f s%s\n%zu layers", rows[r].label.c_str(), anim.duration,
                      anim.looped ? ", looped" : "", anim.layers.size());
        text.draw(sheet, label, 8, top + kCellH / 2.f, AssetGen::textStyle(14, AssetGen::rgb(0xFFE080)), -1);
        if (anim.layers.empty()) continue;
        dressUp(sprite, rows[r].dress);
        for (int i = 0; i < kTimes; ++i) {
            float time = anim.duration * i / (kTimes - 1);
            drawCell(renderer, sprite, rows[r].anim, time, sheet, kLabelW + i * kCellW, top);
            std::snprintf(label, sizeof label, "%.2f s", time);
            text.draw(sheet, label, kLabelW + i * kCellW + 6.f, top + 10.f,
                      AssetGen::textStyle(11, AssetGen::rgb(0xFFFFFF)), -1);
        }
        dressUp(sprite, "");
    }
    std::vector<uint8_t> png = AssetGen::encodePng(sheet);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out) std::fwrite(png.data(), 1, png.size(), out), std::fclose(out);
}

// The bird in its flying, hopping, rolling and standing poses with one piece of gear or one costume
// at a time, as the game dresses it.
std::vector<Row> dressedBird() {
    const struct {
        const char* dress;
        int anim;
    } dresses[] = {{"Kite ", 3},           {"Glider ", 3},         {"Jetpack ", 3}, {"Fireworks ", 3}, {"Rocket ", 3},
                   {"Turbo ", 3},          {"Pogo ", 7},           {"Spring ", 7},  {"Spring ", 8},    {"None ", 0},
                   {"Vorlak Costume ", 0}, {"Cannon Costume ", 0}, {"White ", 0}};
    std::vector<Row> rows;
    for (const auto& d : dresses) rows.push_back({d.anim, std::to_string(d.anim) + ": " + d.dress, d.dress});
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER (run where app/native/assets is)\n", argv[0]);
        return 2;
    }
    GlContext gl;
    if (!gl.ok() || !AssetGen::TextPainter::get().ok()) return 1;
    RenderManager& renderer = readyRenderer();
    std::filesystem::create_directories(argv[1]);
    int sheets = 0;
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        SwitchTourData(tour);
        for (const std::string& name : spritesOf(tour)) {
            auto* sprite =
                static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", name.c_str()));
            if (!sprite || sprite->mAnims.empty()) {
                std::fprintf(stderr, "gallery: %s has no animations\n", name.c_str());
                continue;
            }
            std::string file = (tour == TOUR_USA ? "us " : "") + name;
            std::replace(file.begin(), file.end(), '/', ' ');
            const std::string title = (tour == TOUR_USA ? "USA tour: " : "World tour: ") + name;
            std::vector<Row> rows;
            for (int a = 0; a < int(sprite->mAnims.size()); ++a) rows.push_back({a, std::to_string(a), ""});
            writeSheet(renderer, sprite, title, rows, (std::filesystem::path(argv[1]) / (file + ".png")).string());
            ++sheets;
            if (name == "Common/Tolvo") {
                writeSheet(renderer, sprite, title + ", dressed", dressedBird(),
                           (std::filesystem::path(argv[1]) / (file + " dressed.png")).string());
                ++sheets;
            }
        }
    }
    std::fprintf(stderr, "gallery: %d sheets in %s\n", sheets, argv[1]);
    return 0;
}
