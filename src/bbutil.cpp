/*
 * Sets up EGL on a native window, paces frame posting, and draws text from glyph textures with
 * OpenGL ES 1. The screen context comes from the caller; bbutil_init_egl builds display, context,
 * window and surface on it and keeps them in file-level variables that the later calls share. Each
 * swap posts the finished frame if it was drawn and then decides whether the next one is to be
 * drawn. Fonts can be loaded only once initialization has succeeded, and their textures need the
 * GL context, so destroy them before bbutil_terminate. That call releases whatever exists, which
 * is why the failure paths of initialization also use it.
 */
#include "bbutil.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <dlfcn.h>
#include <link.h>
#include <screen/screen.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Utils.h"

uint32_t timeIntervalSinceReferenceDate() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

// The same clock scaled to microseconds. It still advances in steps of 1000 and falls back to 0
// when the 32-bit millisecond count wraps.
double getTime() { return static_cast<double>(timeIntervalSinceReferenceDate()) * 1000.0; }

void vibrationDo() {}

// These two have external linkage, unlike the handles below. The EGL_NO_ values also mean "nothing
// to release" to bbutil_terminate, so a handle must return to them once it is destroyed.
EGLDisplay egl_disp = EGL_NO_DISPLAY;
EGLSurface egl_surf = EGL_NO_SURFACE;

namespace {

screen_context_t screen_ctx = nullptr;
screen_window_t screen_win = nullptr;
screen_display_t screen_disp = nullptr;
EGLConfig egl_conf = nullptr;
EGLContext egl_ctx = EGL_NO_CONTEXT;
// Becomes 1 only after the last step of bbutil_init_egl has succeeded and returns to 0 in
// bbutil_terminate; bbutil_load_font refuses to work while it is 0.
int initialized = 0;

// Indexed by error code minus EGL_SUCCESS, so the order must follow the consecutive EGL codes,
// from EGL_SUCCESS to EGL_CONTEXT_LOST.
const char* const ERROR_TEXTS[] = {
    "function succeeded",
    "EGL is not initialized, or could not be initialized, for the specified display",
    "cannot access a requested resource",
    "failed to allocate resources for the requested operation",
    "an unrecognized attribute or attribute value was passed in an attribute list",
    "an EGLConfig argument does not name a valid EGLConfig",
    "an EGLContext argument does not name a valid EGLContext",
    "the current surface of the calling thread is no longer valid",
    "an EGLDisplay argument does not name a valid EGLDisplay",
    "arguments are inconsistent",
    "an EGLNativePixmapType argument does not refer to a valid native pixmap",
    "an EGLNativeWindowType argument does not refer to a valid native window",
    "one or more argument values are invalid",
    "an EGLSurface argument does not name a valid surface configured for rendering",
    "a power management event has occurred",
};

// A failed step of bbutil_init_egl: its message, everything released, the failure result.
int failEgl(const char* call) {
    // The error is read before the release, whose own EGL calls would replace it.
    bbutil_egl_perror(call);
    bbutil_terminate();
    return 1;
}

// The counterpart for screen calls, which report through errno; perror therefore has to run before
// the release can change it.
int failScreen(const char* call) {
    perror(call);
    bbutil_terminate();
    return 1;
}

// For failures that have no error code to print, or whose message is already out.
int failQuietly() {
    bbutil_terminate();
    return 1;
}

// Asks the platform whether the coming frame is seen, and tells the renderer whether to draw it.
void lookAhead() { Framework::RenderManager::setDrawing(screen_next_frame_seen(screen_win) != 0); }

// eglTerminate unloads the GL driver; the leak checker of the sanitizer build, no longer able to
// look into it, would then take the driver's own allocations for the program's. It stays loaded.
int keepDriverLoaded(dl_phdr_info* module, size_t, void*) {
    const std::string name = module->dlpi_name, suffix = "_dri.so";
    // RTLD_NOLOAD loads nothing new: it finds the module already in memory, and RTLD_NODELETE
    // marks it to stay. The handle is not needed afterwards.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        dlopen(module->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Zero lets dl_iterate_phdr go on to the next module; any other value would end the walk.
    return 0;
}

}  // namespace

// EGL_BAD_ALLOC, for example, is 0x3003; less EGL_SUCCESS, 0x3000, it gives index 3, the text
// about failing to allocate resources. Codes outside the table on either side get the fallback
// text.
const char* bbutil_egl_error_text(int32_t error) {
    int32_t index = error - EGL_SUCCESS;
    const int32_t count = sizeof ERROR_TEXTS / sizeof ERROR_TEXTS[0];
    return index >= 0 && index < count ? ERROR_TEXTS[index] : "unknown error code";
}

// Reading the error with eglGetError also resets it, so a second call straight after would report
// success.
void bbutil_egl_perror(const char* text) { fprintf(stderr, "%s: %s\n", text, bbutil_egl_error_text(eglGetError())); }

// Swaps the two sizes in place when the buffer's orientation disagrees with the display's at this
// angle. On a 768 x 1280 display a 1280 x 768 buffer becomes 768 x 1280 at angle 0, but stays as
// it is at 90, where the picture lies across the display. A square display or buffer is never
// swapped. An angle other than the four quarter turns returns false and leaves size untouched.
bool bbutil_fit_buffer(int angle, unsigned int width, unsigned int height, int size[2]) {
    bool swap;
    if (angle == 0 || angle == 180) {
        swap = (width > height && size[0] < size[1]) || (width < height && size[0] > size[1]);
    } else if (angle == 90 || angle == 270) {
        swap = (width > height && size[0] > size[1]) || (width < height && size[0] < size[1]);
    } else {
        return false;
    }
    if (swap) {
        int w = size[0];
        size[0] = size[1];
        size[1] = w;
    }
    return true;
}

// Returns 0 on success and 1 on failure, by which time everything made so far has been released.
// The order matters: the window takes its format, usage, size and rotation before its buffers are
// created, and the EGL surface is made on the finished window.
int bbutil_init_egl(screen_context_t context) {
    static const EGLint attributes[] = {EGL_RED_SIZE,     8,
                                        EGL_GREEN_SIZE,   8,
                                        EGL_BLUE_SIZE,    8,
                                        EGL_SURFACE_TYPE, EGL_WINDOW_BIT,
                                        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                                        EGL_NONE};
    screen_ctx = context;

    // EGL works on the screen service's own connection to the display: a connection of its own could
    // meet the X server resetting between two programs, or between its own attempts.
    void* native = screen_get_native_display(screen_ctx);
    if (!native) return failScreen("screen_get_native_display");
    egl_disp = eglGetPlatformDisplay(EGL_PLATFORM_X11_KHR, native, nullptr);
    if (egl_disp == EGL_NO_DISPLAY) return failEgl("eglGetPlatformDisplay");
    if (eglInitialize(egl_disp, nullptr, nullptr) != EGL_TRUE) return failEgl("eglInitialize");
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) return failEgl("eglBindApi");
    // No configuration at all is as much a failure as a failed call.
    EGLint configs = 0;
    if (eglChooseConfig(egl_disp, attributes, &egl_conf, 1, &configs) != EGL_TRUE || configs < 1) return failQuietly();
    egl_ctx = eglCreateContext(egl_disp, egl_conf, EGL_NO_CONTEXT, nullptr);
    if (egl_ctx == EGL_NO_CONTEXT) return failEgl("eglCreateContext");

    if (screen_create_window(&screen_win, screen_ctx) != 0) {
        // Keeps bbutil_terminate from destroying a window that was never made.
        screen_win = nullptr;
        return failScreen("screen_create_window");
    }
    const int format = SCREEN_FORMAT_RGBX8888;
    if (screen_set_window_property_iv(screen_win, SCREEN_PROPERTY_FORMAT, &format) != 0)
        return failScreen("screen_set_window_property_iv(SCREEN_PROPERTY_FORMAT)");
    const int usage = SCREEN_USAGE_OPENGL_ES1 | SCREEN_USAGE_ROTATION;
    if (screen_set_window_property_iv(screen_win, SCREEN_PROPERTY_USAGE, &usage) != 0)
        return failScreen("screen_set_window_property_iv(SCREEN_PROPERTY_USAGE)");
    if (screen_get_window_property_pv(screen_win, SCREEN_PROPERTY_DISPLAY, reinterpret_cast<void**>(&screen_disp)) != 0)
        return failScreen("screen_get_window_property_pv");
    int displaySize[2];
    if (screen_get_display_property_iv(screen_disp, SCREEN_PROPERTY_SIZE, displaySize) != 0)
        return failScreen("screen_get_display_property_iv");

    // The platform always sets the angle; without it the display stands as it was made.
    const char* orientation = getenv("ORIENTATION");
    // Text that is not a number reads as 0. Any number that is not a quarter turn is caught by
    // bbutil_fit_buffer below.
    const int angle = orientation ? atoi(orientation) : 0;

    screen_display_mode_t mode{};
    if (screen_get_display_property_pv(screen_disp, SCREEN_PROPERTY_MODE, reinterpret_cast<void**>(&mode)) != 0)
        return failScreen("screen_get_display_property_pv");
    int size[2];
    if (screen_get_window_property_iv(screen_win, SCREEN_PROPERTY_BUFFER_SIZE, size) != 0)
        return failScreen("screen_get_window_property_iv");
    if (!bbutil_fit_buffer(angle, mode.width, mode.height, size)) {
        fprintf(stderr, "Navigator returned an unexpected orientation angle.\n");
        return failQuietly();
    }
    if (screen_set_window_property_iv(screen_win, SCREEN_PROPERTY_BUFFER_SIZE, size) != 0 ||
        screen_set_window_property_iv(screen_win, SCREEN_PROPERTY_ROTATION, &angle) != 0)
        return failScreen("screen_set_window_property_iv");
    if (screen_create_window_buffers(screen_win, 2) != 0) return failScreen("screen_create_window_buffers");

    egl_surf = eglCreateWindowSurface(egl_disp, egl_conf, EGLNativeWindowType(screen_get_native_window(screen_win)),
                                      nullptr);
    if (egl_surf == EGL_NO_SURFACE) return failEgl("eglCreateWindowSurface");
    if (eglMakeCurrent(egl_disp, egl_surf, egl_surf, egl_ctx) != EGL_TRUE) return failEgl("eglMakeCurrent");
    if (eglSwapInterval(egl_disp, 1) != EGL_TRUE) return failEgl("eglSwapInterval");

    initialized = 1;
    // Settles whether the first frame is drawn; from then on bbutil_swap does so for each
    // following frame.
    lookAhead();
    return 0;
}

// The drawing flag still describes the frame just finished when it is tested, and lookAhead then
// overwrites it for the next one. Turned round, the wrong frame would be posted or dropped.
void bbutil_swap() {
    // Drawn is seen: a frame that nobody sees is not posted.
    if (Framework::RenderManager::drawing() && eglSwapBuffers(egl_disp, egl_surf) != EGL_TRUE)
        bbutil_egl_perror("eglSwapBuffers");
    lookAhead();
}

bool bbutil_query_surface_size(int* width, int* height) {
    // Start at 0 so that a failed query hands back 0 and not an undefined value.
    EGLint w = 0, h = 0;
    eglQuerySurface(egl_disp, egl_surf, EGL_WIDTH, &w);
    eglQuerySurface(egl_disp, egl_surf, EGL_HEIGHT, &h);
    *width = w;
    *height = h;
    return eglGetError() == EGL_SUCCESS;
}

// Works from any stage of initialization and may be called repeatedly, since every handle is
// tested and then reset. The window can be released inside the display's block because it is only
// created once a display exists. The screen context is left to the caller.
void bbutil_terminate() {
    if (egl_disp != EGL_NO_DISPLAY) {
        // Unbinds first: EGL only marks a surface or context for deletion while it is still
        // current.
        eglMakeCurrent(egl_disp, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (egl_surf != EGL_NO_SURFACE) {
            eglDestroySurface(egl_disp, egl_surf);
            egl_surf = EGL_NO_SURFACE;
        }
        if (egl_ctx != EGL_NO_CONTEXT) {
            eglDestroyContext(egl_disp, egl_ctx);
            egl_ctx = EGL_NO_CONTEXT;
        }
        if (screen_win) {
            screen_destroy_window(screen_win);
            screen_win = nullptr;
        }
        // Must come before eglTerminate, while the driver is still loaded and can be found.
        dl_iterate_phdr(keepDriverLoaded, nullptr);
        eglTerminate(egl_disp);
        egl_disp = EGL_NO_DISPLAY;
    }
    eglReleaseThread();
    initialized = 0;
    // Undoes a last lookAhead that may have switched drawing off.
    Framework::RenderManager::setDrawing(true);
}

void glInitOrtho(int width, int height) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0.0f, 480.0f, 320.0f, 0.0f, -100.0f, 100.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The near plane lies at 0.1 and top is tan(22.5°) times scale, so a scale of 0.1 gives a vertical
// field of view of 45 degrees, and a larger scale a wider one. The width follows the aspect ratio;
// height must not be 0.
void glInitFrustrum(float width, float height, float scale) {
    glViewport(0, 0, int(width), int(height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const float top = float(std::tan(M_PI / 8.0) * scale);
    const float right = top * width / height;
    glFrustumf(-right, right, -top, top, 0.1f, 1000.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Returns 0 on success and 1 on failure. Unlike bbutil_init_egl it does not release everything
// when a step fails: the steps already taken stay in effect.
int bbutil_rotate_screen_surface(int angle) {
    if (angle != 0 && angle != 90 && angle != 180 && angle != 270) {
        fprintf(stderr, "Invalid angle\n");
        return 1;
    }
    int rotation = 0;
    if (screen_get_window_property_iv(screen_win, SCREEN_PROPERTY_ROTATION, &rotation) != 0) {
        perror("screen_get_window_property_iv(SCREEN_PROPERTY_ROTATION)");
        return 1;
    }
    int size[2];
    if (screen_get_window_property_iv(screen_win, SCREEN_PROPERTY_BUFFER_SIZE, size) != 0) {
        perror("screen_get_window_property_iv(SCREEN_PROPERTY_BUFFER_SIZE)");
        return 1;
    }
    const int turn = angle - rotation;
    // Only a quarter turn exchanges width and height and needs a new surface. From 0 to 90 a 1024
    // x 600 buffer becomes 600 x 1024; from 90 to 270 the turn is 180 and just the rotation
    // property changes.
    if (turn == -270 || turn == -90 || turn == 90 || turn == 270) {
        const int swapped[2] = {size[1], size[0]};
        // The old surface must be released and destroyed before the new one is made, as a window
        // can carry only one EGL surface at a time.
        if (eglMakeCurrent(egl_disp, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) != EGL_TRUE) {
            bbutil_egl_perror("eglMakeCurrent");
            return 1;
        }
        if (eglDestroySurface(egl_disp, egl_surf) != EGL_TRUE) {
            bbutil_egl_perror("eglDestroySurface");
            return 1;
        }
        egl_surf = EGL_NO_SURFACE;
        if (screen_set_window_property_iv(screen_win, SCREEN_PROPERTY_SOURCE_SIZE, swapped) != 0) {
            perror("screen_set_window_property_iv(SCREEN_PROPERTY_SOURCE_SIZE)");
            return 1;
        }
        if (screen_set_window_property_iv(screen_win, SCREEN_PROPERTY_BUFFER_SIZE, swapped) != 0) {
            perror("screen_set_window_property_iv(SCREEN_PROPERTY_BUFFER_SIZE)");
            return 1;
        }
        egl_surf = eglCreateWindowSurface(egl_disp, egl_conf, EGLNativeWindowType(screen_get_native_window(screen_win)),
                                          nullptr);
        if (egl_surf == EGL_NO_SURFACE) {
            bbutil_egl_perror("eglCreateWindowSurface");
            return 1;
        }
        if (eglMakeCurrent(egl_disp, egl_surf, egl_surf, egl_ctx) != EGL_TRUE) {
            bbutil_egl_perror("eglMakeCurrent");
            return 1;
        }
        // The interval belongs to the surface, so the new one has to be given it again.
        if (eglSwapInterval(egl_disp, 1) != EGL_TRUE) {
            bbutil_egl_perror("eglSwapInterval");
            return 1;
        }
    }
    if (screen_set_window_property_iv(screen_win, SCREEN_PROPERTY_ROTATION, &angle) != 0) {
        perror("screen_set_window_property_iv(SCREEN_PROPERTY_ROTATION)");
        return 1;
    }
    return 0;
}

// Density along the diagonal, rounded to the nearest integer. The physical size is in millimetres,
// hence the factor to inches: 800 x 600 pixels on 120 x 90 mm are 1000 pixels over 5.91 inches,
// which gives 169. A display that reports no physical size counts as 170. A failed query shuts EGL
// down and returns 1, which is then a failure code and not a density.
int bbutil_calculate_dpi() {
    int physical[2];
    if (screen_get_display_property_iv(screen_disp, SCREEN_PROPERTY_PHYSICAL_SIZE, physical) != 0) {
        perror("screen_get_display_property_iv");
        bbutil_terminate();
        return 1;
    }
    if (physical[0] == 0 && physical[1] == 0) return 170;
    int pixels[2];
    if (screen_get_display_property_iv(screen_disp, SCREEN_PROPERTY_SIZE, pixels) != 0) {
        perror("screen_get_display_property_iv");
        bbutil_terminate();
        return 1;
    }
    const double diagonalPixels = std::sqrt(double(pixels[0]) * pixels[0] + double(pixels[1]) * pixels[1]);
    const double diagonalInches =
        std::sqrt(double(physical[0]) * physical[0] + double(physical[1]) * physical[1]) * 0.0393700787;
    return int(diagonalPixels / diagonalInches + 0.5);
}

// Renders the codes 0 to 127 into one texture and records their metrics. It takes two passes,
// since the cell size must be known before any glyph can be placed. The GL context must be
// current. The caller owns the result and frees it with bbutil_destroy_font; any failure returns
// null with everything released.
font_t* bbutil_load_font(const char* path, int point_size, int dpi) {
    if (!initialized) {
        fprintf(stderr, "EGL has not been initialized\n");
        return nullptr;
    }
    if (!path) {
        fprintf(stderr, "Invalid path to font file\n");
        return nullptr;
    }
    FT_Library library;
    if (FT_Init_FreeType(&library)) {
        fprintf(stderr, "Error loading Freetype library\n");
        return nullptr;
    }
    FT_Face face;
    if (FT_New_Face(library, path, 0, &face)) {
        fprintf(stderr, "Error loading font %s\n", path);
        FT_Done_FreeType(library);
        return nullptr;
    }
    // Runs on success too: the finished font needs only its texture and metrics. The face goes
    // before the library it belongs to.
    auto release = [&] {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    };
    // FreeType takes sizes in 64ths of a point. 12 points are passed as 768 and at 170 dpi give
    // about 28 pixels per em.
    if (FT_Set_Char_Size(face, point_size * 64, point_size * 64, FT_UInt(dpi), FT_UInt(dpi))) {
        fprintf(stderr, "Error initializing character parameters\n");
        release();
        return nullptr;
    }
    auto* font = static_cast<font_t*>(calloc(1, sizeof(font_t)));
    if (!font) {
        fprintf(stderr, "Unable to allocate memory for font structure\n");
        release();
        return nullptr;
    }
    font->pt = float(point_size);
    glGenTextures(1, &font->font_texture);

    // The largest glyph sets the cell size of the 16 x 8 grid.
    unsigned int cellWidth = 0, cellHeight = 0;
    for (int c = 0; c < 128; ++c) {
        if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER)) {
            fprintf(stderr, "FT_Load_Char failed\n");
            bbutil_destroy_font(font);
            release();
            return nullptr;
        }
        cellWidth = std::max(cellWidth, face->glyph->bitmap.width);
        cellHeight = std::max(cellHeight, face->glyph->bitmap.rows);
    }
    // Cells of 20 x 28 need 320 x 224 pixels and get a texture of 512 x 256. The spare space stays
    // at the right and bottom, so texture coordinates are divided by the texture's size, not the
    // grid's.
    const unsigned int textureWidth = Framework::nextPowerOfTwo(16 * cellWidth),
                       textureHeight = Framework::nextPowerOfTwo(8 * cellHeight);
    // Two bytes a pixel, luminance and alpha; the zero fill leaves everything outside the glyphs
    // transparent.
    auto* image = static_cast<GLubyte*>(calloc(size_t(textureWidth) * textureHeight, 2));
    if (!image) {
        fprintf(stderr, "Failed to allocate memory for font texture\n");
        bbutil_destroy_font(font);
        release();
        return nullptr;
    }
    for (int c = 0; c < 128; ++c) {
        if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER)) {
            fprintf(stderr, "FT_Load_Char failed\n");
            free(image);
            bbutil_destroy_font(font);
            release();
            return nullptr;
        }
        const FT_GlyphSlot glyph = face->glyph;
        // 'A', code 65, lands in column 1 of row 4.
        const unsigned int cellX = (c % 16) * cellWidth, cellY = (c / 16) * cellHeight;
        for (unsigned int row = 0; row < glyph->bitmap.rows; ++row)
            for (unsigned int column = 0; column < glyph->bitmap.width; ++column) {
                // Rows are pitch bytes apart, which can be more than the glyph's width.
                const GLubyte coverage = glyph->bitmap.buffer[row * unsigned(glyph->bitmap.pitch) + column];
                GLubyte* pixel = &image[((cellY + row) * textureWidth + cellX + column) * 2];
                // Equal luminance and alpha make the texture premultiplied white, which the blend
                // function in bbutil_render_text relies on.
                pixel[0] = pixel[1] = coverage;
            }
        font->advance[c] = float(glyph->advance.x) / 64.0f;
        font->width[c] = float(glyph->bitmap.width);
        font->height[c] = float(glyph->bitmap.rows);
        font->tex_x1[c] = float(cellX) / float(textureWidth);
        font->tex_x2[c] = float(cellX + glyph->bitmap.width) / float(textureWidth);
        // y1 is the glyph's top row in the texture and y2 its bottom, as the image is filled from
        // the top down.
        font->tex_y1[c] = float(cellY) / float(textureHeight);
        font->tex_y2[c] = float(cellY + glyph->bitmap.rows) / float(textureHeight);
        font->offset_x[c] = float(glyph->bitmap_left);
        // The glyph's lower edge relative to the baseline, in pixels. With a top 10 above the
        // baseline and a height of 14 it is -4, a descender.
        font->offset_y[c] = float(glyph->metrics.horiBearingY - glyph->metrics.height) / 64.0f;
    }
    glBindTexture(GL_TEXTURE_2D, font->font_texture);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, GLsizei(textureWidth), GLsizei(textureHeight), 0,
                 GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, image);
    // glTexImage2D has taken its copy of the pixels.
    free(image);
    release();
    font->initialized = 1;
    return font;
}

// Draws the text in one call, with x at the pen's start and y on the baseline. The top of each
// glyph gets the larger y, so it stands upright where y grows upwards. Texturing, blending and
// both client arrays are off afterwards, even if glInitOrtho had switched them on; later drawing
// that needs them must enable them again.
void bbutil_render_text(font_t* font, const char* text, float x, float y, float r, float g, float b, float a) {
    if (!font) {
        fprintf(stderr, "Font must not be null\n");
        return;
    }
    if (!font->initialized) {
        fprintf(stderr, "Font has not been loaded\n");
        return;
    }
    if (!text) return;
    std::vector<GLfloat> vertices, coordinates;
    std::vector<GLushort> indices;
    float pen = 0.0f;
    for (const char* p = text; *p; ++p) {
        // Where char is signed, bytes above 127 would otherwise turn negative and slip past the
        // test below as bad indices.
        const int c = static_cast<unsigned char>(*p);
        if (c >= 128) continue;  // the font holds codes 0 to 127 only
        const float x0 = x + pen + font->offset_x[c], y0 = y + font->offset_y[c];
        const float x1 = x0 + font->width[c], y1 = y0 + font->height[c];
        vertices.insert(vertices.end(), {x0, y0, x1, y0, x0, y1, x1, y1});
        coordinates.insert(coordinates.end(), {font->tex_x1[c], font->tex_y2[c], font->tex_x2[c], font->tex_y2[c],
                                               font->tex_x1[c], font->tex_y1[c], font->tex_x2[c], font->tex_y1[c]});
        // The first of the four vertices just added; each takes two floats, so the second glyph
        // gives 16 / 2 - 4 = 4. Indices have 16 bits, which covers 16384 glyphs in one call.
        const GLushort i = GLushort(vertices.size() / 2 - 4);
        indices.insert(indices.end(), {i, GLushort(i + 1), GLushort(i + 2), GLushort(i + 2), GLushort(i + 1), GLushort(i + 3)});
        pen += font->advance[c];
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // The source counts as already multiplied by its alpha, so for translucent text r, g and b
    // must come in scaled by a.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(r, g, b, a);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindTexture(GL_TEXTURE_2D, font->font_texture);
    // GL reads these arrays from the vectors' own memory during glDrawElements, so they must stay
    // alive and unchanged until then.
    glVertexPointer(2, GL_FLOAT, 0, vertices.data());
    glTexCoordPointer(2, GL_FLOAT, 0, coordinates.data());
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, indices.data());
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

// The width is the sum of the advances, the pen's whole travel, and not the inked extent. The
// height is that of the tallest glyph bitmap, without regard to how far glyphs reach below the
// baseline. Empty text measures 0 by 0; a null font or text leaves both outputs untouched, and
// either output may be null.
void bbutil_measure_text(font_t* font, const char* text, float* width, float* height) {
    if (!font || !text) return;
    float sum = 0.0f, tallest = 0.0f;
    for (const char* p = text; *p; ++p) {
        const int c = static_cast<unsigned char>(*p);
        if (c >= 128) continue;
        sum += font->advance[c];
        tallest = std::max(tallest, font->height[c]);
    }
    if (width) *width = sum;
    if (height) *height = tallest;
}

// Also clears up a half-built font for bbutil_load_font. The GL context that made the texture must
// still be current.
void bbutil_destroy_font(font_t* font) {
    if (!font) return;
    glDeleteTextures(1, &font->font_texture);
    free(font);
}
