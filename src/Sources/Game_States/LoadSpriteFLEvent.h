#pragma once

#include <string>
#include <utility>

#include "Framework/Render_Manager/SpriteFL.h"
#include "Sources/Game_States/LoadResourceEvent.h"

namespace Framework {

// Loads an FL sprite into its handle.
class LoadSpriteFLEvent : public LoadResourceEvent<SpriteFL> {
public:
    LoadSpriteFLEvent(SpriteFL** target, std::string name) : LoadResourceEvent("SPRITEFL", target, std::move(name)) {}
};

}  // namespace Framework
