#pragma once

#include <cstdint>

// Clock and device services of the platform shell.

// Real-time clock in milliseconds, wrapping modulo 2^32.
uint32_t timeIntervalSinceReferenceDate();
// timeIntervalSinceReferenceDate() times 1000.
double getTime();
// The vibration hook of the audio manager; the device has no vibrator to drive.
void vibrationDo();
