// Any bytes as the IMGZ bank: reading never crashes and leaves a sprite whose counts match what
// it holds; every frame of every animation draws.

#include <cstdint>
#include <string>

#include "FuzzScene.h"
#include "Framework/Render_Manager/Sprite.h"

using namespace Framework;

namespace {

RenderManager* sRenderer = nullptr;

// The bank mixes entries without animations with one that has two, and holds values such as 256,
// -5 and -300 that do not fit an unsigned byte.
void writeSeeds() {
    ImgzEntry button{"BTN", 6, {{2, 0, 0, 8, 4, 2, -2}, {7, 8, 0, 8, 8}}, {}};
    button.anims = {ImgzAnim{2, 30, 2, {{{0, 1, 2}, {1, -3, 4}}, {{1, 0, 0}, {0, 5, 5}}}},
                    ImgzAnim{1 | 32, 0, 1, {{{0, -300, 300}}}}};
    ImgzEntry wide{"WIDE", 7, {{1, 256, -5, 16, 16, -100, 100}}, {}};
    writeSeed("bank.bin", imgzBank({ImgzEntry{"WIND", 0, {{0, 1, 2, 3, 4}}, {}}, button, wide}));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sRenderer = &startFuzzScene("BTN", PngPicture{16, 8, PNG_COLOR_TYPE_RGB_ALPHA});
    writeSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Sprite sprite;
    loadInput(sprite, "BTN", "IMGZ.bin", data, size);

    // The loops below run by these counts, not by the sizes of the vectors, so a mismatch has to
    // trap before anything is drawn.
    if (sprite.mTileCount != static_cast<int>(sprite.mTiles.size()) ||
        sprite.mAnimCount != static_cast<int>(sprite.mAnims.size()))
        __builtin_trap();
    for (const TileIMGZ& tile : sprite.mTiles)
        if (tile.rotation < 0 || tile.rotation > 7) __builtin_trap();

    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    sRenderer->pushState();
    sRenderer->setClip(0, 0, 4, 4);  // drawn for real, but few pixels to fill
    for (int anim = 0; anim < sprite.mAnimCount; ++anim) {
        const AnimIMGZ& a = sprite.mAnims[anim];
        if (static_cast<int>(a.frames.size()) != a.frameCount) __builtin_trap();
        for (const FrameIMGZ& frame : a.frames)
            if (static_cast<int>(frame.tileIndex.size()) != a.partCount) __builtin_trap();
        for (int time : {-7, 0, 1, 29, 30, 1000, 65535}) {
            const int frame = sprite.animProcess(anim, time);
            // Without frames no index can be in range, so just a negative answer traps; with 2
            // frames, 0 and 1 pass and 2 traps.
            if (frame < 0 || (a.frameCount > 0 && frame >= a.frameCount)) __builtin_trap();
        }
        // Stopping at four frames bounds the drawing when an input declares many.
        for (int frame = 0; frame < a.frameCount && frame < 4; ++frame)
            sRenderer->drawAnim(&sprite, anim, frame, 100.0f, 100.0f, _TPoint<float>(0, 0));
    }
    // Goes one past the last index of mTiles: with 2 tiles it asks for 0, 1 and 2, so the renderer
    // has to cope with an index equal to mTileCount.
    for (int tile = 0; tile <= sprite.mTileCount; ++tile) sRenderer->drawTilePivotIMGZ(&sprite, tile, 50, 50);
    sRenderer->popState();
    checkMatrixStack(depth);
    return 0;
}
