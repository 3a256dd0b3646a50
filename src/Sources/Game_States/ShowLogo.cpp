#include "Sources/Game_States/ShowLogo.h"

namespace Framework {

ShowLogo::ShowLogo(std::string name, int next) : mName(name), mNext(next) {}

}  // namespace Framework
