/*
 * Keeps a switch's animation in step with its flags: both setters store their flag and then let
 * refreshAnim choose.
 */
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"

#include "Framework/Render_Manager/RenderManager.h"

namespace Framework {

// The base constructor's setActive call does not reach this class's override, because the derived
// part does not exist yet, so the first animation is chosen here from the parameters.
AnimatedButtonToggle::AnimatedButtonToggle(SpriteFL* sprite, bool a, int on, int off, int disable)
    : ButtonToggle("", "", a), animator(sprite, a ? on : off, 60), animOn(on), animOff(off), animDisable(disable) {}

void AnimatedButtonToggle::refreshAnim() {
    if (animDisable >= 0 && !enabled)
        animator.setAnim(animDisable, -1);
    else
        animator.setAnim(active ? animOn : animOff, -1);
}

void AnimatedButtonToggle::setEnabled(bool e) {
    enabled = e;
    refreshAnim();
}

void AnimatedButtonToggle::setActive(bool a) {
    ButtonToggle::setActive(a);
    refreshAnim();
}

void AnimatedButtonToggle::update() { animator.update(); }

void AnimatedButtonToggle::render(RenderManager& renderer) {
    if (!visible) return;
    animator.defaultTransform.posX = rect.x + rect.w / 2;
    animator.defaultTransform.posY = rect.y + rect.h / 2;
    animator.render(renderer);
}

}  // namespace Framework
