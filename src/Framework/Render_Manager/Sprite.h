#pragma once

#include <string>
#include <vector>

#include "Framework/Quad.h"
#include "Framework/Resource_Manager/Resource.h"
#include "Framework/Utils.h"

namespace Framework {

class BinaryReader;
class Image;

// The turn of an IMGZ tile by its orientation code; odd codes mark mirrored tiles.
constexpr float ROT_TO_ANGLE[8] = {0, 0, 90, 90, 180, 180, 270, 270};

struct TileIMGZ {
    Quad quad;         // (0, 0) to (w, h) over the tile's texels
    int rotation = 0;  // orientation code 0 to 7
    int x = 0, y = 0;
    int pivotX = 0, pivotY = 0;
    int w = 0, h = 0;
};

// One frame: partCount tiles, each at its offset from the frame's position.
struct FrameIMGZ {
    std::vector<int> tileIndex, offsetX, offsetY;
};

struct AnimIMGZ {
    int frameCount = 0;
    int partCount = 0;
    float length = 0;     // in the caller's time units
    float frameTime = 0;  // length / frameCount, 0 without frames
    bool looped = false;
    std::vector<FrameIMGZ> frames;
};

// An IMGZ sprite: the entry of the bank "IMGZ.bin" named like the sprite (1 to 4 characters), with
// tiles cut from the image of the same name and simple frame animations.
class Sprite : public Resource {
public:
    Sprite();
    ~Sprite() override;
    bool reset() override;
    // Reads the entry. Always true: a missing bank or entry leaves the sprite empty, and so does a
    // damaged entry, with a log line.
    bool load() override;
    void unload() override;

    Image* getImage() const { return mImage; }
    // Null, and (0, 0), for an index out of range.
    TileIMGZ* getTile(int index);
    _TPoint<float> getPivot(int index);
    AnimIMGZ* getAnim(int index);
    // The frame of the animation at a time; 0 for an unknown animation or one without length or frames.
    int animProcess(int const& anim, int time);

    Image* mImage = nullptr;
    int mFlags = 0;
    int mTileCount = 0;
    int mAnimCount = 0;
    std::vector<TileIMGZ> mTiles;
    std::vector<AnimIMGZ> mAnims;

private:
    // False with the reason when the entry cannot be right.
    bool readEntry(BinaryReader& bank, std::string& problem);
};

}  // namespace Framework
