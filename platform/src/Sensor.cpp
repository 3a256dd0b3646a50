/*
 * Simulates an accelerometer that queues its readings as events on a schedule kept in frame time.
 * A script or the arrow keys set the current reading, sensorBeginPass sends it whenever one is
 * due, and sensor_event_get_xyz unpacks the event for the program. One shared state object holds
 * the rate, the schedule and the readings. Nothing is sent before sensor_request_events has
 * succeeded, which needs a running event service.
 */
#include <bps/sensor.h>

#include <cmath>

#include "Standin.h"

namespace {

constexpr float kGravity = 9.8f;
// Window mode: degrees a held arrow key tilts per frame, the largest tilt, and the share of the
// tilt kept each frame once the keys are released.
constexpr float kStepDegrees = 2.0f, kMaxDegrees = 60.0f, kEaseBack = 0.85f;

// Everything that changes lives here with its default, so sensorReset can restore it by a single
// assignment.
struct Accelerometer {
    bool requested = false;
    bool skipDuplicates = false;
    int64_t rateUs = 0;  // 0: one reading a frame
    // Frame time at which the next reading is due.
    int64_t nextUs = 0;
    float reading[3] = {0, 0, kGravity};  // lying flat
    float sent[3] = {0, 0, 0};
    bool anySent = false;
    float pitch = 0, roll = 0;  // window mode, degrees
};
Accelerometer sAccel;

bool supported(sensor_type_t type) {
    return type == SENSOR_TYPE_ACCELEROMETER && !standin::setting("TOLVO_NO_ACCELEROMETER");
}

// A held key moves the angle by 2 degrees a frame up to 60 either way. On release 10 degrees
// becomes 8.5, then 7.225; the cut-off below 0.05 ends the decay at exactly 0.
float ease(float angle, int direction) {
    if (direction == 0) return std::fabs(angle) < 0.05f ? 0.0f : angle * kEaseBack;
    return std::fmax(-kMaxDegrees, std::fmin(kMaxDegrees, angle + direction * kStepDegrees));
}

void send(const float reading[3]) {
    // anySent lets the first reading through even if it equals the zeros that sent starts with.
    if (sAccel.skipDuplicates && sAccel.anySent && reading[0] == sAccel.sent[0] && reading[1] == sAccel.sent[1] &&
        reading[2] == sAccel.sent[2])
        return;
    bps_event event{};
    event.domain = standin::DOMAIN_SENSOR;
    event.code = SENSOR_ACCELEROMETER_READING;
    for (int i = 0; i < 3; ++i) event.xyz[i] = sAccel.sent[i] = reading[i];
    sAccel.anySent = true;
    standin::pushEvent(event);
}

}  // namespace

namespace standin {

void sensorReset() { sAccel = Accelerometer(); }

void sensorBeginPass(int64_t timeUs) {
    if (!sAccel.requested) return;
    // The due time moves by the rate, not to the current time, so the average rate holds. At 25000
    // us, with a reading sent at 0, a pass at 16666 sends none and one at 33333 sends the next. A
    // rate shorter than a frame repeats the same reading within one pass.
    while (sAccel.nextUs <= timeUs) {
        send(sAccel.reading);
        sAccel.nextUs += sAccel.rateUs > 0 ? sAccel.rateUs : 1000000 / kFramesPerSecond;
    }
}

void sensorSetReading(float x, float y, float z) {
    sAccel.reading[0] = x;
    sAccel.reading[1] = y;
    sAccel.reading[2] = z;
}

void sensorSteer(int pitch, int roll) {
    sAccel.pitch = ease(sAccel.pitch, pitch);
    sAccel.roll = ease(sAccel.roll, roll);
    const float p = sAccel.pitch * float(M_PI) / 180.0f, r = sAccel.roll * float(M_PI) / 180.0f;
    // Splits gravity over the axes while keeping its length at 9.8: a roll of 30 degrees without
    // pitch gives about (4.9, 0, 8.49).
    sensorSetReading(kGravity * std::sin(r), kGravity * std::sin(p) * std::cos(r),
                     kGravity * std::cos(p) * std::cos(r));
}

}  // namespace standin

bool sensor_is_supported(sensor_type_t type) { return supported(type); }

int sensor_set_rate(sensor_type_t type, unsigned int rate) {
    if (!supported(type)) return BPS_FAILURE;
    sAccel.rateUs = rate;
    return BPS_SUCCESS;
}

int sensor_set_skip_duplicates(sensor_type_t type, bool skip) {
    if (!supported(type)) return BPS_FAILURE;
    sAccel.skipDuplicates = skip;
    return BPS_SUCCESS;
}

int sensor_request_events(sensor_type_t type) {
    if (!supported(type) || !standin::eventServiceRunning()) return BPS_FAILURE;
    sAccel.requested = true;
    // The first reading comes with the frame that follows the request.
    sAccel.nextUs = standin::frameTimeUs(standin::frameNumber() + 1);
    return BPS_SUCCESS;
}

int sensor_get_domain() { return standin::DOMAIN_SENSOR; }

int sensor_event_get_xyz(bps_event_t* event, float* x, float* y, float* z) {
    if (!event || event->domain != standin::DOMAIN_SENSOR || !x || !y || !z) return BPS_FAILURE;
    *x = event->xyz[0];
    *y = event->xyz[1];
    *z = event->xyz[2];
    return BPS_SUCCESS;
}
