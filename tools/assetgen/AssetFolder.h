#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Canvas.h"

namespace AssetGen {

// The folder the generator fills. Every write goes through it, so a failed write is remembered and the
// run ends with an error instead of a half-made folder passing for a good one. Writers of different
// families may call it from several threads at once.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path root) : mRoot(std::move(root)) {}

    // Empties the folder (only one this generator made before, or an empty one) and marks it as ours.
    bool prepare();
    void write(const std::string& relative, const std::vector<uint8_t>& bytes);
    // Where a file goes, its folder made; for writers that need a path (the music encoder).
    std::filesystem::path pathFor(const std::string& relative);
    void write(const std::string& relative, const std::string& text);
    // 8-bit RGB when the picture is opaque, else RGBA.
    void writePng(const std::string& relative, const Canvas& canvas);
    // Records a problem found in generated content; the run then fails.
    void problem(const std::string& what);

    const std::filesystem::path& root() const { return mRoot; }
    const std::vector<std::string>& problems() const { return mProblems; }
    int fileCount() const { return mFiles; }

private:
    std::mutex mLock;
    std::filesystem::path mRoot;
    std::vector<std::string> mProblems;
    int mFiles = 0;
};

std::vector<uint8_t> encodePng(const Canvas& canvas);

}  // namespace AssetGen
