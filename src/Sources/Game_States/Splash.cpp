#include "Sources/Game_States/Splash.h"

namespace Framework {

Splash::Splash(std::string name, int artwork) : mName(name), mArtwork(artwork) {}

}  // namespace Framework
