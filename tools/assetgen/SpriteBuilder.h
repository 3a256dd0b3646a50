#pragma once

#include <deque>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "Canvas.h"

namespace AssetGen {

// How the values move from a keyframe to the next one.
enum class Ease { Linear = 0, Out = 1, In = 2, Hold = 3 };

// One keyframe: what it shows (a tile, a nested animation or nothing) and where, in sprite units.
struct Key {
    float t = 0;
    int tile = -1;
    int nest = -1;
    float x = 0, y = 0, sx = 1, sy = 1, rot = 0;
    float r = 1, g = 1, b = 1, a = 1;
    Ease ease = Ease::Linear;

    Key at(float time) const {
        Key k = *this;
        k.t = time;
        return k;
    }
    Key move(float px, float py) const {
        Key k = *this;
        k.x = px;
        k.y = py;
        return k;
    }
    Key scale(float s) const { return scale(s, s); }
    Key scale(float x_, float y_) const {
        Key k = *this;
        k.sx = x_;
        k.sy = y_;
        return k;
    }
    Key turn(float deg) const {
        Key k = *this;
        k.rot = deg;
        return k;
    }
    Key alpha(float value) const {
        Key k = *this;
        k.a = value;
        return k;
    }
    Key tint(float red, float green, float blue) const {
        Key k = *this;
        k.r = red;
        k.g = green;
        k.b = blue;
        return k;
    }
    Key eased(Ease e) const {
        Key k = *this;
        k.ease = e;
        return k;
    }
    Key hold() const { return eased(Ease::Hold); }
};

inline Key show(int tile, float x = 0, float y = 0) {
    Key k;
    k.tile = tile;
    k.x = x;
    k.y = y;
    return k;
}
inline Key nest(int anim, float x = 0, float y = 0) {
    Key k;
    k.nest = anim;
    k.x = x;
    k.y = y;
    return k;
}
inline Key nothing(float t) {
    Key k;
    k.t = t;
    return k;
}

struct Layer {
    std::string name;
    std::vector<Key> keys;
};

struct Anim {
    bool looped = false;
    std::vector<Layer> layers;

    Anim& layer(const std::string& name, std::vector<Key> keys) {
        layers.push_back(Layer{name, std::move(keys)});
        return *this;
    }
    float duration() const;
};

// Where a tile's anchor sits, the point that lands on a keyframe's position.
enum class Origin { Centre, TopLeft, TopCentre, BottomCentre, LeftCentre, RightCentre, BottomRight };

// Collects the tiles and animations of one FL sprite, packs the tiles into one picture and writes the
// "ttr" text file and its PNG.
class SpriteBuilder {
public:
    // A tile painted at res pixels per sprite unit: its keyframes are scaled by 1 / res, so that it
    // shows at its size in units. Menu widgets use res 2, which also makes their touch areas (half the
    // tile's pixel size) match what is drawn. Returns the tile's index.
    int tile(Canvas art, Origin origin, float res = 1);
    int tile(Canvas art, Pt pivot, float res = 1);
    // As tile, cut down first to the painted part of the canvas (the pivot moves with it).
    int trimmedTile(const Canvas& art, Pt pivot, float res = 1);
    // Animation by number; the numbers below it that have none yet are made empty. References stay
    // valid when later numbers are added.
    Anim& anim(int number);
    const Anim& anim(int number) const { return mAnims[size_t(number)]; }
    int animCount() const { return int(mAnims.size()); }
    int tileCount() const { return int(mTiles.size()); }
    // Size in sprite units of a tile as drawn at scale 1.
    Pt tileSize(int tile) const;

    // Checks what the reader and the menu factory rely on, then writes name.ttr and name.png.
    void write(AssetFolder& folder, const std::string& name) const;
    // Problems of the content: keys showing missing tiles or animations, nesting loops, keyframes out
    // of time order, layers without keyframes, and menu layout layers whose widgets lack artwork.
    std::vector<std::string> check() const;
    // The layout rules of the menu factory for animation layout.
    std::vector<std::string> checkLayout(int layout) const;

private:
    struct Tile {
        Canvas art;
        Pt pivot;
        float res;
    };
    bool nestsItself(int anim, std::vector<int>& path) const;
    std::string text(const std::vector<std::pair<int, int>>& positions) const;

    std::vector<Tile> mTiles;
    std::deque<Anim> mAnims;  // a deque, so that references to animations survive adding more
};

// Packs tiles into one power-of-two picture with a rim of repeated edge pixels around each, so that
// filtering never pulls in a neighbour; fills in each tile's position.
Canvas packTiles(std::vector<const Canvas*> arts, std::vector<std::pair<int, int>>& positions);

}  // namespace AssetGen
