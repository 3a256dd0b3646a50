#include "Sources/Game_States/ShowQBZLogo.h"

namespace Framework {

ShowQBZLogo::ShowQBZLogo(std::string image, int next) : mImage(image), mNext(next) {}

}  // namespace Framework
