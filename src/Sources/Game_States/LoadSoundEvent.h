#pragma once

#include <string>
#include <utility>

#include "Framework/Sound_Manager/Sound.h"
#include "Sources/Game_States/LoadResourceEvent.h"

namespace Framework {

// Loads a sound effect into its handle.
class LoadSoundEvent : public LoadResourceEvent<Sound> {
public:
    LoadSoundEvent(Sound** target, std::string name) : LoadResourceEvent("SOUND", target, std::move(name)) {}
};

}  // namespace Framework
