#pragma once

#include <string>
#include <utility>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Sources/Game_States/LoadEvent.h"

namespace Framework {

// Requests one resource from the registry into a global handle, unless the handle is already set:
// a handle once filled keeps its resource. The step completes whether or not the registry gave one.
template <typename T>
class LoadResourceEvent : public LoadEvent {
public:
    LoadResourceEvent(char const* type, T** target, std::string name)
        : mTarget(target), mAssetName(std::move(name)), mType(type) {}
    bool execute(Loader*) override {
        if (!*mTarget) *mTarget = static_cast<T*>(ResourceManager::getInstance()->getResource(mType, mAssetName));
        return true;
    }

    T** mTarget;
    std::string mAssetName;
    char const* mType;  // the registry's key for T
};

class LoadFontEvent : public LoadResourceEvent<Font> {
public:
    LoadFontEvent(Font** target, std::string name) : LoadResourceEvent("FONT", target, std::move(name)) {}
};

class LoadImageEvent : public LoadResourceEvent<Image> {
public:
    LoadImageEvent(Image** target, std::string name) : LoadResourceEvent("IMAGE", target, std::move(name)) {}
};

class LoadSpriteFLEvent : public LoadResourceEvent<SpriteFL> {
public:
    LoadSpriteFLEvent(SpriteFL** target, std::string name) : LoadResourceEvent("SPRITEFL", target, std::move(name)) {}
};

class LoadSoundEvent : public LoadResourceEvent<Sound> {
public:
    LoadSoundEvent(Sound** target, std::string name) : LoadResourceEvent("SOUND", target, std::move(name)) {}
};

class LoadMusicEvent : public LoadResourceEvent<Music> {
public:
    LoadMusicEvent(Music** target, std::string name) : LoadResourceEvent("MUSIC", target, std::move(name)) {}
};

}  // namespace Framework
