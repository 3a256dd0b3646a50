/*
 * Builds asset paths and joins path pieces. The functions returning char* hand out a fresh array,
 * while appendPath works inside the caller's buffer and checks its size first.
 */
#include "Framework/mac/Paths.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

char* copyOf(std::string const& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

char* getFilePath(char const* name, char const* extension) { return copyOf(filePath(name, extension)); }

std::string filePath(std::string const& name, char const* extension) {
    const std::string path = ASSET_FOLDER + name + "." + extension;
    std::printf("getfilePath: %s\n", path.c_str());
    return path;
}

char* concatePath(char const* first, char const* second) {
    // Room for both parts, one slash and the terminator, the most appendPath can need, so its
    // result needs no check here.
    const std::size_t size = std::strlen(first) + 1 + std::strlen(second) + 1;
    char* path = new char[size];
    std::memcpy(path, first, std::strlen(first) + 1);
    appendPath(path, size, second);
    return path;
}

bool appendPath(char* path, std::size_t size, char const* part) {
    const std::size_t length = std::strlen(path);
    // An empty path also gets a slash, so "" and "b" give "/b".
    const bool slash = length == 0 || path[length - 1] != '/';
    // Drops one leading slash only: "a/" and "/b" give "a/b".
    if (part[0] == '/') ++part;
    const std::size_t added = (slash ? 1 : 0) + std::strlen(part);
    // Tested before the first write, which is what leaves the path intact on failure; the extra 1
    // is the terminator.
    if (length + added + 1 > size) return false;
    if (slash) path[length] = '/';
    std::memcpy(path + length + (slash ? 1 : 0), part, std::strlen(part) + 1);
    return true;
}

bool getAppHome(char*, unsigned int) {
    std::printf("getAppHome");
    return false;
}

bool getUserHome(char*, unsigned int) {
    std::printf("getUserHome");
    return false;
}

bool getCurrentDir(char*, unsigned int) {
    std::printf("getCurrentDir");
    return false;
}

void detectDevice() {}
