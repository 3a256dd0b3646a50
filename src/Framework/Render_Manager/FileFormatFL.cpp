/*
 * Reads FL sprite values one line at a time, converting each line's text to the type asked for.
 */
#include "Framework/Render_Manager/FileFormatFL.h"

#include <climits>
#include <cstdlib>

namespace Framework {

namespace {

constexpr std::streamsize LINE_BUFFER = 255;  // 254 characters and the terminating zero

std::string readLine(std::ifstream& file) {
    char buffer[LINE_BUFFER];
    file.getline(buffer, LINE_BUFFER);
    if (file.fail()) return std::string();
    // gcount includes the line feed unless the file ended without one.
    std::streamsize length = file.gcount();
    // For "12" and a line feed gcount is 3, so the length is 2; at the end of a file without one
    // it is already 2.
    if (!file.eof()) --length;
    return std::string(buffer, static_cast<size_t>(length));
}

}  // namespace

int FileFormatFL::readInteger(std::ifstream& file) {
    const long value = std::strtol(readLine(file).c_str(), nullptr, 10);
    // long can be wider than int, so a large number is clamped before the cast.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float FileFormatFL::readFloat(std::ifstream& file) {
    return static_cast<float>(std::strtod(readLine(file).c_str(), nullptr));
}

std::string FileFormatFL::readString(std::ifstream& file) { return readLine(file); }

}  // namespace Framework
