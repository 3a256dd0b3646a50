#pragma once

#include "Framework/AppBase.h"

// The program's platform shell: brings the platform services up in a fixed order, runs the event
// loop (every pending event, then one frame) and releases everything at the end.
class AppShell {
public:
    // Runs the whole program against the application object; destroy is the application's own
    // shutdown (it saves the progress), called once after the loop. Returns the exit status.
    static int run(Framework::AppBase& app, void (*destroy)());
};

// Asks the navigator to open a web address in the browser; a failure is only reported.
void openURL(const char* url);
