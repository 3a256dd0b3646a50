/*
 * Runs the load list behind one of two screens and then changes to the next state. The fast look
 * is a black screen with a small animation; the cool look has a background, a phrase, the
 * percentage and the bird as a needle. setNextState chooses the fast look and initialize may
 * replace it with the cool one, so setNextState has to come first. Each update runs the list
 * through pace, and the look's own update decides when to leave.
 */
#include "Sources/Game_States/Loading.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "Framework/Utils.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Loader.h"
#include "Sources/Game_States/TransitionFade.h"
#include "Sources/MainApp.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"

namespace Framework {

// Each look spaces out its steps until its first loading has finished; from then on it runs one
// step per update.
bool gIsFirstFastLoading = true;
bool gIsFirstCoolLoading = true;

namespace {

constexpr int COOL_BACKGROUND_ANIM = 28;  // of the in-game sprite

Font* fontResource(char const* name) {
    return static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", name));
}

// The fast look's loader animation stands in the middle of the screen.
void placeAtCentre(Transform& t) {
    t.posX = 240;
    t.posY = 160;
    t.applyTranslation = true;
}

// The progress record's gear level, with none shown as the first level.
int shownLevel(int level) { return level == -1 ? 0 : level; }

}  // namespace

Loading::Loading() : mLoader(std::make_unique<Loader>()) {}

Loading::~Loading() = default;

void Loading::setNextState(int state) {
    mNextState = state;
    mFastMode = true;
}

bool Loading::initialize() {
    mSongStarted = false;
    SystemOut::getInstance()->write("Loading State...");
    mStepTimer = 0;
    fade = 0;
    // The cool look draws with both sprites, so it is used only once both are loaded.
    if (SPRITE_TOLVO && SPRITE_OPTIONSMENU) {
        FONT_LOADING = fontResource("Fonts/FON4");
        FONT_COMICANDY = fontResource("Fonts/FON2");
        mFastMode = false;
        animator = AnimatorFL(SPRITE_TOLVO, -1, 60);
        animator.setAnim(TOLVO_ANIM_FLY, -1);
        animator.setLooped(true);
        // The start lies beyond the first target of -117, so the bird swings in from outside the
        // scale.
        mNeedleTarget = mNeedleAngle = -180;
        const GameData& data = *GameData::getInstance();
        // Unlike the glider's and the rocket's, the launcher's level is passed on as it stands, -1
        // included.
        Tolvo::updateLayers(animator, true, true, shownLevel(data.gliderLevel), shownLevel(data.rocketLevel),
                            data.launcherLevel, data.itemInUse);
    }
    mPhrase = GetTour()->getRandomLoadingPhrase();
    return true;
}

bool Loading::updateTransition(int status, int) {
    return stepTransitionFade(fade, status);
}

void Loading::pace(bool first, float interval) {
    if (!first) {
        mLoader->doLoading();
    } else if (mStepTimer > interval) {
        mLoader->doLoading();
        mStepTimer = 0;
    }
}

void Loading::update() {
    animator.update();
    mStepTimer += FRAME_TIME;
    if (mFastMode)
        updateFast();
    else
        updateCool();
    // A playing animation thus advances two frames per update.
    animator.update();
}

void Loading::updateFast() {
    pace(gIsFirstFastLoading, 0.15f);
    placeAtCentre(animator.defaultTransform);
    if (mLoader->getLoadingRatio() <= 99) return;
    const bool toMenu = mNextState == MainApp::STATE_MAIN_MENU || mNextState == MainApp::STATE_ACHIEVEMENTS;
    // The flag keeps later updates of the same loading from starting the song again.
    if (toMenu && !mSongStarted) {
        MainApp::getInstance()->playSong(MainApp::SONG_MENU);
        mSongStarted = true;
    }
    mStateManager->changeState(mNextState);
    gIsFirstFastLoading = false;
}

void Loading::updateCool() {
    pace(gIsFirstCoolLoading, 0.5f);
    // The bird swings about the bottom centre like a gauge's needle, one step of the list at a time.
    const int lastStep = mLoader->getLoadEventsCount() - 1;
    // A list of one step would otherwise divide by zero.
    const float span = lastStep > 0 ? static_cast<float>(lastStep) : 1.0f;
    // With five steps the targets are -117, -58.5, 0, 58.5 and 117, and 175.5 once the last one
    // has run. The needle closes a tenth of its gap each update.
    mNeedleTarget = (static_cast<float>(mLoader->getLoadIndex()) * 180.0f / span - 90.0f) * 1.3f;
    mNeedleAngle += (mNeedleTarget - mNeedleAngle) * 0.1f;
    Transform& t = animator.defaultTransform;
    t.rotZ = mNeedleAngle;
    t.pivotX = 0;
    t.pivotY = -160;
    t.scaleX = t.scaleY = 0.25f;
    t.posX = 240;
    t.posY = 320;
    t.applyScale = t.applyPivot = t.applyRotation = t.applyTranslation = true;
    // A pause step at the end of the list keeps the screen at 100 % until its hold is released.
    if (mLoader->getLoadingRatio() > 99 && !mLoader->isPaused()) {
        mStateManager->changeState(mNextState);
        gIsFirstCoolLoading = false;
    }
}

void Loading::render(RenderManager& renderer) {
    if (mFastMode)
        renderFast(renderer);
    else
        renderCool(renderer);
    animator.render(renderer);
}

void Loading::renderFast(RenderManager& renderer) {
    renderer.setColor(0xFF000000);
    renderer.fillRect(0, 0, 480, 320);
    // The animator is set up only in the drawing that loads the sprite. If the registry gives
    // none, the next drawing tries again.
    if (SPRITE_MINI_LOADER) return;
    SPRITE_MINI_LOADER =
        static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Common/Loading"));
    animator = AnimatorFL(SPRITE_MINI_LOADER, -1, 60);
    animator.setAnim(0, -1);
    animator.setLooped(true);
    placeAtCentre(animator.defaultTransform);
}

void Loading::renderCool(RenderManager& renderer) {
    renderer.drawAnim(SPRITE_OPTIONSMENU, COOL_BACKGROUND_ANIM, 0, 0, 0, _TPoint<float>(0, 0));
    renderer.setColor(0xFFFFFFFF);
    renderer.drawText(FONT_LOADING, strFormat("%i %%", mLoader->getLoadingRatio()), 240, 256, ALIGN_CENTER);
    const bool usa = GetTour()->getType() == TOUR_USA;
    renderer.setColor(GetTour()->getType() == TOUR_CLASSIC ? 0xFF996633 : 0xFFADBAFA);
    renderer.pushState();
    // The phrase, laid out at 160, thus appears at 130, and the tap line at 210 instead of 240.
    renderer.translate(0, -30, 0);
    if (FONT_COMIC2) {
        // The quote runs over several lines; they stand a little further apart here.
        FONT_COMIC2->mLineHeight += 2;
        renderer.drawText(FONT_COMIC2, mPhrase, 240, 160, ALIGN_CENTER);
        // The font is shared, so its line height is restored at once; otherwise it would grow by 2
        // with each drawing.
        FONT_COMIC2->mLineHeight -= 2;
    }
    // The line blinks: shown for 50 updates, hidden for the next 50.
    if (mLoader->isPaused() && getUpdateCount() % 100 < 50) {
        renderer.setColor(usa ? 0xFF7F7F7F : 0xFF996633);
        // The darker copy goes first, slightly up and to the left, and shows as an edge behind the
        // bright one.
        renderer.drawText(FONT_COMICANDY, "Tap the screen to continue", 239.52f, 239.68f, ALIGN_CENTER);
        renderer.setColor(usa ? 0xFFFFFFFF : 0xFFFFE96C);
        renderer.drawText(FONT_COMICANDY, "Tap the screen to continue", 240, 240, ALIGN_CENTER);
    }
    renderer.popState();
}

// The list keeps its steps and its index here. Before it is filled for another loading it needs
// clearAndUnloadEvents, or the old steps still count.
void Loading::destroy() {}

void Loading::pause() {}

void Loading::unpause() {}

void Loading::onTouch(int type, int, _TPoint<float>) {
    // A touch only releases the hold; the change of state follows in an update. The fast look
    // leaves without asking for a hold.
    if (type == TOUCH_BEGAN && mLoader->isPaused()) mLoader->resume();
}

}  // namespace Framework
