#pragma once

// Windowing service: one context, one full-screen window, a display of 1024 x 600 pixels.
// Calls return 0 on success and -1 with errno set on failure.

typedef struct _screen_context* screen_context_t;
typedef struct _screen_window* screen_window_t;
typedef struct _screen_display* screen_display_t;
typedef struct _screen_event* screen_event_t;

typedef struct _screen_display_mode {
    unsigned int width;
    unsigned int height;
} screen_display_mode_t;

#define SCREEN_APPLICATION_CONTEXT 0

// Property ids.
#define SCREEN_PROPERTY_BUFFER_SIZE 5
#define SCREEN_PROPERTY_DISPLAY 11
#define SCREEN_PROPERTY_FORMAT 14
#define SCREEN_PROPERTY_ROTATION 38
#define SCREEN_PROPERTY_SIZE 40
#define SCREEN_PROPERTY_SOURCE_POSITION 41
#define SCREEN_PROPERTY_TYPE 47
#define SCREEN_PROPERTY_USAGE 48
#define SCREEN_PROPERTY_PHYSICAL_SIZE 69
#define SCREEN_PROPERTY_MODE 90
#define SCREEN_PROPERTY_SOURCE_SIZE 200

// Property values.
#define SCREEN_FORMAT_RGBX8888 9
#define SCREEN_USAGE_OPENGL_ES1 0x10
#define SCREEN_USAGE_ROTATION 0x200

// Screen event types.
#define SCREEN_EVENT_TOUCH_DOWN 100
#define SCREEN_EVENT_TOUCH_MOVE 101
#define SCREEN_EVENT_TOUCH_UP 102

int screen_create_context(screen_context_t* context, int type);
int screen_destroy_context(screen_context_t context);

int screen_create_window(screen_window_t* window, screen_context_t context);
int screen_destroy_window(screen_window_t window);
// Makes the window's buffers and shows it.
int screen_create_window_buffers(screen_window_t window, int count);
int screen_get_window_property_iv(screen_window_t window, int property, int* values);
int screen_set_window_property_iv(screen_window_t window, int property, const int* values);
// SCREEN_PROPERTY_DISPLAY: *value receives the window's screen_display_t.
int screen_get_window_property_pv(screen_window_t window, int property, void** value);
// The native window handle EGL draws into (an X11 window id); 0 when there is none.
unsigned long screen_get_native_window(screen_window_t window);
// The stand-in's own: 1 when anyone will see the window's next frame, 0 when nobody will and it need
// be neither drawn nor posted. Every frame is seen in window mode; in script mode only the frames a
// screenshot reads, unless TOLVO_DRAW_EVERY_FRAME is set.
int screen_next_frame_seen(screen_window_t window);
// The stand-in's own: the native display EGL works on (an X11 Display*), the context's one
// connection to the X server, opened on first use; NULL with errno set when it cannot be opened.
void* screen_get_native_display(screen_context_t context);

int screen_get_display_property_iv(screen_display_t display, int property, int* values);
// SCREEN_PROPERTY_MODE: value points to a screen_display_mode_t that receives the mode.
int screen_get_display_property_pv(screen_display_t display, int property, void** value);

int screen_get_event_property_iv(screen_event_t event, int property, int* values);
