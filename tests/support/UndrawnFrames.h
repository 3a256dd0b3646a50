#pragma once

#include "AppHarness.h"
#include "Framework/Render_Manager/RenderManager.h"

// While it lives, the frames the application runs are not drawn: the renderer makes every GL call
// but the clear and the draw calls, as for a frame nobody sees in script mode. For long runs that
// read few of their frames; a frame that is read must be drawn (AppHarness::readFrame fails a test
// that reads one that was not). Scopes nest: each gives back the drawing it found.
//
// The harness swaps no buffers, and there the software rasteriser's pixels of a frame depend by a
// step in a colour here and there on whether the frame before it was drawn into the same buffer
// (blended areas: a caption, a fade). So a frame to be read is run after a drawn one, as
// framesDrawnAtTheEnd does; it is then the frame of a run that drew every frame.
//
//     const UndrawnFrames undrawn;
//     app.framesUntilOn(MainApp::STATE_MAIN_MENU, 600);
//     framesDrawnAtTheEnd(app, 30);
//     const Frame menu = AppHarness::readFrame();
class UndrawnFrames {
public:
    UndrawnFrames() : mDrawing(Framework::RenderManager::drawing()) { Framework::RenderManager::setDrawing(false); }
    ~UndrawnFrames() { end(); }
    UndrawnFrames(const UndrawnFrames&) = delete;
    UndrawnFrames& operator=(const UndrawnFrames&) = delete;

    // Frames are drawn again from here, as before, ahead of the scope's end.
    void end() {
        if (mEnded) return;
        Framework::RenderManager::setDrawing(mDrawing);
        mEnded = true;
    }

private:
    bool mDrawing, mEnded = false;
};

// Frames (at least two), of which the last two are drawn, so that the last can be read.
inline void framesDrawnAtTheEnd(AppHarness& app, int count) {
    const bool drawing = Framework::RenderManager::drawing();
    Framework::RenderManager::setDrawing(false);
    app.frames(count - 2);
    Framework::RenderManager::setDrawing(true);
    app.frames(2);
    Framework::RenderManager::setDrawing(drawing);
}
