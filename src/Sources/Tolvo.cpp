#include "Sources/Tolvo.h"

#include <algorithm>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/MainApp.h"
#include "Sources/StuntsManager.h"
#include "Sources/TourData.h"
#include "Sources/World.h"

namespace Framework {

namespace {

// The first-flight tip was asked for; the flight ends at the next stop test after it.
bool gFirstFlightTipShown = false;

}  // namespace

Tolvo* Tolvo::spInstance = nullptr;

Tolvo* Tolvo::getInstance() {
    if (!spInstance) spInstance = new Tolvo();
    return spInstance;
}

Tolvo::~Tolvo() {
    for (Entity* behaviour : {entranceBehaviour, ingameBehaviour, pendingEntranceBehaviour, pendingIngameBehaviour})
        delete behaviour;
    if (spInstance == this) spInstance = nullptr;
}

void Tolvo::initialize() {
    boostTimer = 0;
    dapCount = 0;
    highWithoutGear = false;
    usedRocket = false;
    animator = AnimatorFL(SPRITE_TOLVO, -1, 60);
    animator.setAnim(TOLVO_ANIM_RUN, -1);
    updateLayers();
    animator.setLooped(true);
    animator.play();
    // Drawn at half the sprite's size.
    transform.applyScale = true;
    transform.scaleX *= 0.5f;
    transform.scaleY *= 0.5f;
    setZOrder(-5);
    stoppedTimer = rollersTimer = 0;
    vx = vy = 0;
    x = -200;
    rocketOn = gliderOpen = flightTipsShown = false;
    released = true;
    Game::sCameraFollowOffsetDest = Game::sCameraFollowOffset = _TPoint<float>(200, 230);
    y = World::sCliffY - 5;
    bodyTrailTimer = motionTrailTimer = nextSpawnX = displaySpeed = altitude = distance = 0;
    halfWidth = halfHeight = 100;
    // The camera jumps to the bird.
    const float zoom = Game::sZoom;
    Game::sCameraSpeed.x = x - Game::sCameraFollowOffset.x / zoom - Game::sCamera.x;
    Game::sCameraSpeed.y = y - Game::sCameraFollowOffset.y / zoom - Game::sCamera.y;
    Game::sCamera.x += Game::sCameraSpeed.x;
    Game::sCamera.y += Game::sCameraSpeed.y;
    collides = true;
    GameData& data = *GameData::getInstance();
    data.flights += 1;
    data.itemInUse = 0;
    GetTour()->checkAndSetAward(AWARD_FLIGHTS, static_cast<float>(data.flights));
}

void Tolvo::onTouchBegin(bool inside, int id, _TPoint<float> point) {
    for (Entity* behaviour : behaviours())
        if (behaviour) behaviour->onTouchBegin(inside, id, point);
}

void Tolvo::onTouchMove(bool inside, int id, _TPoint<float> point) {
    for (Entity* behaviour : behaviours())
        if (behaviour) behaviour->onTouchMove(inside, id, point);
}

void Tolvo::onTouchEnd(bool inside, int id, _TPoint<float> point) {
    for (Entity* behaviour : behaviours())
        if (behaviour) behaviour->onTouchEnd(inside, id, point);
}

void Tolvo::onGetMessage(Entity* sender, int message, int param, void* data) {
    for (Entity* behaviour : behaviours())
        if (behaviour) behaviour->onGetMessage(sender, message, param, data);
}

void Tolvo::update() {
    animator.update();
    distance = std::max(0.0f, x / 50);
    altitude = (y - 5000) / -30;
    if (stoppedTimer <= 1) return;
    // The flight is over. The first flight of a tour goes, after the mentor's word on the world
    // tour, straight to the traveler case; every later one to the score panel.
    GameData& data = *GameData::getInstance();
    if (data.flights == 1) {
        MainApp* app = MainApp::getInstance();
        if (!gFirstFlightTipShown && GetTour()->getType() == TOUR_CLASSIC) {
            gFirstFlightTipShown = true;
            GetTour()->handleFirstFlightTip();
            return;
        }
        gFirstFlightTipShown = false;
        app->setupMenuLoading(MainApp::STATE_ACHIEVEMENTS);
        app->getStateManager()->changeState(MainApp::STATE_MENU_LOADING);
        app->stopSong();
        app->playSong(MainApp::SONG_MENU);
        return;
    }
    stoppedTimer = -10000;
    StuntsManager::getInstance()->reset();
    data.lastDistance = x / 50;
    Game::getInstance()->setState(GAME_SCORE_PANEL);
}

void Tolvo::render(RenderManager& renderer) {
    renderer.pushState();
    renderer.setBlendingMode(BLEND_NORMAL);
    if (released) animator.render(renderer, transform);
    renderer.popState();
}

void Tolvo::updateTips() {
    if (flightTipsShown) return;
    GetTour()->handleFlightTips();
    flightTipsShown = true;
}

void Tolvo::updateLayers() {
    const GameData& data = *GameData::getInstance();
    updateLayers(animator, gliderOpen, rocketOn, data.gliderLevel, data.rocketLevel, data.launcherLevel,
                 data.itemInUse);
}

void Tolvo::updateLayers(AnimatorFL&, bool, bool, int, int, int, int) {}

}  // namespace Framework
