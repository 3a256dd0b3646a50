// Drives the game's window on an X display as a person at the desktop would, through the XTest
// extension (real input events of the server), for the whole-program check of window mode:
//   x-input wait [seconds]       waits until the window titled "Tolvo" is mapped (default 30 s)
//   x-input click <x> <y>        moves the pointer to pixel (x, y) of the window and clicks the left button
//   x-input hold <key> <ms>      holds a key (an X keysym name: Up, Left, ...) pressed for ms milliseconds
//   x-input ctrl-q               types Ctrl+Q
//   x-input close                asks the window to close as a window manager does (WM_DELETE_WINDOW)
//   x-input grab <png>           writes the window's pixels to a PNG file
// Without a window manager the keyboard goes where the pointer is, so the key commands first move
// the pointer into the window. Exit status 2 with a reason on bad arguments or when there is no window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Screenshot.h"

namespace {

constexpr int kWidth = 1024, kHeight = 600;

int fail(const std::string& reason) {
    std::fprintf(stderr, "x-input: %s\n", reason.c_str());
    return 2;
}

bool number(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return *text && !*end;
}

// The mapped top-level window of that title, or 0.
Window findWindow(Display* x, const char* title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes{};
        if (XFetchName(x, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0 && XGetWindowAttributes(x, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

// The pointer to pixel (px, py) of the window.
void movePointer(Display* x, Window window, int px, int py) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), px, py, &rootX, &rootY, &child);
    XTestFakeMotionEvent(x, DefaultScreen(x), rootX, rootY, CurrentTime);
    XSync(x, False);
}

void key(Display* x, KeySym symbol, bool pressed) {
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, symbol), pressed, CurrentTime);
    XSync(x, False);
}

void pause(long ms) { usleep(useconds_t(ms * 1000)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return fail("usage: x-input wait|click|hold|ctrl-q|close|grab ...");
    const std::string command = argv[1];
    Display* x = XOpenDisplay(nullptr);
    if (!x) return fail("cannot open the X display");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(x, &event, &error, &major, &minor)) return fail("the display has no XTest extension");

    long seconds = 30;
    if (command == "wait" && argc == 3 && !number(argv[2], seconds)) return fail("wait takes seconds");
    Window window = findWindow(x, "Tolvo");
    for (long tries = command == "wait" ? seconds * 10 : 0; !window && tries > 0; --tries) {
        pause(100);
        window = findWindow(x, "Tolvo");
    }
    if (!window) return fail("no window titled Tolvo");

    long a = 0, b = 0;
    if (command == "wait" && argc <= 3) {
    } else if (command == "click" && argc == 4 && number(argv[2], a) && number(argv[3], b)) {
        movePointer(x, window, int(a), int(b));
        XTestFakeButtonEvent(x, 1, True, CurrentTime);
        XSync(x, False);
        pause(30);
        XTestFakeButtonEvent(x, 1, False, CurrentTime);
        XSync(x, False);
    } else if (command == "hold" && argc == 4 && XStringToKeysym(argv[2]) != NoSymbol && number(argv[3], a)) {
        movePointer(x, window, kWidth / 2, kHeight / 2);
        key(x, XStringToKeysym(argv[2]), true);
        pause(a);
        key(x, XStringToKeysym(argv[2]), false);
    } else if (command == "ctrl-q" && argc == 2) {
        movePointer(x, window, kWidth / 2, kHeight / 2);
        key(x, XK_Control_L, true);
        key(x, XK_q, true);
        key(x, XK_q, false);
        key(x, XK_Control_L, false);
    } else if (command == "close" && argc == 2) {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = window;
        message.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        message.xclient.format = 32;
        message.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
        message.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window, False, NoEventMask, &message);
        XSync(x, False);
    } else if (command == "grab" && argc == 3) {
        std::string reason;
        if (!standin::writeScreenshot(x, window, kWidth, kHeight, argv[2], reason))
            return fail(argv[2] + (": " + reason));
    } else {
        return fail("bad arguments for " + command);
    }
    XCloseDisplay(x);
    return 0;
}
