#pragma once

#include "Sources/Entity.h"

namespace Framework {

// Above this camera speed to the right, the scenery that streams past is drawn motion-blurred.
constexpr float BLUR_CAMERA_SPEED = 22.0f;

// One tile of scenery (a mountain, a piece of ground, a part of the cliff, a landmark). A tile of a
// ring stays within half a ring's width of the protagonist by jumping a whole ring forward or back,
// so a few tiles cover an endless flight; it can be told which animation to take at its next jump
// forward, which happens out of sight behind the bird.
class BGTile : public Entity {
public:
    BGTile(_TPoint<float> pos, float parallax, int zOrder, int anim, float wrapWidth, bool wraps);

    // Applies the z-order given to the constructor.
    void initialize() override;
    // Wraps around the protagonist, then plays on.
    void update() override;
    // The motion-blurred look while the camera runs fast to the right, for tiles that wrap.
    void render(RenderManager& renderer) override;

    bool wraps;       // takes part in wrapping and blurs at high camera speed
    float wrapWidth;  // the ring's width: the length of a jump
    int pendingAnim;  // the animation of the next jump forward; -1 none

private:
    int mZOrder;
};

}  // namespace Framework
