#include <cstdio>

#include "AppShell.h"
#include "Sources/MainApp.h"

int main() {
    // The log is read while it grows (a terminal, or a file that a tool or a test follows): it goes
    // out a line at a time even when standard output is a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return AppShell::run(*Framework::MainApp::getInstance(), [] { Framework::MainApp::getInstance()->destroy(); });
}
