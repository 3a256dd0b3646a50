/*
 * Carries out the screen_* calls with Xlib, showing the program's display as one fixed-size X
 * window. A context owns an X connection, opened on first need, and a list of windows; a window is
 * created hidden and is mapped when its buffers are created. On each loop pass screenBeginPass
 * waits for the right moment or the last frame, drains X events into touch, key and exit input,
 * and then writes the queued screenshots. In window mode a clock sets the pace and the user's
 * mouse and keys count; in script mode damage reports tell when a frame has arrived, and live
 * touches and keys are dropped. The context list, screenshot queue, key state and pass time are
 * shared by all contexts.
 */
#include <bps/screen.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "Standin.h"

namespace {

// Window size, touch clamping and the whole-frame test in waitPresented all use these two numbers,
// so they must change together.
constexpr int kWidth = 1024, kHeight = 600;
// How long script mode waits for a frame to reach the window before it gives up on it.
constexpr int kPresentTimeoutMs = 5000;

}  // namespace

struct _screen_display {
    int size[2] = {kWidth, kHeight};
    int physicalSize[2] = {153, 90};  // millimetres: a 7-inch display
};

// Owned by its context's list: screen_create_window adds it, and destroyWindow takes it off and
// deletes it.
struct _screen_window {
    _screen_context* context = nullptr;
    Window xwindow = 0;
    Damage damage = 0;
    XserverRegion damaged = 0;  // damage gathered since the last complete frame
    // Holds the frame number at the moment of mapping. Only later frames are waited for, as the
    // first paint is dealt with when the window is mapped.
    long shownAtFrame = -1;     // -1 while the window is not shown
    // These and the two sizes below are stored and handed back; setting them leaves the X window
    // as it is.
    int format = 0, usage = 0, rotation = 0;
    int bufferSize[2] = {kWidth, kHeight};
    int sourceSize[2] = {kWidth, kHeight};
};

// The connection stays null until openDisplay succeeds, so code that walks the contexts must test
// x before using it.
struct _screen_context {
    Display* x = nullptr;
    Atom deleteWindow = 0;
    bool damageAvailable = false;
    bool events = false;
    std::vector<_screen_window*> windows;
};

namespace {

// One display serves every window; callers get its address and must not free it.
_screen_display sDisplay;
// Every context made and not destroyed; a program may end with its context still open.
std::vector<_screen_context*>& sContexts = *new std::vector<_screen_context*>();
std::vector<std::string> sScreenshots;  // taken once the current frame has been presented
bool sKeyMapShown = false;
// Monotonic time at which the next pass is due; 0 makes pace start counting from the present
// moment.
int64_t sNextPassNs = 0;
// Arrow keys held down at present, written by handleKey and turned into a tilt direction once per
// pass.
struct {
    bool up, down, left, right;
} sKeys{};

const char* const kKeyMap =
    "Keys: left mouse button = finger; arrow keys = tilt the device (it eases back when released); "
    "Ctrl+Q or closing the window = quit\n";

int fail(int error) {
    errno = error;
    return -1;
}

// Xlib's default handler ends the process on a protocol error; this one reports it and lets the
// program go on. Xlib ignores the returned value.
int xError(Display*, XErrorEvent* event) {
    char text[256];
    XGetErrorText(event->display, event->error_code, text, sizeof text);
    std::fprintf(stderr, "screen: X error: %s\n", text);
    return 0;
}

// Can be called repeatedly: an open connection is kept, and after a failure x is still null, so
// the next call tries again.
bool openDisplay(_screen_context* context) {
    if (context->x) return true;
    context->x = XOpenDisplay(nullptr);
    if (!context->x) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "screen: cannot open the X display \"%s\"\n", name ? name : "");
        return false;
    }
    XSetErrorHandler(xError);
    // Without this a held key arrives as a stream of release and press pairs, and the tilt would
    // flicker while an arrow is held.
    XkbSetDetectableAutoRepeat(context->x, True, nullptr);
    context->deleteWindow = XInternAtom(context->x, "WM_DELETE_WINDOW", False);
    int event = 0, error = 0;
    // Both extensions are needed, since damage is gathered in XFixes regions. The event and error
    // bases are not used afterwards.
    context->damageAvailable = XDamageQueryExtension(context->x, &event, &error) && XFixesQueryExtension(context->x, &event, &error);
    return true;
}

int64_t nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Window mode: one pass every 1/60 s. A late pass runs at once and the next ones follow without a
// pause until the count has caught up; only a pass more than six periods late starts it again.
void pace() {
    // At 60 passes a second this is 16666666 ns, the fraction being cut off.
    const int64_t period = 1000000000 / standin::kFramesPerSecond;
    int64_t now = nowNs();
    // Six periods are about 100 ms. A pass 50 ms late keeps the old schedule, so about three
    // passes run without sleeping; one 200 ms late is scheduled from now, and the lost passes are
    // not made up.
    if (sNextPassNs == 0 || now > sNextPassNs + period * 6) sNextPassNs = now;
    if (now < sNextPassNs) {
        timespec until{time_t(sNextPassNs / 1000000000), long(sNextPassNs % 1000000000)};
        // The time is absolute, so going back to sleep after a signal does not lengthen the wait.
        // This call returns its error code instead of setting errno.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
    }
    // Counted from the due time, not from the time of waking, so small delays do not add up.
    sNextPassNs += period;
}

// Script mode: waits until the damage of one whole frame has reached the window, so that a
// screenshot shows the frame the program presented last and not one still on its way.
bool waitPresented(_screen_window* window) {
    Display* x = window->context->x;
    // Without a damage object there is nothing to measure, as in window mode or when the
    // extensions are absent.
    if (!window->damage) return false;
    XserverRegion part = XFixesCreateRegion(x, nullptr, 0);
    const int64_t deadline = nowNs() + int64_t(kPresentTimeoutMs) * 1000000;
    bool complete = false;
    for (;;) {
        XSync(x, False);
        // Moves the damage reported so far into part and empties the damage object, which also
        // lets it report again.
        XDamageSubtract(x, window->damage, None, part);
        // A frame may arrive in pieces, so they are added up over the rounds of the loop.
        XFixesUnionRegion(x, window->damaged, window->damaged, part);
        int count = 0;
        XRectangle bounds{};
        XRectangle* rectangles = XFixesFetchRegionAndBounds(x, window->damaged, &count, &bounds);
        if (rectangles) XFree(rectangles);
        // The bounds alone are not enough: pieces in two opposite corners also have bounds of
        // 1024x600, but count is then 2. An upper and a lower half of 1024x300 merge into one
        // rectangle and pass.
        if (count == 1 && bounds.x == 0 && bounds.y == 0 && bounds.width == kWidth && bounds.height == kHeight) {
            complete = true;
            break;
        }
        if (XEventsQueued(x, QueuedAlready)) continue;
        int64_t left = (deadline - nowNs()) / 1000000;
        pollfd ready{ConnectionNumber(x), POLLIN, 0};
        if (left <= 0) break;
        const int polled = poll(&ready, 1, int(left));
        if (polled < 0 && errno == EINTR) continue;  // a signal (an exit asked for) is no lost frame
        if (polled <= 0) break;
    }
    // Emptied whatever the outcome, so that pieces of this frame are not counted towards the next
    // one.
    XFixesSetRegion(x, window->damaged, nullptr, 0);
    XFixesDestroyRegion(x, part);
    return complete;
}

// Takes the first mapped window in order of creation, or null when none is mapped.
_screen_window* shownWindow() {
    for (_screen_context* context : sContexts)
        for (_screen_window* window : context->windows)
            if (window->shownAtFrame >= 0) return window;
    return nullptr;
}

// Every queued path gets a picture of the same window. A path that fails is reported and dropped
// with the rest, not tried again on the next pass.
void takeScreenshots() {
    if (sScreenshots.empty()) return;
    _screen_window* window = shownWindow();
    for (const std::string& path : sScreenshots) {
        // This reason stands when window is null, because the test below then stops before
        // writeScreenshot can set another.
        std::string reason = "there is no window";
        if (window && standin::writeScreenshot(window->context->x, window->xwindow, kWidth, kHeight, path, reason))
            continue;
        std::fprintf(stderr, "screenshot %s: %s\n", standin::printable(path).c_str(), reason.c_str());
    }
    sScreenshots.clear();
}

// Screenshots still waiting for the last frame, taken before the window goes.
void flushScreenshots(_screen_window* window) {
    if (sScreenshots.empty() || window->shownAtFrame < 0) return;
    // If no frame has begun since the mapping, the first paint is all there is, and it was already
    // waited for. The picture is taken even if the wait fails.
    if (standin::frameNumber() > window->shownAtFrame) waitPresented(window);
    takeScreenshots();
}

void handleKey(XKeyEvent& key, bool pressed) {
    // Index 0 gives the symbol without Shift or Caps Lock, so Ctrl+Q is matched by the lower-case
    // XK_q in either case.
    KeySym symbol = XLookupKeysym(&key, 0);
    struct {
        KeySym symbol;
        bool* held;
    } const arrows[] = {{XK_Up, &sKeys.up}, {XK_Down, &sKeys.down}, {XK_Left, &sKeys.left}, {XK_Right, &sKeys.right}};
    for (const auto& arrow : arrows)
        if (symbol == arrow.symbol) *arrow.held = pressed;
    // Goes the same way as closing the window; navigatorPushExit ignores it until the program has
    // asked for navigator events.
    if (pressed && symbol == XK_q && (key.state & ControlMask)) standin::navigatorPushExit();
}

// A pointer held down may leave the window; the finger stays on the screen's edge.
void pushPointer(int type, int x, int y) {
    // With x = 1100 and y = -5 the touch is reported at 1023, 0.
    standin::screenPushTouch(type, std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1));
}

// With input false the mouse and key events are still taken off the queue, but have no effect;
// closing the window works in both modes.
void pumpX(_screen_context* context, bool input) {
    while (XPending(context->x)) {
        XEvent event;
        XNextEvent(context->x, &event);
        switch (event.type) {
            case ClientMessage:
                // The window manager puts the protocol's atom in the first data word, so other
                // client messages are passed over.
                if (Atom(event.xclient.data.l[0]) == context->deleteWindow) standin::navigatorPushExit();
                break;
            case ButtonPress:
            case ButtonRelease:
                if (input && event.xbutton.button == Button1)
                    pushPointer(event.type == ButtonPress ? SCREEN_EVENT_TOUCH_DOWN : SCREEN_EVENT_TOUCH_UP, event.xbutton.x,
                                event.xbutton.y);
                break;
            case MotionNotify:
                if (input && (event.xmotion.state & Button1Mask))
                    pushPointer(SCREEN_EVENT_TOUCH_MOVE, event.xmotion.x, event.xmotion.y);
                break;
            case KeyPress:
            case KeyRelease:
                if (input) handleKey(event.xkey, event.type == KeyPress);
                break;
            // Map and damage notices end here; they are taken off the queue and need no answer.
            default:
                break;
        }
    }
}

void destroyWindow(_screen_window* window) {
    _screen_context* context = window->context;
    // Must come first: the picture needs the X window, and shownWindow finds it through the list
    // it is about to leave.
    flushScreenshots(window);
    if (window->damaged) XFixesDestroyRegion(context->x, window->damaged);
    if (window->damage) XDamageDestroy(context->x, window->damage);
    if (window->xwindow) XDestroyWindow(context->x, window->xwindow);
    // The requests may still sit in Xlib's buffer, and the connection can stay open, so without
    // the flush the window could linger on the screen.
    XFlush(context->x);
    auto& list = context->windows;
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
    delete window;
}

}  // namespace

namespace standin {

bool scriptMode() { return scriptLoaded(); }

// True for every frame in window mode. In script mode a frame counts as seen when the setting asks
// for all of them or the script takes a screenshot of it.
bool frameSeen(long frame) {
    return !scriptMode() || setting("TOLVO_DRAW_EVERY_FRAME") || scriptScreenshots(frame);
}

// The order matters: the previous frame is waited for before the screenshots are taken, and the
// keys are read before they steer the sensor.
void screenBeginPass(long frame) {
    if (!scriptMode()) pace();
    // Only a frame that is seen was posted, so only such a frame is waited for.
    const bool posted = frameSeen(frame - 1);
    for (_screen_context* context : sContexts) {
        if (!context->x) continue;
        // For a window mapped at frame 3, the pass for frame 4 does not wait, since 3 is not above
        // 3; the pass for frame 5 waits for frame 4.
        if (scriptMode() && posted)
            for (_screen_window* window : context->windows)
                if (window->damage && window->shownAtFrame >= 0 && frame - 1 > window->shownAtFrame &&
                    !waitPresented(window))
                    std::fprintf(stderr, "screen: frame %ld did not reach the window in time\n", frame - 1);
        pumpX(context, !scriptMode());
    }
    takeScreenshots();
    // Called on every pass, also with 0, 0 when no arrow is held. Up wins over down and left over
    // right when both are held.
    if (!scriptMode()) sensorSteer(sKeys.up ? -1 : sKeys.down ? 1 : 0, sKeys.left ? -1 : sKeys.right ? 1 : 0);
}

// One event is pushed however many contexts asked for events; if none did, the touch is dropped.
void screenPushTouch(int type, int x, int y) {
    bool wanted = false;
    for (_screen_context* context : sContexts) wanted = wanted || context->events;
    if (!wanted) return;
    bps_event event{};
    event.domain = DOMAIN_SCREEN;
    event.screen.type = type;
    event.screen.position[0] = x;
    event.screen.position[1] = y;
    pushEvent(event);
}

// Only queues the path; the picture is taken on the next pass, or earlier if the window is
// destroyed or events are stopped.
void screenRequestScreenshot(const std::string& path) { sScreenshots.push_back(path); }

}  // namespace standin

int screen_create_context(screen_context_t* context, int type) {
    if (!context || type != SCREEN_APPLICATION_CONTEXT) return fail(EINVAL);
    if (standin::failing("screen_create_context")) return fail(EIO);
    // The program's first call: from here on a signal asks it to exit, start-up included.
    standin::navigatorCatchSignals();
    // The tablet always tells the program how the display is turned.
    setenv("ORIENTATION", "0", 0);
    // A script that cannot be loaded ends the program with status 2 before any context is made.
    std::string error;
    if (!standin::scriptLoadFromSetting(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(2);
    }
    *context = new _screen_context();
    sContexts.push_back(*context);
    // This state belongs to the whole module, so making a second context also resets it for the
    // first.
    sScreenshots.clear();
    sNextPassNs = 0;
    sKeys = {};
    sKeyMapShown = false;
    return 0;
}

int screen_destroy_context(screen_context_t context) {
    // The pointer is looked up before it is used, so null or a context already destroyed gives
    // EINVAL.
    auto found = std::find(sContexts.begin(), sContexts.end(), context);
    if (found == sContexts.end()) return fail(EINVAL);
    while (!context->windows.empty()) destroyWindow(context->windows.back());
    // Comes after the windows, whose destruction still sends requests over this connection.
    if (context->x) XCloseDisplay(context->x);
    sContexts.erase(found);
    delete context;
    return 0;
}

// The new window stays hidden until screen_create_window_buffers maps it.
int screen_create_window(screen_window_t* window, screen_context_t context) {
    if (!window || !context) return fail(EINVAL);
    if (standin::failing("screen_create_window") || !openDisplay(context)) return fail(ENODEV);
    Display* x = context->x;
    auto* made = new _screen_window();
    made->context = context;
    made->xwindow = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, kWidth, kHeight, 0, BlackPixel(x, DefaultScreen(x)),
                                        BlackPixel(x, DefaultScreen(x)));
    XStoreName(x, made->xwindow, "Tolvo");
    XSizeHints* hints = XAllocSizeHints();
    // Equal minimum and maximum sizes ask the window manager not to let the user resize it;
    // touches and frames are measured against the fixed size.
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = kWidth;
    hints->min_height = hints->max_height = kHeight;
    XSetWMNormalHints(x, made->xwindow, hints);
    XFree(hints);
    // With this protocol the close button sends a message that pumpX turns into an exit event;
    // without it the window manager would usually cut the connection.
    XSetWMProtocols(x, made->xwindow, &context->deleteWindow, 1);
    // StructureNotifyMask is what brings the MapNotify that screen_create_window_buffers waits
    // for; Button1MotionMask reports movement only while the left button is held.
    XSelectInput(x, made->xwindow,
                 StructureNotifyMask | ButtonPressMask | ButtonReleaseMask | Button1MotionMask | KeyPressMask | KeyReleaseMask);
    if (standin::scriptMode()) {
        // Kept whole by the server while other windows cover it, so that every frame reaches it
        // and a screenshot reads the frame, not what lies on top.
        XSetWindowAttributes kept{};
        kept.backing_store = WhenMapped;
        XChangeWindowAttributes(x, made->xwindow, CWBackingStore, &kept);
    }
    if (standin::scriptMode() && context->damageAvailable) {
        // Reports once when the damage stops being empty, then stays quiet until waitPresented
        // subtracts it.
        made->damage = XDamageCreate(x, made->xwindow, XDamageReportNonEmpty);
        made->damaged = XFixesCreateRegion(x, nullptr, 0);
    }
    context->windows.push_back(made);
    *window = made;
    return 0;
}

// The pointer is dead afterwards. Destroying the context deletes its remaining windows too, so a
// window must not be passed here after that.
int screen_destroy_window(screen_window_t window) {
    if (!window) return fail(EINVAL);
    destroyWindow(window);
    return 0;
}

// Maps the window; count is checked but allocates nothing. A second call on a mapped window
// succeeds and changes nothing.
int screen_create_window_buffers(screen_window_t window, int count) {
    if (!window || count < 1) return fail(EINVAL);
    if (standin::failing("screen_create_window_buffers")) return fail(ENOMEM);
    if (window->shownAtFrame >= 0) return 0;
    Display* x = window->context->x;
    XMapRaised(x, window->xwindow);
    XEvent event;
    // What is drawn to an unmapped window is lost, so this blocks until the server confirms the
    // mapping. Input events stay queued for pumpX.
    do XWindowEvent(x, window->xwindow, StructureNotifyMask, &event);
    while (event.type != MapNotify);
    window->shownAtFrame = standin::frameNumber();
    if (window->damage) waitPresented(window);  // the window's first paint
    if (!standin::scriptMode() && !sKeyMapShown) {
        std::fputs(kKeyMap, stdout);
        std::fflush(stdout);
        sKeyMapShown = true;
    }
    return 0;
}

// The two sizes write two ints to values, the other properties one, so the caller's array must fit
// the property.
int screen_get_window_property_iv(screen_window_t window, int property, int* values) {
    if (!window || !values) return fail(EINVAL);
    if (standin::failing("screen_get_window_property_iv")) return fail(EIO);
    switch (property) {
        case SCREEN_PROPERTY_BUFFER_SIZE: std::copy(window->bufferSize, window->bufferSize + 2, values); return 0;
        case SCREEN_PROPERTY_SOURCE_SIZE: std::copy(window->sourceSize, window->sourceSize + 2, values); return 0;
        case SCREEN_PROPERTY_ROTATION: *values = window->rotation; return 0;
        case SCREEN_PROPERTY_FORMAT: *values = window->format; return 0;
        case SCREEN_PROPERTY_USAGE: *values = window->usage; return 0;
        default: return fail(EINVAL);
    }
}

int screen_set_window_property_iv(screen_window_t window, int property, const int* values) {
    if (!window || !values) return fail(EINVAL);
    if (standin::failing("screen_set_window_property_iv")) return fail(EIO);
    switch (property) {
        case SCREEN_PROPERTY_BUFFER_SIZE:
        case SCREEN_PROPERTY_SOURCE_SIZE:
            // Both numbers are checked before either is stored, so a refused call leaves the old
            // size whole.
            if (values[0] <= 0 || values[1] <= 0) return fail(EINVAL);
            std::copy(values, values + 2, property == SCREEN_PROPERTY_BUFFER_SIZE ? window->bufferSize : window->sourceSize);
            return 0;
        case SCREEN_PROPERTY_ROTATION:
            // Leaves 0, 90, 180 and 270: 45 fails the remainder test, while -90 and 360 pass it
            // and are stopped by the range.
            if (*values % 90 != 0 || *values < 0 || *values > 270) return fail(EINVAL);
            window->rotation = *values;
            return 0;
        case SCREEN_PROPERTY_FORMAT: window->format = *values; return 0;
        case SCREEN_PROPERTY_USAGE: window->usage = *values; return 0;
        default: return fail(EINVAL);
    }
}

int screen_get_window_property_pv(screen_window_t window, int property, void** value) {
    if (!window || !value || property != SCREEN_PROPERTY_DISPLAY) return fail(EINVAL);
    if (standin::failing("screen_get_window_property_pv")) return fail(EIO);
    *value = &sDisplay;
    return 0;
}

unsigned long screen_get_native_window(screen_window_t window) { return window ? window->xwindow : 0; }

// Unlike its neighbours, this answers 1 for seen and 0 for not seen, with -1 for a null window. It
// asks the same question about the coming frame that screenBeginPass later asks about the previous
// one.
int screen_next_frame_seen(screen_window_t window) {
    if (!window) return fail(EINVAL);
    return standin::frameSeen(standin::frameNumber() + 1);
}

// May be called before any window exists, as it opens the connection itself. The context keeps
// ownership and closes it when destroyed.
void* screen_get_native_display(screen_context_t context) {
    errno = context ? ENODEV : EINVAL;
    return context && openDisplay(context) ? context->x : nullptr;
}

int screen_get_display_property_iv(screen_display_t display, int property, int* values) {
    if (!display || !values) return fail(EINVAL);
    if (standin::failing("screen_get_display_property_iv")) return fail(EIO);
    switch (property) {
        case SCREEN_PROPERTY_SIZE: std::copy(display->size, display->size + 2, values); return 0;
        case SCREEN_PROPERTY_PHYSICAL_SIZE: std::copy(display->physicalSize, display->physicalSize + 2, values); return 0;
        default: return fail(EINVAL);
    }
}

int screen_get_display_property_pv(screen_display_t display, int property, void** value) {
    if (!display || !value || property != SCREEN_PROPERTY_MODE) return fail(EINVAL);
    if (standin::failing("screen_get_display_property_pv")) return fail(EIO);
    // For this property the caller passes the address of a screen_display_mode_t cast to void**,
    // so value is the structure itself. Only width and height are filled in.
    auto* mode = reinterpret_cast<screen_display_mode_t*>(value);
    mode->width = unsigned(display->size[0]);
    mode->height = unsigned(display->size[1]);
    return 0;
}

int screen_get_event_property_iv(screen_event_t event, int property, int* values) {
    if (!event || !values) return fail(EINVAL);
    switch (property) {
        case SCREEN_PROPERTY_TYPE: *values = event->type; return 0;
        case SCREEN_PROPERTY_SOURCE_POSITION: std::copy(event->position, event->position + 2, values); return 0;
        default: return fail(EINVAL);
    }
}

int screen_request_events(screen_context_t context) {
    if (!context || !standin::eventServiceRunning() || standin::failing("screen_request_events")) return fail(EINVAL);
    context->events = true;
    return 0;
}

int screen_stop_events(screen_context_t context) {
    if (!context) return fail(EINVAL);
    // Runs while the windows still exist. The first mapped window empties the queue, so the later
    // ones return at once.
    for (_screen_window* window : context->windows) flushScreenshots(window);
    context->events = false;
    return 0;
}

int screen_get_domain() { return standin::DOMAIN_SCREEN; }

// Points into the given event, so it is valid only as long as that event. Events of another domain
// give null, which screen_get_event_property_iv refuses with EINVAL.
screen_event_t screen_event_get_event(bps_event_t* event) {
    return event && event->domain == standin::DOMAIN_SCREEN ? &event->screen : nullptr;
}
