#pragma once

#include <cstdint>

// Clock and device services of the platform shell.

// Real-time clock in milliseconds, wrapping modulo 2^32.
uint32_t timeIntervalSinceReferenceDate();
// timeIntervalSinceReferenceDate() times 1000.
double getTime();
// The vibration hook of the audio manager; the device has no vibrator to drive.
void vibrationDo();

// Display, EGL and GL set-up: the full-screen window, an OpenGL ES 1.1 context on it and the fixed
// GL state of the 2D renderer. The handles are the platform's and EGL's, kept opaque here so that
// game code including this header sees neither.

typedef struct _screen_context* screen_context_t;

// The EGL display and window surface that bbutil_init_egl made (EGLDisplay, EGLSurface).
extern void* egl_disp;
extern void* egl_surf;

// Window, EGL display, context and surface; 0 on success, 1 on failure after releasing what was made.
// A frame that the platform says nobody sees (script mode's frames that no screenshot reads) is not
// drawn by the renderer nor presented; every GL call but the clear and the draw calls is still made.
int bbutil_init_egl(screen_context_t context);
// Presents the frame when it is seen; then asks whether the next one is.
void bbutil_swap();
// Reads the window surface's size in pixels; false when EGL reports an error.
bool bbutil_query_surface_size(int* width, int* height);
// Releases the surface, context, window and EGL display; safe twice and after a partial set-up.
void bbutil_terminate();
// Prints "text: <the text of eglGetError()>" to standard error.
void bbutil_egl_perror(const char* text);
// The EGL error text of an error code.
const char* bbutil_egl_error_text(int32_t error);
// Swaps a window buffer size (w, h) to fit the angle on a display mode of width x height; false for
// an angle other than 0, 90, 180 or 270.
bool bbutil_fit_buffer(int angle, unsigned int width, unsigned int height, int size[2]);

// A viewport of width x height pixels showing the logical 480 x 320 screen, y growing downwards.
void glInitOrtho(int width, int height);
// A perspective projection.
void glInitFrustrum(float width, float height, float scale);

// Offered for a rotating or text-drawing front end; the game calls none of them.
int bbutil_rotate_screen_surface(int angle);
int bbutil_calculate_dpi();

// Glyphs 0 to 127 of a FreeType face in one texture of 16 x 8 cells.
struct font_t {
    unsigned int font_texture;
    float pt;
    float advance[128];
    float width[128];
    float height[128];
    float tex_x1[128];
    float tex_x2[128];
    float tex_y1[128];
    float tex_y2[128];
    float offset_x[128];
    float offset_y[128];
    int initialized;
};

font_t* bbutil_load_font(const char* path, int point_size, int dpi);
void bbutil_render_text(font_t* font, const char* text, float x, float y, float r, float g, float b, float a);
void bbutil_measure_text(font_t* font, const char* text, float* width, float* height);
void bbutil_destroy_font(font_t* font);
