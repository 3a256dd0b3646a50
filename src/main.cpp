#include "AppShell.h"
#include "Sources/MainApp.h"

int main() {
    return AppShell::run(*Framework::MainApp::getInstance(), [] { Framework::MainApp::getInstance()->destroy(); });
}
