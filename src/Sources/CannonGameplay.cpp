/*
 * Runs the cannon launch in steps driven by two button messages and the per-frame update. The
 * constructor places the cannon, seats the bird and puts up the aim button; the aim message fixes
 * the barrel's rotation and swaps in the fire button; the fire message starts the animations.
 * Update then waits for the rear base's animation to end, turns the rotation into the bird's
 * velocity and ends the behaviour by clearing alive.
 */
#include "Sources/CannonGameplay.h"

#include <cmath>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Sources/CatapultGameplay.h"
#include "Sources/EntityManager.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Prop.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Sources/World.h"

namespace Framework {

namespace {

constexpr float SHOT_SPEED = 500;

// One part of the cannon: the animation with only the given layers shown, paused, at half size.
Prop* cannonPart(_TPoint<float> place, int zOrder, std::initializer_list<const char*> layers) {
    Prop* part = new Prop(SPRITE_TOLVO, TOLVO_ANIM_CANNON, static_cast<float>(zOrder), place);
    part->animator.addParam(Param::PARAM_HIDE_ALL, 6);
    for (const char* layer : layers) part->animator.showLayerByName(layer);
    part->animator.pause();
    part->transform.scaleX = part->transform.scaleY = 0.5f;
    part->transform.applyScale = true;
    part->held = true;
    return part;
}

}  // namespace

CannonGameplay::CannonGameplay(Tolvo* protagonist) : protagonist(protagonist) {
    const float cliff = World::sCliffY;
    const _TPoint<float> place =
        GetTour()->getType() == TOUR_CLASSIC ? _TPoint<float>(500, cliff - 70) : _TPoint<float>(470, cliff - 30);
    // All three parts play the same animation at the same place and differ in their layers. The
    // z-orders -6, -5 and -4 keep the barrel between the two bases.
    barrelProp = cannonPart(place, -5, {"Body Cannon 1", "Body Cannon 2"});
    updateCannonLayers(barrelProp->animator);
    baseProp1 = cannonPart(place, -6, {"Base Cannon 1"});
    baseProp2 = cannonPart(place, -4, {"Base Cannon 2"});
    EntityManager* entities = EntityManager::getInstance();
    for (Prop* part : {barrelProp, baseProp1, baseProp2}) entities->addEntity(part);

    // The cannon's animation shows the bird in the barrel; the bird itself is not drawn until shot.
    CatapultGameplay::seatBird(*protagonist, _TPoint<float>(500, cliff - 100), _TPoint<float>(100, 180), 68,
                               MSG_CANNON_AIM);
    powerBar.position = _TPoint<float>(150, 160);
}

void CannonGameplay::update() {
    if (!alive) return;
    // A float, so the division by 28 below keeps its fraction and the swing is smooth. The step is
    // largest near update 44, about 1.4 degrees, and changes sign after update 88, when the barrel
    // starts down again.
    swingFrames += 1;
    Transform& barrel = barrelProp->transform;
    if (phase == CANNON_AIMING) {
        // Nose up to about 80 degrees and back, once every 176 updates.
        barrel.rotZ += getDeg(std::sin(swingFrames / 28) * -0.025f);
        barrel.applyRotation = true;
        return;
    }
    // The parts stay paused until the fire message plays them, so a locked cannon waits here for
    // as long as the player does.
    if (baseProp2->animator.playState == ANIM_ENDED) {
        const float aim = getRad(barrel.rotZ);
        // Negative y is up: a barrel at -45 degrees gives about 354 to the right and 354 upwards.
        protagonist->vx = SHOT_SPEED * std::cos(aim);
        protagonist->vy = SHOT_SPEED * std::sin(aim);
        protagonist->released = true;
        alive = false;
        // The cannon stays where it stands and goes once out of sight.
        for (Prop* part : {barrelProp, baseProp1, baseProp2}) part->held = false;
    }
    powerBar.update();
}

void CannonGameplay::onGetMessage(Entity*, int message, int, void*) {
    Game* game = Game::getInstance();
    if (message == MSG_CANNON_AIM && phase == CANNON_AIMING) {
        phase = CANNON_LOCKED;
        game->clearHUDFlyingButtons();
        game->hud->addButton("", LAUNCH_BUTTON_PLACE, 71, MSG_CANNON_FIRE, 0, nullptr);
    } else if (message == MSG_CANNON_FIRE) {
        // The flight buttons come back on any fire message; the shot itself needs a locked aim.
        game->initHUDFlyingButtons();
        if (phase != CANNON_LOCKED) return;
        powerBar.stop();
        // Restarted together, so that the layers split over the three parts stay in step.
        for (Prop* part : {barrelProp, baseProp1, baseProp2}) {
            part->animator.reset();
            part->animator.play();
        }
        if (SOUND_CANNON) SOUND_CANNON->play(false);
        AudioManager::getInstance()->vibrate();
    }
}

void CannonGameplay::render(RenderManager& renderer) {
    if (phase == CANNON_LOCKED) powerBar.render(renderer);
}

void CannonGameplay::updateCannonLayers(AnimatorFL& animator) {
    CatapultGameplay::updateCostumeLayers(animator, "Body Cannon 1");
}

}  // namespace Framework
