/*
 * Prints log lines to standard output through one shared instance; writing on the screen does
 * nothing.
 */
#include "Framework/Debug_Helpers/SystemOut.h"

#include <cstdio>

namespace Framework {

SystemOut* SystemOut::getInstance() {
    static SystemOut* spInstance = new SystemOut();
    return spInstance;
}

void SystemOut::write(std::string text) { writeOnConsole(text); }

void SystemOut::writeOnConsole(std::string text) {
    text += "\n";
    // The fixed format keeps percent signs in the text literal.
    std::printf("%s", text.c_str());
}

void SystemOut::writeOnScreen(std::string) {}

}  // namespace Framework
