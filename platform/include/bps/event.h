/*
 * Reads the domain and the code that identify an event.
 */
#pragma once

#include <bps/bps.h>

int bps_event_get_domain(bps_event_t* event);
unsigned int bps_event_get_code(bps_event_t* event);
