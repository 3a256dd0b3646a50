#pragma once

#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// An IMGZ sprite: tiles and frame animations of one image.
class Sprite : public Resource {
public:
    Sprite() : Resource("SPRITE") {}
    bool reset() override { return true; }
    bool load() override { return true; }
    void unload() override {}
};

}  // namespace Framework
