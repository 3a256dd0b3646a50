/*
 * Plays a sprite animation at a fixed, untouchable spot and removes itself when no longer needed.
 */
#include "Sources/Prop.h"

namespace Framework {

Prop::Prop(SpriteFL* sprite, int anim, float zOrder, _TPoint<float> pos) {
    animator = AnimatorFL(sprite, -1, 60);
    animator.setAnim(anim, -1);
    x = pos.x;
    y = pos.y;
    setZOrder(static_cast<int>(zOrder));
    touchable = false;
}

void Prop::update() {
    // The first second gives a prop made off the view time to come into sight.
    if (!visible && age > 1 && !held) alive = false;
    age += FRAME_TIME;
    animator.update();
}

}  // namespace Framework
