/*
 * Collects painted tiles and keyframed animations, then turns them into one packed picture and a
 * text description of it. Tiles and animations refer to one another by index, with -1 for none, so
 * these indices have to stay fixed while a sprite is being built. Writing runs the content check
 * first, then packs the tiles, and only then produces the text, because the text holds the
 * positions that packing found. Times are rounded to whole frames by one shared helper, so the
 * order check, the duration and the written file agree.
 */
#include "SpriteBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace AssetGen {

namespace {

constexpr int kFrameRate = 60;  // keyframe numbers count sixtieths of a second
constexpr int kRim = 2;         // repeated edge pixels around each packed tile

// Rounds to the nearest frame: 0.4 seconds is frame 24, and 0.1 and 0.105 both fall on frame 6.
int frameOf(float t) { return int(std::lround(t * kFrameRate)); }
long thousandths(float v) { return std::lround(v * 1000); }
// Values outside 0 to 1 are clamped before scaling, so 0.45 gives 45 and 1.2 gives 100.
long percent(float v) { return std::lround(std::clamp(v, 0.f, 1.f) * 100); }

struct Prefix {
    const char* name;
    int anims;  // widget animations from the layer's first keyframe on
};
// None of these names begins with another, so a layer name can match one entry at most and their
// order is free.
const Prefix kWidgetPrefixes[] = {{"Picture", 1}, {"CheckBox", 3}, {"MultiToggle3", 3}, {"Button", 2}};

// Places tiles from left to right in rows, in the given order, and starts a new row below the
// tallest tile of the last one. On false the positions are only partly filled, and the caller has
// to try again with a larger size.
bool shelfPack(const std::vector<const Canvas*>& arts, const std::vector<size_t>& order, int width, int height,
               std::vector<std::pair<int, int>>& positions) {
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        int w = arts[i]->width() + 2 * kRim, h = arts[i]->height() + 2 * kRim;
        if (w > width) return false;
        if (x + w > width) x = 0, y += shelf, shelf = 0;
        if (y + h > height) return false;
        // The stored position is that of the art itself, inside its rim: the first tile lands at
        // (2, 2), not (0, 0).
        positions[i] = {x + kRim, y + kRim};
        x += w;
        shelf = std::max(shelf, h);
    }
    return true;
}

}  // namespace

// Takes the latest keyframe of any layer, already rounded to a frame, so a last key at 0.8 seconds
// gives 48 / 60. Without keyframes it is 0.
float Anim::duration() const {
    int last = 0;
    for (const Layer& layer : layers)
        for (const Key& k : layer.keys) last = std::max(last, frameOf(k.t));
    return float(last) * (1.f / kFrameRate);
}

Canvas packTiles(std::vector<const Canvas*> arts, std::vector<std::pair<int, int>>& positions) {
    std::vector<size_t> order(arts.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps rows evenly filled, since a row is as high as its tallest tile. The
    // stable sort leaves tiles of equal size in index order, so the same tiles give the same
    // layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return arts[a]->height() != arts[b]->height() ? arts[a]->height() > arts[b]->height()
                                                      : arts[a]->width() > arts[b]->width();
    });
    // Positions are indexed by tile, not by packing order, since the text looks them up by tile
    // number.
    positions.assign(arts.size(), {0, 0});
    int width = 64, height = 64;
    // Each failed attempt doubles one side and packs again from the start: 64 by 64, 128 by 64,
    // 128 by 128, and so on. The picture therefore stays square or twice as wide as high.
    while (!shelfPack(arts, order, width, height, positions)) {
        if (width > height)
            height *= 2;
        else
            width *= 2;
    }
    Canvas sheet(width, height);
    for (size_t i = 0; i < arts.size(); ++i) {
        const Canvas& art = *arts[i];
        auto [px, py] = positions[i];
        // Runs two pixels past the art on each side, with the source clamped to the nearest edge
        // pixel; the corners of the rim repeat the corner pixel.
        for (int y = -kRim; y < art.height() + kRim; ++y)
            for (int x = -kRim; x < art.width() + kRim; ++x)
                sheet.set(px + x, py + y,
                          art.get(std::clamp(x, 0, art.width() - 1), std::clamp(y, 0, art.height() - 1)));
    }
    return sheet;
}

int SpriteBuilder::tile(Canvas art, Origin origin, float res) {
    float w = float(art.width()), h = float(art.height());
    Pt pivot;
    switch (origin) {
        case Origin::Centre:
            pivot = {w / 2, h / 2};
            break;
        case Origin::TopLeft:
            pivot = {0, 0};
            break;
        case Origin::TopCentre:
            pivot = {w / 2, 0};
            break;
        case Origin::BottomCentre:
            pivot = {w / 2, h};
            break;
        case Origin::LeftCentre:
            pivot = {0, h / 2};
            break;
        case Origin::RightCentre:
            pivot = {w, h / 2};
            break;
        case Origin::BottomRight:
            pivot = {w, h};
            break;
    }
    return tile(std::move(art), pivot, res);
}

// Tiles are only ever appended, so a returned index keeps naming the same tile.
int SpriteBuilder::tile(Canvas art, Pt pivot, float res) {
    mTiles.push_back(Tile{std::move(art), pivot, res});
    return int(mTiles.size()) - 1;
}

int SpriteBuilder::trimmedTile(const Canvas& art, Pt pivot, float res) {
    // The bounds start inside out, so the first painted pixel sets all four. If x1 is still -1
    // after the scan, nothing was painted, and the cut falls back to the single pixel at (0, 0) to
    // avoid an empty canvas.
    int x0 = art.width(), y0 = art.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            if (art.get(x, y).a) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) x0 = y0 = x1 = y1 = 0;
    Canvas cut(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cut.set(x - x0, y - y0, art.get(x, y));
    // Moving the pivot by the cut keeps the art in place: with 10 empty columns removed on the
    // left, a pivot at 32 becomes 22.
    return tile(std::move(cut), Pt{pivot.x - x0, pivot.y - y0}, res);
}

// Asking for number 7 first creates 0 to 7. Growing a deque at its end leaves references to its
// elements valid, which callers holding an Anim& depend on.
Anim& SpriteBuilder::anim(int number) {
    if (number >= int(mAnims.size())) mAnims.resize(size_t(number) + 1);
    return mAnims[size_t(number)];
}

Pt SpriteBuilder::tileSize(int tile) const {
    const Tile& t = mTiles[size_t(tile)];
    return {t.art.width() / t.res, t.art.height() / t.res};
}

// Searches depth first, with path holding the chain of animations from the start to the current
// one. Popping on the way back lets one animation be nested twice side by side without counting as
// a loop. On true the path is left as it stands, so a new search needs an empty one.
bool SpriteBuilder::nestsItself(int anim, std::vector<int>& path) const {
    if (std::find(path.begin(), path.end(), anim) != path.end()) return true;
    path.push_back(anim);
    for (const Layer& layer : mAnims[size_t(anim)].layers)
        for (const Key& k : layer.keys)
            if (k.nest >= 0 && k.nest < animCount() && nestsItself(k.nest, path)) return true;
    path.pop_back();
    return false;
}

std::vector<std::string> SpriteBuilder::check() const {
    std::vector<std::string> problems;
    for (int a = 0; a < animCount(); ++a) {
        for (const Layer& layer : mAnims[size_t(a)].layers) {
            std::string where = "animation " + std::to_string(a) + " layer \"" + layer.name + "\"";
            if (layer.keys.empty()) problems.push_back(where + " has no keyframe");
            if (layer.name.find_first_of("\r\n") != std::string::npos) problems.push_back(where + " has a line break");
            for (size_t i = 0; i < layer.keys.size(); ++i) {
                const Key& k = layer.keys[i];
                // Only the upper bound is tested, because -1 stands for no tile or no animation.
                if (k.tile >= tileCount()) problems.push_back(where + " shows a missing tile");
                if (k.nest >= animCount()) problems.push_back(where + " nests a missing animation");
                if (k.tile >= 0 && k.nest >= 0) problems.push_back(where + " shows a tile and an animation at once");
                // Compares rounded frames, so two keys on the same frame are accepted.
                if (i > 0 && frameOf(k.t) < frameOf(layer.keys[i - 1].t))
                    problems.push_back(where + " goes back in time");
            }
        }
        std::vector<int> path;
        if (nestsItself(a, path)) problems.push_back("animation " + std::to_string(a) + " nests itself");
    }
    for (const Tile& t : mTiles)
        if (t.art.width() == 0 || t.art.height() == 0 || t.art.width() > 2048 || t.art.height() > 2048)
            problems.push_back("a tile has an unusable size");
    return problems;
}

std::vector<std::string> SpriteBuilder::checkLayout(int layout) const {
    std::vector<std::string> problems;
    if (layout >= animCount()) return {"layout animation " + std::to_string(layout) + " is missing"};
    for (const Layer& layer : mAnims[size_t(layout)].layers) {
        for (const Prefix& prefix : kWidgetPrefixes) {
            if (layer.name.rfind(prefix.name, 0) != 0) continue;
            std::string where = "layout " + std::to_string(layout) + " widget \"" + layer.name + "\"";
            if (layer.keys.empty()) {
                problems.push_back(where + " has no keyframe");
                break;
            }
            const Key& first = layer.keys.front();
            // The number shown by the first keyframe is read as an animation number even when it
            // is a tile index: a layer showing tile 7 stands for animation 7.
            int id = first.nest >= 0 ? first.nest : first.tile;
            // The widget needs a run of animations from id on: a CheckBox at 5 uses 5, 6 and 7, so
            // there must be at least 8.
            if (id < 0 || id + prefix.anims > animCount()) {
                problems.push_back(where + " needs animations " + std::to_string(id) + " on");
                break;
            }
            const Anim& look = mAnims[size_t(id)];
            if (look.layers.empty() || look.layers[0].keys.empty() || look.layers[0].keys[0].tile < 0)
                problems.push_back(where + ": animation " + std::to_string(id) + " must start with a tile");
            break;
        }
    }
    return problems;
}

// Writes one value per line with no labels, so the order and number of lines are the format
// itself. The positions must come from packing these same tiles.
std::string SpriteBuilder::text(const std::vector<std::pair<int, int>>& positions) const {
    std::ostringstream out;
    auto line = [&](auto value) { out << value << '\n'; };
    line(2);  // positions and pivots in thousandths
    line(mTiles.size());
    for (size_t i = 0; i < mTiles.size(); ++i) {
        const Tile& t = mTiles[i];
        line(positions[i].first), line(positions[i].second), line(t.art.width()), line(t.art.height());
        line(std::lround(t.pivot.x)), line(std::lround(t.pivot.y));
    }
    line(kFrameRate);
    line(mAnims.size());
    for (const Anim& a : mAnims) {
        line(a.looped ? 1 : 0);
        line(a.layers.size());
        for (const Layer& layer : a.layers) {
            line(layer.name);
            line(layer.keys.size());
            for (const Key& k : layer.keys) {
                // Undoes the tile's painting resolution: at res 2 a scale of 1.04 is written as
                // 520. A nested animation keeps its scale, as its own tile keys are converted
                // where they are written.
                float unit = k.tile >= 0 ? 1 / mTiles[size_t(k.tile)].res : 1;
                line(frameOf(k.t));
                line(int(k.ease));
                // One signed number tells the three cases apart: tile 0 is written as 1, animation
                // 0 as -1, and nothing as 0. Without the shift by one, index 0 would read as
                // nothing.
                line(k.tile >= 0 ? k.tile + 1 : k.nest >= 0 ? -(k.nest + 1) : 0);
                line(thousandths(k.x)), line(thousandths(k.y));
                line(thousandths(k.sx * unit)), line(thousandths(k.sy * unit));
                line(thousandths(k.rot));
                line(0), line(0);  // keyframe pivot: positions alone place everything
                line(percent(k.r)), line(percent(k.g)), line(percent(k.b)), line(percent(k.a));
            }
        }
    }
    return out.str();
}

void SpriteBuilder::write(AssetFolder& folder, const std::string& name) const {
    for (const std::string& p : check()) folder.problem(name + ": " + p);
    std::vector<const Canvas*> arts;
    for (const Tile& t : mTiles) arts.push_back(&t.art);
    std::vector<std::pair<int, int>> positions;
    // Packing has to come before text(), which reads the positions filled in here. The pointers in
    // arts stay valid because mTiles does not change during the call.
    Canvas sheet = packTiles(arts, positions);
    folder.write(name + ".ttr", text(positions));
    folder.writePng(name + ".png", sheet);
}

}  // namespace AssetGen
