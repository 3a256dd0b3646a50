#include "Sources/Game_States/Game.h"

#include <algorithm>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/State_Manager/StateManager.h"
#include "Framework/mac/AnotherRenderTarget.h"
#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/EntityManager.h"
#include "Sources/GameData.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Game_States/InGameMenu.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/RankingCue.h"
#include "Sources/StuntsManager.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Sources/World.h"

namespace Framework {

Steering gSteering;

_TPoint<float> Game::sCamera;
_TPoint<float> Game::sCameraSpeed;
_TPoint<float> Game::sCameraFollowOffset;
_TPoint<float> Game::sCameraFollowOffsetDest;
float Game::sZoom = 1.0f;
float Game::sZoomLimit = 0.55f;
_TPoint<float> Game::sAccelAim;
float Game::sAccelForceOffset = 0;
bool Game::sHasAccelerometer = false;

namespace {

void log(const char* line) { SystemOut::getInstance()->write(line); }

// The flight's song: by the rocket owned on the world tour, by the glider on the USA tour.
MainApp::SongID flightSong() {
    const GameData& data = *GameData::getInstance();
    const bool usa = GetTour()->getType() == TOUR_USA;
    const int level = std::clamp(usa ? data.gliderLevel : data.rocketLevel, 0, 2);
    static const MainApp::SongID SONGS[2][3] = {
        {MainApp::SONG_CUTSCENE, MainApp::SONG_TRIP, MainApp::SONG_TITLE},
        {MainApp::SONG_USA_1, MainApp::SONG_USA_2, MainApp::SONG_USA_3},
    };
    return SONGS[usa][level];
}

// The item buttons, stacked upward from the bottom-left corner in this order.
struct ItemButton {
    int item;  // ITEM_SPRING, ITEM_POGO or ITEM_ROLLERS
    int animBase;
    int message;
};
constexpr ItemButton ITEM_BUTTONS[] = {
    {ITEM_POGO, 15, MSG_USE_POGO},
    {ITEM_SPRING, 12, MSG_USE_SPRING},
    {ITEM_ROLLERS, 18, MSG_USE_ROLLERS},
};
constexpr float ITEM_X = 45.5f, ITEM_BOTTOM_Y = 281, ITEM_STEP = 58.5f;

bool ownsGear(int level) { return level >= 0 && level <= 2; }

// The HUD, the pause page and the score panel take a touch in the same three handlers.
template <typename Target>
void touchByType(Target& target, int type, int id, _TPoint<float> point) {
    if (type == TOUCH_BEGAN)
        target.onTouchBegin(true, id, point);
    else if (type == TOUCH_MOVED)
        target.onTouchMove(true, id, point);
    else if (type == TOUCH_ENDED)
        target.onTouchEnd(true, id, point);
}

}  // namespace

Game* Game::getInstance() {
    static Game* spInstance = new Game();
    return spInstance;
}

// ---------------------------------------------------------------- steering

void Game::onAcceleration(float x, float y, float) {
    Steering& s = gSteering;
    const GameSettings& settings = *GameSettings::getInstance();
    sHasAccelerometer = true;
    s.accelY = (2 * s.accelY + y) / 3;
    s.accelX = (2 * s.accelX + x + s.rksAccelFix) / 3;
    const float targetX = 400 + s.gCalibSX + static_cast<float>(settings.accelGainX) * s.accelX * s.factorX;
    const float targetY = 240 + s.gCalibSY - static_cast<float>(settings.accelGainY) * s.accelY * s.factorY;
    s.aimX -= 0.1f * (s.aimX - targetX);
    s.aimY -= 0.1f * (s.aimY - targetY);
    // The second axis drives the aim across the screen, the first one up and down.
    sAccelAim = _TPoint<float>(s.aimY, 320 - s.aimX);
}

float Game::getAnalogControlPos() {
    const GameSettings& settings = *GameSettings::getInstance();
    float v = settings.controlMode == 0 ? sAccelAim.x / 480 - 0.5f : sAccelAim.y / 320 - 0.5f;
    v += sAccelForceOffset;
    if (settings.controlMode == 1) v *= 0.75f;
    if (settings.invertAxis == 0) v = -v;
    return std::clamp(v, -0.5f, 0.5f);
}

void Game::calibrateAccel() {
    const float a = gSteering.accelX;
    gSteering.rksAccelFix = a > 0 ? 0.0f : a < -0.6f ? 0.2f : a * -0.2f / 0.6f;
    GameSettings& settings = *GameSettings::getInstance();
    settings.accelGainY = 240;
    settings.accelGainX = 200;
}

void Game::setSensitivity(float s) {
    gSteering.sensitivity = s;
    gSteering.factorX = 3 * s;
    gSteering.factorY = 2.5f * s;
}

void Game::setSensitivityOption(int option) {
    static constexpr float SENSITIVITIES[] = {1.4f, 1.0f, 0.5f};
    if (option >= 0 && option < 3) setSensitivity(SENSITIVITIES[option]);
}

void Game::setCalibrationForce(float first, float second) {
    gSteering.gCalibSY = first;
    gSteering.gCalibSX = second;
}

// ---------------------------------------------------------------- set-up and teardown

bool Game::initialize() {
    log("[GAME LOG] -> Init Game");
    fadeColor = Color(0x00FFFFFFu);
    state = -1;
    transitionState = 0;
    countryTracker = Countries();
    MainApp* app = MainApp::getInstance();
    app->stopSong();
    app->playSong(flightSong());
    log("    -> InitHudAndEntities");
    initHUDAndEntities();
    setState(GAME_INTRO);
    setSensitivityOption(GameSettings::getInstance()->sensitivity);
    log("[GAME LOG] -> Init Game Done!");
    return true;
}

void Game::initHUDAndEntities() {
    pauseButton = new AnimatedButton(SPRITE_CAPTIONS, 77, 77, 78, 79);
    pauseButton->setPosition(440, 40, ALIGN_CENTER);
    pauseButton->setSize(75, 50);
    pauseButton->setTitle("P");
    addChildItem(pauseButton);

    scorePanel = new ScorePanel();
    hud = new HUD();
    GameData& data = *GameData::getInstance();
    data.fuel = data.rocketLevel != -1 ? 70.0f : 0.0f;
    initHUDFlyingButtons();
    StuntsManager::getInstance()->initialize();

    EntityManager* entities = EntityManager::getInstance();
    entities->addEntity(World::getInstance());
    entities->addEntity(Tolvo::getInstance());
    std::vector<MainApp::LScore>& scores = MainApp::getInstance()->mScores;
    if (!scores.empty()) rankCursor = &scores.back();
    updateRankCues(true);
    // The first update initializes the world and the protagonist (which places the camera), the
    // second what they added: everything stands before the first frame is drawn.
    updateEntities();
    updateEntities();
}

void Game::initHUDFlyingButtons() {
    clearHUDFlyingButtons();
    GameData& data = *GameData::getInstance();
    const _TPoint<float> gliderPlace(378, 278), rocketPlace(438, 218);
    const bool glider = ownsGear(data.gliderLevel);
    if (glider) hud->addButton("", gliderPlace, 21 + 3 * data.gliderLevel, MSG_TOGGLE_GLIDER, 0, nullptr);
    // Without a glider the rocket takes its place, well inside the screen.
    if (ownsGear(data.rocketLevel))
        hud->addButton("", glider ? rocketPlace : gliderPlace, 30 + 3 * data.rocketLevel, MSG_ROCKET_ON, MSG_ROCKET_OFF,
                       nullptr);
    float y = ITEM_BOTTOM_Y;
    for (const ItemButton& b : ITEM_BUTTONS) {
        int* count = &data.itemCount[b.item - 1];
        if (*count <= 0) continue;
        hud->addButton("", _TPoint<float>(ITEM_X, y), b.animBase, b.message, 0, count);
        y -= ITEM_STEP;
    }
}

void Game::clearHUDFlyingButtons() { hud->clearButtons(); }

void Game::destroy() {
    EntityManager::getInstance()->removeAllEntities();
    // The cues were entities: the list must not be read through them any more.
    rankingCues.clear();
    deleteAllChildItems();
    pauseButton = nullptr;
    delete scorePanel;
    scorePanel = nullptr;
    delete hud;
    hud = nullptr;
    delete inGameMenu;
    inGameMenu = nullptr;
    delete renderTarget;
    renderTarget = nullptr;
}

void Game::pause() { GameData::getInstance()->saveUser(); }

void Game::unpause() {}

// ---------------------------------------------------------------- flight states

void Game::setState(int s) {
    if (s == state) return;
    if (s == GAME_SCORE_PANEL && state == GAME_ENDING_FADE) return;
    state = s;
    stateTimer = 0;
    if (s == GAME_SCORE_PANEL && scorePanel) scorePanel->init();
    if (s == GAME_PAUSED) {
        // The page it replaces handles no message now: the pause button's click brought us here.
        delete inGameMenu;
        inGameMenu = new InGameMenu();
    }
    // The tour counts as finished from the start of its fade, so the save below keeps it.
    if (s == GAME_ENDING_FADE) GameData::getInstance()->tourCompleted = 1;
    if (s != GAME_FLYING) GameData::getInstance()->saveUser();
}

void Game::setAward(std::string name) {
    if (!AwardsManager::getInstance()->setAward(name)) return;
    if (scorePanel) scorePanel->awardsUnlocked = addClamped(scorePanel->awardsUnlocked, 1);
    GameData& data = *GameData::getInstance();
    data.newAwards = addClamped(data.newAwards, 1);
}

// Cues are made from the back of the ranking list towards its front (the front entry never gets
// one); at most 101 stand at a time, the rest follow as cues are dropped. Nothing fills the list in
// play, so no cue is made there.
void Game::updateRankCues(bool force) {
    std::vector<MainApp::LScore>& scores = MainApp::getInstance()->mScores;
    if (scores.empty() || !(RankingCue::sUpdateRankCues || force)) return;
    RankingCue::sUpdateRankCues = false;
    if (rankingCues.empty()) rankCursor = &scores.back();
    for (auto it = rankingCues.begin(); it != rankingCues.end();) {
        if ((*it)->x >= -100) {
            ++it;
            continue;
        }
        (*it)->alive = false;
        it = rankingCues.erase(it);
    }
    const RankingCue* previous = nullptr;  // the cue made last in this call
    while (rankCursor != &scores.front() && rankingCues.size() <= 100) {
        MainApp::LScore& entry = *rankCursor--;
        if (entry.name.empty()) continue;
        bool highlight = entry.entryFlag != 0;
        if (entry.name == CommonData::getInstance()->playerRankingName) {
            highlight = true;
            const float best = GameData::getInstance()->bestDistance;
            if (best > static_cast<float>(entry.score)) entry.score = static_cast<int64_t>(best);
        }
        const auto first =
            std::find_if(scores.begin(), scores.end(), [&](const MainApp::LScore& e) { return e.name == entry.name; });
        const int position = static_cast<int>(first - scores.begin());
        const std::string label = strFormat("%s...\n#%i", entry.name.substr(0, 16).c_str(), position);
        auto* cue = new RankingCue(static_cast<int32_t>(entry.score), label, position, highlight);
        // Tags of close distances stack downward.
        if (previous && previous->cueDistance - entry.score <= 100 && previous->targetY + 20 < 300)
            cue->targetY = previous->targetY + 20;
        // One already passed goes to the manager, which deletes it, but is not kept here.
        if (cue->alive) rankingCues.push_back(cue);
        EntityManager::getInstance()->addEntity(cue);
        previous = cue;
    }
}

bool Game::updateTransition(int, int) { return transitionState != 1 && transitionState != 2; }

void Game::update() {
    stateTimer += FRAME_TIME;
    switch (state) {
        case GAME_FLYING:
            updateFlight();
            break;
        case GAME_PAUSED:
            if (inGameMenu) inGameMenu->update();
            break;
        case GAME_SCORE_PANEL:
            if (scorePanel) scorePanel->update();
            break;
        case GAME_INTRO:
            updateIntro();
            break;
        case GAME_ENDING_FADE:
            updateEndingFade();
            break;
        default:  // tap to resume waits for a touch
            break;
    }
    updateTransitionEffect();
}

void Game::updateEntities() {
    EntityManager* entities = EntityManager::getInstance();
    entities->cameraX = sCamera.x;
    entities->cameraY = sCamera.y;
    entities->update();
}

void Game::updateFlight() {
    childsUpdate();
    updateEntities();
    countryTracker.update();
    if (hud) hud->update();
    sAccelForceOffset *= 0.99f;
    StuntsManager::getInstance()->update();
    updateRankCues(false);
}

void Game::updateIntro() {
    Tolvo::getInstance()->updateTips();
    updateEntities();
    const AnimFL* intro = SPRITE_GAME_PROPS ? SPRITE_GAME_PROPS->getAnim(0) : nullptr;
    if (stateTimer >= (intro ? intro->duration : 0.0f)) {
        setState(GAME_FLYING);
        calibrateAccel();
    }
}

void Game::updateEndingFade() {
    fadeColor.a += 0.01f;
    fadeColor.r = fadeColor.g = fadeColor.b = 1;
    // The alpha overshoots 1 on the last step; the byte saturates instead of wrapping round.
    fadeColor.argb = colorByte(fadeColor.a) << 24 | 0xFFFFFFu;
    if (fadeColor.a <= 1) {
        updateFlight();
        return;
    }
    for (Sound* loop : {SOUND_FIREWORK, SOUND_JETPACK, SOUND_MISSILE})
        if (loop) loop->stop(-1);
    MainApp::getInstance()->getStateManager()->changeState(MainApp::STATE_ENDING);
}

void Game::setTransitionState(int t) {
    if (t == transitionState) return;
    transitionState = t;
    if (t != 1 && t != 2) return;
    delete renderTarget;
    renderTarget = new AnotherRenderTarget();
    renderTarget->create(320, 480, false, 512, 512);
    renderTarget->ramp = t == 1 ? 30.0f : 1.0f;
}

void Game::updateTransitionEffect() {
    if (transitionState == 1) {
        renderTarget->ramp -= 0.5f;
        if (renderTarget->ramp <= 1) setTransitionState(3);
    } else if (transitionState == 2) {
        renderTarget->ramp += 0.5f;
        if (renderTarget->ramp > 30) setTransitionState(3);
    }
}

// ---------------------------------------------------------------- drawing and touches

void Game::render(RenderManager& renderer) {
    const bool transition = transitionState == 1 || transitionState == 2;
    if (transition) renderTarget->beginAsCurrentRenderTarget();
    renderer.pushState();
    renderer.pushMatrix();
    EntityManager::getInstance()->render(renderer);
    renderer.popMatrix();
    // The protagonist's behaviours are not in the entity manager.
    if (Tolvo* bird = Tolvo::spInstance)
        for (Entity* behaviour : bird->behaviours())
            if (behaviour) behaviour->render(renderer);
    renderer.setColor(0xFFFF0000);
    if (hud) hud->render(renderer);
    switch (state) {
        case GAME_FLYING:
        case GAME_ENDING_FADE:
            StuntsManager::getInstance()->render(renderer);
            countryTracker.render(renderer);
            childsRender(renderer);
            if (state == GAME_ENDING_FADE) {
                renderer.pushState();
                renderer.setColor(fadeColor);
                renderer.setBlendingMode(BLEND_NORMAL);
                renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
                renderer.popState();
            }
            break;
        case GAME_PAUSED:
            if (inGameMenu) inGameMenu->render(renderer);
            break;
        case GAME_SCORE_PANEL:
            if (scorePanel) scorePanel->render(renderer);
            break;
        case GAME_INTRO:
            childsRender(renderer);
            if (SPRITE_GAME_PROPS) renderer.drawAnim(SPRITE_GAME_PROPS, 0, stateTimer, 0, 0, _TPoint<float>(0, 0));
            break;
        default:
            break;
    }
    if (transition) {
        renderTarget->endAsCurrentRenderTarget();
        renderer.setColor(0xFF003FFF);
        renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        renderTarget->renderTexture(0, 0, 0, 1, 1);
    }
    renderer.popState();
}

void Game::onTouch(int type, int id, _TPoint<float> point) {
    if (!sHasAccelerometer) sAccelAim = point;
    switch (state) {
        case GAME_FLYING:
            EntityManager::getInstance()->onTouch(type, id, point);
            translateTouch(type, id, point);
            break;
        case GAME_PAUSED:
            if (inGameMenu) touchByType(*inGameMenu, type, id, point);
            break;
        case GAME_SCORE_PANEL:
            if (scorePanel) touchByType(*scorePanel, type, id, point);
            break;
        case GAME_TAP_TO_RESUME:
            setState(GAME_FLYING);
            break;
        default:  // the intro and the tour's end: the HUD only
            break;
    }
    if (state == GAME_PAUSED || !hud) return;
    // The panel's buttons lie over the item buttons: a tap on Retry must not use up an item. Moves
    // and ends still come through, so a held button is let go.
    if (state == GAME_SCORE_PANEL && type == TOUCH_BEGAN) return;
    touchByType(*hud, type, id, point);
}

int Game::onGetMessage(GuiItem* item, int message, int, void*) {
    if (message != GUI_MSG_CLICK) return 0;
    if (item && item == pauseButton) setState(GAME_PAUSED);
    return 1;
}

}  // namespace Framework
