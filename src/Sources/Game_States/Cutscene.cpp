#include "Sources/Game_States/Cutscene.h"

namespace Framework {

Cutscene::Cutscene(std::string sprite, int next) : mSprite(sprite), mNext(next) {}

}  // namespace Framework
