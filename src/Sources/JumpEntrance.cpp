#include "Sources/JumpEntrance.h"

#include <cmath>

#include "Sources/CatapultGameplay.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Tolvo.h"
#include "Sources/World.h"

namespace Framework {

namespace {

constexpr float RUN_END_X = 900;
constexpr float RUN_SPEED = 4, JUMP_SPEED = 6;
// Above the cliff top the run slows to this part of its speed.
constexpr float ABOVE_CLIFF_FACTOR = 0.7f;
// A trampoline owner's flight buttons come this high above the cliff top.
constexpr float BOUNCED_HEIGHT = 300;
// The camera comes in for the run, then eases out to RUN_ZOOM past RUN_ZOOM_X.
constexpr float START_ZOOM = 0.8f, RUN_ZOOM = 0.7f, RUN_ZOOM_X = 400, RUN_ZOOM_EASE = 30;

}  // namespace

JumpEntrance::JumpEntrance(Tolvo* protagonist) : protagonist(protagonist) {
    Game* game = Game::getInstance();
    game->clearHUDFlyingButtons();
    game->hud->addButton("", LAUNCH_BUTTON_PLACE, 65, MSG_JUMP, 0, nullptr);
    Game::sCameraFollowOffsetDest = _TPoint<float>(80, 160);
    Game::sZoom = START_ZOOM;
}

void JumpEntrance::update() {
    Tolvo& bird = *protagonist;
    const bool trampoline = GameData::getInstance()->launcherLevel == 0;
    if (bird.x < RUN_END_X) {
        bird.vx = RUN_SPEED;
    } else {
        alive = false;
        showFlightButtons();
    }
    if (bird.y < World::sCliffY - BOUNCED_HEIGHT && trampoline) showFlightButtons();
    if (bird.y < World::sCliffY) bird.vx *= ABOVE_CLIFF_FACTOR;
    // The full jump stands still at its top.
    if (bird.animator.currentAnim == TOLVO_ANIM_JUMP) bird.vx = std::fabs(bird.vy) < 1 ? 0 : JUMP_SPEED;
    if ((bird.x > RUN_ZOOM_X || trampoline) && Game::sZoom > RUN_ZOOM)
        Game::sZoom += (RUN_ZOOM - Game::sZoom) / RUN_ZOOM_EASE;
}

void JumpEntrance::showFlightButtons() {
    if (mFlightButtonsShown) return;
    mFlightButtonsShown = true;
    Game::getInstance()->initHUDFlyingButtons();
}

}  // namespace Framework
