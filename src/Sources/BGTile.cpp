/*
 * Moves a wrapping scenery tile by a ring's width when the bird has left it more than half a ring
 * away, then advances its animation. The sprite is chosen anew at each draw.
 */
#include "Sources/BGTile.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"

namespace Framework {

BGTile::BGTile(_TPoint<float> pos, float parallax, int zOrder, int anim, float wrapWidth, bool wraps)
    : wraps(wraps), wrapWidth(wrapWidth), pendingAnim(-1), mZOrder(zOrder) {
    x = pos.x;
    y = pos.y;
    this->parallax = parallax;
    touchable = false;
    animator = AnimatorFL(SPRITE_WORLD, -1, 60);
    animator.setAnim(anim, -1);
}

void BGTile::initialize() { setZOrder(mZOrder); }

void BGTile::update() {
    if (wraps) {
        // With a ring 1000 wide, a tile 501 behind the bird lands 499 ahead of it. A jump back
        // leaves pendingAnim waiting.
        const float half = wrapWidth / 2;
        const float bird = Tolvo::getInstance()->x;
        if (x < bird - half) {
            x += wrapWidth;
            if (pendingAnim != -1) {
                animator.setAnim(pendingAnim, -1);
                pendingAnim = -1;
            }
        } else if (x > bird + half) {
            x -= wrapWidth;
        }
    }
    animator.update();
}

void BGTile::render(RenderManager& renderer) {
    renderer.setBlendingMode(BLEND_NORMAL_UNTINTED);
    animator.sprite = Game::sCameraSpeed.x > BLUR_CAMERA_SPEED && wraps ? SPRITE_WORLDFF : SPRITE_WORLD;
    animator.render(renderer, transform);
}

}  // namespace Framework
