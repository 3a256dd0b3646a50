/*
 * Runs the game as a set of states: start-up builds the two loading states and the other screens,
 * registers them with the state manager under their ids and enters the first logo. From then on
 * each frame is an update followed by a drawing pass, with the tips dialog, the profiler and the
 * award display laid over the active state. While the tips dialog is shown, states are neither
 * updated nor touched; pausing stops their updating and drawing. The loading states carry the step
 * lists that fill the global sprite, font and sound handles, and the setup methods can refill
 * those lists.
 */
#include "Sources/MainApp.h"

#include <memory>

#include "Framework/Debug_Helpers/Profiler.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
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
#include "Sources/Game_States/LoadCallMethodEvent.h"
#include "Sources/Game_States/Loader.h"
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
#include "Sources/TourData.h"

namespace Framework {

namespace {

// The songs that have a track, by SongID.
struct SongTrack {
    // Address of the global handle, not its value, so that playSong can fill the handle in on the
    // first play.
    Music** handle;
    const char* name;
};

// Indexed directly by SongID, so the rows must keep the order of the enum. The blank first row
// takes the place of SONG_NONE.
const SongTrack SONG_TRACKS[] = {
    {nullptr, nullptr},
    {&MUSIC_GROOVIETOLVOES, "BGM/Groovie Tolvoes"},
    {&MUSIC_SHOP, "BGM/Theres a Tolvo in my Martini"},
    {&MUSIC_DAWNFEATHER, "BGM/Dawn of the Feather"},
    {&MUSIC_RIDEOFTOLVOES, "BGM/The ride of the Tolvoes"},
    {&MUSIC_TRIPCONTINUES, "BGM/The trip continues"},
};

// The track of a song, or null for none and for the songs that are only recorded.
const SongTrack* trackOf(MainApp::SongID id) {
    // The upper bound keeps the index inside the six rows: SONG_TRIP, 5, gives the last row, while
    // SONG_USA_1 to SONG_USA_3, 6 to 8, give null.
    const bool hasTrack = id > MainApp::SONG_NONE && id <= MainApp::SONG_TRIP;
    return hasTrack ? &SONG_TRACKS[id] : nullptr;
}

bool musicOn() { return Music::getSettings(SETTING_STATUS) != 0; }

// What both load lists load: the bird, the two text fonts and the purchase sound. Sound names are
// bare: the sound loader adds its folder and extension.
void addSharedSteps(Loader& loader) {
    loader.addLoadEvent(&SPRITE_TOLVO, "Common/Tolvo");
    loader.addLoadEvent(&FONT_COMICANDY, "Fonts/FON2");
    loader.addLoadEvent(&FONT_COMIC2, "Fonts/Larkspurn6");
    loader.addLoadEvent(&SOUND_BUY, "Buy");
}

}  // namespace

MainApp* MainApp::getInstance() {
    // Built on the first call. The static is a plain pointer, so the end of the program does not
    // run the destructor by itself.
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
    // Fetched here directly, because neither load list contains the award sprite.
    SPRITE_ACHIEVE = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Common/Achieve"));
    AwardsManager::getInstance();
    CommonData::getInstance()->initialize();

    // Both must exist before the setup calls, which write into their loaders, and before the
    // registry below copies their pointers.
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

    // Comes after the loop, so that the id is already registered when it is asked for.
    mStateManager->changeState(STATE_QBZ_LOGO);
    soundInit();
    GameSettings::getInstance()->load();
}

// Tips, music and awards keep running during a pause; the states alone stand still.
void MainApp::updating() {
    TipsDialog::getInstance()->update();
    Music::update();
    if (!TipsDialog::getInstance()->shown && !mPaused) mStateManager->update();
    checkAwards();
    AwardsManager::getInstance()->update();
}

void MainApp::checkAwards() {
    const GameData& data = *GameData::getInstance();
    const bool topGear = data.gliderLevel == 2 && data.rocketLevel == 2;
    // Each of the four skills must be at level 6 or higher.
    const bool topSkills =
        data.aerodynamicLevel > 5 && data.maxSpeedLevel > 5 && data.cliffHeightLevel > 5 && data.fuelLevel > 5;
    // Two awards may still be missing: with 30 in total, 28 are enough. One of the two is this
    // award itself, which could otherwise never be reached, and the other may be the propeller
    // award granted just below.
    if (data.awardsGot >= data.awardsTotal - 2 && topGear && data.launcherLevel == 2 && topSkills)
        GetTour()->setGameAward(AWARD_EVERYTHING);
    if (topGear) GetTour()->setGameAward(AWARD_PROPELLER_TURBO);
}

void MainApp::rendering() {
    RenderManager& renderer = *RenderManager::getInstance();
    renderer.clearScreen();
    // A paused frame is still cleared and flushed, so the overlays appear on an otherwise empty
    // screen.
    if (!mPaused) mStateManager->render(renderer);
    Profiler::getInstance()->render(renderer);
    // Drawn after the state so that it lies on top of it; the award display in turn lies over the
    // tips.
    TipsDialog::getInstance()->render(renderer);
    AwardsManager::getInstance()->render(renderer);
    renderer.flush();
}

void MainApp::accelerating(float x, float y, float z) {
    // Tilt goes to the game whichever state is active, and is dropped while there is none.
    if (mStateManager->getActiveState()) Game::getInstance()->onAcceleration(x, y, z);
}

void MainApp::touchBegan(int id, _TPoint<float> position, _TPoint<float>) {
    TipsDialog* tips = TipsDialog::getInstance();
    // The dialog sees the touch first and its shown flag is read afterwards, so whatever it does
    // with the touch already decides whether the state gets it. Moves and ends follow the same
    // order.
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
    // Loops over the addresses of the members so that they can be set to null. A second call then
    // finds nothing to free and goes straight on to saving.
    for (Loading** loading : {&mMenuLoading, &mGameLoading}) {
        if (!*loading) continue;
        (*loading)->destroy();
        // Taken out of the manager before the delete, which would otherwise leave it with a
        // pointer to freed memory.
        mStateManager->remove(*loading, false);
        delete *loading;
        *loading = nullptr;
    }
    GameSettings::getInstance()->save();
    GameData::getInstance()->saveUser();
}

void MainApp::playSong(SongID id) {
    // With music off the request is not recorded either, so the same song can still be started
    // once music is back on.
    if (!musicOn() || id == mCurrentSong) return;
    if (const SongTrack* track = trackOf(id)) {
        // A reference to the global handle: the loaded track is stored there and later plays reuse
        // it without asking the resource manager again.
        Music*& music = *track->handle;
        if (!music) music = static_cast<Music*>(ResourceManager::getInstance()->getResource("MUSIC", track->name));
        if (music) music->play(-1, 1.0f);
    }
    // Recorded even if the song has no track or its track failed to load. Asking for the same song
    // again then returns at the top instead of trying to load it anew.
    mCurrentSong = id;
}

void MainApp::stopSong() {
    if (!musicOn() || mCurrentSong == SONG_NONE) return;
    // The handle is still null if the track could not be loaded, hence the second test.
    if (const SongTrack* track = trackOf(mCurrentSong))
        if (Music* music = *track->handle) music->stop(0.0f);
    mCurrentSong = SONG_NONE;
}

void MainApp::killSong(SongID) {}

void MainApp::unloadMenuStuff() {}

void MainApp::unloadGameStuff() {}

// Clearing the old steps first lets a list be set up repeatedly without doubling its entries. The
// returned loader still belongs to the loading state; the caller appends its own steps to it.
Loader& MainApp::refillLoading(Loading* loading, int next, void (MainApp::*firstStep)()) {
    loading->setNextState(next);
    Loader& loader = *loading->mLoader;
    loader.clearAndUnloadEvents();
    // Put in before the caller adds anything, so this method call stands ahead of all the assets
    // in the list. The step keeps a pointer to this object, which must outlive the list.
    loader.mLoadEvents.push_back(std::make_unique<LoadCallMethodEvent<MainApp>>(this, firstStep));
    return loader;
}

// The following state is a parameter, so the same assets can lead to different screens; start-up
// passes the main menu.
void MainApp::setupMenuLoading(int next) {
    Loader& loader = refillLoading(mMenuLoading, next, &MainApp::unloadGameStuff);
    loader.addLoadEvent(&SPRITE_MAINMENU, "Common/Menu");
    loader.addLoadEvent(&SPRITE_SHOP, "Common/Shop");
    loader.addLoadEvent(&SPRITE_DIALOGS, "Common/Box_generic");
    loader.addLoadEvent(&SPRITE_OPTIONSMENU, "Common/Ingame");
    addSharedSteps(loader);
    loader.addPauseEvent();
}

// Takes no following state, since this list leads to STATE_GAME in every case.
void MainApp::setupGameLoading() {
    Loader& loader = refillLoading(mGameLoading, STATE_GAME, &MainApp::unloadMenuStuff);
    loader.addLoadEvent(&IMAGE_STARS_BG, "Common/StarsBG");
    loader.addLoadEvent(&SPRITE_WORLDFF, "Common/WorldFF");
    loader.addLoadEvent(&SPRITE_WORLD, "Common/World");
    loader.addLoadEvent(&SPRITE_CAPTIONS, "Common/Captions");
    loader.addLoadEvent(&SPRITE_GAME_PROPS, "Common/Redy-Go");
    addSharedSteps(loader);
    loader.addLoadEvent(&SOUND_FIREWORK, "Firework");
    loader.addLoadEvent(&SOUND_JETPACK, "Jet Pack");
    loader.addLoadEvent(&SOUND_MISSILE, "Missile");
    loader.addLoadEvent(&SOUND_PICKUP, "Pick up");
    loader.addLoadEvent(&SOUND_POGOSTICK, "Pogo Stick");
    loader.addLoadEvent(&SOUND_SPRING, "Spring");
    loader.addLoadEvent(&SOUND_CANNON, "Cannon");
    loader.addLoadEvent(&SOUND_CATAPULT, "Catapult");
    loader.addLoadEvent(&SOUND_CRASH, "Crash");
    loader.addLoadEvent(&SOUND_JUMP, "Jump");
    loader.addLoadEvent(&SOUND_TRAMPOLINE, "Trampoline");
    loader.addPauseEvent();
}

// The call is made for its effect: the first getInstance creates the audio manager.
void MainApp::soundInit() { AudioManager::getInstance(); }

void MainApp::pause() { mPaused = true; }

void MainApp::unpause() {
    mPaused = false;
    // The audio manager is initialized again on every return from a pause, not just at start-up.
    AudioManager::getInstance()->initialize();
}

void MainApp::drawTexture(unsigned int, float x, float y, float w, float h) {
    RenderManager* renderer = RenderManager::getInstance();
    // The push and pop keep the white from colouring whatever is drawn next.
    renderer->pushState();
    renderer->setColor(Color());
    renderer->fillRect(x, y, w, h);
    renderer->popState();
}

}  // namespace Framework
