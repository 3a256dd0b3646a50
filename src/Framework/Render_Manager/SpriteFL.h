#pragma once

#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// An FL sprite: tiles, animations, layers and keyframes.
class SpriteFL : public Resource {};

}  // namespace Framework
