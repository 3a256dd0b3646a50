#pragma once

#include <bps/event.h>

// States of a media-renderer context.
typedef enum mmrenderer_state {
    MMR_STOPPED = 2,
    MMR_PLAYING = 3,
} mmrenderer_state;

// Event codes of the media-renderer domain.
#define MMRENDERER_STATE_CHANGE 1

// State changes of the context of that name go to the event queue.
int mmrenderer_request_events(const char* context_name, unsigned int flags, int user_data);
int mmrenderer_get_domain();
mmrenderer_state mmrenderer_event_get_state(bps_event_t* event);
