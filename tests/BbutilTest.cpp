/*
 * Exercises the bbutil display layer through EGL and OpenGL ES 1 on a virtual X display: error
 * texts, buffer fitting, set-up and release, projection, rotation, fonts and script-driven frames.
 * The plain tests call functions that need no window. The fixture's tests share the global
 * egl_disp and egl_surf, which bbutil_init_egl fills and bbutil_terminate clears, so each test
 * calls bbutil_init_egl itself before it draws or queries. Results are judged by pixels read back,
 * by exact text on stderr and by counted buffer swaps.
 */
#include <gtest/gtest.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <bps/bps.h>
#include <bps/event.h>
#include <screen/screen.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Framework/Render_Manager/RenderManager.h"
#include "bbutil.h"
#include "support/GlCalls.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"
#include "support/Xvfb.h"

namespace {

// An absolute path, so the font test needs this font installed on the machine. Its expectations
// use metrics read from the loaded font, not fixed numbers.
const char kFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The display set up on a window of the stand-in, and released again.
class BbutilDisplay : public testing::Test {
protected:
    void SetUp() override {
        // The X server must be up before anything connects to it. A failed assertion here skips
        // the test body, but TearDown still runs.
        ASSERT_TRUE(Xvfb::ensure());
        ASSERT_EQ(screen_create_context(&mContext, SCREEN_APPLICATION_CONTEXT), 0);
    }
    void TearDown() override {
        // EGL goes first because its display is built on the X connection held by the screen
        // context, which the next call destroys.
        bbutil_terminate();
        screen_destroy_context(mContext);
    }

    // The colour of a pixel counted from the top left, as 0xRRGGBB.
    static uint32_t pixel(int x, int y) {
        GLubyte rgba[4] = {0, 0, 0, 0};
        // OpenGL counts rows from the bottom, so the row is flipped in the 600-pixel-high window:
        // y = 0 reads row 599 and y = 599 reads row 0.
        glReadPixels(x, 599 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    }

    screen_context_t mContext = nullptr;
};

// Runs the call with stderr captured and returns exactly what it printed. Expectations made inside
// the call still count for the running test.
std::string capturedError(const std::function<void()>& call) {
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(Bbutil, NamesEveryEglError) {
    // EGL's codes run without gaps from EGL_SUCCESS to EGL_CONTEXT_LOST, so the rows one past
    // either end, and 0, check that a code outside that range gets the fallback text.
    const struct {
        int32_t error;
        const char* text;
    } cases[] = {
        {EGL_SUCCESS, "function succeeded"},
        {EGL_NOT_INITIALIZED, "EGL is not initialized, or could not be initialized, for the specified display"},
        {EGL_BAD_ALLOC, "failed to allocate resources for the requested operation"},
        {EGL_BAD_MATCH, "arguments are inconsistent"},
        {EGL_BAD_SURFACE, "an EGLSurface argument does not name a valid surface configured for rendering"},
        {EGL_CONTEXT_LOST, "a power management event has occurred"},
        {EGL_CONTEXT_LOST + 1, "unknown error code"},
        {EGL_SUCCESS - 1, "unknown error code"},
        {0, "unknown error code"},
    };
    for (const auto& c : cases) EXPECT_STREQ(bbutil_egl_error_text(c.error), c.text) << c.error;

    EXPECT_EQ(capturedError([] {
                  // Initializing no display fails with EGL_BAD_DISPLAY. The failing call sits
                  // right before the report because EGL keeps only the error of the latest call.
                  eglInitialize(EGL_NO_DISPLAY, nullptr, nullptr);
                  bbutil_egl_perror("eglInitialize");
              }),
              "eglInitialize: an EGLDisplay argument does not name a valid EGLDisplay\n");
}

TEST(Bbutil, FitsTheBufferToTheOrientation) {
    // 0 and 180 degrees give width by height, 90 and 270 the two swapped: 1024 x 600 at 90 turns
    // {1024, 600} into {600, 1024}. Another angle, negative ones included, returns false and
    // leaves the size as it was.
    const struct {
        int angle;
        unsigned int width, height;
        int before[2], after[2];
        bool valid;
    } cases[] = {
        {0, 1024, 600, {600, 1024}, {1024, 600}, true},   {0, 1024, 600, {1024, 600}, {1024, 600}, true},
        {180, 1024, 600, {600, 1024}, {1024, 600}, true}, {90, 1024, 600, {1024, 600}, {600, 1024}, true},
        {270, 1024, 600, {600, 1024}, {600, 1024}, true}, {0, 600, 1024, {1024, 600}, {600, 1024}, true},
        {90, 600, 1024, {600, 1024}, {1024, 600}, true},  {45, 1024, 600, {1024, 600}, {1024, 600}, false},
        {-90, 1024, 600, {1024, 600}, {1024, 600}, false},
    };
    for (const auto& c : cases) {
        // The function rewrites the size in place, so it works on a copy of the row.
        int size[2] = {c.before[0], c.before[1]};
        EXPECT_EQ(bbutil_fit_buffer(c.angle, c.width, c.height, size), c.valid) << c.angle;
        EXPECT_EQ(size[0], c.after[0]) << c.angle << " " << c.width;
        EXPECT_EQ(size[1], c.after[1]) << c.angle << " " << c.width;
    }
}

TEST_F(BbutilDisplay, SetsUpAWindowSurfaceOfTheDisplaySizeAndTerminatesTwiceSafely) {
    unsetenv("ORIENTATION");  // the stand-in set it; a missing one must not stop the display either
    ASSERT_EQ(bbutil_init_egl(mContext), 0);
    EGLint width = 0, height = 0;
    EXPECT_TRUE(eglQuerySurface(egl_disp, egl_surf, EGL_WIDTH, &width));
    EXPECT_TRUE(eglQuerySurface(egl_disp, egl_surf, EGL_HEIGHT, &height));
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(bbutil_calculate_dpi(), 170);
    bbutil_swap();

    bbutil_terminate();
    // The second call finds nothing left to release and must leave the handles null.
    bbutil_terminate();
    EXPECT_EQ(egl_disp, nullptr);
    EXPECT_EQ(egl_surf, nullptr);
    // A failed set-up leaves nothing behind and can be terminated again too.
    EXPECT_EQ(capturedError([] { EXPECT_EQ(bbutil_init_egl(nullptr), 1); }),
              "screen_get_native_display: Invalid argument\n");
    EXPECT_EQ(egl_disp, nullptr);
}

TEST_F(BbutilDisplay, EglWorksOnTheScreenServicesOwnConnectionToTheDisplay) {
    // The sockets the process holds: its connections to the X server among them.
    auto sockets = [] {
        int count = 0;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code ignored;
            // A socket's link reads "socket:[inode]", and rfind from position 0 tests for that
            // prefix. A link that cannot be read yields an empty path and is not counted.
            count += std::filesystem::read_symlink(fd.path(), ignored).string().rfind("socket:", 0) == 0;
        }
        return count;
    };
    const int before = sockets();
    ASSERT_EQ(bbutil_init_egl(mContext), 0);
    // One new socket means one connection shared by both; had EGL opened its own, the count would
    // rise by two.
    EXPECT_EQ(sockets(), before + 1);
    // EGL returns the same display handle for the same native display, so equality shows that
    // egl_disp was made from the context's connection.
    EXPECT_EQ(eglGetPlatformDisplay(EGL_PLATFORM_X11_KHR, screen_get_native_display(mContext), nullptr), egl_disp);
    bbutil_terminate();

    // Without a display, one line says why.
    ScopedSetting noDisplay("DISPLAY", "");
    screen_context_t other = nullptr;
    // Creating the context succeeds here; the failure shows up only when bbutil_init_egl asks for
    // the native display.
    ASSERT_EQ(screen_create_context(&other, SCREEN_APPLICATION_CONTEXT), 0);
    EXPECT_EQ(capturedError([other] { EXPECT_EQ(bbutil_init_egl(other), 1); }),
              "screen: cannot open the X display \"\"\nscreen_get_native_display: No such device\n");
    EXPECT_EQ(egl_disp, nullptr);
    screen_destroy_context(other);
}

TEST_F(BbutilDisplay, OrthoMapsTheLogicalCornersToThePixelCorners) {
    ASSERT_EQ(bbutil_init_egl(mContext), 0);
    glInitOrtho(1024, 600);
    glClear(GL_COLOR_BUFFER_BIT);
    // Texturing is switched off so the quads come out in their plain colours.
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    auto fill = [](float x0, float y0, float x1, float y1, float r, float g, float b) {
        // Strip order: top left, top right, bottom left, bottom right.
        const GLfloat corners[] = {x0, y0, x1, y0, x0, y1, x1, y1};
        glColor4f(r, g, b, 1.0f);
        glVertexPointer(2, GL_FLOAT, 0, corners);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    };
    // The logical area is 480 x 320, so a unit is 1024 / 480 = 2.13 pixels wide and 600 / 320 =
    // 1.875 high. The red unit covers x 0 to 2.13 and y 0 to 1.875, leaving pixel (3, 2) black;
    // the green one starts at x 1021.87 and y 598.125, leaving (1020, 597) black.
    fill(0, 0, 1, 1, 1, 0, 0);
    fill(479, 319, 480, 320, 0, 1, 0);
    EXPECT_EQ(pixel(0, 0), 0xff0000u);
    EXPECT_EQ(pixel(1023, 599), 0x00ff00u);
    EXPECT_EQ(pixel(3, 2), 0x000000u);
    EXPECT_EQ(pixel(1023, 0), 0x000000u);
    EXPECT_EQ(pixel(1020, 597), 0x000000u);
}

TEST_F(BbutilDisplay, RotatesTheSurfaceOnlyToRightAngles) {
    ASSERT_EQ(bbutil_init_egl(mContext), 0);
    EXPECT_EQ(capturedError([] { EXPECT_EQ(bbutil_rotate_screen_surface(45), 1); }), "Invalid angle\n");
    EXPECT_EQ(bbutil_rotate_screen_surface(90), 0);
    EXPECT_EQ(bbutil_rotate_screen_surface(0), 0);
    EGLint width = 0;
    // Only checks that the surface can still be queried after the rotations; its width is not
    // compared.
    EXPECT_TRUE(eglQuerySurface(egl_disp, egl_surf, EGL_WIDTH, &width));
}

TEST_F(BbutilDisplay, LoadsMeasuresDrawsAndFreesAFont) {
    // The path is good, so the refusal can only come from the missing EGL set-up. This must run
    // before bbutil_init_egl.
    EXPECT_EQ(capturedError([] { EXPECT_EQ(bbutil_load_font(kFont, 12, 170), nullptr); }),
              "EGL has not been initialized\n");
    ASSERT_EQ(bbutil_init_egl(mContext), 0);
    EXPECT_EQ(capturedError([] { EXPECT_EQ(bbutil_load_font(nullptr, 12, 170), nullptr); }), "Invalid path to font file\n");
    EXPECT_EQ(capturedError([] { EXPECT_EQ(bbutil_load_font("/nonexistent.ttf", 12, 170), nullptr); }),
              "Error loading font /nonexistent.ttf\n");

    font_t* font = bbutil_load_font(kFont, 12, 170);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->initialized, 1);
    EXPECT_EQ(font->pt, 12.0f);
    float width = 0, height = 0;
    bbutil_measure_text(font, "Hi", &width, &height);
    // A line's width is the sum of its glyph advances, and its height that of the tallest glyph.
    EXPECT_EQ(width, font->advance[int('H')] + font->advance[int('i')]);
    EXPECT_EQ(height, std::max(font->height[int('H')], font->height[int('i')]));
    EXPECT_GT(width, 0.0f);
    // Either result may be left out by passing null.
    bbutil_measure_text(font, "Hi", nullptr, nullptr);

    glInitOrtho(1024, 600);
    glClear(GL_COLOR_BUFFER_BIT);
    bbutil_render_text(font, "Hi", 100, 100, 1, 1, 1, 1);
    // One lit pixel in the box is enough, so the check does not depend on the exact glyph shapes.
    int lit = 0;
    for (int y = 200; y < 240; ++y)
        for (int x = 200; x < 260; ++x) lit += pixel(x, y) != 0;
    EXPECT_GT(lit, 0);
    bbutil_destroy_font(font);
    bbutil_destroy_font(nullptr);
    EXPECT_EQ(capturedError([] { bbutil_render_text(nullptr, "x", 0, 0, 1, 1, 1, 1); }), "Font must not be null\n");
}

TEST(BbutilScript, DrawsAndPresentsOnlyTheFramesAScreenshotReads) {
    ASSERT_TRUE(Xvfb::ensure());
    RunFolder folder;
    // Each line starts with a frame number: screenshots in frames 2 and 4, exit in frame 5. In
    // plain script mode only those two frames are drawn.
    TempFile script("2 screenshot second.png\n4 screenshot fourth.png\n5 exit\n");
    const struct {
        const char* what;
        const char* drawEveryFrame;
        std::vector<bool> drawn;  // frames 1 to 5
    } cases[] = {
        {"script mode", "", {false, true, false, true, false}},
        {"script mode drawing every frame", "1", {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        // Both settings are in place before the context, the event service and EGL start, and last
        // until the end of this pass.
        ScopedSetting scripted("TOLVO_INPUT_SCRIPT", script.path());
        ScopedSetting every("TOLVO_DRAW_EVERY_FRAME", c.drawEveryFrame);
        screen_context_t context = nullptr;
        ASSERT_EQ(screen_create_context(&context, SCREEN_APPLICATION_CONTEXT), 0);
        ASSERT_EQ(bps_initialize(), BPS_SUCCESS);
        ASSERT_EQ(bbutil_init_egl(context), 0);
        std::vector<bool> drawn;
        long swaps = 0;
        for (int frame = 1; frame <= 5; ++frame) {
            // Drains the waiting events without blocking; a null event means the queue is empty.
            for (bps_event_t* event = nullptr; bps_get_event(&event, 0) == BPS_SUCCESS && event;) {
            }
            // Sampled after the events and before the swap, so entry N tells about frame N.
            drawn.push_back(Framework::RenderManager::drawing());
            // Clears the counter so that only this frame's swap is added to the total.
            GlCalls::reset();
            bbutil_swap();
            swaps += GlCalls::counts().swaps;
        }
        EXPECT_EQ(drawn, c.drawn) << c.what;
        // The totals are 2 swaps for the first case and 5 for the second.
        EXPECT_EQ(swaps, std::count(drawn.begin(), drawn.end(), true)) << c.what << ": a frame is posted when drawn";
        bbutil_terminate();
        EXPECT_TRUE(Framework::RenderManager::drawing()) << "drawing again after the display is gone";
        bps_shutdown();
        screen_destroy_context(context);
        // Removes the pictures so that the next case does not start with those of this one.
        for (const char* shot : {"second.png", "fourth.png"}) unlink(shot);
    }
}
