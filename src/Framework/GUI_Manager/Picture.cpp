/*
 * Shows one animation of a sprite at a time through an animator it owns, which update advances and
 * render draws centred in the item's rectangle.
 */
#include "Framework/GUI_Manager/Picture.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"

namespace Framework {

Picture::Picture(SpriteFL* sprite, int anim)
    : GuiItem("PICTURE"), animator(std::make_unique<AnimatorFL>(sprite, -1, 60)), baseAnim(anim) {
    animator->setAnim(anim, -1);
    animator->play();
    // A sprite without a second tile leaves the picture unsized.
    if (TileFL const* tile = sprite ? sprite->getTile(1) : nullptr)
        setSize(static_cast<float>(tile->w), static_cast<float>(tile->h));
}

void Picture::playAnim(int i) {
    animator->setAnim(baseAnim + i, -1);
    // setAnim leaves the play state alone when the animation is unchanged, so a picture frozen by
    // resetAnim needs this call to move again.
    animator->play();
}

void Picture::resetAnim() {
    animator->reset();
    animator->pause();
}

void Picture::update() { animator->update(); }

void Picture::render(RenderManager& renderer) {
    if (!visible) return;
    drawTransform.posX = rect.x + rect.w * 0.5f;
    drawTransform.posY = rect.y + rect.h * 0.5f;
    animator->render(renderer, drawTransform);
}

}  // namespace Framework
