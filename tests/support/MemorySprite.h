#pragma once

#include "Framework/Render_Manager/SpriteFL.h"

// An FL sprite in memory with `count` empty animations of length 0, for widgets whose animations
// are followed by number: an animation chained behind another starts at the next update.
inline Framework::SpriteFL memorySprite(int count) {
    Framework::SpriteFL sprite;
    sprite.mAnims.resize(count);
    return sprite;
}
