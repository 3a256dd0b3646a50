/*
 * Runs the credits as a text box that scrolls itself. initialize() builds the box and the Back
 * button, fills in the version and sets the scroll range from the height of the text; each
 * update() then moves the text one step and checks how far it has come. The state manager is asked
 * for the main menu from three places: the end of the scroll, the corner test on a touch going
 * down, and a click of the button. update() and the touch handlers use textBox directly, so they
 * need initialize() to have run and destroy() not yet.
 */
#include "Sources/Game_States/AboutMenu.h"

#include "Framework/GUI_Manager/Button.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/Game_States/TextBox.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

// Lines beginning with "^1" are headings; "%s" is where the version line goes.
constexpr char CREDITS[] =
    "^1Tolvo\n"
    "%s\n"
    "\n"
    "\n"
    "^1Game Design\n"
    "The Tolvo team\n"
    "\n"
    "^1Programming\n"
    "The Tolvo team\n"
    "\n"
    "^1Desktop Edition\n"
    "Rebuilt for Linux, mouse and keyboard\n"
    "\n"
    "^1Art\n"
    "^1Placeholder Art\n"
    "Flat shapes drawn by our asset generator\n"
    "\n"
    "^1Music\n"
    "Five songs written for the flight\n"
    "\n"
    "^1Sound Effects\n"
    "Springs, pogo sticks and rollers\n"
    "Fireworks, missiles and turbos\n"
    "One very surprised bird\n"
    "\n"
    "^1Story\n"
    "Grampa and his grandson Tolvo\n"
    "\n"
    "^1Level Design\n"
    "Eleven countries and twelve stops\n"
    "\n"
    "^1Testing\n"
    "Every test, on every build\n"
    "\n"
    "^1Engine\n"
    "Our own small framework\n"
    "\n"
    "^1Fonts\n"
    "Drawn from DejaVu Sans\n"
    "\n"
    "^1Special Thanks\n"
    "Everyone who tilted a tablet\n"
    "Everyone who pressed an arrow key\n"
    "The kite makers\n"
    "The glider builders\n"
    "The propeller spinners\n"
    "The firework chemists\n"
    "The missile engineers\n"
    "The turbo tuners\n"
    "The trampoline testers\n"
    "The catapult crew\n"
    "The cannon crew\n"
    "The shopkeeper\n"
    "The traveler case packers\n"
    "The cliff, for standing still\n"
    "The ground, for always being there\n"
    "Every bird that gave 110%\n"
    "\n"
    "^1Made With\n"
    "C++17\n"
    "OpenGL ES 1.1 through EGL\n"
    "OpenAL Soft and freealut\n"
    "GStreamer\n"
    "libpng and FreeType\n"
    "GoogleTest\n"
    "\n"
    "^1Thanks for playing!";

constexpr char VERSION_SLOT[] = "%s";

constexpr int BACKGROUND_ANIM = 33;
// The corner that leads back: touches going down left of and below these.
constexpr float CORNER_RIGHT = 80, CORNER_TOP = 240;
// The credits start just below the view and rise 23 units a second.
constexpr float SCROLL_TOP = 280, SCROLL_BELOW_END = 180;
// This is 23 / 60, so the speed holds at 60 updates a second. A text 1000 units high travels 280 +
// 180 + 1000 = 1460 units; 97 % of that is about 1416, reached after some 3695 updates, roughly a
// minute, if nobody drags it.
constexpr float SCROLL_STEP = 0.38333336f;
constexpr float LEAVE_AT = 0.97f;

struct Colours {
    uint32_t text, heading;
};
constexpr Colours WORLD_COLOURS{0xFF996633u, 0xFF62A750u};
constexpr Colours USA_COLOURS{0xFFCC3333u, 0xFF99B8E6u};

}  // namespace

AboutMenu* AboutMenu::spInstance = nullptr;

AboutMenu* AboutMenu::getInstance() {
    if (!spInstance) spInstance = new AboutMenu();
    return spInstance;
}

AboutMenu::~AboutMenu() {
    // The constructor is public, so other instances can exist; only the end of the shared one
    // clears the pointer, and getInstance() then makes a new one.
    if (spInstance == this) spInstance = nullptr;
}

std::string AboutMenu::creditsWith(const std::string& credits, const std::string& version) {
    std::string text = credits;
    const size_t slot = text.find(VERSION_SLOT);
    // The array's size counts the closing zero, so 1 is taken off to replace just the two
    // characters of the slot. Only the first slot is filled, and a text without one comes back
    // unchanged.
    if (slot != std::string::npos) text.replace(slot, sizeof VERSION_SLOT - 1, version);
    return text;
}

bool AboutMenu::initialize() {
    backButton = new Button();
    backButton->setPosition(50, 270, ALIGN_CENTER);
    backButton->setSize(100, 100);
    backButton->setTitle("");
    addChildItem(backButton);

    textBox = new TextBox(getSmallFont(), "", TextBox::TEXTBOX_ALIGN_CENTER, false);
    textBox->highlightFont = FONT_COMICANDY;
    const Colours& colours = GetTour()->getType() == TOUR_CLASSIC ? WORLD_COLOURS : USA_COLOURS;
    textBox->color = colours.text;
    textBox->highlightColor = colours.heading;
    textBox->setPosition(240, 60, ALIGN_CENTER);
    textBox->setSize(480, 280);
    addChildItem(textBox);

    const std::string version = strFormat("v%i.%i.%i%s", 1, 2, 58, "rc");
    textBox->addText(creditsWith(CREDITS, version));
    // The height is taken after addText() because the lower scroll limit depends on it; measured
    // earlier, it would leave out the credits and the scroll would end too soon.
    const float height = textBox->getTextHeight();
    textBox->setScrollLimits(-SCROLL_BELOW_END - height, SCROLL_TOP);
    textBox->setScrollPosition(SCROLL_TOP);
    return true;
}

void AboutMenu::update() {
    textBox->setScrollPosition(textBox->scrollPos - SCROLL_STEP);
    childsUpdate();
    if (textBox->getScrollPercent() >= LEAVE_AT) mStateManager->changeState(MainApp::STATE_MAIN_MENU);
}

void AboutMenu::render(RenderManager& renderer) {
    renderer.drawAnim(SPRITE_OPTIONSMENU, BACKGROUND_ANIM, 0, 0, 0, _TPoint<float>(0, 0));
    childsRender(renderer);
}

void AboutMenu::destroy() {
    deleteAllChildItems();
    // The child list has just deleted both widgets, so the pointers are cleared; the next
    // initialize() builds new ones.
    backButton = nullptr;
    textBox = nullptr;
}

void AboutMenu::onTouch(int type, int id, _TPoint<float> point) {
    if (type == TOUCH_BEGAN)
        onTouchBegin(point);
    else if (type == TOUCH_MOVED)
        onTouchMove(point);
    else
        translateTouch(type, id, point);
}

int AboutMenu::onGetMessage(GuiItem* sender, int msg, int, void*) {
    if (msg != GUI_MSG_CLICK) return 0;
    // backButton is null outside initialize() and destroy(), and without the first test a message
    // with no sender would then match it.
    if (sender && sender == backButton) mStateManager->changeState(MainApp::STATE_MAIN_MENU);
    return 1;
}

void AboutMenu::onTouchMove(_TPoint<float> point) { textBox->onTouchMove(point); }

void AboutMenu::onTouchBegin(_TPoint<float> point) {
    // y grows downwards, so the corner is at the bottom left. The button's centre (50, 270) is
    // inside it; (80, 270) is not, as both comparisons are strict.
    if (point.x < CORNER_RIGHT && point.y > CORNER_TOP) mStateManager->changeState(MainApp::STATE_MAIN_MENU);
    textBox->onTouchBegin(point);
}

}  // namespace Framework
