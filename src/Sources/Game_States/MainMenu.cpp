/*
 * Runs the menu screen from building its widgets to leaving for another state. initialize builds a
 * MenuFactory from the sprite layout and looks up its items by title; each pointer may be null, so
 * the code tests before it uses one. A tap travels from onTouch through the widgets and the
 * factory to onGetMessage, which matches the item in WAYS and then either selects it with toggle
 * or performs it with act. fade gates the tips and darkens the drawing, sortPending hands a new
 * depth order to the next update, and unloadOnDestroy carries the decision of back over to
 * destroy.
 */
#include "Sources/Game_States/MainMenu.h"

#include <cstdlib>
#include <iterator>

#include "AppShell.h"
#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/MenuFactory.h"
#include "Sources/Game_States/TransitionFade.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

// Created by static initialisation, before the entry point.
MainMenu* const spInstance = new MainMenu();

constexpr int LAYOUT_ANIM = 0;
constexpr int CORNER_ANIM = 17;
constexpr float CORNER_X = 67, CORNER_Y = 40;
// The more-games corner: touches that begin left of and above these.
constexpr float CORNER_RIGHT = 120, CORNER_BOTTOM = 60;
// Twenty-four steps of this size take fade across its whole range.
constexpr float FADE_STEP = 1.0f / 24;
// The traveler item's looks while awards wait lie this many animations further on.
constexpr int HIGHLIGHT_OFFSET = 2;
// The selected item gets the lower depth, which puts it over the others once the children are
// sorted.
constexpr int DEPTH_SELECTABLE = -10, DEPTH_SELECTED = -20;

constexpr char MORE_GAMES_SETTING[] = "TOLVO_MOREGAMES_HOST";
constexpr char MORE_GAMES_PATH[] = "/redirects/tolvo/moregames/";

void log(const std::string& line) { SystemOut::getInstance()->write(line); }

// Where each selectable item leads, in the order clicks are matched.
struct Way {
    // A member pointer, not a widget pointer: the widgets are rebuilt on each visit, so the
    // constant table names the field and the current widget is read through it.
    AnimatedButtonToggle* MainMenu::*item;
    int state;
};
const Way WAYS[] = {
    {&MainMenu::flyItem, MainApp::STATE_GAME_LOADING},      {&MainMenu::shopItem, MainApp::STATE_SHOP},
    {&MainMenu::optionsItem, MainApp::STATE_OPTIONS},       {&MainMenu::aboutItem, MainApp::STATE_ABOUT},
    {&MainMenu::travelerItem, MainApp::STATE_ACHIEVEMENTS},
};

bool isHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// Empty text gives false, so a host that ends in a bare colon is refused along with its empty
// port.
bool isDigits(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return !text.empty();
}

// A host name of letters, digits, dots and hyphens, with an optional port of up to five digits:
// nothing that could change what the address is, or what the opener makes of it.
bool isHost(const std::string& host) {
    // Without a colon, find gives npos and substr takes the whole text as the name. For
    // "menu:8080" the name is "menu" and the port "8080". ":80" fails on the empty name, and
    // "menu:1:2" fails because its port "1:2" holds a colon.
    const size_t colon = host.find(':');
    const std::string name = host.substr(0, colon);
    if (name.empty()) return false;
    for (char c : name)
        if (!isHostCharacter(c)) return false;
    if (colon == std::string::npos) return true;
    const std::string port = host.substr(colon + 1);
    return isDigits(port) && port.size() <= 5;
}

}  // namespace

// Set by this file's static initialisation; static initialisers of other files that run earlier
// would still read null.
MainMenu* MainMenu::getInstance() { return spInstance; }

// Reads the fields through WAYS, so the order is that of the table: Fly, Shop, Options, About,
// Traveler. The static_assert stops the build if a row is added without enlarging the array here
// and in the header.
std::array<AnimatedButtonToggle*, 5> MainMenu::selectable() const {
    std::array<AnimatedButtonToggle*, 5> items{};
    static_assert(std::size(WAYS) == items.size());
    for (size_t i = 0; i < items.size(); ++i) items[i] = this->*WAYS[i].item;
    return items;
}

bool MainMenu::initialize() {
    getSmallFont();
    // Cleared on every visit because the instance is reused: a true left by an earlier back would
    // make the next destroy unload the resources again.
    unloadOnDestroy = false;
    sortPending = false;
    fade = 0.0f;
    menuFactory = new MenuFactory(SPRITE_MAINMENU, LAYOUT_ANIM);
    cornerAnim = AnimatorFL(SPRITE_MAINMENU, -1, 60);
    cornerAnim.setAnim(CORNER_ANIM, -1);
    cornerAnim.defaultTransform.posX = CORNER_X;
    cornerAnim.defaultTransform.posY = CORNER_Y;
    cornerAnim.defaultTransform.applyTranslation = true;
    addChildItem(menuFactory);

    aboutItem = menuFactory->findChild<AnimatedButtonToggle>("About");
    flyItem = menuFactory->findChild<AnimatedButtonToggle>("Fly");
    shopItem = menuFactory->findChild<AnimatedButtonToggle>("Shop");
    optionsItem = menuFactory->findChild<AnimatedButtonToggle>("Options");
    travelerItem = menuFactory->findChild<AnimatedButtonToggle>("Traveler");
    openFeintItem = menuFactory->findChildItem("OpenFeint");
    if (openFeintItem) openFeintItem->setVisible(false);
    backItem = menuFactory->findChildItem("Back");

    // Shifts both looks by the same amount, before the toggle call below first sets the item's
    // state. The widget is new on each visit, so the shift does not add up over visits.
    if (travelerItem && GameData::getInstance()->newAwards > 0) {
        travelerItem->animOn += HIGHLIGHT_OFFSET;
        travelerItem->animOff += HIGHLIGHT_OFFSET;
    }
    // Everything is switched off and its animation ended before Fly is switched on, so that end()
    // does not touch Fly's change to selected.
    toggle(nullptr);
    for (AnimatedButtonToggle* item : selectable())
        if (item) item->animator.end();
    if (flyItem) flyItem->setActive(true);
    return true;
}

bool MainMenu::updateTransition(int status, int) { return stepTransitionFade(fade, status, FADE_STEP); }

void MainMenu::update() {
    // Sorted before the children are updated, and outside the touch handling that asked for it.
    if (sortPending) {
        menuFactory->sortChildsByDepth();
        sortPending = false;
    }
    // The comparison is strict, so the HQ tips wait until the fade-in has gone past 1 and are not
    // handled while the screen is still dark.
    if (fade > 1.0f) GetTour()->handleMenuTips(MENU_TIPS_HQ);
    cornerAnim.update();
    childsUpdate();
}

void MainMenu::render(RenderManager& renderer) {
    renderer.setColor(Color(0xFF000000u));
    renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    renderer.setColor(Color(0x0FFFFFFFu));
    childsRender(renderer);

    const std::string money = strFormat("Money\n$%i", GameData::getInstance()->money);
    // The saved state limits the shift to the gold copy, drawn at (471, 4) over the shadow at
    // (468, 7). Without the popState the fade rectangle below would be shifted too and leave
    // screen edges uncovered.
    renderer.pushState();
    renderer.setColor(Color(0xFF262633u));
    renderer.drawText(FONT_COMICANDY, money, 468, 7, ALIGN_RIGHT);
    // The gold copy a little right of and above its shadow.
    renderer.translate(3, -3, 0);
    renderer.setColor(Color(0xFFFEDD6Du));
    renderer.drawText(FONT_COMICANDY, money, 468, 7, ALIGN_RIGHT);
    renderer.popState();

    if (fade < 1.0f) {
        // Black whose alpha falls as fade rises: at fade 0.25, colorByte is given 0.75.
        renderer.setColor(Color(colorByte(1.0f - fade) << 24));
        renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    }
    // Over the fade: the corner is never darkened.
    cornerAnim.render(renderer);
}

// Deleting the children frees the factory and its widgets, so every pointer into them is cleared
// at once. The unloading comes last, after the widgets that were built from the menu sprite are
// gone.
void MainMenu::destroy() {
    deleteAllChildItems();
    menuFactory = nullptr;
    flyItem = shopItem = optionsItem = travelerItem = aboutItem = nullptr;
    openFeintItem = backItem = nullptr;
    if (unloadOnDestroy) {
        MainApp::getInstance()->unloadMenuStuff();
        MainApp::getInstance()->unloadGameStuff();
    }
}

void MainMenu::onTouch(int type, int id, _TPoint<float> point) {
    // Both limits are exclusive: a touch beginning at (119, 59) opens the page, one at (120, 59)
    // goes to the items. Moves and ends are passed on wherever they lie, also those of a touch
    // that began in the corner.
    if (type == TOUCH_BEGAN && point.x < CORNER_RIGHT && point.y < CORNER_BOTTOM) {
        openMoreGames();
        return;
    }
    translateTouch(type, id, point);
}

int MainMenu::onGetMessage(GuiItem*, int msg, int, void* data) {
    if (msg != GUI_MSG_CLICK) return 0;
    auto* clicked = static_cast<GuiItem*>(data);  // the menu factory passes on the item clicked
    // A toggle has flipped itself before it reports: on means it was just selected.
    for (const Way& way : WAYS) {
        AnimatedButtonToggle* item = this->*way.item;
        if (!item || item != clicked) continue;
        // Fly opens switched on, so the first tap flips it off and lands in act, which starts the
        // flight. Shop is off, so its first tap flips it on and lands in toggle; the second one
        // enters the shop.
        if (item->getActive())
            toggle(item);
        else
            act(item, way.state);
        return 1;
    }
    // The test for null matters: a missing Back item would otherwise equal a click that carries no
    // item.
    if (backItem && backItem == clicked) back();
    return 1;
}

// Switches all five off first, the chosen one included, and then the chosen one on again, so two
// items cannot stay selected. With null the depths and the drawing order are left as they are.
void MainMenu::toggle(ButtonToggle* chosen) {
    for (AnimatedButtonToggle* item : selectable())
        if (item) item->setActive(false);
    if (!chosen) return;
    for (AnimatedButtonToggle* item : selectable())
        if (item) item->depth = DEPTH_SELECTABLE;
    chosen->depth = DEPTH_SELECTED;
    sortPending = true;
    chosen->setActive(true);
}

// The shop is handled before the tutorial check because it is the one way the tutorial wants
// taken. For Fly, the loading is set up before the change to the state that runs it.
void MainMenu::act(AnimatedButtonToggle* item, int state) {
    if (item == shopItem) {
        enterShop();
        return;
    }
    if (refusedByTutorial()) return;
    if (item == flyItem) MainApp::getInstance()->setupGameLoading();
    mStateManager->changeState(state);
}

void MainMenu::enterShop() {
    GameData* data = GameData::getInstance();
    // Moving from stage 1 to 2 is what ends the refusals of refusedByTutorial. Other stages are
    // left alone.
    if (data->menuTutorialStage == 1) data->menuTutorialStage = 2;
    mStateManager->changeState(MainApp::STATE_SHOP);
    MainApp::getInstance()->stopSong();
    MainApp::getInstance()->playSong(MainApp::SONG_SHOP);
}

void MainMenu::back() {
    if (refusedByTutorial()) return;
    MainApp* app = MainApp::getInstance();
    // Back does nothing while the shop song is the current one.
    if (app->mCurrentSong == MainApp::SONG_SHOP) return;
    GameData::getInstance()->saveUser();
    // Must be set before the state is left, since destroy reads it to decide whether to unload the
    // menu and game resources.
    unloadOnDestroy = true;
    const bool world = GetTour()->getType() == TOUR_CLASSIC;
    mStateManager->changeState(world ? MainApp::STATE_TITLE_CLASSIC : MainApp::STATE_TITLE_USA);
    app->stopSong();
}

// Applies at tutorial stage 1 of the classic tour only. A refusal replaces the waiting tips with
// its own two, and the caller must then give up its action. The speaker and side flags are set
// anew before each pushTip, first for the mentor and then for Tolvo.
bool MainMenu::refusedByTutorial() {
    if (GameData::getInstance()->menuTutorialStage != 1 || GetTour()->getType() != TOUR_CLASSIC) return false;
    TipsDialog* tips = TipsDialog::getInstance();
    tips->clearTips();
    tips->mentorSpeaks = true;
    tips->tolvoSpeaks = false;
    tips->textOnRight = false;
    tips->boxAtBottom = true;
    tips->pushTip("Grampa: No, dummy, just touch the shop\nflyer to go in.");
    tips->mentorSpeaks = false;
    tips->tolvoSpeaks = true;
    tips->textOnRight = true;
    tips->pushTip("Tolvo: Kwawk!.");
    tips->showTips();
    return true;
}

// The setting is read at each touch. An unset, empty or malformed host is logged and nothing is
// opened; the log names the setting, not its value.
void MainMenu::openMoreGames() {
    const char* host = std::getenv(MORE_GAMES_SETTING);
    if (!host || !*host) {
        log(strFormat("MainMenu -> more games: no host set in %s", MORE_GAMES_SETTING));
        return;
    }
    if (!isHost(host)) {
        log(strFormat("MainMenu -> more games: %s is not a host name (letters, digits, dots, hyphens, a port)",
                      MORE_GAMES_SETTING));
        return;
    }
    openURL((std::string("https://") + host + MORE_GAMES_PATH).c_str());
}

// The reset comes before the save, so that the fresh data is what gets stored. It goes to
// STATE_GAME directly, without the loading state that Fly passes through.
void MainMenu::createNewGame() {
    GameData::getInstance()->reset();
    GameData::getInstance()->saveUser();
    mStateManager->changeState(MainApp::STATE_GAME);
}

}  // namespace Framework
