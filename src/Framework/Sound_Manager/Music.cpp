#include "Framework/Sound_Manager/Music.h"

namespace Framework {

void Music::update() {}

}  // namespace Framework
