#pragma once

// The application object driven whole, in-process, frame by frame: a fresh run
// folder linked to the generated asset folder, a GL buffer of the window's 1024
// x 600 pixels, music into a fake sink. Touches and tilt go in through the
// application object as the platform loop hands them over; frames can be read
// back, probed and saved as screenshots under <build>/screenshots/.
//
//     AppHarness app;                       // at most one a process (see ok)
//     ASSERT_TRUE(app.ok());
//     app.start();                          // initialize(): state 0 asked for
//     app.data().money = 500;               // a seeded progress record
//     app.changeState(MainApp::STATE_MENU_LOADING);
//     app.framesUntilOn(MainApp::STATE_MAIN_MENU, 600);
//     app.tap(240, 160);                    // a finger down and up at a
//     logical point app.screenshot("main-menu");
//
// The application, its screens and the resource registry are process-wide and
// keep what they load under the GL context of the first run: initialize() can run
// only once (a second would register every screen again), the load lists fill
// only the global handles that are still empty, and the screens hold on to the
// sprites and fonts they were given. Nothing short of a new process gives a second
// run the start the first had, so a process runs one harness: each test case of
// tests/app/ is its own process under CTest, and app_tests is never run whole in
// one process (the unit tests are: see support/KnownState.cpp).

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Captured.h"
#include "Framework/State_Manager/AppState.h"
#include "Framework/State_Manager/StateManager.h"
#include "GlContext.h"
#include "PngFile.h"
#include "RunFolder.h"
#include "Sources/GameData.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "TestFiles.h"

// A frame as read back, top row first, one 0xFFRRGGBB value a pixel.
using Frame = std::vector<uint32_t>;

class AppHarness {
public:
    AppHarness() : mRun(true), mSink("TOLVO_AUDIO_SINK", "fakesink") { ++harnesses(); }

    // True when this is the first harness of the process (a second would find the
    // application initialised under a context that is gone) and the GL buffer is
    // there.
    bool ok() const { return harnesses() == 1 && mGl.ok(); }

    Framework::MainApp *app() const { return Framework::MainApp::getInstance(); }
    Framework::StateManager *states() const { return app()->getStateManager(); }
    Framework::GameData &data() const { return *Framework::GameData::getInstance(); }
    const std::filesystem::path &runFolder() const { return mRun.path(); }

    // The application's initialize(), its log swallowed.
    void start() {
        printedBy([&] { app()->initialize(); });
    }
    void changeState(int id) { states()->changeState(id); }

    // One frame as the platform loop runs it: update, then draw, then the frame goes out as the
    // buffer swap sends it (without that the GL driver keeps queuing every frame's drawing).
    void frame() {
        app()->updating();
        app()->rendering();
        glFlush();
        ++mFrames;
        lastFrameDrawn() = Framework::RenderManager::drawing();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    int framesRun() const { return mFrames; }

    bool isOn(int id) const {
        Framework::AppState *active = states()->getActiveState();
        return active && active == states()->findAppState(id) && active->mStatus == Framework::STATUS_ON;
    }
    // Frames until the state of that id is on, at most limit; each frame is then
    // handed to look. Returns the frames run.
    int framesUntilOn(int id, int limit, const std::function<void(int frame)> &look = nullptr) {
        return framesUntil([&] { return isOn(id); }, limit, look);
    }
    int framesUntil(const std::function<bool()> &done, int limit,
                    const std::function<void(int frame)> &look = nullptr) {
        int count = 0;
        while (count < limit && !done()) {
            frame();
            ++count;
            if (look) look(count);
        }
        return count;
    }

    // A finger at a logical point of the 480 x 320 screen, as the shell delivers
    // it (always id 0).
    void touchDown(float x, float y) { app()->touchBegan(0, {x, y}, {x, y}); }
    void touchUp(float x, float y) { app()->touchEnded(0, {x, y}, {x, y}); }
    // Down and up between two frames, as a quick tap is delivered.
    void tap(float x, float y) {
        touchDown(x, y);
        touchUp(x, y);
    }
    bool tipShown() const { return Framework::TipsDialog::getInstance()->shown; }
    // Taps through the tips dialog until it has closed, at most limit frames; the frames run.
    int dismissTips(int limit = 1200) {
        return framesUntil([&] { return !tipShown(); }, limit, [&](int frame) {
            if (frame % 10 == 0) tap(240, 160);
        });
    }
    // An accelerometer reading of the raw axes in m/s^2, converted as the shell
    // does.
    void tilt(float x, float y, float z = 9.8f) { app()->accelerating(-y / 9.8f, x / 9.8f, z / 9.8f); }

    static Frame readFrame() {
        EXPECT_TRUE(lastFrameDrawn()) << "the frame read was not drawn (see UndrawnFrames.h)";
        std::vector<unsigned char> rgba(GlContext::WIDTH * GlContext::HEIGHT * 4);
        GlContext::flushRenderer();
        glFinish();
        glReadPixels(0, 0, GlContext::WIDTH, GlContext::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        Frame frame(GlContext::WIDTH * GlContext::HEIGHT);
        for (int y = 0; y < GlContext::HEIGHT; ++y)
            for (int x = 0; x < GlContext::WIDTH; ++x) {
                const unsigned char *p = &rgba[((GlContext::HEIGHT - 1 - y) * GlContext::WIDTH + x) * 4];
                frame[y * GlContext::WIDTH + x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            }
        return frame;
    }

    // Saves a frame (the one on screen when none is given) as
    // <build>/screenshots/<name>.png.
    static void screenshot(const std::string &name) { screenshot(readFrame(), name); }
    static void screenshot(const Frame &frame, const std::string &name) {
        static const Frame *sFrame = nullptr;
        sFrame = &frame;
        PngPicture picture;
        picture.width = GlContext::WIDTH;
        picture.height = GlContext::HEIGHT;
        picture.pixel = [](int x, int y) { return (*sFrame)[y * GlContext::WIDTH + x]; };
        const std::filesystem::path folder = RunFolder::buildFolder() / "screenshots";
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / (name + ".png");
        EXPECT_TRUE(writeFile(path.string(), pngBytes(picture))) << path;
        std::cout << "screenshot: " << path.string() << "\n";
    }

    // Pixels of a logical rectangle that differ between two frames.
    static int pixelsDiffering(const Frame &a, const Frame &b, Framework::Rect r) {
        int count = 0;
        forPixels(r, [&](int i) { count += a[i] != b[i]; });
        return count;
    }
    // Pixels of a logical rectangle within a few steps of an 0xRRGGBB colour in
    // every channel.
    static int pixelsNear(const Frame &frame, Framework::Rect r, uint32_t rgb, int tolerance = 6) {
        int count = 0;
        forPixels(r, [&](int i) {
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(int((frame[i] >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) <= tolerance;
            count += near;
        });
        return count;
    }
    // The drawing check of an item: at least `least` pixels of the logical rectangle where it stands
    // within the tolerance of one of its own colours (ArtColours.h). Pixels that are merely not black
    // would be found on the sky or a page behind the item as well.
    //     EXPECT_TRUE(AppHarness::shows(frame, Rect(170, 230, 60, 60), Art::BIRD_BODY, 500)) << "the bird";
    static ::testing::AssertionResult shows(const Frame &frame, Framework::Rect r, uint32_t rgb, int least,
                                            int tolerance = 12) {
        const int count = pixelsNear(frame, r, rgb, tolerance);
        char found[160];
        std::snprintf(found, sizeof found, "%d pixels within %d of #%06X in (%g, %g, %g, %g), %d wanted", count,
                      tolerance, unsigned(rgb & 0xFFFFFF), r.x, r.y, r.w, r.h, least);
        return (count >= least ? ::testing::AssertionSuccess() : ::testing::AssertionFailure()) << found;
    }
    // Pixels of a logical rectangle of which the test holds.
    static int pixelsMatching(const Frame &frame, Framework::Rect r, const std::function<bool(uint32_t)> &test) {
        int count = 0;
        forPixels(r, [&](int i) { count += test(frame[i]); });
        return count;
    }
    // Pixels of a logical rectangle that are not opaque black: a drawing check only where the cleared
    // screen's black is all there is behind the item (else shows()).
    static int pixelsLit(const Frame &frame, Framework::Rect r) {
        int count = 0;
        forPixels(r, [&](int i) { count += frame[i] != 0xFF000000u; });
        return count;
    }
    static uint32_t pixelAt(const Frame &frame, float x, float y) {
        return frame[int(y * GlContext::HEIGHT / 320.0f) * GlContext::WIDTH + int(x * GlContext::WIDTH / 480.0f)];
    }

    // The lines of a log that show a resource that failed: a complaint of the
    // readers or the registry.
    static std::string complaintsIn(const Printed &printed) {
        std::string complaints;
        for (const std::string &text : {printed.out, printed.err}) {
            std::size_t start = 0;
            for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
                const std::string line = text.substr(start, end - start);
                for (const char *mark : {"rror", "arning", "nsupported", "========", "failed", "Can't"})
                    if (line.find(mark) != std::string::npos) {
                        complaints += line + "\n";
                        break;
                    }
            }
        }
        return complaints;
    }

private:
    static int &harnesses() {
        static int sCount = 0;
        return sCount;
    }
    static bool &lastFrameDrawn() {
        static bool sDrawn = true;
        return sDrawn;
    }
    // The part of the rectangle that lies off the screen is left out.
    static void forPixels(Framework::Rect r, const std::function<void(int index)> &each) {
        const float sx = GlContext::WIDTH / 480.0f, sy = GlContext::HEIGHT / 320.0f;
        const int top = std::max(0, int(r.y * sy)), bottom = std::min(GlContext::HEIGHT, int((r.y + r.h) * sy));
        const int left = std::max(0, int(r.x * sx)), right = std::min(GlContext::WIDTH, int((r.x + r.w) * sx));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) each(y * GlContext::WIDTH + x);
    }

    RunFolder mRun;
    ScopedSetting mSink;
    GlContext mGl;
    int mFrames = 0;
};
