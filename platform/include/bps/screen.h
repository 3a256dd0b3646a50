#pragma once

#include <bps/event.h>
#include <screen/screen.h>

// Screen events (touches) of the context's windows go to the event queue.
int screen_request_events(screen_context_t context);
int screen_stop_events(screen_context_t context);
int screen_get_domain();
// The screen event carried by an event of the screen domain.
screen_event_t screen_event_get_event(bps_event_t* event);
