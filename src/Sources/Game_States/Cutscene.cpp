/*
 * Runs one sprite animation from start to finish and then hands control to nextState. initialize
 * loads the sprite, sets up the animator and picks the song; update advances the animator and
 * watches its playState, the signal that the scene is over. Where the next state is a loading
 * state, its load list is set up before changeState, at the natural end and on a skip alike.
 */
#include "Sources/Game_States/Cutscene.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/Game_States/TransitionFade.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

// The USA tour's ending has a song and a presenter's lines of its own.
constexpr char ENDING_SPRITE[] = "Common/END";

}  // namespace

Cutscene::Cutscene(std::string spriteName, int nextState) : nextState(nextState), spriteName(std::move(spriteName)) {}

bool Cutscene::initialize() {
    SystemOut::getInstance()->write("Cutscene State...");
    fade = 0;
    // Read anew for each run, in place of the last run's.
    sprite = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResourceAnew("SPRITEFL", spriteName, sprite));
    animator = AnimatorFL(sprite, 0, 60);
    animator.setAnim(0, -1);
    animator.setFPS(45);
    animator.setLooped(false);
    // Without its animation the cutscene would wait for ever.
    if (!animator.getAnim()) {
        SystemOut::getInstance()->write(strFormat("Cutscene -> %s has no animation; skipped", spriteName.c_str()));
        // Marked as ended, the scene leaves through update's normal exit, so nextState still gets
        // its set-up.
        animator.playState = ANIM_ENDED;
    }
    MainApp* app = MainApp::getInstance();
    app->stopSong();
    // Both tests count: this sprite on another tour, or another cutscene on the USA tour, gets the
    // ordinary song and no tip.
    if (GetTour()->getType() == TOUR_USA && spriteName == ENDING_SPRITE) {
        app->playSong(MainApp::SONG_USA_3);
        GetTour()->handlePreEndingTip();
    } else {
        app->playSong(MainApp::SONG_CUTSCENE);
    }
    return true;
}

bool Cutscene::updateTransition(int status, int) { return stepTransitionFade(fade, status); }

void Cutscene::update() {
    if (animator.currentAnim != -1) animator.update();
    if (animator.playState != ANIM_ENDED) return;
    animator.stop();
    MainApp* app = MainApp::getInstance();
    // Any other nextState needs no set-up here, and the song is left as it is.
    if (nextState == MainApp::STATE_GAME_LOADING) app->setupGameLoading();
    if (nextState == MainApp::STATE_MENU_LOADING) {
        app->setupMenuLoading(MainApp::STATE_MAIN_MENU);
        app->stopSong();
        app->playSong(MainApp::SONG_MENU);
    }
    mStateManager->changeState(nextState);
}

void Cutscene::render(RenderManager& renderer) {
    renderer.pushState();
    renderer.setColor(0xFF000000);
    renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    renderer.popState();
    animator.render(renderer);
}

void Cutscene::onTouch(int type, int, _TPoint<float>) {
    // Only a new press counts, so moving or lifting a finger already down does not skip the scene.
    if (type != TOUCH_BEGAN || nextState != MainApp::STATE_MENU_LOADING) return;
    MainApp* app = MainApp::getInstance();
    app->stopSong();
    app->setupMenuLoading(MainApp::STATE_MAIN_MENU);
    mStateManager->changeState(MainApp::STATE_MENU_LOADING);
}

}  // namespace Framework
