#pragma once

#include <bps/event.h>

typedef int sensor_type_t;

// The accelerometer, and the event code of one of its readings.
#define SENSOR_TYPE_ACCELEROMETER 8
#define SENSOR_ACCELEROMETER_READING 8

bool sensor_is_supported(sensor_type_t type);
// One reading every rate microseconds.
int sensor_set_rate(sensor_type_t type, unsigned int rate);
int sensor_set_skip_duplicates(sensor_type_t type, bool skip);
int sensor_request_events(sensor_type_t type);
int sensor_get_domain();
// A reading in metres per second squared.
int sensor_event_get_xyz(bps_event_t* event, float* x, float* y, float* z);
