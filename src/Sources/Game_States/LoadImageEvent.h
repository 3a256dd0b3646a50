#pragma once

#include <string>
#include <utility>

#include "Framework/Render_Manager/Image.h"
#include "Sources/Game_States/LoadResourceEvent.h"

namespace Framework {

// Loads an image into its handle.
class LoadImageEvent : public LoadResourceEvent<Image> {
public:
    LoadImageEvent(Image** target, std::string name) : LoadResourceEvent("IMAGE", target, std::move(name)) {}
};

}  // namespace Framework
