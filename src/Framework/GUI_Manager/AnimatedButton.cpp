/*
 * Draws a button through a sprite animator and switches its animation on touches and on enabling.
 * Touch begin and end go to GuiButton first, then start an animation that chains back to the
 * normal one.
 */
#include "Framework/GUI_Manager/AnimatedButton.h"

#include "Framework/Render_Manager/RenderManager.h"

namespace Framework {

AnimatedButton::AnimatedButton(SpriteFL* sprite, int normal, int disable, int press, int release)
    : animator(sprite, normal, 60), animNormal(normal), animPress(press), animRelease(release), animDisable(disable) {}

void AnimatedButton::play(int anim) {
    if (anim >= 0) animator.setAnim(anim, animNormal);
}

void AnimatedButton::setEnabled(bool e) {
    enabled = e;
    // Chains nothing after it. Without a disabled animation the normal one is used even while
    // disabled.
    animator.setAnim(!e && animDisable >= 0 ? animDisable : animNormal, -1);
}

void AnimatedButton::onTouchBegin(_TPoint<float> p) {
    GuiButton::onTouchBegin(p);
    play(animPress);
}

void AnimatedButton::onTouchEnd(_TPoint<float> p) {
    GuiButton::onTouchEnd(p);  // the click goes out before the release animation starts
    play(animRelease);
}

void AnimatedButton::onTouchCancelled(_TPoint<float>) { play(animRelease); }

void AnimatedButton::update() { animator.update(); }

void AnimatedButton::render(RenderManager& renderer) {
    if (!visible) return;
    // Paired with popState below, so the dark tint does not reach what is drawn next.
    renderer.pushState();
    if (dimDisabled && !enabled) {
        renderer.enableColorMultiply();
        renderer.setBlendingMode(BLEND_NORMAL);
        renderer.setColor(0xFF202020);
    }
    // Recomputed on each draw, so the sprite follows the rectangle: x 10 and width 100 give 60.
    animator.defaultTransform.posX = rect.x + rect.w / 2;
    animator.defaultTransform.posY = rect.y + rect.h / 2;
    animator.render(renderer);
    renderer.popState();
}

void AnimatedButton::setAnimShowUP(int anim) { animator.setAnim(anim, animNormal); }

}  // namespace Framework
