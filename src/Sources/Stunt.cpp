#include "Sources/Stunt.h"

#include "Framework/ResourceHUB.h"

namespace Framework {

Stunt::Stunt() : animator(SPRITE_CAPTIONS, -1, 60) {}

}  // namespace Framework
