/*
 * Shows the tilt animation beside the bird and removes itself when it ends. The constructor claims
 * the file-wide iExist flag, and the destructor of the tip that claimed it gives it back.
 */
#include "Sources/AccelTip.h"

#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Sources/GameSettings.h"
#include "Sources/Tolvo.h"

namespace Framework {

namespace {

bool iExist = false;  // a tilt tutorial is on screen

}  // namespace

AccelTip::AccelTip() {
    collides = false;
    if (iExist) {
        // mShowing stays false here, so destroying this refused tip does not release the flag held
        // by the visible one.
        alive = false;
        return;
    }
    iExist = mShowing = true;
    // Looked up once and shared by later tips.
    if (!SPRITE_TUTORIAL_GUI)
        SPRITE_TUTORIAL_GUI =
            static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Common/TutorialGUI"));
    // Control mode 0 picks animation 0, any other mode animation 1.
    animator = AnimatorFL(SPRITE_TUTORIAL_GUI, GameSettings::getInstance()->controlMode == 0 ? 0 : 1, 60);
    animator.setLooped(false);
    const Tolvo* bird = Tolvo::getInstance();
    x = bird->x - 40;
    y = bird->y - 50;
    touchable = false;
    setZOrder(-50);
}

AccelTip::~AccelTip() {
    if (mShowing) iExist = false;
}

void AccelTip::update() {
    animator.update();
    const Tolvo* bird = Tolvo::getInstance();
    x = bird->x - 40;
    y = bird->y - 100;
    // Deleted at the end of this update, which lets the next tip show.
    if (animator.playState == ANIM_ENDED) alive = false;
}

void AccelTip::render(RenderManager& renderer) {
    // A refused tip was never given its sprite, so it must not be drawn.
    if (alive) animator.render(renderer);
}

}  // namespace Framework
