#pragma once

#include <fstream>
#include <string>

namespace Framework {

// The line reader of FL sprite files: every value stands on a line of its own, of at most 254
// characters before the line feed. Each call consumes one line. A longer line, or a read past the end,
// puts the stream into its failed state, and from then on every read yields 0 or the empty string.
class FileFormatFL {
public:
    // The line's leading integer as atoi reads it (0 without digits), held to the range of int.
    static int readInteger(std::ifstream& file);
    static float readFloat(std::ifstream& file);
    // The line's text unchanged (a carriage return before the line feed stays).
    static std::string readString(std::ifstream& file);
};

}  // namespace Framework
