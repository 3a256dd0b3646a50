#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh temporary run folder, made the working directory for the lifetime of the object: it holds
// "data/" for progress files and, when asked, "app/native/assets" linked to the generated assets.
class RunFolder {
public:
    explicit RunFolder(bool withAssets = false) {
        namespace fs = std::filesystem;
        mPrevious = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "tolvo-run-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        mPath = pattern;
        fs::create_directories(mPath / "data");
        if (withAssets) {
            fs::create_directories(mPath / "app/native");
            fs::create_directory_symlink(assetsFolder(), mPath / "app/native/assets");
        }
        fs::current_path(mPath);
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::current_path(mPrevious, ignored);
        std::filesystem::remove_all(mPath, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

    // The build tree: TOLVO_BINARY_DIR, set for every registered test, or the tree the tests were
    // built in when they are run by hand.
    static std::filesystem::path buildFolder() {
        const char* binary = std::getenv("TOLVO_BINARY_DIR");
        return binary ? binary : TOLVO_BUILD_DIR;
    }
    // The asset folder the build generates.
    static std::filesystem::path assetsFolder() { return buildFolder() / "assets"; }

private:
    std::filesystem::path mPrevious;
    std::filesystem::path mPath;
};
