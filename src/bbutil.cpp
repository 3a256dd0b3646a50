#include "bbutil.h"

#include <ctime>

uint32_t timeIntervalSinceReferenceDate() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

double getTime() { return static_cast<double>(timeIntervalSinceReferenceDate()) * 1000.0; }

void vibrationDo() {}
