/*
 * Checks the window layer on a virtual X display: properties, scripted screenshots, skipped
 * frames, and mouse, close and key input. ShownWindow brings up the context, the events and a
 * window, and opens a second X connection through which the tests paint and send input. An input
 * script has to be set before that object is built; without one the window takes live input. A
 * frame is a runPass() followed by painting, and the pictures are read only after the ShownWindow
 * is gone, because its end may write the last one.
 */
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <png.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../support/RunFolder.h"
#include "../support/Xvfb.h"
#include "Passes.h"

namespace {

// A context with one shown window, seen from a second X connection as a client would see it.
class ShownWindow {
public:
    // Needs a running display and, for script mode, the script setting already in place. Fatal
    // assertions cannot be used in a constructor, so a failure is recorded and the test goes on;
    // tests that depend on the handle check it themselves.
    ShownWindow() {
        EXPECT_EQ(screen_create_context(&mContext, SCREEN_APPLICATION_CONTEXT), 0);
        EXPECT_EQ(bps_initialize(), BPS_SUCCESS);
        EXPECT_EQ(screen_request_events(mContext), 0);
        EXPECT_EQ(navigator_request_events(0), BPS_SUCCESS);
        EXPECT_EQ(screen_create_window(&mWindow, mContext), 0);
        EXPECT_EQ(screen_create_window_buffers(mWindow, 2), 0);
        mX = XOpenDisplay(nullptr);
        mHandle = screen_get_native_window(mWindow);
    }
    // Screen events stop while the service and the context still exist, since a pending screenshot
    // is written at that moment. The context goes last.
    ~ShownWindow() {
        if (mX) XCloseDisplay(mX);
        screen_stop_events(mContext);
        bps_shutdown();
        screen_destroy_context(mContext);
    }

    // Paints the whole window, as a presented frame does.
    void present(unsigned long rgb) {
        GC gc = XCreateGC(mX, mHandle, 0, nullptr);
        XSetForeground(mX, gc, rgb);
        XFillRectangle(mX, mHandle, gc, 0, 0, 1024, 600);
        XFreeGC(mX, gc);
        // Waits until the server has carried out the drawing; otherwise a screenshot could read
        // the window before the colour is there.
        XSync(mX, False);
    }

    // Works on its own copy of the event, so callers fill in only the type and details. The mask
    // selects the clients that asked for such events; with 0 the event goes to the client that
    // created the window, as the close message needs.
    void send(XEvent event, long mask) {
        event.xany.window = mHandle;
        event.xany.display = mX;
        XSendEvent(mX, mHandle, False, mask, &event);
        XSync(mX, False);
    }

    screen_context_t mContext = nullptr;
    screen_window_t mWindow = nullptr;
    Display* mX = nullptr;
    // The X id of mWindow, used through mX; it is not owned here.
    Window mHandle = 0;
};

// The pixels of a 1024 x 600 RGB PNG file, row by row, as 0xRRGGBB; empty when it cannot be read.
std::vector<long> pngPixels(const std::string& path) {
    png_image image{};
    // libpng's simplified interface wants a zeroed structure with the version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Must be set before PNG_IMAGE_SIZE, which works from it: 1024 x 600 x 3 is 1,843,200 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    // Another size counts as unreadable, because callers index the result with a fixed row length
    // of 1024.
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) || image.width != 1024 || image.height != 600)
        return {};
    std::vector<long> pixels;
    // Three bytes make one value: 0x33, 0x66, 0xff become 0x3366ff.
    for (size_t i = 0; i < bytes.size(); i += 3)
        pixels.push_back(long(bytes[i]) << 16 | long(bytes[i + 1]) << 8 | bytes[i + 2]);
    return pixels;
}

// The colour of a pixel of such a file; -1 when the file cannot be read.
long pngPixel(const std::string& path, int x, int y) {
    const std::vector<long> pixels = pngPixels(path);
    // Pixel (1023, 599) is entry 599 x 1024 + 1023 = 614399, the last one. Coordinates must lie
    // inside the picture.
    return pixels.empty() ? -1 : pixels[size_t(y) * 1024 + x];
}

// A pointer event: a button press or release, or a motion with the buttons held in state.
XEvent pointer(int type, unsigned int button, int x, int y, unsigned int state = 0) {
    // A motion ignores button and a press or release ignores state, since X reports held buttons
    // as a mask but a changed button as a number.
    XEvent event{};
    event.type = type;
    if (type == MotionNotify) {
        event.xmotion.state = state;
        event.xmotion.x = x;
        event.xmotion.y = y;
    } else {
        event.xbutton.button = button;
        event.xbutton.x = x;
        event.xbutton.y = y;
    }
    return event;
}

// Script mode in a run folder of its own, which the screenshots' relative paths are in.
struct ScriptedRun {
    explicit ScriptedRun(const std::string& text) : script(text), setting("TOLVO_INPUT_SCRIPT", script.path()) {}
    // Members are built in this order and destroyed in reverse: the setting needs the script's
    // path and goes before the file does. The object has to outlive the reading of the pictures,
    // whose names are relative to the folder.
    RunFolder folder;
    TempFile script;
    ScopedSetting setting;
};

}  // namespace

TEST(Screen, GivesTheDisplayAndKeepsWindowProperties) {
    ASSERT_TRUE(Xvfb::ensure());
    ShownWindow shown;
    ASSERT_NE(shown.mHandle, 0u);
    screen_display_t display = nullptr;
    ASSERT_EQ(screen_get_window_property_pv(shown.mWindow, SCREEN_PROPERTY_DISPLAY, reinterpret_cast<void**>(&display)), 0);
    int size[2] = {0, 0};
    ASSERT_EQ(screen_get_display_property_iv(display, SCREEN_PROPERTY_SIZE, size), 0);
    EXPECT_EQ(size[0], 1024);
    EXPECT_EQ(size[1], 600);
    screen_display_mode_t mode{};
    // Unlike the display above, where the call stores a handle, this one fills the whole structure
    // at the address given.
    ASSERT_EQ(screen_get_display_property_pv(display, SCREEN_PROPERTY_MODE, reinterpret_cast<void**>(&mode)), 0);
    EXPECT_EQ(mode.width, 1024u);
    EXPECT_EQ(mode.height, 600u);

    ASSERT_EQ(screen_get_window_property_iv(shown.mWindow, SCREEN_PROPERTY_BUFFER_SIZE, size), 0);
    EXPECT_EQ(size[0], 1024);
    // Width and height change places for a quarter turn; 45 is the angle that must be refused.
    const int turned[2] = {600, 1024}, angle = 90, odd = 45;
    ASSERT_EQ(screen_set_window_property_iv(shown.mWindow, SCREEN_PROPERTY_BUFFER_SIZE, turned), 0);
    ASSERT_EQ(screen_set_window_property_iv(shown.mWindow, SCREEN_PROPERTY_ROTATION, &angle), 0);
    ASSERT_EQ(screen_get_window_property_iv(shown.mWindow, SCREEN_PROPERTY_BUFFER_SIZE, size), 0);
    EXPECT_EQ(size[0], 600);
    EXPECT_EQ(size[1], 1024);
    errno = 0;
    EXPECT_EQ(screen_set_window_property_iv(shown.mWindow, SCREEN_PROPERTY_ROTATION, &odd), -1);
    EXPECT_EQ(errno, EINVAL);

    // Makes the creation of a further window fail; the one already shown is not affected.
    ScopedSetting fail("TOLVO_FAIL", "screen_create_window");
    screen_window_t second = nullptr;
    EXPECT_EQ(screen_create_window(&second, shown.mContext), -1);
}

TEST(Screen, ScriptScreenshotsShowTheFrameOnceItWasPresented) {
    ASSERT_TRUE(Xvfb::ensure());
    const std::string first = "first.png", second = "second.png", last = "last.png";
    // Each line starts with the number of the frame it belongs to, and frames are counted by
    // passes.
    ScriptedRun run("1 screenshot " + first + "\n2 screenshot " + second + "\n3 screenshot " + last + "\n3 exit\n");
    {
        ShownWindow shown;
        const unsigned long frames[] = {0xff0000, 0x00ff00, 0x0000ff};
        for (unsigned long colour : frames) {
            runPass();
            shown.present(colour);
        }
        runPass();  // the first two are written when the next frame begins
        // Painted after the fourth pass, so white must not turn up in last.png, which has to hold
        // frame 3's blue.
        shown.present(0xffffff);
    }  // the last one is written when screen events stop
    EXPECT_EQ(pngPixel(first, 0, 0), 0xff0000);
    EXPECT_EQ(pngPixel(second, 1023, 599), 0x00ff00);
    EXPECT_EQ(pngPixel(last, 512, 300), 0x0000ff);
}

TEST(Screen, AScreenshotNeverReplacesWhatCameThereAfterTheScriptWasReadAndItsLineShowsThePathEscaped) {
    ASSERT_TRUE(Xvfb::ensure());
    // The first name begins with an escape character, which the error line must show as the
    // visible text \x1b.
    const std::string taken = "\x1b[2Jtaken.png", linked = "linked.png";
    ScriptedRun run("1 screenshot " + taken + "\n1 screenshot " + linked + "\n1 exit\n");
    // Captured until the window is gone, because the complaints may come only when screen events
    // stop.
    testing::internal::CaptureStderr();
    {
        ShownWindow shown;
        // Both names are free when the script is read and taken afterwards, which is the case
        // under test.
        std::ofstream(taken) << "kept";
        // A link to a file that does not exist. The name still counts as taken; writing through
        // the link would create target.png, which is checked below.
        ASSERT_EQ(symlink("target.png", linked.c_str()), 0);
        runPass();
        shown.present(0xff0000);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("screenshot \\x1b[2Jtaken.png: File exists\n"), std::string::npos) << err;
    EXPECT_NE(err.find("screenshot linked.png: File exists\n"), std::string::npos) << err;
    std::ifstream kept(taken);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    EXPECT_FALSE(std::filesystem::exists("target.png"));
}

TEST(Screen, AScreenshotHoldsEveryPixelOfTheWindowAsItIs) {
    ASSERT_TRUE(Xvfb::ensure());
    const std::string shot = "pattern.png";
    ScriptedRun run("1 screenshot " + shot + "\n1 exit\n");
    // Every level of every colour, in other places for each.
    auto colour = [](int x, int y) {
        // Pixel (300, 10) gives red 300 & 255 = 44, green 30 + 1 = 31 and blue 2110 & 255 = 62, so
        // 0x2c1f3e. Swapped channels or shifted rows therefore show up as wrong pixels.
        return long(x & 255) << 16 | long((y * 3 + x / 256) & 255) << 8 | ((x * 7 + y) & 255);
    };
    {
        ShownWindow shown;
        runPass();
        const int screen = DefaultScreen(shown.mX);
        XImage* image = XCreateImage(shown.mX, DefaultVisual(shown.mX, screen), DefaultDepth(shown.mX, screen), ZPixmap,
                                     0, nullptr, 1024, 600, 32, 0);
        ASSERT_NE(image, nullptr);
        // From malloc because XDestroyImage frees the data together with the image. The row length
        // was worked out by XCreateImage from the 0 passed to it.
        image->data = static_cast<char*>(std::malloc(size_t(image->bytes_per_line) * 600));
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 1024; ++x) XPutPixel(image, x, y, static_cast<unsigned long>(colour(x, y)));
        GC gc = XCreateGC(shown.mX, shown.mHandle, 0, nullptr);
        XPutImage(shown.mX, shown.mHandle, gc, image, 0, 0, 0, 0, 1024, 600);
        XFreeGC(shown.mX, gc);
        XDestroyImage(image);
        XSync(shown.mX, False);
    }
    const std::vector<long> pixels = pngPixels(shot);
    ASSERT_EQ(pixels.size(), 1024u * 600u);
    // Counted rather than checked one by one, so a broken picture gives one failure and not up to
    // 614,400.
    int wrong = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1024; ++x) wrong += pixels[size_t(y) * 1024 + x] != colour(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST(Screen, InScriptModeOnlyTheFramesAScreenshotReadsAreSeenAndWaitedFor) {
    ASSERT_TRUE(Xvfb::ensure());
    RunFolder folder;
    const std::string shot = "seen.png";
    TempFile script("3 screenshot " + shot + "\n5 move 1 1\n6 exit\n");
    const struct {
        const char* what;
        bool scripted;
        const char* drawEveryFrame;
        std::vector<int> seen;  // frames 1 to 6
    } cases[] = {
        {"script mode", true, "", {0, 0, 1, 0, 0, 0}},
        {"script mode drawing every frame", true, "1", {1, 1, 1, 1, 1, 1}},
        {"window mode", false, "", {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // Optional, so that the window mode case runs with no script setting at all, while a
        // scripted one keeps it until the end of the round.
        std::optional<ScopedSetting> scripted;
        if (c.scripted) scripted.emplace("TOLVO_INPUT_SCRIPT", script.path());
        ScopedSetting every("TOLVO_DRAW_EVERY_FRAME", c.drawEveryFrame);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        {
            ShownWindow shown;
            std::vector<int> seen;
            for (unsigned long frame = 1; frame <= 6; ++frame) {
                // Asked before the pass that begins the frame, so the answer concerns the coming
                // frame: the third question is the one answered with 1.
                seen.push_back(screen_next_frame_seen(shown.mWindow));
                runPass();
                // Only a frame that is seen is presented; the others must not be waited for.
                if (seen.back()) shown.present(frame == 3 ? 0x3366ff : 0x000000);
            }
            EXPECT_EQ(seen, c.seen) << c.what;
        }
        // Output is discarded; only the error stream has to stay empty.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
        if (c.scripted) {
            EXPECT_EQ(pngPixel(shot, 100, 100), 0x3366ff) << c.what;
        }
        // Both scripted cases write the same name, and a screenshot does not replace an existing
        // file.
        unlink(shot.c_str());
    }
    EXPECT_EQ(screen_next_frame_seen(nullptr), -1);
}

TEST(Screen, ACoveredWindowStillShowsItsFramesWithoutWaiting) {
    ASSERT_TRUE(Xvfb::ensure());
    const std::string first = "covered-first.png", second = "covered-second.png";
    ScriptedRun run("1 screenshot " + first + "\n2 screenshot " + second + "\n3 exit\n");
    testing::internal::CaptureStderr();
    {
        ShownWindow shown;
        // Another program's window over the whole of it.
        Window cover = XCreateSimpleWindow(shown.mX, DefaultRootWindow(shown.mX), 0, 0, 1024, 600, 0, 0, 0x808080);
        // The pictures must hold the red and green painted below, not this window's grey.
        XMapRaised(shown.mX, cover);
        XSync(shown.mX, False);
        for (unsigned long colour : {0xff0000ul, 0x00ff00ul}) {
            runPass();
            shown.present(colour);
        }
        runPass();
        // Destroyed while the connection that created it is still open; the end of the block
        // closes it.
        XDestroyWindow(shown.mX, cover);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(pngPixel(first, 0, 0), 0xff0000);
    EXPECT_EQ(pngPixel(second, 1023, 599), 0x00ff00);
}

TEST(Screen, WindowModeTurnsTheMouseIntoTouchesAndCloseIntoExit) {
    ASSERT_TRUE(Xvfb::ensure());
    // Starts before the window is built, since the help on the keys is printed during its
    // construction.
    testing::internal::CaptureStdout();
    ShownWindow shown;
    EXPECT_NE(testing::internal::GetCapturedStdout().find("arrow keys = tilt"), std::string::npos);

    shown.send(pointer(ButtonPress, Button1, 100, 200), ButtonPressMask);
    shown.send(pointer(MotionNotify, 0, 150, 250, Button1Mask), Button1MotionMask);
    // Released outside the window: 1500 is limited to 1023 and -3 to 0.
    shown.send(pointer(ButtonRelease, Button1, 1500, -3), ButtonReleaseMask);
    // Only the left button acts as a finger, so this press leaves no trace in the list.
    shown.send(pointer(ButtonPress, Button3, 10, 10), ButtonPressMask);
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.message_type = XInternAtom(shown.mX, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(shown.mX, "WM_DELETE_WINDOW", False));
    shown.send(close, 0);
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.keycode = XKeysymToKeycode(shown.mX, XK_q);
    key.xkey.state = ControlMask;
    shown.send(key, KeyPressMask);
    // The same key without Ctrl, which must do nothing.
    key.xkey.state = 0;
    shown.send(key, KeyPressMask);

    // Seven events were sent and five come out, in order and within one pass; the two exits are
    // the close message and Ctrl+Q.
    EXPECT_EQ(runPass(), (std::vector<std::string>{"down 100 200", "move 150 250", "up 1023 0", "exit", "exit"}));
}

TEST(Screen, ArrowKeysTiltTheDeviceThatEasesBackWhenReleased) {
    ASSERT_TRUE(Xvfb::ensure());
    ShownWindow shown;
    // The rate is in microseconds: 1000000 / 60 is 16666, about sixty readings a second.
    ASSERT_EQ(sensor_set_rate(SENSOR_TYPE_ACCELEROMETER, 1000000 / 60), BPS_SUCCESS);
    ASSERT_EQ(sensor_request_events(SENSOR_TYPE_ACCELEROMETER), BPS_SUCCESS);
    // Empties the queue up to three times without waiting and keeps the last reading found; it
    // gives zeros when none came.
    auto reading = [] {
        float xyz[3] = {0, 0, 0};
        for (int attempt = 0; attempt < 3; ++attempt) {
            bps_event_t* event = nullptr;
            while (bps_get_event(&event, 0) == BPS_SUCCESS && event)
                if (bps_event_get_domain(event) == sensor_get_domain()) sensor_event_get_xyz(event, &xyz[0], &xyz[1], &xyz[2]);
        }
        return std::vector<float>(xyz, xyz + 3);
    };
    // Lying flat, gravity is wholly on the z axis.
    EXPECT_EQ(reading(), (std::vector<float>{0, 0, 9.8f}));

    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.keycode = XKeysymToKeycode(shown.mX, XK_Up);
    // One press and no release: the key counts as held, and the tilt grows from reading to
    // reading.
    shown.send(key, KeyPressMask);
    std::vector<float> tilted;
    for (int pass = 0; pass < 15; ++pass) tilted = reading();
    // At 60 degrees the y value is -9.8 x sin 60, about -8.49, which lies between the two bounds.
    EXPECT_LT(tilted[1], -8.0f);  // held long enough for the largest tilt, 60 degrees
    EXPECT_GT(tilted[1], -8.5f);
    EXPECT_EQ(tilted[0], 0.0f);

    key.xkey.type = KeyRelease;
    shown.send(key, KeyReleaseMask);
    // The first reading after the release is already less tilted; twenty more must end exactly at
    // rest, without overshooting.
    std::vector<float> eased = reading();
    EXPECT_GT(eased[1], tilted[1]);
    for (int pass = 0; pass < 20; ++pass) eased = reading();
    EXPECT_EQ(eased, (std::vector<float>{0, 0, 9.8f}));
}
