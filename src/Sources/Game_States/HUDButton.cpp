/*
 * Eases a flight button towards its target and draws it in the look its flags call for, with its
 * item count.
 */
#include "Sources/Game_States/HUDButton.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"

namespace Framework {

void HUDButton::update() {
    position.x += (target.x - position.x) / 10;
    position.y += (target.y - position.y) / 10;
    animator.update();
}

void HUDButton::render(RenderManager& renderer) {
    // Toggled wins over disabled, and disabled over pressed, so a disabled button shows no press
    // unless it is toggled.
    const int anim = toggled ? animPressed : !enabled ? animDisabled : pressed ? animPressed : animNormal;
    animator.setAnim(anim, -1);
    Transform t;
    t.posX = position.x;
    t.posY = position.y;
    t.applyTranslation = true;
    animator.render(renderer, t);
    renderer.setColor(0xFF303030);
    if (counter)
        renderer.drawTextScaled(FONT_COMICANDY, strFormat("%i", *counter), position.x + 10, position.y + 20, 0.75f,
                                ALIGN_CENTER);
}

}  // namespace Framework
