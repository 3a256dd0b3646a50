#include "Sources/MainApp.h"

#include "Framework/Debug_Helpers/Profiler.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/AboutMenu.h"
#include "Sources/Game_States/AchievesMenu.h"
#include "Sources/Game_States/Cutscene.h"
#include "Sources/Game_States/EndDialog.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/Loading.h"
#include "Sources/Game_States/MainMenu.h"
#include "Sources/Game_States/OptionsMenu.h"
#include "Sources/Game_States/RetryGame.h"
#include "Sources/Game_States/SelectTour.h"
#include "Sources/Game_States/ShopMenu.h"
#include "Sources/Game_States/ShowLogo.h"
#include "Sources/Game_States/ShowQBZLogo.h"
#include "Sources/Game_States/Splash.h"
#include "Sources/TipsDialog.h"

namespace Framework {

MainApp* MainApp::getInstance() {
    static MainApp* spInstance = new MainApp();
    return spInstance;
}

MainApp::MainApp() : mStateManager(new StateManager()) {}

MainApp::~MainApp() {
    delete mStateManager;
    mScores.clear();
}

void MainApp::initialize() {
    RenderManager::getInstance();
    SPRITE_ACHIEVE = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Common/Achieve"));
    AwardsManager::getInstance();
    CommonData::getInstance()->initialize();

    mGameLoading = new Loading();
    mMenuLoading = new Loading();
    setupMenuLoading(STATE_MAIN_MENU);
    setupGameLoading();

    // Registration order is also the order of updating and drawing.
    const struct {
        int id;
        AppState* state;
    } registry[] = {
        {STATE_QBZ_LOGO, new ShowQBZLogo("QBZ_LOGO", STATE_LOGOS)},
        {STATE_LOGOS, new ShowLogo("LOGO", STATE_TITLE_CLASSIC)},
        {STATE_SELECT_TOUR_0, new SelectTour(0)},
        {STATE_SELECT_TOUR_1, new SelectTour(1)},
        {STATE_GAME, Game::getInstance()},
        {STATE_RETRY, new RetryGame()},
        {STATE_SHOP, ShopMenu::getInstance()},
        {STATE_MAIN_MENU, MainMenu::getInstance()},
        {STATE_OPTIONS, OptionsMenu::getInstance()},
        {STATE_ACHIEVEMENTS, AchievesMenu::getInstance()},
        {STATE_ABOUT, AboutMenu::getInstance()},
        {STATE_TITLE_CLASSIC, new Splash("LOGO", 0)},
        {STATE_TITLE_USA, new Splash("LOGO", 1)},
        {STATE_MENU_LOADING, mMenuLoading},
        {STATE_GAME_LOADING, mGameLoading},
        {STATE_INTRO_TO_GAME, new Cutscene("Common/OP", STATE_GAME_LOADING)},
        {STATE_INTRO_TO_MENU, new Cutscene("Common/OP", STATE_MENU_LOADING)},
        {STATE_ENDING, new Cutscene("Common/END", STATE_END_DIALOG)},
        {STATE_END_DIALOG, new EndDialog()},
    };
    for (const auto& entry : registry) mStateManager->add(entry.id, entry.state);

    mStateManager->changeState(STATE_QBZ_LOGO);
    soundInit();
    GameSettings::getInstance()->load();
}

void MainApp::updating() {
    TipsDialog::getInstance()->update();
    Music::update();
    if (!TipsDialog::getInstance()->shown && !mPaused) mStateManager->update();
    AwardsManager::getInstance()->update();
}

void MainApp::rendering() {
    RenderManager& renderer = *RenderManager::getInstance();
    renderer.clearScreen();
    if (!mPaused) mStateManager->render(renderer);
    Profiler::getInstance()->render(renderer);
    TipsDialog::getInstance()->render(renderer);
    AwardsManager::getInstance()->render(renderer);
}

void MainApp::accelerating(float x, float y, float z) {
    if (mStateManager->getActiveState()) Game::getInstance()->onAcceleration(x, y, z);
}

void MainApp::touchBegan(int id, _TPoint<float> position, _TPoint<float>) {
    TipsDialog* tips = TipsDialog::getInstance();
    tips->onTouchBegin(true, id, position);
    if (!tips->shown) mStateManager->translateTouch(TOUCH_BEGAN, id, position);
}

void MainApp::touchMoved(int id, _TPoint<float> position, _TPoint<float>) {
    TipsDialog* tips = TipsDialog::getInstance();
    tips->onTouchMove(true, id, position);
    if (!tips->shown) mStateManager->translateTouch(TOUCH_MOVED, id, position);
}

void MainApp::touchEnded(int id, _TPoint<float> position, _TPoint<float>) {
    TipsDialog* tips = TipsDialog::getInstance();
    tips->onTouchEnd(true, id, position);
    if (!tips->shown) mStateManager->translateTouch(TOUCH_ENDED, id, position);
}

void MainApp::touchCancelled(int id, _TPoint<float> position, _TPoint<float>) {
    if (!TipsDialog::getInstance()->shown) mStateManager->translateTouch(TOUCH_CANCELLED, id, position);
}

void MainApp::destroy() {
    for (Loading** loading : {&mMenuLoading, &mGameLoading}) {
        if (!*loading) continue;
        (*loading)->destroy();
        mStateManager->remove(*loading, false);
        delete *loading;
        *loading = nullptr;
    }
    GameSettings::getInstance()->save();
    GameData::getInstance()->saveUser();
}

void MainApp::killSong(SongID) {}

void MainApp::unloadMenuStuff() {}

void MainApp::unloadGameStuff() {}

void MainApp::setupMenuLoading(int) {}

void MainApp::setupGameLoading() {}

void MainApp::soundInit() { AudioManager::getInstance(); }

void MainApp::pause() { mPaused = true; }

void MainApp::unpause() {
    mPaused = false;
    AudioManager::getInstance()->initialize();
}

void MainApp::drawTexture(unsigned int, float x, float y, float w, float h) {
    RenderManager* renderer = RenderManager::getInstance();
    renderer->pushState();
    renderer->setColor(Color());
    renderer->fillRect(x, y, w, h);
    renderer->popState();
}

}  // namespace Framework
