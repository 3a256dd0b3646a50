#pragma once

// What the services of the stand-in share between themselves; nothing outside platform/src sees it
// but the stand-in's own tests.

#include <bps/bps.h>

#include <cstdint>
#include <string>

struct _screen_event {
    int type;
    int position[2];
};

// One queued event; which fields count depends on the domain.
struct bps_event {
    int domain;
    unsigned int code;
    _screen_event screen;
    float xyz[3];
    int state;
};

namespace standin {

enum Domain { DOMAIN_SCREEN = 1, DOMAIN_NAVIGATOR, DOMAIN_SENSOR, DOMAIN_MMRENDERER };

// Frames run at 60 a second of frame time.
constexpr int64_t kFramesPerSecond = 60;

// Event service.
bool eventServiceRunning();
void pushEvent(const bps_event& event);
// Frames begun since bps_initialize; frame 1 is the first loop pass.
long frameNumber();
// Start of a frame in microseconds of frame time; frame 1 starts at 0.
int64_t frameTimeUs(long frame);

// Settings from the environment.
// The value of an environment setting, or NULL when it is unset or empty.
const char* setting(const char* name);
// Whether TOLVO_FAIL names this call, which then fails.
bool failing(const char* call);

// Screen.
bool scriptMode();
// Whether anyone sees that frame: every frame in window mode; in script mode only those a screenshot
// reads, unless TOLVO_DRAW_EVERY_FRAME is set.
bool frameSeen(long frame);
void screenBeginPass(long frame);
void screenPushTouch(int type, int x, int y);
void screenRequestScreenshot(const std::string& path);

// Input script.
// Loads the script that TOLVO_INPUT_SCRIPT names; false with the error line ("input script
// file:line: reason") when it cannot, or when the setting is set but empty. Without the setting it
// clears the script and returns true.
bool scriptLoadFromSetting(std::string& error);
bool scriptLoaded();
// Whether the script takes a screenshot of that frame.
bool scriptScreenshots(long frame);
void scriptBeginPass(long frame);
// The text with its control bytes (C0, DEL and C1) written as \xNN, for a line that shows a
// script's text or a path, so that no script can steer the terminal.
std::string printable(const std::string& text);

// Sensor.
void sensorReset();
void sensorBeginPass(int64_t timeUs);
void sensorSetReading(float x, float y, float z);
// Window mode: the arrow keys held this pass (-1, 0 or 1 on each axis).
void sensorSteer(int pitch, int roll);

// Navigator.
// SIGTERM and SIGINT become the exit event from now on; a signal before the navigator's events are
// asked for waits for them.
void navigatorCatchSignals();
void navigatorReset();
void navigatorBeginPass();
void navigatorPushExit();

// Media renderer.
void mediaReset();
void mediaBeginPass();
// Times the context's input started again from its beginning (tests).
int mediaLoopCount(struct mmr_context* context);
// The volume the attached input plays at, 0..1; -1 without one.
double mediaVolume(struct mmr_context* context);

}  // namespace standin
