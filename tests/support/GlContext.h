#pragma once

// An OpenGL ES 1.1 context of its own for a test, drawn into a 1024 x 600 pixel buffer of Mesa's
// surfaceless platform (no display or GPU needed), with the GL state the display set-up leaves for
// the renderer: projection of the logical 480 x 320 screen (y downwards), viewport and scissor box
// of the whole buffer, scissor test, blending and 2D texturing on, the vertex and texture-coordinate
// arrays enabled, the model-view matrix current, cleared to opaque black.
//
//     GlContext gl;
//     ASSERT_TRUE(gl.ok());
//     ... draw ...
//     EXPECT_EQ(gl.at(240, 160), (Pixel{255, 0, 0, 255}));   // the pixel under a logical point
//
// The context is current from construction to destruction; make one per test. GL objects (textures)
// die with it, so resources loaded under one context must not be drawn under another. The renderer
// singleton outlives contexts: see Renderer.h. The EGL display is initialised once per process and
// never terminated (terminating it unloads the driver, which then shows as a leak).

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "Framework/Render_Manager/RenderManager.h"
#include "bbutil.h"

// One frame-buffer pixel, each channel 0..255.
struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Pixel& o) const { return !(*this == o); }
    // Every channel within tolerance of the other's (blending rounds either way).
    bool near(const Pixel& o, int tolerance = 2) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance &&
               std::abs(a - o.a) <= tolerance;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "rgba(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

class GlContext {
public:
    static constexpr int WIDTH = 1024, HEIGHT = 600;

    GlContext() {
        EGLDisplay d = display();
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                                           EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                           EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (d == EGL_NO_DISPLAY || !eglChooseConfig(d, configAttributes, &config, 1, &count) || count < 1) {
            fail("no EGL display or configuration");
            return;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
        mContext = eglCreateContext(d, config, EGL_NO_CONTEXT, contextAttributes);
        const EGLint surfaceAttributes[] = {EGL_WIDTH, WIDTH, EGL_HEIGHT, HEIGHT, EGL_NONE};
        mSurface = eglCreatePbufferSurface(d, config, surfaceAttributes);
        if (mContext == EGL_NO_CONTEXT || mSurface == EGL_NO_SURFACE ||
            !eglMakeCurrent(d, mSurface, mSurface, mContext)) {
            fail("cannot make a GL ES 1.1 context current");
            return;
        }
        mOk = true;
        // The renderer outlives contexts: what it knew of the last one's state is no longer so.
        if (Framework::RenderManager* renderer = Framework::RenderManager::spInstance) renderer->forgetGLState();
        Framework::RenderManager::setDrawing(true);

        glInitOrtho(WIDTH, HEIGHT);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    ~GlContext() {
        EGLDisplay d = display();
        eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (mSurface != EGL_NO_SURFACE) eglDestroySurface(d, mSurface);
        if (mContext != EGL_NO_CONTEXT) eglDestroyContext(d, mContext);
    }

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool ok() const { return mOk; }

    // The quads the renderer still holds back go to GL, as before a frame is shown.
    static void flushRenderer() {
        if (Framework::RenderManager* renderer = Framework::RenderManager::spInstance) renderer->flush();
    }

    // The pixel at (x, y), counted from the top-left corner of the buffer as on screen.
    Pixel pixel(int x, int y) const {
        unsigned char rgba[4] = {};
        flushRenderer();
        glFinish();
        glReadPixels(x, HEIGHT - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return Pixel{rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    // The pixel under the logical point (x, y) of the 480 x 320 screen.
    Pixel at(float x, float y) const {
        return pixel(static_cast<int>(x * WIDTH / 480.0f), static_cast<int>(y * HEIGHT / 320.0f));
    }

private:
    static EGLDisplay display() {
        static EGLDisplay d = [] {
            EGLDisplay made = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (made != EGL_NO_DISPLAY && !eglInitialize(made, nullptr, nullptr)) made = EGL_NO_DISPLAY;
            return made;
        }();
        return d;
    }

    void fail(const char* what) { std::fprintf(stderr, "GlContext: %s (EGL error 0x%x)\n", what, eglGetError()); }

    EGLContext mContext = EGL_NO_CONTEXT;
    EGLSurface mSurface = EGL_NO_SURFACE;
    bool mOk = false;
};
