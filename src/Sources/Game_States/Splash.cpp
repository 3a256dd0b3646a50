/*
 * Builds the looping title animation and one child button when the screen starts, then redraws
 * them under a full-screen black cover whose opacity follows one shared fade level. The transition
 * steps raise and lower that level, and drawing only reads it. Each update settles which screen
 * comes next, and a touch inside the margins hands that choice to the state manager. Teardown
 * gives up the child and the animation, so initialize has to run again before the screen is
 * reused.
 */
#include "Sources/Game_States/Splash.h"

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "Framework/Utils.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/TransitionFade.h"
#include "Sources/MainApp.h"

namespace Framework {

namespace {

constexpr char PROMPT[] = "Tap the screen to start!";
constexpr int BLINK_PERIOD = 70;  // updates; the prompt shows in the first half
constexpr float MARGIN = 100;     // touches at or left of x 100, or at or above y 100, are not taps

}  // namespace

Splash::Splash(std::string name, int artwork)
    : nextState(MainApp::STATE_INTRO_TO_GAME), name(std::move(name)), artwork(artwork) {}

bool Splash::initialize() {
    fade = 0;
    // The art is read first because the animator and the button below are both made from
    // SPRITE_TITLE.
    readTitleArt(artwork);
    FONT_COMICANDY = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/FON2"));
    MainApp::getInstance()->playSong(MainApp::SONG_TITLE);
    titleAnimator = AnimatorFL(SPRITE_TITLE, 0, 60);
    titleAnimator.setAnim(0, -1);
    titleAnimator.play();
    hiddenButton = new AnimatedButton(SPRITE_TITLE, 2, 1, 1, -1);
    hiddenButton->setPosition(50, 50, ALIGN_CENTER);
    hiddenButton->setSize(50, 50);
    hiddenButton->setVisible(false);
    addChildItem(hiddenButton);
    return true;
}

bool Splash::updateTransition(int status, int) { return stepTransitionFade(fade, status); }

void Splash::update() {
    nextState = GameData::getInstance()->flights != 0 ? MainApp::STATE_INTRO_TO_MENU : MainApp::STATE_INTRO_TO_GAME;
    titleAnimator.update();
    childsUpdate();
}

void Splash::render(RenderManager& renderer) {
    renderer.pushState();
    titleAnimator.render(renderer);
    // With a period of 70, counts 0 to 34 draw the prompt and 35 to 69 leave it out.
    if (mUpdateCount % BLINK_PERIOD < BLINK_PERIOD / 2) {
        Transform t;
        t.rotZ = -10;
        t.applyRotation = t.applyTranslation = true;
        const struct {
            unsigned int colour;
            float x, y;
        } passes[] = {{0x7F000000u, 336, 288}, {0xFFFFE100u, 337, 289}};  // the shadow, then the text
        // Order matters: the text goes second and covers its half-transparent shadow, which lies
        // one unit up and to the left.
        for (const auto& pass : passes) {
            renderer.setColor(pass.colour);
            t.posX = pass.x;
            t.posY = pass.y;
            renderer.drawTextTransform(FONT_COMICANDY, PROMPT, t, ALIGN_BOTTOM | ALIGN_CENTER);
        }
    }
    childsRender(renderer);
    // Once the screen is on the fade is a little above 1: the black is then clear, not opaque.
    renderer.setColor(Color(colorByte(1 - fade) << 24));
    // Drawn last so that it dims the title, prompt and children together; a fade of 0.25 leaves
    // the black at three quarters.
    renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    renderer.popState();
}

void Splash::destroy() {
    deleteAllChildItems();
    // The child was deleted with the others, so the pointer must not outlive it.
    hiddenButton = nullptr;
    // Its sprite is the next title screen's to replace.
    titleAnimator = AnimatorFL();
}

void Splash::onTouch(int type, int id, _TPoint<float> point) {
    // Both comparisons are strict: a touch at (101, 101) leads on, one at (100, 300) does not.
    // Either way the touch is still passed on below.
    if (point.x > MARGIN && point.y > MARGIN) mStateManager->changeState(nextState);
    translateTouch(type, id, point);
}

int Splash::onGetMessage(GuiItem*, int message, int, void*) { return message == GUI_MSG_CLICK ? 1 : 0; }

}  // namespace Framework
