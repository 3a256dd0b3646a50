/*
 * Runs the traveler case screen, where awards are shown by country and cashed in for money.
 * initialize() builds the widgets from the sprite layout, makes up to four award rows for each
 * country and opens a first page. The pages share one set of cash-in buttons and ticks, so
 * currentCountry decides which award a click on such a button pays. Clicks reach onGetMessage(),
 * which turns pages, leaves the screen or cashes in, and update() then moves the tutorial on after
 * a short delay. destroy() empties the lists that the next initialize() fills again.
 */
#include "Sources/Game_States/AchievesMenu.h"

#include <algorithm>
#include <cstdint>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/GUI_Manager/Picture.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/Award.h"
#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/AwardContainer.h"
#include "Sources/Game_States/MenuFactory.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"

namespace Framework {

// Time left until update() raises caseTutorialStage; 0 means that no countdown is running.
float gAdvanceTutorialTimer = 0.0f;
bool gFirstTimeThisTipIsShown = true;

namespace {

constexpr int ROWS = 4;  // award lines of a page
constexpr float FIRST_ROW_Y = 60.0f, ROW_STEP = 65.0f;
constexpr int WAITING_LOOKS = 2;  // a country box's looks with awards waiting follow its plain ones

// The layout's animations of the cash-in buttons, by tour.
struct CashLooks {
    // cashIn serves both the on and the off state, cashed the disabled one.
    int cashIn, cashed;
};
CashLooks cashLooks() { return GetTour()->getType() == TOUR_CLASSIC ? CashLooks{65, 59} : CashLooks{69, 63}; }

// What the mentor says when Back is touched before the first cash-in.
const TourData::Script LONG_SCOLDING = {
    {1, 0, 0, 1, "Grampa: I told you to touch the \"Cash In\"\nbutton, dummy!."},
    {1, 0, 0, 1, "Grampa: Hey, I liked that nickname.\nCan I call you dummy more often?."},
    {1, 1, 1, 1, "Tolvo: Kwawwkk..."},
    {1, 1, 0, 1, "Grampa: Hey, dummy! Just kidding."},
};
const TourData::Script SHORT_SCOLDING = {
    {1, 0, 0, 1, "Grampa: I told you to touch the \"Cash In\"\nbutton, dummy!."},
};

// The flag flips on every call, so the long and the short scolding take turns.
void scold() {
    TourData::playScript(gFirstTimeThisTipIsShown ? LONG_SCOLDING : SHORT_SCOLDING);
    gFirstTimeThisTipIsShown = !gFirstTimeThisTipIsShown;
}

// The stage stays at 1 until the countdown started by cashIn() has run out, so Back is held for
// that moment too.
bool inTutorialBeforeCashIn() {
    return GetTour()->getType() == TOUR_CLASSIC && GameData::getInstance()->caseTutorialStage == 1;
}

}  // namespace

AchievesMenu* AchievesMenu::getInstance() {
    static AchievesMenu* spInstance = new AchievesMenu();
    return spInstance;
}

bool AchievesMenu::initialize() {
    GameData::getInstance()->updateAwardStrings();
    // Read anew for each visit, in place of the last visit's, whose layout is gone.
    SPRITE_TRAVELERCASE = static_cast<SpriteFL*>(
        ResourceManager::getInstance()->getResourceAnew("SPRITEFL", "Common/TravelerCase", SPRITE_TRAVELERCASE));
    menuFactory = new MenuFactory(SPRITE_TRAVELERCASE, 0);
    addChildItem(menuFactory);

    // Line k of every page uses the k-th cash-in button and tick.
    AnimatedButtonToggle* cash[ROWS];
    AnimatedButton* ticks[ROWS];
    const CashLooks looks = cashLooks();
    for (int k = 0; k < ROWS; ++k) {
        cash[k] = menuFactory->findChild<AnimatedButtonToggle>(strFormat("Cashin%i", k));
        if (cash[k]) {
            cash[k]->setAnimOn(looks.cashIn);
            // The same look for on and off: a button changes its appearance only when it is
            // disabled, which cashIn() does.
            cash[k]->setAnimOff(looks.cashIn);
            cash[k]->setAnimDisable(looks.cashed);
            cash[k]->setSize(100, 50);
            cash[k]->refreshAnim();
        }
        ticks[k] = menuFactory->findChild<AnimatedButton>(strFormat("Tick%i", k));
        if (ticks[k]) {
            ticks[k]->setAnimPress(-1);
            ticks[k]->setAnimRelease(-1);
            ticks[k]->setEnabled(false);
        }
    }
    flag = menuFactory->findChild<Picture>("Flag");

    const std::vector<CommonData::Country>& countries = CommonData::getInstance()->countries;
    int unlocked = 0;
    for (size_t i = 0; i < countries.size(); ++i) {
        const CommonData::Country& country = countries[i];
        AnimatedButtonToggle* box = menuFactory->findChild<AnimatedButtonToggle>(strFormat("Country%zu", i));
        if (box) box->setVisible(!country.locked);
        // Pushed even when the layout has no such box, so that an index into any of these lists is
        // the country's index. Users of countryButtons must therefore check for null.
        countryButtons.push_back(box);
        unlocked += !country.locked;
        awardRows.emplace_back();
        cashButtons.emplace_back();
        markedWaiting.push_back(false);

        bool waiting = false;
        for (const std::string& name : country.awardNames) {
            const int k = static_cast<int>(awardRows.back().size());
            if (name.empty() || k == ROWS) continue;
            Award* award = AwardsManager::getInstance()->getAward(name);
            if (!award) {
                SystemOut::getInstance()->write("-> Traveler case: no award named " + name + ", no row for it");
                continue;
            }
            // Rows are not added as child items, so render() has to draw them and destroy() has to
            // delete them.
            AwardContainer* row = new AwardContainer(award);
            row->setPosition(275, FIRST_ROW_Y + ROW_STEP * static_cast<float>(k));
            row->setSize(185, 65);
            row->setCash(cash[k]);
            row->setIcon(ticks[k]);
            awardRows.back().push_back(row);
            cashButtons.back().push_back(cash[k]);
            waiting = waiting || award->pending;
        }
        // Needs the country's box and its false mark to be in the lists already. Only awards that
        // got a row count as waiting.
        markWaiting(static_cast<int>(i), waiting);
    }
    // Has to follow the loop, because it searches the finished boxes and shows the rows of the
    // page it opens.
    toggleEnabled(0);

    backButton = menuFactory->findChild<AnimatedButton>("Back");
    leftButton = menuFactory->findChild<AnimatedButton>("Left");
    rightButton = menuFactory->findChild<AnimatedButton>("Right");
    for (AnimatedButton* button : {backButton, leftButton, rightButton}) {
        if (!button) continue;
        button->setAnimPress(-1);
        button->setAnimDisable(-1);
        button->setAnimRelease(-1);
    }
    // With fewer than two unlocked countries there is no other page to turn to.
    if (unlocked < 2)
        for (AnimatedButton* arrow : {leftButton, rightButton})
            if (arrow) arrow->setVisible(false);
    return true;
}

// Shifts the box between its plain and waiting looks: animations 4 and 5 become 6 and 7, and go
// back when the mark is cleared. The shift is relative, so markedWaiting has to stop a repeated
// call from moving it twice.
void AchievesMenu::markWaiting(int country, bool waiting) {
    AnimatedButtonToggle* box = countryButtons[country];
    if (!box || markedWaiting[country] == waiting) return;
    const int step = waiting ? WAITING_LOOKS : -WAITING_LOOKS;
    box->animOn += step;
    box->animOff += step;
    box->refreshAnim();
    markedWaiting[country] = waiting;
}

// Opens page i. Every row is hidden first, those of page i included, so the show() calls must come
// last. An index out of range leaves all rows hidden and currentCountry unchanged.
void AchievesMenu::toggle(int i) {
    for (int j = static_cast<int>(countryButtons.size()) - 1; j >= 0; --j) {
        if (countryButtons[j] && countryButtons[j]->getEnabled()) countryButtons[j]->setActive(true);
        for (AwardContainer* row : awardRows[j]) row->hide();
    }
    if (i < 0 || i >= static_cast<int>(countryButtons.size())) return;
    if (countryButtons[i]) countryButtons[i]->setActive(false);
    currentCountry = i;
    currentCountryName = CommonData::getInstance()->countries[i].name;
    if (flag) flag->playAnim(i);
    for (AwardContainer* row : awardRows[i]) row->show();
}

// Opens the first available page from i upward, starting again at 0 when there is none; a negative
// i searches down from the last page. With five boxes of which 0, 1 and 2 are available, 3 opens
// page 0 and -1 opens page 2. If none is available, nothing changes.
void AchievesMenu::toggleEnabled(int i) {
    const int count = static_cast<int>(countryButtons.size());
    if (count == 0) return;
    auto available = [this](int j) {
        const AnimatedButtonToggle* box = countryButtons[j];
        return box && box->getEnabled() && box->getVisible();
    };
    auto showFirst = [&](int from, int to, int step) {
        for (int j = from; j != to; j += step)
            if (available(j)) {
                toggle(j);
                return true;
            }
        return false;
    };
    if (i < 0) {
        if (showFirst(count - 1, -1, -1)) return;
        i = count - 1;
    }
    // The loop ends only when j equals its bound, so an i beyond count needs itself as the bound:
    // 7 with five boxes searches nothing here, and the next call covers 0 to 4.
    if (showFirst(i, std::max(i, count), 1)) return;
    showFirst(0, std::clamp(i, 0, count), 1);
}

// Pays an award once: clearing pending makes a later call return false before anything is changed.
// It writes no progress file itself.
bool AchievesMenu::cashIn(Award& award, AnimatedButtonToggle* button) {
    if (!award.pending) return false;
    if (SOUND_BUY) SOUND_BUY->play(false);
    GameData* data = GameData::getInstance();
    if (data->newAwards > 0) data->newAwards -= 1;
    data->money = addClamped(data->money, award.reward);
    award.pending = false;
    button->setActive(false);
    button->setEnabled(false);
    // A second cash-in before the countdown ends finds the stage still at 1 and restarts the
    // countdown, so the stage still rises only once.
    if (data->caseTutorialStage == 1) gAdvanceTutorialTimer = 1.0f;
    return true;
}

// The widget is taken from data, not from the sender. Country boxes are compared before presses
// are dropped, so they react to a press as well as a click, while everything below needs a click.
int AchievesMenu::onGetMessage(GuiItem*, int message, int, void* data) {
    if (message != GUI_MSG_CLICK && message != GUI_MSG_PRESS) return 0;
    GuiItem* item = static_cast<GuiItem*>(data);
    if (!item) return 0;
    for (size_t i = 0; i < countryButtons.size(); ++i)
        if (item == countryButtons[i]) {
            toggle(static_cast<int>(i));
            return 1;
        }
    if (message == GUI_MSG_PRESS) return 0;
    if (item == backButton) {
        if (inTutorialBeforeCashIn())
            scold();
        else
            mStateManager->changeState(MainApp::STATE_MAIN_MENU);
        return 1;
    }
    if (item == leftButton || item == rightButton) {
        toggleEnabled(currentCountry + (item == leftButton ? -1 : 1));
        return 1;
    }
    if (currentCountry < 0 || currentCountry >= static_cast<int>(awardRows.size())) return 0;
    bool cashed = false, waiting = false;
    // Only the open page is searched, because the same button also belongs to rows of other
    // countries. cashIn() stands before the || so that it is always called.
    for (AwardContainer* row : awardRows[currentCountry]) {
        if (row->cashButton && item == row->cashButton)
            cashed = cashIn(*row->award, row->cashButton) || cashed;
        else
            waiting = waiting || row->award->pending;
    }
    // With two awards waiting, cashing the first leaves the box marked and cashing the second
    // clears it.
    if (cashed && !waiting) markWaiting(currentCountry, false);
    return 0;
}

void AchievesMenu::update() {
    if (gAdvanceTutorialTimer > 0.0f) {
        gAdvanceTutorialTimer -= FRAME_TIME;
        if (gAdvanceTutorialTimer <= 0.0f) {
            gAdvanceTutorialTimer = 0.0f;
            GameData::getInstance()->caseTutorialStage += 1;
        }
    }
    // Comes after the countdown, so the tips see a raised stage in the same frame.
    GetTour()->handleAchievementTips();
    childsUpdate();
}

void AchievesMenu::render(RenderManager& renderer) {
    childsRender(renderer);
    // Drawn after the child items, so the open page's rows lie over them.
    if (currentCountry >= 0 && currentCountry < static_cast<int>(awardRows.size()))
        for (AwardContainer* row : awardRows[currentCountry]) row->render(renderer);
    const bool world = GetTour()->getType() == TOUR_CLASSIC;
    // The saved state keeps the colour settings below from reaching whatever is drawn next.
    renderer.pushState();
    renderer.enableColorMultiply();
    renderer.setColor(Color(world ? 0xFF996600u : 0xFF3366CCu));
    renderer.drawText(FONT_COMICANDY, strFormat("Money: %i", GameData::getInstance()->money), 15, 60, ALIGN_LEFT);
    if (!world) {
        renderer.setColor(Color(0xFFCC3333u));
        renderer.drawText(FONT_COMICANDY, currentCountryName, 390, 25, ALIGN_CENTER);
    }
    renderer.popState();
}

// Deletes the widgets with the child items and the rows by hand, then drops every pointer to them.
// The lists must be emptied because initialize() appends to them. SPRITE_TRAVELERCASE is kept,
// since the next visit hands it to getResourceAnew().
void AchievesMenu::destroy() {
    deleteAllChildItems();
    for (auto page = awardRows.rbegin(); page != awardRows.rend(); ++page)
        for (AwardContainer* row : *page) delete row;
    countryButtons.clear();
    awardRows.clear();
    cashButtons.clear();
    markedWaiting.clear();
    menuFactory = nullptr;
    backButton = leftButton = rightButton = nullptr;
    flag = nullptr;
}

void AchievesMenu::pause() {}

void AchievesMenu::unpause() {}

void AchievesMenu::onTouch(int type, int id, _TPoint<float> point) { translateTouch(type, id, point); }

}  // namespace Framework
