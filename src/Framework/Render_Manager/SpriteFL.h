#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "Framework/Quad.h"
#include "Framework/Resource_Manager/Resource.h"
#include "Framework/Transform.h"
#include "Framework/Utils.h"

namespace Framework {

class Image;

// One tile of the atlas; the quad runs from (0, 0) to (w, h) over the tile's texels.
struct TileFL {
    int id = 0;
    int x = 0, y = 0;  // top-left corner in the image, in texels
    int w = 0, h = 0;  // also the drawn size in logical units at scale 1
    int pivotX = 0, pivotY = 0;  // the anchor, from the top-left corner
    Quad quad;
};

// One keyframe of a layer.
struct FrameFL {
    enum Kind { KIND_EMPTY = 0, KIND_TILE = 1, KIND_ANIM = 2 };

    int index = -1;  // the tile (KIND_TILE) or the nested animation of the same sprite (KIND_ANIM)
    int kind = KIND_EMPTY;
    // Towards the next keyframe: 0 linear, 1 quadratic out, 2 quadratic in, anything else holds.
    int easing = 0;
    Transform transform;  // rotZ, pivot (already turned by rotZ), scale and position
    Color color{0u};      // multiplied into the drawing; the packed value is not used
    float time = 0;       // seconds from the animation's start

    // The keyframe in force at a time between this one and the next; its content is this one's.
    FrameFL interpolate(FrameFL const& next, float time) const;
};

struct LayerFL {
    std::vector<FrameFL> frames;  // ascending in time
    bool visible = false;         // a layer without keyframes draws nothing either way
    std::string name;
};

struct AnimFL {
    bool looped = false;
    float duration = 0;  // the latest keyframe time of all layers
    std::vector<LayerFL> layers;  // the first is drawn first

    // The last layer of that name, or -1.
    int getLayerIDByName(std::string const& name) const;
};

// An FL sprite: atlas tiles cut from one image and keyframed animations of named layers, read from
// "<name>.ttr" (the current tour's "<prefix><name>.ttr" first). A name "file@image" takes its tiles
// from another image. It stores the key "SPRITE", so every request for "SPRITEFL" makes and loads a
// new one.
class SpriteFL : public Resource {
public:
    // Nested animations deeper than this are cut at load: each level takes one entry of the GL
    // matrix stack, which is only 32 deep.
    static constexpr int MAX_NESTING = 16;
    // Nested keyframes that would make one draw of an animation draw more keyframes and animations
    // than this are cut at load too: shared nesting multiplies them.
    static constexpr int MAX_PIECES = 4096;

    SpriteFL();
    ~SpriteFL() override;
    bool reset() override;
    // Reads the file. Always true: a missing or damaged file leaves what could be read, and logs it.
    bool load() override;
    void unload() override;

    Image* getImage() const { return mImage; }
    void setImage(std::string const& name);
    // Out-of-range indices warn and give the first animation; null when there is none.
    AnimFL* getAnim(int index);
    // Null, and (0, 0), for an index outside the tiles.
    TileFL* getTile(int index);
    _TPoint<float> getPivot(int index);

    std::vector<AnimFL> mAnims;
    std::vector<TileFL> mTiles;
    Image* mImage = nullptr;

private:
    void read(std::ifstream& file, std::string const& path);
    // Empties the nested keyframes that close a loop of animations, nest too deep or too much.
    void limitNesting(std::string const& path);
};

}  // namespace Framework
