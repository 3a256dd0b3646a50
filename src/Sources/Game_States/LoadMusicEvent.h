#pragma once

#include <string>
#include <utility>

#include "Framework/Sound_Manager/Music.h"
#include "Sources/Game_States/LoadResourceEvent.h"

namespace Framework {

// Loads a song into its handle.
class LoadMusicEvent : public LoadResourceEvent<Music> {
public:
    LoadMusicEvent(Music** target, std::string name) : LoadResourceEvent("MUSIC", target, std::move(name)) {}
};

}  // namespace Framework
