#include "Sources/GliderGameplay.h"

namespace Framework {

GliderGameplay::GliderGameplay(Tolvo* owner) : owner(owner) {}

}  // namespace Framework
