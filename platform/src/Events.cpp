/*
 * Hands events to the game loop one at a time and moves the frame count on. The first
 * bps_get_event of a pass lets the services add their events through pushEvent; later calls drain
 * the queue, and the null event that reports it empty closes the pass. Starting and stopping both
 * reset the services, so event requests have to be made again after bps_initialize.
 */
#include <bps/event.h>

#include <cstdlib>
#include <deque>

#include "Standin.h"

namespace {

bool sRunning = false;
bool sInPass = false;
long sFrame = 0;
std::deque<bps_event> sQueue;
// Callers get a pointer to this one copy, so the next event read overwrites what they hold.
bps_event sCurrent{};

// A new loop pass: every service adds what it has for this frame, in a fixed order.
void beginPass() {
    ++sFrame;
    standin::screenBeginPass(sFrame);
    standin::scriptBeginPass(sFrame);
    standin::mediaBeginPass();
    standin::sensorBeginPass(standin::frameTimeUs(sFrame));
    standin::navigatorBeginPass();
}

}  // namespace

namespace standin {

bool eventServiceRunning() { return sRunning; }

void pushEvent(const bps_event& event) {
    if (sRunning) sQueue.push_back(event);
}

long frameNumber() { return sFrame; }

// Multiplying before dividing keeps rounding from adding up: at 60 frames a second, frame 4 would
// start at 3 * 1000000 / 60 = 50000.
int64_t frameTimeUs(long frame) { return frame < 1 ? 0 : (int64_t(frame) - 1) * 1000000 / kFramesPerSecond; }

}  // namespace standin

int bps_initialize() {
    if (standin::failing("bps_initialize")) return BPS_FAILURE;
    sQueue.clear();
    sFrame = 0;
    sInPass = false;
    sRunning = true;
    standin::sensorReset();
    standin::navigatorReset();
    standin::mediaReset();
    return BPS_SUCCESS;
}

void bps_shutdown() {
    sRunning = false;
    sQueue.clear();
    standin::sensorReset();
    standin::navigatorReset();
    standin::mediaReset();
}

int bps_get_event(bps_event_t** event, int) {
    if (!event) return BPS_FAILURE;
    *event = nullptr;
    if (!sRunning || standin::failing("bps_get_event")) return BPS_FAILURE;
    if (!sInPass) {
        sInPass = true;
        beginPass();
    }
    if (sQueue.empty()) {
        sInPass = false;
        return BPS_SUCCESS;
    }
    sCurrent = sQueue.front();
    sQueue.pop_front();
    *event = &sCurrent;
    return BPS_SUCCESS;
}

void bps_free(void* pointer) { std::free(pointer); }

int bps_event_get_domain(bps_event_t* event) { return event ? event->domain : -1; }

unsigned int bps_event_get_code(bps_event_t* event) { return event ? event->code : 0; }
