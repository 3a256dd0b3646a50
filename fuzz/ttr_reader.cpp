// Any bytes as an FL sprite file: reading never crashes, keeps only tiles that exist in its
// keyframes and no nesting loop, and every animation draws within the GL matrix stack.

#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzScene.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Render_Manager/SpriteFL.h"

using namespace Framework;

namespace {

RenderManager* sRenderer = nullptr;

void writeSeeds() {
    TtrFile file;
    file.tiles = {{0, 0, 8, 8, 4, 4}, {8, 0, 8, 8}};
    TtrKey moved;
    moved.frame = 30;
    moved.easing = 1;
    moved.content = 2;
    moved.x = 40;
    moved.rotation = 45000;
    moved.pivotX = 3;
    moved.a = 50;
    TtrKey nest;
    // Negative where moved has a positive content, so the seed covers both signs.
    nest.content = -2;
    file.anims = {{true, {{"Body", {TtrKey{}, moved}}, {"Nest", {nest}}}}, {false, {{"Inner", {moved}}}}};
    writeSeed("sprite.ttr", file.text());
    // The second seed repeats the same tiles and animations; the version and the rate are what
    // differ.
    file.version = 2;
    file.rate = 0;
    writeSeed("rate0.ttr", file.text());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sRenderer = &startFuzzScene("F", PngPicture{16, 8, PNG_COLOR_TYPE_RGB_ALPHA});
    writeSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SpriteFL sprite;
    loadInput(sprite, "F", "F.ttr", data, size);

    const int tiles = static_cast<int>(sprite.mTiles.size()), anims = static_cast<int>(sprite.mAnims.size());
    for (const AnimFL& anim : sprite.mAnims) {
        // Negating the comparison also catches NaN, for which duration >= 0 is false; infinity
        // passes that test and needs its own.
        if (!(anim.duration >= 0) || std::isinf(anim.duration)) __builtin_trap();
        // A tile index must lie below the tile count, so with 2 tiles index 2 traps. An animation
        // index must not be negative and needs at least one animation to exist.
        for (const LayerFL& layer : anim.layers)
            for (const FrameFL& f : layer.frames)
                if ((f.kind == FrameFL::KIND_TILE && (f.index < 0 || f.index >= tiles)) ||
                    (f.kind == FrameFL::KIND_ANIM && (f.index < 0 || anims == 0)))
                    __builtin_trap();
    }

    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    sRenderer->pushState();
    sRenderer->setClip(0, 0, 4, 4);  // drawn for real, but few pixels to fill
    for (int anim = 0; anim < anims && anim < 4; ++anim) {
        AnimatorFL animator(&sprite, anim, 60);
        // Draws the starting pose, then the pose after 20 updates; the last 20 updates run without
        // a drawing after them.
        for (int frame = 0; frame < 2; ++frame) {
            animator.render(*sRenderer);
            for (int i = 0; i < 20; ++i) animator.update();
        }
        // Runs while the pushed state is still in force but compares with the depth read before
        // pushState, so it relies on pushState leaving the modelview depth unchanged.
        checkMatrixStack(depth);
    }
    sRenderer->popState();
    return 0;
}
