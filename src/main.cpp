#include "Sources/MainApp.h"

// Until the platform shell lands the program runs one frame without a window.
int main() {
    Framework::MainApp* app = Framework::MainApp::getInstance();
    app->initialize();
    app->updating();
    app->rendering();
    app->destroy();
    return 0;
}
