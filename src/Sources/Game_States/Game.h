#pragma once

#include <list>
#include <string>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/State_Manager/AppState.h"
#include "Framework/Utils.h"
#include "Sources/Countries.h"
#include "Sources/MainApp.h"

namespace Framework {

class AnimatedButton;
class AnotherRenderTarget;
class HUD;
class InGameMenu;
class RankingCue;
class ScorePanel;

// The states of a flight.
enum GameFlightState {
    GAME_FLYING = 1,
    GAME_PAUSED = 2,
    GAME_SCORE_PANEL = 3,
    GAME_TAP_TO_RESUME = 4,  // a touch returns to flying; nothing enters it
    GAME_INTRO = 5,
    GAME_ENDING_FADE = 6,  // the white fade after the tour's last border, leading to the ending
};

// The tilt smoothing behind the steering aim: one set for the whole program, warm from the first
// reading on whatever screen is shown.
struct Steering {
    float rksAccelFix = 0;  // calibration offset added to every reading of the first axis
    float sensitivity = 1.5f;
    float factorX = 4.5f;              // gain of the first axis, 3 x sensitivity
    float factorY = 3.75f;             // gain of the second axis, 2.5 x sensitivity
    float gCalibSX = 0, gCalibSY = 0;  // fixed aim offsets
    float accelX = 0, accelY = 0;      // the smoothed axes
    float aimX = 0, aimY = 0;          // the smoothed aim behind sAccelAim
};
extern Steering gSteering;

// The screen state of a flight: sets it up, runs its states, drives the entity manager, owns the
// HUD, the score panel, the pause page, the pause button and the country tracker, and draws the
// frame's layers. The camera, zoom and steering values that the whole flight shares are statics.
class Game : public AppState, public GuiManager {
public:
    static Game* getInstance();

    // Steering input, whatever screen is shown.
    void onAcceleration(float x, float y, float z) override;
    // Builds a flight and starts its intro.
    bool initialize() override;
    bool updateTransition(int status, int target) override;
    void update() override;
    void render(RenderManager& renderer) override;
    // Deletes the flight: every entity (the world and the protagonist with them), the pause button,
    // the score panel, the HUD and the pause page.
    void destroy() override;
    // Saves the progress.
    void pause() override;
    void unpause() override;
    void onTouch(int type, int id, _TPoint<float> point) override;
    // A click on the pause button pauses; every click counts as handled.
    int onGetMessage(GuiItem* item, int message, int param, void* data) override;

    // Switches the flight state; every state but flying saves the progress. The score panel is
    // refused while the tour's end fades in, so the ending is never abandoned.
    void setState(int s);
    // 1 and 2 start the transition effect, 3 ends it.
    void setTransitionState(int t);
    // Grants an award won in the flight; a granted award counts for the score panel and as new for
    // the traveler case.
    void setAward(std::string name);
    void initHUDAndEntities();
    // The HUD's buttons for the gear and items owned.
    void initHUDFlyingButtons();
    void clearHUDFlyingButtons();
    void updateRankCues(bool force);

    // The steering value in -0.5..0.5, 0 neutral.
    static float getAnalogControlPos();
    // Takes the present tilt as the neutral one.
    static void calibrateAccel();
    static void setSensitivity(float s);
    // The sensitivity of a state of the settings' sensitivity option (0 high, 1 normal, 2 low); any
    // other state leaves it as it is.
    static void setSensitivityOption(int option);
    void setCalibrationForce(float first, float second);

    static _TPoint<float> sCamera;              // world point drawn at the screen's top-left corner
    static _TPoint<float> sCameraSpeed;         // the camera's last step
    static _TPoint<float> sCameraFollowOffset;  // where on the screen the protagonist sits
    static _TPoint<float> sCameraFollowOffsetDest;
    static float sZoom;
    static float sZoomLimit;
    static _TPoint<float> sAccelAim;  // the steering aim, screen units
    static float sAccelForceOffset;   // steering bias of the flight behaviours, decaying while flying
    static bool sHasAccelerometer;    // a reading has come; until then touches set the aim

    Color fadeColor{0u};
    AnotherRenderTarget* renderTarget = nullptr;
    int state = -1;           // a GameFlightState; -1 before the first flight
    int transitionState = 0;  // 0 none, 1 and 2 running, 3 finished
    float stateTimer = 0;     // seconds in the flight state
    ScorePanel* scorePanel = nullptr;
    InGameMenu* inGameMenu = nullptr;
    HUD* hud = nullptr;
    AnimatedButton* pauseButton = nullptr;
    Countries countryTracker;
    MainApp::LScore* rankCursor = nullptr;
    std::list<RankingCue*> rankingCues;

private:
    Game() = default;
    // Copies the camera into the entity manager and runs its update.
    void updateEntities();
    // One frame of flying: buttons, entities, countries, HUD, steering bias, stunts, ranking cues.
    void updateFlight();
    void updateIntro();
    void updateEndingFade();
    void updateTransitionEffect();
};

}  // namespace Framework
