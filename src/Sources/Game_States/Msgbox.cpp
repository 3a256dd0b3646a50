/*
 * Shows a message box over the running screen and answers a click on one of its buttons. Ok and
 * YesNo build the box and hand it to show, which pushes it as a state. From then on update plays
 * the opening animation, and render adds the text and buttons once that has ended. A click records
 * the answer and sets closing, after which update rewinds the animation and pops the state. The
 * constructor and destroy form a pair around the font's line height, and destroy can open a second
 * box in reply.
 */
#include "Sources/Game_States/Msgbox.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/GUI_Manager/Button.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "Framework/Utils.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

constexpr int LINE_HEIGHT_CUT = 4;
constexpr char DATA_DELETED[] = "Data deleted successfully!";

// The box that answers a box, by its title and the button clicked.
struct FollowUp {
    const char* title;
    const char* answer;
    const char* message;
};
// Both strings must match the box's title and button label exactly, so rewording either at a
// caller drops the reply. A reply has an empty title, which matches no entry, so the chain ends
// after one.
constexpr FollowUp FOLLOW_UPS[] = {
    {"RESET DATA", "Yes", DATA_DELETED},
    {"CALIBRATION", "OK", "Calibration Completed!"},
};

}  // namespace

Msgbox* Msgbox::Ok(std::string title, std::string message, Callback callback) {
    Msgbox* box = new Msgbox(std::move(title), std::move(message));
    box->open(0);
    box->addButton("OK", 240, callback);
    return show(box);
}

Msgbox* Msgbox::YesNo(std::string title, std::string message, Callback yes, Callback no) {
    Msgbox* box = new Msgbox(std::move(title), std::move(message));
    box->open(1);
    box->addButton("Yes", 190, yes);
    box->addButton("No", 300, no);
    return show(box);
}

Msgbox::Msgbox(std::string title, std::string message)
    : title(std::move(title)),
      message(std::move(message)),
      font(static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/FON3"))),
      boxSprite(static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Common/Box_generic"))) {
    // This alters the font the registry handed out. Only destroy adds the cut back, not the
    // destructor, so a box must pass through destroy before it is deleted.
    if (font) font->mLineHeight -= LINE_HEIGHT_CUT;
    boxAnimator = AnimatorFL(boxSprite, -1, 60);
}

// Several boxes can be up at once, each on a copy of its own.
Msgbox::~Msgbox() { ResourceManager::getInstance()->deleteResource(boxSprite); }

void Msgbox::open(int anim) {
    boxAnimator.setAnim(anim, -1);
    boxAnimator.defaultTransform.posX = 240;
    boxAnimator.defaultTransform.posY = 160;
    boxAnimator.defaultTransform.applyTranslation = true;
}

void Msgbox::addButton(std::string const& label, float x, Callback callback) {
    Button* button = new Button();
    button->setPosition(x, 210, ALIGN_CENTER);
    button->setSize(100, 30);
    button->setTitle(label);
    button->textColor = 0xFFB16A01u;
    addChildItem(button);
    commands.push_back(Command{button, callback});
}

Msgbox* Msgbox::show(Msgbox* box) {
    if (MainApp::getInstance()->getStateManager()->pushState(box, true)) return box;
    SystemOut::getInstance()->write("Msgbox -> no active screen to show \"" + box->message + "\" over; not shown");
    // Gives the line height back. No button has been clicked yet, so answer is empty and no reply
    // box opens. Callers of Ok and YesNo then receive null.
    box->destroy();
    delete box;
    return nullptr;
}

void Msgbox::update() {
    childsUpdate();
    if (!closing) {
        if (overlayAlpha <= 99) overlayAlpha += 10;
        boxAnimator.update();
        return;
    }
    // Closing plays the opening backwards.
    boxAnimator.animTime -= FRAME_TIME;
    if (overlayAlpha > 0) overlayAlpha -= 10;
    if (boxAnimator.animTime > 0) return;
    mStateManager->popState(0, 0, nullptr);
    // The reply box has no title, so its text identifies it. Changing DATA_DELETED is harmless
    // because the table and this test share it.
    if (message != DATA_DELETED) return;
    MainApp* app = MainApp::getInstance();
    app->unloadMenuStuff();
    mStateManager->changeState(GetTour()->getType() != 0 ? MainApp::STATE_TITLE_USA : MainApp::STATE_TITLE_CLASSIC);
    app->stopSong();
}

void Msgbox::render(RenderManager& renderer) {
    if (closing && boxAnimator.animTime <= 0) return;
    renderer.pushState();
    // The value fills the alpha byte over a zero colour: 100 gives 0x64000000, black at about 39
    // percent.
    renderer.setColor(Color(static_cast<unsigned>(overlayAlpha) << 24));
    renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    renderer.popState();
    boxAnimator.render(renderer);
    if (boxAnimator.playState != ANIM_ENDED || closing) return;
    renderer.pushState();
    renderer.setColor(Color(0xFF204782u));
    renderer.drawText(font, message, 240, 150, ALIGN_CENTER);
    renderer.drawText(FONT_COMICANDY, title, 240, 100, ALIGN_CENTER);
    renderer.popState();
    childsRender(renderer);
}

void Msgbox::destroy() {
    if (font) font->mLineHeight += LINE_HEIGHT_CUT;
    // Made after the line height is back, so that it is cut once while the new box is up.
    for (const FollowUp& f : FOLLOW_UPS)
        if (title == f.title && answer == f.answer) Ok("", f.message, nullptr);
    commands.clear();
    deleteAllChildItems();
}

void Msgbox::onTouch(int type, int id, _TPoint<float> point) { translateTouch(type, id, point); }

int Msgbox::onGetMessage(GuiItem* sender, int msg, int, void*) {
    // Clicks after the first are ignored while the box rewinds.
    if (msg != GUI_MSG_CLICK || closing == 1) return 0;
    for (const Command& c : commands) {
        if (c.button != sender) continue;
        // Kept for destroy: "Yes" under "RESET DATA" finds a reply, "No" finds none.
        answer = sender->getTitle();
        if (c.callback) c.callback();
    }
    closing = 1;
    return 1;
}

}  // namespace Framework
