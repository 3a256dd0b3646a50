#include "Sources/Award.h"

namespace Framework {

// The award manager announces and draws awards; an award itself does nothing per frame.
void Award::update() {}

void Award::render(RenderManager&) {}

}  // namespace Framework
