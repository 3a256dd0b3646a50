#pragma once

#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// An FL sprite: tiles, animations, layers and keyframes. It stores the key "SPRITE", so every
// request for "SPRITEFL" makes and loads a new one.
class SpriteFL : public Resource {
public:
    SpriteFL() : Resource("SPRITE") {}
    bool reset() override { return true; }
    bool load() override { return true; }
    void unload() override {}
};

}  // namespace Framework
