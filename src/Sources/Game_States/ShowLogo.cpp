/*
 * Plays one sprite animation and moves on to nextState when it ends. initialize builds the
 * animator, update polls its playState and advances it, and render draws it. That playState is the
 * sole signal for leaving, so it has to reach ANIM_ENDED.
 */
#include "Sources/Game_States/ShowLogo.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/StateManager.h"

namespace Framework {

namespace {

constexpr char LOGO_SPRITE[] = "Backgrounds/Logos";

}  // namespace

ShowLogo::ShowLogo(std::string name, int nextState) : nextState(nextState), name(std::move(name)) {}

bool ShowLogo::initialize() {
    SPRITE_LOGO = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", LOGO_SPRITE));
    animator = AnimatorFL(SPRITE_LOGO, 0, 60);
    animator.defaultTransform.posX += 240;
    animator.defaultTransform.posY += 160;
    animator.defaultTransform.applyTranslation = true;
    animator.setLooped(false);
    animator.setFPS(30);
    // Without its animation the screen would wait for ever.
    if (!animator.getAnim()) {
        SystemOut::getInstance()->write(strFormat("ShowLogo -> %s has no animation; skipped", LOGO_SPRITE));
        animator.playState = ANIM_ENDED;
    }
    return true;
}

void ShowLogo::update() {
    // The end is tested before the animator advances, so the change is requested on the update
    // after the one that finishes the animation, or on the first update if there was none.
    if (animator.playState == ANIM_ENDED) mStateManager->changeState(nextState);
    animator.update();
}

void ShowLogo::render(RenderManager& renderer) { animator.render(renderer); }

}  // namespace Framework
