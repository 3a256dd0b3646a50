/*
 * Runs the catapult launch and holds the seating and costume code that the cannon uses too. The
 * constructor places a paused catapult and seats the bird; the button message stops the gauge and
 * starts the arm. Update keeps the bird in the bucket until the arm nears its end, throws it once
 * with a speed taken from the gauge, and ends the behaviour when the bird is far enough away. The
 * arm's animation time is what decides between holding and throwing.
 */
#include "Sources/CatapultGameplay.h"

#include <cmath>
#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/Utils.h"
#include "Sources/EntityManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Prop.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Sources/World.h"

namespace Framework {

namespace {

// The arm lets the bird go this long before its animation ends.
constexpr float RELEASE_BEFORE_END = 0.65f;
// The throw, 0.16 radians above the horizontal.
constexpr float THROW_ANGLE = -0.16f;
// The behaviour ends once the bird is this far from the catapult.
constexpr float LAUNCH_DONE_DISTANCE = 500;

}  // namespace

CatapultGameplay::CatapultGameplay(Tolvo* protagonist) : protagonist(protagonist) {
    const float cliff = World::sCliffY;
    catapultProp = new Prop(SPRITE_TOLVO, TOLVO_ANIM_CATAPULT, -5, _TPoint<float>(500, cliff));
    // Played at half speed from the button on.
    catapultProp->animator.pause();
    // The release point is measured in animation time, so changing this rate also changes how long
    // the bird waits after the button.
    catapultProp->animator.setFPS(30);
    catapultProp->transform.scaleX = catapultProp->transform.scaleY = 0.5f;
    catapultProp->transform.applyScale = true;
    updateCatapultLayers(catapultProp->animator);
    catapultProp->held = true;
    EntityManager::getInstance()->addEntity(catapultProp);

    // The catapult's animation shows the bird in the bucket; the bird itself is not drawn until thrown.
    seatBird(*protagonist, _TPoint<float>(480, cliff - 150), _TPoint<float>(150, 130), 74, MSG_CATAPULT_FIRE);
    powerBar.position = _TPoint<float>(150, 170);
}

void CatapultGameplay::update() {
    if (!alive) return;
    Tolvo& bird = *protagonist;
    AnimatorFL& arm = catapultProp->animator;
    const AnimFL* swing = arm.getAnim();
    // For an animation lasting 2 seconds the bird goes once animTime passes 1.35. Without an
    // animation the end is 0 and the limit negative, so the bird is released at the first update.
    const float end = swing ? swing->duration : 0;
    if (arm.animTime > end - RELEASE_BEFORE_END) {
        // This branch is reached on later updates too; without the test the throw would overwrite
        // the bird's flight speed each time.
        if (!bird.released) {
            bird.transform.scaleX = bird.transform.scaleY = 0.5f;
            bird.transform.applyScale = true;
            // Power 0 gives a speed of 50, power 40 gives 150 and power 100 gives 300.
            const float speed = 250 * powerBar.power / 100 + 50;
            bird.vx = speed * std::cos(THROW_ANGLE);
            bird.vy = speed * std::sin(THROW_ANGLE);
            bird.released = true;
        }
    } else {
        // Wherever something moved it, the bird sits in the bucket.
        bird.x = 480;
        bird.y = World::sCliffY - 150;
        Game::sZoom = 0.8f;
    }
    const _TPoint<float> catapult(catapultProp->x, catapultProp->y);
    // The seat itself is about 151 from the catapult's position, so the waiting bird cannot end
    // the behaviour.
    if (getPointsDistance(catapult, _TPoint<float>(bird.x, bird.y)) > LAUNCH_DONE_DISTANCE) {
        alive = false;
        // The catapult plays on and goes once out of sight.
        catapultProp->held = false;
    }
    powerBar.update();
}

void CatapultGameplay::onGetMessage(Entity*, int message, int, void*) {
    if (message != MSG_CATAPULT_FIRE) return;
    Game::getInstance()->initHUDFlyingButtons();
    // The power is read later, when the arm lets go, so the gauge has to stop at the press.
    powerBar.stop();
    catapultProp->animator.play();
    if (SOUND_CATAPULT) SOUND_CATAPULT->play(false);
    AudioManager::getInstance()->vibrate();
}

void CatapultGameplay::render(RenderManager& renderer) {
    if (alive) powerBar.render(renderer);
}

void CatapultGameplay::seatBird(Tolvo& bird, _TPoint<float> seat, _TPoint<float> cameraOffset, int buttonFrame,
                                int message) {
    bird.animator.setAnim(TOLVO_ANIM_FLY, -1);
    bird.updateLayers();
    bird.x = seat.x;
    bird.y = seat.y;
    bird.released = false;
    Game::sCameraFollowOffset = Game::sCameraFollowOffsetDest = cameraOffset;
    Game::sZoom = 0.8f;
    Game* game = Game::getInstance();
    // Clearing comes first, or it could take the launcher's own button away.
    game->clearHUDFlyingButtons();
    game->hud->addButton("", LAUNCH_BUTTON_PLACE, buttonFrame, message, 0, nullptr);
}

void CatapultGameplay::updateCatapultLayers(AnimatorFL& animator) { updateCostumeLayers(animator, "LayerContainer"); }

void CatapultGameplay::updateCostumeLayers(AnimatorFL& animator, const std::string& containerName) {
    if (GetTour()->getType() == TOUR_CLASSIC) return;
    const int level = GameData::getInstance()->gliderLevel;
    const bool costumeOwned = level >= 0 && level < static_cast<int>(std::size(Tolvo::COSTUME_LAYERS));
    for (int i = 0; i < Tolvo::LAYER_VARIANTS; ++i) {
        // Each costume is switched off before the chosen one is switched on, since the chosen one
        // is among them. A level outside the table therefore leaves them all off inside the
        // container.
        for (const char* pattern : Tolvo::COSTUME_LAYERS)
            Tolvo::switchLayersOfSecondLevel(false, animator, strFormat(pattern, i), containerName);
        if (!costumeOwned) continue;
        const std::string chosen = strFormat(Tolvo::COSTUME_LAYERS[level], i);
        // The costume has to be shown twice: as a layer of the animator itself and inside the
        // nested animation.
        animator.showLayerByName(chosen);
        Tolvo::switchLayersOfSecondLevel(true, animator, chosen, containerName);
    }
}

}  // namespace Framework
