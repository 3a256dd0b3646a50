/*
 * Builds four pages of toggles and keeps them in step with the player's record. Each change of tab
 * runs the same path: the matching iniTab method sets looks and can-buy signs from the record,
 * toggleEnabled picks an entry, and toggle shows its preview and lets checkBuying set selectedItem
 * and the buy button. buy works the offer out again from the record, changes the record and runs
 * that path once more, so the page follows the new level or count. An entry's index means the same
 * in the layout table, the selection list and tabSelection.
 */
#include "Sources/Game_States/ShopMenu.h"

#include <iterator>
#include <string>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/GUI_Manager/InvisibleButton.h"
#include "Framework/GUI_Manager/Picture.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CannonGameplay.h"
#include "Sources/CatapultGameplay.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Container.h"
#include "Sources/MainApp.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"

namespace Framework {

// One instance serves all visits, so initialize has to set up and destroy has to clear what
// belongs to a single visit.
ShopMenu* const ShopMenu::spInstance = new ShopMenu();

namespace {

// toggle subtracts GEAR_LEVELS from a gear index that is not below it. NO_SELECTION therefore
// arrives in tolvoAnimJetpack as OWNED_ROCKET, and this keeps the constants matched.
static_assert(ShopMenu::NO_SELECTION - ShopMenu::GEAR_LEVELS == ShopMenu::OWNED_ROCKET,
              "with nothing selected the gear tab previews the owned rocket-class gear");

// Animations of the shop sprite.
constexpr int ANIM_BACK = 4;
constexpr int ANIM_BUY = 5;
constexpr int ANIM_BUY_DISABLED = 6;
constexpr int ANIM_SKILL_LEVEL = 66;  // plus the level, 0 to 7
constexpr int ANIM_PRICE_TAG = 74;
constexpr int ANIM_CAN_BUY = 75;
// A level entry's disabled looks follow its on look: a level passed, the level owned, one beyond.
constexpr int LOOK_PASSED = 2, LOOK_OWNED = 3, LOOK_UNREACHABLE = 4;

constexpr int NONE = -1;

// One entry of a page: its toggle's looks, centre and size, and where its can-buy sign stands
// (right of the toggle's centre by markerShift).
struct EntryLayout {
    // NONE as the disabled look is filled in later by iniLevelGroup, which chooses it by the owned
    // level.
    int on, off, disabled;
    float x, y, w, h;
    float markerShift;
};

// One row per tab, in tab order. In the gear row the first GEAR_LEVELS entries are gliders and the
// rest rocket-class gear. A gear or launcher entry takes five animations in a row: the one at 7
// uses 7 and 8 for on and off, then 9 to 11 for the disabled looks.
const std::vector<EntryLayout> ENTRY_LAYOUTS[ShopMenu::TABS] = {
    {{7, 8, NONE, 260, 125, 70, 80, 0},
     {12, 13, NONE, 330, 125, 70, 80, 0},
     {17, 18, NONE, 400, 125, 70, 80, 0},
     {22, 23, NONE, 260, 220, 70, 80, 0},
     {27, 28, NONE, 330, 220, 70, 80, 0},
     {32, 33, NONE, 400, 220, 70, 80, 0}},
    {{43, 44, NONE, 335, 123, 230, 50, 65},
     {48, 49, NONE, 335, 173, 230, 50, 65},
     {53, 54, NONE, 335, 223, 230, 50, 65}},
    {{64, 65, 65, 335, 110, 240, 40, -30},
     {58, 59, 59, 335, 150, 240, 40, -30},
     {60, 61, 61, 335, 190, 240, 40, -30},
     {62, 63, 63, 335, 230, 240, 40, -30}},
    {{37, 38, NONE, 250, 180, 80, 120, 0}, {39, 40, NONE, 330, 180, 80, 120, 0}, {41, 42, NONE, 410, 180, 80, 120, 0}},
};

constexpr float SKILL_ICON_X = 400;

// The tab areas over the page art, in tab order.
const Rect TAB_AREAS[ShopMenu::TABS] = {{150, 35, 140, 60}, {270, 35, 100, 60}, {360, 35, 80, 60}, {440, 35, 80, 100}};

// The skills in the order of the skill tab: the level in the progress record and its price list
// (price k raises the level from k to k + 1).
struct Skill {
    int32_t GameData::*level;
    std::vector<CommonData::ItemData> CommonData::*prices;
};

// The order has to match the skill row of ENTRY_LAYOUTS and the first rows of SKILL_PREVIEWS,
// because one index reads all three. Prices, level icons, selection and buying all go through this
// table.
const Skill SKILLS[] = {
    {&GameData::cliffHeightLevel, &CommonData::cliffHeightLevels},
    {&GameData::aerodynamicLevel, &CommonData::aerodynamicLevels},
    {&GameData::maxSpeedLevel, &CommonData::maxSpeedLevels},
    {&GameData::fuelLevel, &CommonData::fuelLevels},
};

// Null for NO_SELECTION too, so callers can hand over a selection unchecked.
const Skill* skillAt(int index) { return index >= 0 && index < int(std::size(SKILLS)) ? &SKILLS[index] : nullptr; }

// The skill previews: Cliff Height, Aerodynamic, Max Speed, then the Fuel pose, which also stands
// for no skill selected.
struct SkillPreview {
    float tagX, tagY, tagScaleX, tagRotation;
    int anim;
    float x, y, scale;
    int back;  // the illustration behind the bird; NONE leaves the one set before (it is not shown)
    bool backShown;
    int front;
};

const SkillPreview SKILL_PREVIEWS[] = {
    {180, 200, 1, -30, 32, 20, 110, 1, NONE, false, 31},
    {180, 230, 1, 20, 29, 100, 185, 1, 25, true, 31},
    {60, 250, -1, -20, 28, 100, 185, 1, 24, true, 30},
    {180, 170, 1, -20, 33, 30, 120, 0.9f, 0, false, 31},
};

// The owned count of a consumable kind; null for any other kind.
int32_t* itemCounter(int kind) {
    // The kinds from ITEM_SPRING to ITEM_ROLLERS are consecutive, so the distance from the first
    // one is the place in itemCount. The pointer leads into the record itself, and buy raises the
    // count through it.
    GameData* data = GameData::getInstance();
    return kind >= ITEM_SPRING && kind <= ITEM_ROLLERS ? &data->itemCount[kind - ITEM_SPRING] : nullptr;
}

// Having exactly the price is enough.
bool canPay(const CommonData::ItemData& entry) { return entry.price <= GameData::getInstance()->money; }

// Entry k of a catalogue list, or null beyond it.
const CommonData::ItemData* entryAt(const ShopMenu::Catalogue& list, int k) {
    // The null result also covers a level past the end of its price list.
    return k >= 0 && k < int(list.size()) ? &list[k] : nullptr;
}

// Stores the scale without switching it on; callers that need it set applyScale themselves.
void placeAt(Transform& t, float x, float y, float scale) {
    t.posX = x;
    t.posY = y;
    t.scaleX = t.scaleY = scale;
    t.applyTranslation = true;
}

}  // namespace

ShopMenu* ShopMenu::getInstance() { return spInstance; }

// An entry that is too expensive stays selectable, so the player can still look at its preview and
// price; only the can-buy sign disappears.
void ShopMenu::Selection::setEnabled(bool selectable, bool affordable) {
    marker->setVisible(selectable && affordable);
    button->setEnabled(selectable);
}

void ShopMenu::onAcceleration(float, float, float) {}

bool ShopMenu::initialize() {
    // Each visit starts with entry 0 remembered on all tabs; toggleEnabled moves on from there if
    // that entry is disabled.
    tabSelection.assign(TABS, 0);
    selectedItem = nullptr;
    getSmallFont();
    shopSprite = SPRITE_SHOP;
    previewAnim = AnimatorFL(SPRITE_TOLVO, -1, 60);
    previewBackAnim = AnimatorFL(SPRITE_TOLVO, -1, 60);
    previewFrontAnim = AnimatorFL(SPRITE_TOLVO, -1, 60);
    priceTagAnim = AnimatorFL(shopSprite, ANIM_PRICE_TAG, 60);

    for (int tab = 0; tab < TABS; ++tab) {
        Container* page = new Container(shopSprite, tab);
        page->setPosition(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, ALIGN_CENTER);
        page->setSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        addChildItem(page);
        pages[tab] = page;
        // Entries are appended in layout order, which makes the list index equal to the layout
        // index. The lists must be empty at this point, as destroy leaves them.
        for (const EntryLayout& entry : ENTRY_LAYOUTS[tab]) {
            auto* toggle = new AnimatedButtonToggle(shopSprite, false, entry.on, entry.off, entry.disabled);
            toggle->setPosition(entry.x, entry.y, ALIGN_CENTER);
            toggle->setSize(entry.w, entry.h);
            page->addChildItem(toggle);
            auto* marker = new Picture(shopSprite, ANIM_CAN_BUY);
            marker->setPosition(entry.x + entry.markerShift, entry.y, ALIGN_CENTER);
            page->addChildItem(marker);
            listOf(tab).push_back({marker, toggle});
            // Only skills have a level icon, placed at the height of its entry. skillIcons thus
            // runs in the same order as SKILLS.
            if (tab != SHOP_TAB_SKILL) continue;
            AnimatorFL icon(shopSprite, -1, 60);
            placeAt(icon.defaultTransform, SKILL_ICON_X, entry.y, 1);
            skillIcons.push_back(icon);
        }
    }

    auto addButton = [this](AnimatedButton* button, float x, float y, float w, float h) {
        button->setPosition(x, y, ALIGN_CENTER);
        button->setSize(w, h);
        addChildItem(button);
        return button;
    };
    buyButton = addButton(new AnimatedButton(shopSprite, ANIM_BUY, ANIM_BUY_DISABLED, NONE, NONE), 410, 290, 160, 60);
    backButton = addButton(new AnimatedButton(shopSprite, ANIM_BACK, NONE, NONE, NONE), 50, 290, 140, 60);
    // These buttons draw nothing of their own: the tabs are part of the page art and only need
    // areas to touch.
    for (int tab = 0; tab < TABS; ++tab) {
        tabButtons[tab] = new InvisibleButton();
        tabButtons[tab]->setPosition(TAB_AREAS[tab].x, TAB_AREAS[tab].y, ALIGN_CENTER);
        tabButtons[tab]->setSize(TAB_AREAS[tab].w, TAB_AREAS[tab].h);
        addChildItem(tabButtons[tab]);
    }

    // Comes last, because it uses the pages, the filled lists and, through checkBuying, the buy
    // button.
    changeTab(SHOP_TAB_GEAR);
    return true;
}

bool ShopMenu::updateTransition(int, int) { return true; }

void ShopMenu::update() {
    for (AnimatorFL* anim : {&previewAnim, &priceTagAnim, &previewBackAnim, &previewFrontAnim}) anim->update();
    // The page pointer is null before initialize and after destroy, hence the test.
    const bool skillShown = pages[SHOP_TAB_SKILL] && pages[SHOP_TAB_SKILL]->getVisible();
    if (skillShown)
        for (AnimatorFL& icon : skillIcons) icon.update();
    GetTour()->handleMenuTips(MENU_TIPS_SHOP);
    childsUpdate();
}

void ShopMenu::render(RenderManager& renderer) {
    renderer.pushState();
    renderer.setBlendingMode(BLEND_NORMAL_UNTINTED);
    renderer.setColor(0xFFFFFFFF);
    renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    childsRender(renderer);
    const bool skillShown = pages[SHOP_TAB_SKILL] && pages[SHOP_TAB_SKILL]->getVisible();
    const bool itemsShown = pages[SHOP_TAB_ITEMS] && pages[SHOP_TAB_ITEMS]->getVisible();
    // On the skill tab the bird is drawn further down instead, inside the clipped window.
    if (!skillShown) previewAnim.render(renderer);

    GameData* data = GameData::getInstance();
    renderer.setColor(0xFF368F38);
    renderer.drawText(FONT_COMICANDY, strFormat("$ %i", data->money), 115, 80, ALIGN_LEFT);
    renderer.setColor(0xFF000000);
    if (skillShown) {
        for (AnimatorFL& icon : skillIcons) icon.render(renderer);
        // The bird and what stands behind it stay inside the preview window.
        renderer.pushState();
        renderer.setClip(35, 125, 145, 130);
        if (previewBackShown) previewBackAnim.render(renderer);
        previewAnim.render(renderer);
        renderer.popState();
        // Drawn after the clip is gone, so the front picture may reach over the edge of the
        // window.
        previewFrontAnim.render(renderer);
    } else if (itemsShown) {
        renderer.pushState();
        renderer.setColor(0xFF108010);
        // Column i shows itemCount[i], so the item row of ENTRY_LAYOUTS has to follow the order of
        // the kinds and needs an entry for each count.
        for (size_t i = 0; i < std::size(data->itemCount); ++i)
            renderer.drawText(FONT_COMICANDY, strFormat("%i", data->itemCount[i]), ENTRY_LAYOUTS[SHOP_TAB_ITEMS][i].x,
                              220, ALIGN_CENTER);
        renderer.popState();
    }
    // Null means that nothing is on offer, and then no price tag appears.
    if (selectedItem) drawPrice(renderer);
    renderer.setBlendingMode(BLEND_NORMAL);
    renderer.popState();
}

void ShopMenu::drawPrice(RenderManager& renderer) {
    priceTagAnim.render(renderer);
    // The text turns with the tag but is never mirrored with it.
    Transform placed = priceTagAnim.defaultTransform;
    placed.scaleX = placed.scaleY = 1;
    placed.applyScale = true;
    renderer.drawTextTransform(getSmallFont(), strFormat("$ %i", selectedItem->price), placed,
                               ALIGN_CENTER | ALIGN_BOTTOM);
}

void ShopMenu::destroy() {
    // Swapping with an empty list also gives the memory back. The entries hold bare pointers to
    // child items, so they go together with deleteAllChildItems.
    for (SelectionList* list : {&gearList, &launchList, &skillList, &itemList}) SelectionList().swap(*list);
    std::vector<int>().swap(tabSelection);
    std::vector<AnimatorFL>().swap(skillIcons);
    deleteAllChildItems();
    for (int tab = 0; tab < TABS; ++tab) pages[tab] = nullptr, tabButtons[tab] = nullptr;
    buyButton = backButton = nullptr;
    // A tour switch may free the catalogue entry it points to before the next visit.
    selectedItem = nullptr;
}

void ShopMenu::pause() {}

void ShopMenu::unpause() {}

void ShopMenu::onTouch(int type, int id, _TPoint<float> point) { translateTouch(type, id, point); }

int ShopMenu::onGetMessage(GuiItem* sender, int msg, int, void* data) {
    // Buying and leaving need a full click, while tabs and entries react to the press already. If
    // a press and a click both arrive for one entry, the second only selects it again.
    if (msg == GUI_MSG_CLICK) {
        if (sender == buyButton) buy();
        if (sender == backButton) back();
    }
    if (msg != GUI_MSG_CLICK && msg != GUI_MSG_PRESS) return 0;
    for (int tab = 0; tab < TABS; ++tab) {
        if (sender == tabButtons[tab]) {
            changeTab(tab);
            return 1;
        }
        // A page reports for its entries: it is the sender, and data is the toggle that was
        // touched.
        if (sender != pages[tab]) continue;
        SelectionList& list = listOf(tab);
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].button == data) {
                toggle(list, static_cast<int>(i));
                break;
            }
        return 1;
    }
    return 1;
}

void ShopMenu::back() {
    // In tutorial stage 1 the player gets a tip instead of the main menu. A purchase in buy moves
    // the stage to 2 and opens the way out.
    if (GameData::getInstance()->shopTutorialStage == 1) {
        GetTour()->handleMenuTips(MENU_TIPS_NO_KITE);
        return;
    }
    MainApp* app = MainApp::getInstance();
    app->stopSong();
    app->playSong(MainApp::SONG_MENU);
    mStateManager->changeState(MainApp::STATE_MAIN_MENU);
}

// The order of the pointers has to be that of the tab constants.
ShopMenu::SelectionList& ShopMenu::listOf(int tab) {
    SelectionList* lists[TABS] = {&gearList, &launchList, &skillList, &itemList};
    return *lists[tab];
}

void ShopMenu::changeTab(int tab) {
    // Set before the tab is filled, because toggleEnabled and toggle read currentTab to find the
    // remembered entry and the right preview.
    currentTab = tab;
    for (Container* page : pages) page->setVisible(false);
    pages[tab]->setVisible(true);
    switch (tab) {
        case SHOP_TAB_GEAR:
            iniTabGear();
            break;
        case SHOP_TAB_LAUNCH:
            iniTabLaunch();
            break;
        case SHOP_TAB_SKILL:
            iniTabSkill();
            break;
        case SHOP_TAB_ITEMS:
            iniTabItem();
            break;
    }
}

// Sets up one run of GEAR_LEVELS entries starting at first; k is the level that an entry stands
// for. Only the level right after the owned one can be selected. With level 0 owned, entry 0 shows
// the owned look, entry 1 is open and entry 2 looks unreachable. With the top level owned, no
// entry is open.
void ShopMenu::iniLevelGroup(SelectionList& list, int first, int owned, const Catalogue& catalogue) {
    for (int k = 0; k < GEAR_LEVELS; ++k) {
        Selection& entry = list[first + k];
        // The open entry gets the unreachable look as well, but as it is enabled that look does
        // not show.
        const int look = k < owned ? LOOK_PASSED : k == owned ? LOOK_OWNED : LOOK_UNREACHABLE;
        entry.button->setAnimDisable(entry.button->animOn + look);
        const CommonData::ItemData* item = entryAt(catalogue, k);
        entry.setEnabled(k == owned + 1, item && canPay(*item));
    }
}

// Two groups share one list and one selection: entry GEAR_LEVELS + 1 is rocket level 1. A single
// entry of the two groups is active at a time.
void ShopMenu::iniTabGear() {
    const GameData* data = GameData::getInstance();
    const CommonData* catalogue = CommonData::getInstance();
    iniLevelGroup(gearList, 0, data->gliderLevel, catalogue->gliders);
    iniLevelGroup(gearList, GEAR_LEVELS, data->rocketLevel, catalogue->rockets);
    toggleEnabled(gearList);
}

void ShopMenu::iniTabLaunch() {
    iniLevelGroup(launchList, 0, GameData::getInstance()->launcherLevel, CommonData::getInstance()->launchers);
    toggleEnabled(launchList);
}

void ShopMenu::iniTabSkill() {
    GameData* data = GameData::getInstance();
    for (size_t i = 0; i < skillList.size(); ++i) {
        const int level = data->*SKILLS[i].level;
        // The owned level is itself the index of the next price: at level 2, price 2 pays for
        // level 3.
        const CommonData::ItemData* price = entryAt(CommonData::getInstance()->*SKILLS[i].prices, level);
        skillList[i].setEnabled(level < TOP_SKILL_LEVEL, price && canPay(*price));
    }
    // Level 3 shows animation 66 + 3 = 69.
    for (size_t i = 0; i < skillIcons.size(); ++i) skillIcons[i].setAnim(ANIM_SKILL_LEVEL + data->*SKILLS[i].level, -1);
    toggleEnabled(skillList);
}

void ShopMenu::iniTabItem() {
    const Catalogue& items = CommonData::getInstance()->items;
    for (size_t k = 0; k < itemList.size(); ++k) {
        const CommonData::ItemData* item = entryAt(items, static_cast<int>(k));
        // For consumables the catalogue's level field holds the kind, which leads to the owned
        // count.
        const int32_t* owned = item ? itemCounter(item->level) : nullptr;
        // Consumables stay selectable even at the cap; the sign needs enough money and a count
        // below ITEM_CAP.
        itemList[k].setEnabled(true, owned && canPay(*item) && *owned < ITEM_CAP);
    }
    toggleEnabled(itemList);
}

// Searches from the remembered entry to the end and then from the start up to it, and takes the
// first enabled one. After glider level 1 is bought, entry 1 is disabled and the search moves on
// to entry 2. If no entry is enabled, the result is NO_SELECTION.
void ShopMenu::toggleEnabled(SelectionList& list) {
    const int remembered = tabSelection[currentTab];
    const int size = static_cast<int>(list.size());
    int index = NO_SELECTION;
    for (int i = remembered; i < size && index == NO_SELECTION; ++i)
        if (list[i].button->getEnabled()) index = i;
    for (int i = 0; i < remembered && i < size && index == NO_SELECTION; ++i)
        if (list[i].button->getEnabled()) index = i;
    toggle(list, index);
}

// Makes one entry the selection of the current tab, then updates the preview and the offer to
// match. An index outside the list, such as NO_SELECTION, activates no entry but is still
// remembered and previewed.
void ShopMenu::toggle(SelectionList& list, int index) {
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
        if (entry->button->getEnabled()) entry->button->setActive(false);
    if (index >= 0 && index < static_cast<int>(list.size())) list[index].button->setActive(true);
    tabSelection[currentTab] = index;

    CommonData* catalogue = CommonData::getInstance();
    switch (currentTab) {
        case SHOP_TAB_GEAR:
            // The one gear index is split here: from GEAR_LEVELS on it counts rocket levels from
            // zero.
            if (index < GEAR_LEVELS) {
                tolvoAnimGlider(index);
                checkBuying(index, &catalogue->gliders);
            } else {
                tolvoAnimJetpack(index - GEAR_LEVELS);
                checkBuying(index - GEAR_LEVELS, &catalogue->rockets);
            }
            break;
        case SHOP_TAB_LAUNCH:
            tolvoAnimLaunch(index);
            checkBuying(index, &catalogue->launchers);
            break;
        case SHOP_TAB_SKILL: {
            const Skill* skill = skillAt(index);
            tolvoAnimSkill(index);
            // The price depends on the level reached, not on the entry's place in the tab. Without
            // a skill the null list clears the offer and hides the buy button.
            if (skill)
                checkBuying(GameData::getInstance()->*skill->level, &(catalogue->*skill->prices));
            else
                checkBuying(0, nullptr);
            break;
        }
        case SHOP_TAB_ITEMS:
            tolvoAnimItem(index);
            checkBuying(index, &catalogue->items);
            break;
    }
}

// Keeps selectedItem, the price tag and the buy button in agreement. Without an entry, or at the
// item cap, the button is hidden; with too little money it stays visible but disabled. At the cap
// selectedItem remains set, so the price can still be read.
void ShopMenu::checkBuying(int index, const Catalogue* list) {
    const CommonData::ItemData* entry = list ? entryAt(*list, index) : nullptr;
    selectedItem = entry;
    // Comparing the list's address tells consumables apart: only there is the level field a kind,
    // and elsewhere it must not be used to look up a count.
    const int32_t* owned = entry && list == &CommonData::getInstance()->items ? itemCounter(entry->level) : nullptr;
    const bool capped = owned && *owned >= ITEM_CAP;
    buyButton->setEnabled(entry && !capped && canPay(*entry));
    buyButton->setVisible(entry && !capped);
}

// Returns the catalogue entry for sale together with a pointer to the number in the record that
// buying it raises. An empty offer means that the selection cannot be bought at the current level
// or count. Money is not considered here; buy checks it.
ShopMenu::Offer ShopMenu::offerOf(int tab, int index) const {
    GameData* data = GameData::getInstance();
    const CommonData* catalogue = CommonData::getInstance();
    // Gear and launchers: only the level after the one owned.
    auto nextLevel = [](int k, int32_t& owned, const Catalogue& list) {
        // Owning level 0 offers level 1 alone; a level already passed or one further on gives an
        // empty offer.
        const CommonData::ItemData* entry = k == owned + 1 ? entryAt(list, k) : nullptr;
        return entry ? Offer{entry, &owned} : Offer{};
    };
    switch (tab) {
        case SHOP_TAB_GEAR:
            if (index < GEAR_LEVELS) return nextLevel(index, data->gliderLevel, catalogue->gliders);
            return nextLevel(index - GEAR_LEVELS, data->rocketLevel, catalogue->rockets);
        case SHOP_TAB_LAUNCH:
            return nextLevel(index, data->launcherLevel, catalogue->launchers);
        case SHOP_TAB_SKILL:
            if (const Skill* skill = skillAt(index)) {
                int32_t& level = data->*skill->level;
                const CommonData::ItemData* price = entryAt(catalogue->*skill->prices, level);
                if (price && level < TOP_SKILL_LEVEL) return {price, &level};
            }
            return {};
        case SHOP_TAB_ITEMS:
            if (const CommonData::ItemData* item = entryAt(catalogue->items, index)) {
                int32_t* owned = itemCounter(item->level);
                if (owned && *owned < ITEM_CAP) return {item, owned};
            }
            return {};
    }
    return {};
}

void ShopMenu::buy() {
    const Offer offer = offerOf(currentTab, tabSelection[currentTab]);
    GameData* data = GameData::getInstance();
    // A selection that the tab no longer offers, or that the money does not cover, buys nothing.
    if (!selectedItem || offer.entry != selectedItem || !canPay(*selectedItem)) return;
    // Raises the level or count directly in the record. The check above ensures that the offer is
    // a real one with a counter.
    ++*offer.counter;
    // True just once per record's climb, when the first rocket-class level above zero is bought.
    if (offer.counter == &data->rocketLevel && data->rocketLevel == 1) GetTour()->handleMenuTips(MENU_TIPS_BUY);
    // The price has to be taken before changeTab below, which replaces selectedItem with the next
    // offer.
    data->money -= selectedItem->price;
    // Saved after both the counter and the money have changed, so the file does not hold one
    // without the other.
    if (!data->saveUser())
        SystemOut::getInstance()->write("-> The purchase stands for this run; the next save point writes it");
    if (SOUND_BUY) SOUND_BUY->play(false);
    if (data->shopTutorialStage == 1) data->shopTutorialStage = 2;
    // Reopening the same tab refreshes looks, signs, preview and price, and moves the selection to
    // the next open level.
    changeTab(currentTab);
}

// A scaleX of -1 mirrors the tag. It is set after placeAt, which would overwrite it with 1.
void ShopMenu::placeTag(float x, float y, float scaleX, float rotation) {
    Transform& t = priceTagAnim.defaultTransform;
    placeAt(t, x, y, 1);
    t.scaleX = scaleX;
    t.rotZ = rotation;
    t.applyScale = t.applyRotation = true;
}

// Starts a preview afresh and hides the back picture. Callers pose first and dress afterwards, as
// the layers are set on the animation chosen here.
void ShopMenu::pose(int anim, float x, float y, float scale, bool still) {
    previewBackShown = false;
    previewAnim.setAnim(anim, -1);
    placeAt(previewAnim.defaultTransform, x, y, scale);
    previewAnim.defaultTransform.applyScale = true;
    if (still)
        previewAnim.pause();
    else
        previewAnim.setLooped(true);
}

void ShopMenu::dress(bool glider, bool rocket, int gliderType, int rocketType, int item) {
    Tolvo::updateLayers(previewAnim, glider, rocket, gliderType, rocketType, GameData::getInstance()->launcherLevel,
                        item);
}

// Shows the selected glider together with the rocket-class gear already owned, so the player sees
// the outfit as it would be after buying. With -1 the glider is left off.
void ShopMenu::tolvoAnimGlider(int i) {
    const GameData* data = GameData::getInstance();
    placeTag(40, 140, -1, 10);
    pose(TOLVO_ANIM_FLY, 100, 180, 0.5f, false);
    dress(i != -1, true, i == -1 ? 0 : i, data->rocketLevel, 0);
}

void ShopMenu::tolvoAnimJetpack(int i) {
    const GameData* data = GameData::getInstance();
    placeTag(160, 240, 1, 15);
    pose(TOLVO_ANIM_FLY, 100, 180, 0.5f, false);
    // Three cases: -1 means no rocket gear, OWNED_ROCKET the level in the record, and any other
    // value is the level to show.
    const int rocketType = i == -1 ? 0 : i == OWNED_ROCKET ? data->rocketLevel : i;
    dress(true, i != -1, data->gliderLevel, rocketType, 0);
}

void ShopMenu::tolvoAnimLaunch(int i) {
    // On the world tour the catapult and the cannon keep their plain layers; the other tour
    // adjusts them after the pose is set.
    const bool worldTour = GetTour()->getType() == TOUR_CLASSIC;
    switch (i) {
        case 0:
            placeTag(170, 170, 1, -20);
            pose(TOLVO_ANIM_TRAMPOLINE, 100, 240, 0.5f, true);
            break;
        case 1:
            placeTag(170, 170, 1, -20);
            pose(TOLVO_ANIM_CATAPULT, 125, 220, 0.4f, true);
            if (!worldTour) CatapultGameplay::updateCatapultLayers(previewAnim);
            break;
        default:
            // The cannon, also when no launcher is selected.
            if (i == 2)
                placeTag(170, 210, 1, 20);
            else
                placeTag(170, 170, 1, -20);
            pose(TOLVO_ANIM_CANNON, 75, worldTour ? 180 : 210, 0.4f, true);
            if (!worldTour) CannonGameplay::updateCannonLayers(previewAnim);
            break;
    }
}

void ShopMenu::tolvoAnimSkill(int i) {
    const GameData* data = GameData::getInstance();
    // An index that is no skill falls back to the last row, the Fuel pose.
    const SkillPreview& p = SKILL_PREVIEWS[skillAt(i) ? i : int(std::size(SKILL_PREVIEWS)) - 1];
    placeTag(p.tagX, p.tagY, p.tagScaleX, p.tagRotation);
    pose(p.anim, p.x, p.y, p.scale, false);
    dress(true, true, data->gliderLevel, data->rocketLevel, 0);
    if (p.back != NONE) previewBackAnim.setAnim(p.back, -1);
    // Has to follow pose, which switches the back picture off.
    previewBackShown = p.backShown;
    previewFrontAnim.setAnim(p.front, -1);
    placeAt(previewBackAnim.defaultTransform, 100, 185, 1);
    placeAt(previewFrontAnim.defaultTransform, 25, 115, 1);
}

void ShopMenu::tolvoAnimItem(int i) {
    const GameData* data = GameData::getInstance();
    const bool worldTour = GetTour()->getType() == TOUR_CLASSIC;
    placeTag(160, 240, 1, 10);
    // The index is turned into a kind by adding ITEM_SPRING, so the catalogue's items have to be
    // listed in the order of the kinds. Only the last kind, the rollers, has the rolling pose; the
    // others hop.
    pose(ITEM_SPRING + i == ITEM_ROLLERS ? TOLVO_ANIM_ROLL : TOLVO_ANIM_HOP, 100, 230, 0.5f, false);
    // The USA tour's costume follows the glider-class level, so the level goes in either way.
    dress(worldTour, worldTour, data->gliderLevel, data->rocketLevel, ITEM_SPRING + i);
}

}  // namespace Framework
