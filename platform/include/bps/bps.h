#pragma once

// Event service: one FIFO of events from every platform service, read without blocking.

#define BPS_SUCCESS 0
#define BPS_FAILURE (-1)

struct bps_event;
typedef struct bps_event bps_event_t;

// Starts the event service with an empty queue.
int bps_initialize();
// Stops the event service; later reads fail.
void bps_shutdown();
// The next event, or *event = NULL when the queue is drained. Never blocks, whatever the timeout.
// The event stays valid until the next call. The first call after a NULL event starts a new frame.
int bps_get_event(bps_event_t** event, int timeout_ms);
// Releases a text the platform allocated (for example an error text of navigator_invoke).
void bps_free(void* pointer);
