/*
 * Connects the platform's event queue to the application object. AppShell::run starts the
 * services, then alternates between draining the pending events and drawing one frame until the
 * navigator asks for an exit or the event service fails. The handlers convert raw event data to
 * the application's units before passing it on. The application pointer and the screen context are
 * file-level state shared by these steps, so run and startUp set them before anything uses them.
 */
#include "AppShell.h"

#include <AL/alut.h>
#include <bps/bps.h>
#include <bps/event.h>
#include <bps/mmrenderer.h>
#include <bps/navigator.h>
#include <bps/screen.h>
#include <bps/sensor.h>
#include <screen/screen.h>
#include <unistd.h>

#include <cstdio>

#include "SoundPlayer.h"
#include "bbutil.h"

namespace {

// Borrowed from the caller of run, never deleted here.
Framework::AppBase* sApp = nullptr;
screen_context_t sScreenContext = nullptr;

// The application object never reads the previous touch position.
const Framework::_TPoint<float> NO_PREVIOUS_POSITION(0.0f, 0.0f);

// The display is 1024 x 600 pixels, the logical screen 480 x 320 units.
constexpr float PIXELS_PER_UNIT_X = 2.1333334f, PIXELS_PER_UNIT_Y = 1.875f;
constexpr double GRAVITY = 9.8;

// Runs as the last start-up step because it needs the EGL surface that the first step creates.
// Like the other steps it returns 0 on success.
int initialize() {
    int width = 0, height = 0;  // read as the start-up asks, not used further
    if (!bbutil_query_surface_size(&width, &height)) {
        fprintf(stderr, "Unable to query EGL surface dimensions\n");
        return 1;
    }
    sApp->initialize();
    glInitOrtho(1024, 600);
    return 0;
}

void render() {
    // The unit is microseconds, so this pause is 0.16 ms, a small part of a frame.
    usleep(160);
    sApp->updating();
    sApp->rendering();
    bbutil_swap();
}

void handleScreenEvent(bps_event_t* event) {
    screen_event_t screenEvent = screen_event_get_event(event);
    int type = 0;
    int position[2] = {0, 0};
    screen_get_event_property_iv(screenEvent, SCREEN_PROPERTY_TYPE, &type);
    screen_get_event_property_iv(screenEvent, SCREEN_PROPERTY_SOURCE_POSITION, position);
    // Pixels to logical units: the screen centre (512, 300) becomes about (240, 160).
    const Framework::_TPoint<float> point(position[0] / PIXELS_PER_UNIT_X, position[1] / PIXELS_PER_UNIT_Y);
    // Only the start and the end of a touch are passed on, under the fixed id 0; other types are
    // dropped.
    if (type == SCREEN_EVENT_TOUCH_DOWN) {
        sApp->touchBegan(0, point, NO_PREVIOUS_POSITION);
    } else if (type == SCREEN_EVENT_TOUCH_UP) {
        sApp->touchEnded(0, point, NO_PREVIOUS_POSITION);
    }
}

void handleMMRendererEvent(bps_event_t* event) {
    if (bps_event_get_code(event) == MMRENDERER_STATE_CHANGE)
        SoundPlayer::Instance()->stateChanged(mmrenderer_event_get_state(event));
}

void handleSensorEvent(bps_event_t* event) {
    if (bps_event_get_code(event) != SENSOR_ACCELEROMETER_READING) return;
    float x = 0, y = 0, z = 0;
    sensor_event_get_xyz(event, &x, &y, &z);
    // Converts m/s^2 to multiples of gravity and exchanges the first two axes, negating y: a
    // reading of (9.8, 4.9, 0) arrives as (-0.5, 1, 0).
    sApp->accelerating(float(y / -GRAVITY), float(x / GRAVITY), float(z / GRAVITY));
}

// Hands every pending event on; false when the event service failed.
bool drainEvents(bool& exitRequested) {
    for (;;) {
        bps_event_t* event = nullptr;
        // A timeout of 0 returns at once, so success with a null event means the queue is empty.
        if (bps_get_event(&event, 0) != BPS_SUCCESS) return false;
        if (!event) return true;
        const int domain = bps_event_get_domain(event);
        // The domain numbers come from calls and are not constants, hence the chain of comparisons
        // instead of a switch.
        if (domain == screen_get_domain()) {
            handleScreenEvent(event);
        } else if (domain == sensor_get_domain()) {
            handleSensorEvent(event);
        } else if (domain == mmrenderer_get_domain()) {
            handleMMRendererEvent(event);
        } else if (domain == navigator_get_domain() && bps_event_get_code(event) == NAVIGATOR_EXIT) {
            // Draining goes on after this, and run still draws one more frame before its loop
            // ends.
            exitRequested = true;
        }
    }
}

// The start-up steps after the event service, in order: the line a failure prints and the line a
// success prints. A failure releases the window, EGL and the screen context.
struct StartupStep {
    // Returns 0 on success. Lambdas without captures convert to this plain function pointer, which
    // is why they read the file-level context.
    int (*call)();
    const char* failed;
    const char* done;
};
const StartupStep STARTUP_STEPS[] = {
    {[] { return bbutil_init_egl(sScreenContext); }, "bbutil_init_egl failed\n",
     "EGL for rendering with GL ES 1.1 initialized\n"},
    {[] { return screen_request_events(sScreenContext); }, "screen_request_events failed\n",
     "Signal BPS library that navigator and screen events will be requested, initialized\n"},
    {[] { return navigator_request_events(0); }, "navigator_request_events failed\n", nullptr},
    {[] { return navigator_rotation_lock(false); }, "navigator_rotation_lock failed\n", nullptr},
    {initialize, "initialize failed\n", "Application logic initialized\n"},
};

// Start-up; 0 when the loop may run, else the exit status.
int startUp() {
    // Comes first because the EGL and screen event steps take this context.
    if (screen_create_context(&sScreenContext, SCREEN_APPLICATION_CONTEXT) != 0) {
        fprintf(stderr, "screen_create_context failed\n");
        return 1;
    }
    if (bps_initialize() != BPS_SUCCESS) {
        fprintf(stderr, "bps_initialize failed\n");
        screen_destroy_context(sScreenContext);
        return 1;
    }
    for (const StartupStep& step : STARTUP_STEPS) {
        if (step.call() != 0) {
            fputs(step.failed, stderr);
            bbutil_terminate();
            screen_destroy_context(sScreenContext);
            return 1;
        }
        // A null line means the step succeeds silently.
        if (step.done) fputs(step.done, stdout);
    }
    fflush(stdout);

    if (!sensor_is_supported(SENSOR_TYPE_ACCELEROMETER)) {
        fprintf(stderr, "Accelerometer not supported by device!");
        bps_shutdown();
        return 1;
    }
    // The rate is an interval in microseconds: 25000 asks for 40 readings a second. It is set
    // before the request so that it applies from the first reading.
    sensor_set_rate(SENSOR_TYPE_ACCELEROMETER, 25000);
    sensor_set_skip_duplicates(SENSOR_TYPE_ACCELEROMETER, false);
    sensor_request_events(SENSOR_TYPE_ACCELEROMETER);
    mmrenderer_request_events(SoundPlayer::Instance()->getContext(), 0, 0);
    // The audio manager's context is already current; this must not open a second one.
    alutInitWithoutContext(nullptr, nullptr);
    return 0;
}

}  // namespace

int AppShell::run(Framework::AppBase& app, void (*destroy)()) {
    sApp = &app;
    // A failed start-up ends here without calling destroy.
    if (int status = startUp()) return status;

    int status = 0;
    // Events come before the frame, so input is seen by the very next update.
    for (bool exitRequested = false; !exitRequested;) {
        if (!drainEvents(exitRequested)) {
            fprintf(stderr, "bps_get_event failed: the event service stopped; ending the program\n");
            // Leaves the loop but not the function: the shutdown below still runs, and destroy can
            // save the progress.
            status = 1;
            break;
        }
        render();
    }

    // The application goes first, while the services and the GL surface it may use still exist.
    // EGL is then taken down before the screen context it was created on.
    destroy();
    screen_stop_events(sScreenContext);
    bps_shutdown();
    bbutil_terminate();
    screen_destroy_context(sScreenContext);
    sScreenContext = nullptr;
    return status;
}

void openURL(const char* url) {
    char* error = nullptr;
    if (navigator_invoke(url, &error) == BPS_FAILURE) {
        // The message may still be null after a failure, so a fixed text stands in for it. It is
        // released with bps_free, not free or delete.
        fprintf(stderr, "%s\n", error ? error : "navigator_invoke failed");
        bps_free(error);
    }
}
