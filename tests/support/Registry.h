#pragma once

// The game's resource registry keeps every resource it made, by name, for the whole process, and a
// texture dies with the GL context it was made under. Every graphic is let go before each test
// (forgetGraphics, see KnownState.cpp); a test that loads a name more than once, from other files or
// under another context, takes names that no earlier request of the process used, or unloads what
// it left under the names it must use.

#include <EGL/egl.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Captured.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResManagerBase.h"
#include "Framework/Resource_Manager/ResourceManager.h"

// The prefix, the running test's name and a number this process never handed out before.
inline std::string freshName(const std::string& prefix) {
    static int sCount = 0;
    return prefix + testing::UnitTest::GetInstance()->current_test_info()->name() + std::to_string(++sCount);
}

// Runs a call with no GL context current and makes the context of before current again: a texture
// the registry holds may have been made under an earlier context, and its name may be another
// picture's in the current one, so it is let go under none.
inline void withoutGlContext(const std::function<void()>& run) {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext context = eglGetCurrentContext();
    const EGLSurface draw = eglGetCurrentSurface(EGL_DRAW), read = eglGetCurrentSurface(EGL_READ);
    if (context != EGL_NO_CONTEXT) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    run();
    if (context != EGL_NO_CONTEXT) eglMakeCurrent(display, draw, read, context);
}

// Unloads the registered resource of that key and name, if there is one: the next request reads it
// afresh from the working directory.
inline void unloadRegistered(const char* type, const std::string& name) {
    Framework::ResManagerBase* manager = Framework::ResourceManager::getInstance()->findResManager(type);
    Framework::Resource* resource = manager ? manager->findResource(type, name.c_str()) : nullptr;
    if (!resource) return;
    withoutGlContext([resource] { stdoutOf([resource] { resource->forceUnload(); }); });
}

// Unloads every loaded graphic resource of the registry (images, FL and IMGZ sprites, fonts): what an
// earlier test read came from another working directory, under another GL context or none, and the
// next request of each name reads it afresh.
inline void forgetGraphics() {
    Framework::ResourceManager* registry = Framework::ResourceManager::getInstance();
    Framework::ResManagerBase* renderer = registry->findResManager("IMAGE");
    if (!renderer) return;
    withoutGlContext([&] {
        stdoutOf([&] {
            for (int id = 0; id <= registry->mNextId; ++id)
                if (Framework::Resource* resource = renderer->findResource("IMAGE", id); resource && resource->mLoaded)
                    resource->forceUnload();
        });
    });
}

// Reads the registered picture of that name again under the GL context current now: the FL sprites
// loaded after it cut their tiles from a texture of this context.
inline void reloadPicture(const std::string& name) {
    unloadRegistered("IMAGE", name);
    printedBy([&name] { Framework::ResourceManager::getInstance()->getResource("IMAGE", name); });
}

// A font of the asset folder read under the GL context current now, outside the registry, for the
// handles a test draws with: the registered font of that name, which the game's handles share with
// their own line height, stays as it is. Its picture is the registered one, read again.
inline std::unique_ptr<Framework::Font> freshFont(const std::string& name) {
    reloadPicture(name);
    auto font = std::make_unique<Framework::Font>();
    font->mName = name;
    printedBy([&font] { font->load(); });
    return font;
}

// How many resources of each name the game's registry keeps under that stored key (FL and IMGZ
// sprites store "SPRITE").
inline std::map<std::string, int> registeredCounts(const std::string& storedType) {
    std::istringstream list(stdoutOf([] { Framework::ResourceManager::getInstance()->printResourcesLoaded(""); }));
    const std::string head = ":::::: Resource ", tail = " (" + storedType + ") >>";
    std::map<std::string, int> counts;
    for (std::string line; std::getline(list, line);) {
        const size_t end = line.find(tail);
        if (line.rfind(head, 0) == 0 && end != std::string::npos) ++counts[line.substr(head.size(), end - head.size())];
    }
    return counts;
}

// How many resources of that name and stored key the game's registry keeps.
inline int registeredCopies(const std::string& name, const std::string& storedType) {
    const std::map<std::string, int> counts = registeredCounts(storedType);
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

// Deletes every registered copy of that FL sprite and empties the handle the game reads it anew into,
// so that a test counting the copies starts from none: earlier tests of the process may have read the
// name themselves, and the registry deletes only the copy a handle held when it is read anew.
inline void dropCopies(const std::string& name, Framework::SpriteFL*& handle) {
    Framework::ResourceManager* registry = Framework::ResourceManager::getInstance();
    Framework::ResManagerBase* renderer = registry->findResManager("SPRITEFL");
    if (!renderer) return;
    std::vector<Framework::Resource*> copies;
    for (int id = 0; id <= registry->mNextId; ++id)
        if (Framework::Resource* resource = renderer->findResource("SPRITEFL", id);
            dynamic_cast<Framework::SpriteFL*>(resource) && resource->mName == name)
            copies.push_back(resource);
    for (Framework::Resource* copy : copies) renderer->deleteResource(copy);
    handle = nullptr;
}

// IMGZ entry names have at most four characters, too few to be fresh: the sprite of the entry and
// its picture, both registered under the entry's name, are unloaded instead.
inline void unloadBankEntry(const std::string& name) {
    unloadRegistered("SPRITE", name);
    unloadRegistered("IMAGE", name);
}
