#pragma once

// What the asset reader targets share: a temporary run folder (removed at exit) that each input is
// read in, a GL context current throughout, and the renderer ready on it, so that what a reader
// loads can also be drawn. libFuzzer keeps relative corpus paths, so the working directory is the
// run folder only while an input is read.

#include <stdlib.h>

#include <GLES/gl.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Framework/Render_Manager/RenderManager.h"
#include "support/AssetFiles.h"
#include "support/GlContext.h"

inline const std::filesystem::path& fuzzRunFolder() {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "tolvo-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        fs::create_directories(fs::path(pattern) / "app/native/assets");
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
        return fs::path(pattern);
    }();
    return folder;
}

// The run folder is the working directory while this lives.
class InRunFolder {
public:
    InRunFolder() : mPrevious(std::filesystem::current_path()) { std::filesystem::current_path(fuzzRunFolder()); }
    ~InRunFolder() { std::filesystem::current_path(mPrevious); }

private:
    std::filesystem::path mPrevious;
};

// Makes the scene, with the picture that the resources read from the inputs cut theirs from.
inline Framework::RenderManager& startFuzzScene(const std::string& pictureName, const PngPicture& picture) {
    static GlContext* gl = new GlContext();
    if (!gl->ok()) std::abort();
    Framework::RenderManager& renderer = *Framework::RenderManager::getInstance();
    renderer.pushState();
    renderer.popState();
    InRunFolder inside;
    writePicture(pictureName, picture);
    return renderer;
}

// Writes the input as the asset file and loads the resource of that name from it.
template <typename Asset>
void loadInput(Asset& asset, const std::string& name, const std::string& file, const uint8_t* data, size_t size) {
    InRunFolder inside;
    writeAsset(file, std::string(reinterpret_cast<const char*>(data), size));
    asset.mName = name;
    asset.load();
}

// Seeds for the working corpus, when scripts/fuzz names its folder.
inline void writeSeed(const std::string& name, const std::string& bytes) {
    const char* folder = std::getenv("TOLVO_FUZZ_SEED_DIR");
    if (!folder) return;
    std::ofstream(std::string(folder) + "/" + name, std::ios::binary) << bytes;
}

// Drawing must leave the GL matrix stack as it found it and never overflow it.
// It also waits for the drawing, so that the driver's threads have freed what they hold (the leak
// check of libFuzzer runs whenever an input ends with more allocations than frees).
inline void checkMatrixStack(GLint depthBefore) {
    glFinish();
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        if (error == GL_STACK_OVERFLOW || error == GL_STACK_UNDERFLOW) __builtin_trap();
    if (depth != depthBefore) __builtin_trap();
}
