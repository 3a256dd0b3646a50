#pragma once

#include "Framework/Render_Manager/RenderManager.h"

// While it lives, the frames the application runs are not drawn: the renderer makes every GL call
// but the clear and the draw calls, as for a frame nobody sees in script mode, so the frames drawn
// after it are those of a run that drew every frame. For long runs that read few of their frames;
// a frame that is read must be run after it.
//
//     {
//         const UndrawnFrames undrawn;
//         app.frames(99);
//     }
//     app.frame();
//     const Frame seen = AppHarness::readFrame();
class UndrawnFrames {
public:
    UndrawnFrames() { Framework::RenderManager::setDrawing(false); }
    ~UndrawnFrames() { Framework::RenderManager::setDrawing(true); }
    UndrawnFrames(const UndrawnFrames&) = delete;
    UndrawnFrames& operator=(const UndrawnFrames&) = delete;
};
