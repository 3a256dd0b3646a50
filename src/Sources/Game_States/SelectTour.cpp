/*
 * Shows the two tours with their completion and turns a click into the current tour and the next
 * state. initialize reads both progress files through progressOf and decides from them whether the
 * USA button is locked; render draws the percentages and, after a delay, the reason for the lock.
 * onGetMessage has chooseTour load the chosen tour before it looks at the flight count, because
 * that count decides which intro follows.
 */
#include "Sources/Game_States/SelectTour.h"

#include <cstdint>
#include <functional>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/MenuFactory.h"
#include "Sources/Game_States/TransitionFade.h"
#include "Sources/MainApp.h"

namespace Framework {

namespace {

// The test is strictly greater: at 10 percent the tour is still locked, at 11 it is open.
constexpr int UNLOCKING_PERCENT = 10;  // a USA tour done beyond this opens without the tutorial
// Seconds from initialize until the lock message begins to appear.
constexpr float LOCK_MESSAGE_DELAY = 1.2f;
constexpr unsigned CENTRED_BELOW = ALIGN_TOP | ALIGN_CENTER;

// A tour's completion in its own file, and whether that file's tutorial is finished.
struct TourProgress {
    int percent;
    bool tutorialFinished;
};

// The table sizes come from the tour asked about, not from the current one, and the country count
// among them also serves the percentage. File name and tour must therefore match.
TourProgress progressOf(const std::string& fileName, TourType tour) {
    const TourData::TableSizes tables = TourData::tableSizesOf(tour);
    const GameData record = GameData::peek(fileName, tables);
    return {record.completionPercent(tables.countries), record.isTutorialFinished()};
}

// Draws the texts twice: a half-black shadow two units down and right, then the texts in colour.
void drawShadowed(RenderManager& renderer, uint32_t colour, const std::function<void()>& texts) {
    renderer.setBlendingMode(BLEND_NORMAL);
    renderer.pushState();
    renderer.translate(2, 2, 0);
    renderer.setColor(Color(0x7F000000u));
    texts();
    renderer.popState();
    renderer.setColor(Color(colour));
    texts();
}

// Plays the animation before a button's normal one once, then the normal one.
void showUp(AnimatedButton* button) { button->setAnimShowUP(button->animNormal - 1); }

}  // namespace

SelectTour::SelectTour(int art) : artwork(art) {}

bool SelectTour::initialize() {
    fade = 0;
    // The art is read before the factory is built on SPRITE_TITLE.
    readTitleArt(artwork);
    getSmallFont();
    menuFactory = new MenuFactory(SPRITE_TITLE, 3);
    addChildItem(menuFactory);

    classicButton = menuFactory->findChild<AnimatedButton>("Classic");
    // The buttons are looked up by name in the layout and may be missing, so each use checks for
    // null.
    if (classicButton) {
        // The disabled look is the normal one; on the USA button dimDisabled sets it apart.
        classicButton->setAnimDisable(classicButton->animNormal);
        showUp(classicButton);
    }
    usaButton = menuFactory->findChild<AnimatedButton>("Usa");
    if (usaButton) {
        usaButton->setAnimDisable(usaButton->animNormal);
        showUp(usaButton);
        usaButton->dimDisabled = true;
    }
    const TourProgress world = progressOf("GameData.dat", TOUR_CLASSIC);
    const TourProgress usa = progressOf("usGameData.dat", TOUR_USA);
    worldPercent = world.percent;
    usaPercent = usa.percent;
    // Either condition is enough, so a player well into the USA tour keeps it even if the world
    // tour's tutorial is unfinished.
    usaEnabled = world.tutorialFinished || usaPercent > UNLOCKING_PERCENT;
    // Locked, it shows its normal look at once, dimmed, without playing its show-up.
    if (!usaEnabled && usaButton) usaButton->setEnabled(false);
    timer = 0;
    return true;
}

bool SelectTour::updateTransition(int status, int) { return stepTransitionFade(fade, status); }

void SelectTour::update() {
    childsUpdate();
    timer += FRAME_TIME;
}

void SelectTour::chooseTour(TourType tour) {
    // The tour is switched first, so that the catalogues are torn down and built again with the
    // new tour current.
    SwitchTourData(tour);
    CommonData::getInstance()->destroy();
    CommonData::getInstance()->initialize();
}

int SelectTour::onGetMessage(GuiItem*, int message, int, void* data) {
    if (message != GUI_MSG_CLICK) return 0;
    // The clicked item arrives in data, not as the sender. Testing it for null keeps an empty
    // message from matching a button that was not found and is null as well.
    const GuiItem* item = static_cast<GuiItem*>(data);
    if (item && item == classicButton)
        chooseTour(TOUR_CLASSIC);
    else if (item && item == usaButton)
        chooseTour(TOUR_USA);
    MainApp::getInstance()->stopSong();
    // Read after chooseTour, so it is the chosen tour's count. A tour without flights takes the
    // intro that leads into the game, any other the one that leads to the menu.
    const bool flown = GameData::getInstance()->flights != 0;
    mStateManager->changeState(flown ? MainApp::STATE_INTRO_TO_MENU : MainApp::STATE_INTRO_TO_GAME);
    return 0;
}

void SelectTour::render(RenderManager& renderer) {
    childsRender(renderer);
    drawShadowed(renderer, 0xFFFFFFFFu, [&] {
        renderer.drawText(FONT_COMICANDY, strFormat("%i%% completed", worldPercent), 120, 200, CENTRED_BELOW);
        renderer.drawText(FONT_COMICANDY, strFormat("%i%% completed", usaPercent), 350, 200, CENTRED_BELOW);
    });
    // The lock message is the last thing drawn, so an open tour can leave here.
    if (usaEnabled || timer <= LOCK_MESSAGE_DELAY) return;
    // Fades in over a second, then stays opaque.
    const float alpha = easeQuadraticIn(0, 1, timer - LOCK_MESSAGE_DELAY, 1);
    // The alpha fills the top byte above plain white.
    drawShadowed(renderer, colorByte(alpha) << 24 | 0xFFFFFFu, [&] {
        renderer.drawText(FONT_SMALL, "You must complete the tutorial\nto play this one.", 350, 230, CENTRED_BELOW);
    });
}

void SelectTour::destroy() {
    // The buttons were found inside the factory and go with it, so all three pointers are cleared;
    // initialize builds and finds them anew.
    deleteAllChildItems();
    menuFactory = nullptr;
    classicButton = usaButton = nullptr;
}

void SelectTour::pause() {}

void SelectTour::unpause() {}

void SelectTour::onTouch(int type, int id, _TPoint<float> point) { translateTouch(type, id, point); }

}  // namespace Framework
