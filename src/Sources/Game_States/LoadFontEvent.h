#pragma once

#include <string>
#include <utility>

#include "Framework/Render_Manager/Font.h"
#include "Sources/Game_States/LoadResourceEvent.h"

namespace Framework {

// Loads a font into its handle.
class LoadFontEvent : public LoadResourceEvent<Font> {
public:
    LoadFontEvent(Font** target, std::string name) : LoadResourceEvent("FONT", target, std::move(name)) {}
};

}  // namespace Framework
