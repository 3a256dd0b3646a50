#pragma once

// The global resource handles: filled by the load lists or by the screens that need them.
namespace Framework {

class SpriteFL;

extern SpriteFL* SPRITE_ACHIEVE;

}  // namespace Framework
