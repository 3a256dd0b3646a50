/*
 * Shows a stunt's caption beside a count line that is put together once, at construction; update
 * ages it by one frame at a time until it marks itself dead.
 */
#include "Sources/StuntCaption.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"

namespace Framework {

StuntCaption::StuntCaption(int animation, _TPoint<float> position, int count, const std::string& text)
    : label(strFormat("x %i %s", count, text.c_str())) {
    animator = AnimatorFL(SPRITE_CAPTIONS, -1, 60);
    animator.setAnim(animation, -1);
    animator.play();
    x = position.x;
    y = position.y;
}

void StuntCaption::onGetMessage(Entity*, int message, int param, void*) {
    if (message == 1) animator.setFPS(static_cast<float>(param));
}

void StuntCaption::update() {
    lifeTimer += FRAME_TIME;
    animator.update();
    // Clearing alive is all that happens here; the object does not delete itself.
    if (lifeTimer > 0.8f) alive = false;
}

void StuntCaption::render(RenderManager& renderer) {
    animator.render(renderer);
    renderer.drawText(FONT_COMIC2, label, -40, 5, ALIGN_LEFT);
}

}  // namespace Framework
