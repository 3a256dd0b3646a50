#include "Sources/Game_States/SelectTour.h"

namespace Framework {

SelectTour::SelectTour(int artwork) : mArtwork(artwork) {}

}  // namespace Framework
