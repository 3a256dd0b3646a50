#pragma once

#include <string>

namespace Framework {

// The game's log channel: one line per write on standard output.
class SystemOut {
public:
    static SystemOut* getInstance();
    void write(std::string text);
    void writeOnConsole(std::string text);
    void writeOnScreen(std::string text);
};

}  // namespace Framework
