#pragma once

#include <bps/event.h>

// Event codes of the navigator domain.
#define NAVIGATOR_EXIT 2

int navigator_request_events(int flags);
int navigator_get_domain();
// Asks the navigator to keep (true) or release (false) the current rotation.
int navigator_rotation_lock(bool locked);
// Opens an http or https address in the browser. On failure returns BPS_FAILURE and, when err is
// not NULL, sets *err to a text to be released with bps_free.
int navigator_invoke(const char* uri, char** err);
