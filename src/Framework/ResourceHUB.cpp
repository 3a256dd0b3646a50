#include "Framework/ResourceHUB.h"

namespace Framework {

SpriteFL* SPRITE_ACHIEVE = nullptr;

}  // namespace Framework
