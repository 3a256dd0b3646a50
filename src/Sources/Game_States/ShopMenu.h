#pragma once

#include <cstdint>
#include <vector>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/State_Manager/AppState.h"
#include "Sources/CommonData.h"

class Container;

namespace Framework {

class AnimatedButton;
class AnimatedButtonToggle;
class GuiItem;
class InvisibleButton;
class SpriteFL;

enum ShopTab { SHOP_TAB_GEAR = 0, SHOP_TAB_LAUNCH = 1, SHOP_TAB_SKILL = 2, SHOP_TAB_ITEMS = 3 };

// The shop: four tabs of entries (gear, launchers, skills, consumables), the selected entry shown on
// a preview of the bird with its price tag, and Buy. Gear, launchers and skills are bought one level
// at a time, in order; consumables one at a time up to ITEM_CAP of each. Every purchase is saved.
class ShopMenu : public AppState, public GuiManager {
public:
    static constexpr int TABS = 4;
    // A tab selection that selects no entry.
    static constexpr int NO_SELECTION = 79014;
    // The rocket preview of the rocket-class gear owned now: what the gear tab shows when nothing is
    // selected, as its rocket half takes NO_SELECTION less the glider half.
    static constexpr int OWNED_ROCKET = 79011;
    // Levels of each gear group and of the launchers.
    static constexpr int GEAR_LEVELS = 3;
    static constexpr int TOP_SKILL_LEVEL = 7;
    // Most consumables of one kind that can be owned.
    static constexpr int ITEM_CAP = 10;

    // One entry of a tab: its toggle and its can-buy sign, both owned by the tab's page.
    struct Selection {
        GuiItem* marker = nullptr;
        AnimatedButtonToggle* button = nullptr;

        // Only the selectable entry takes touches; the sign shows when it can also be paid.
        void setEnabled(bool selectable, bool affordable);
    };
    using SelectionList = std::vector<Selection>;
    using Catalogue = std::vector<CommonData::ItemData>;

    static ShopMenu* getInstance();

    void onAcceleration(float x, float y, float z) override;
    bool initialize() override;
    bool updateTransition(int status, int target) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void destroy() override;
    void pause() override;
    void unpause() override;
    void onTouch(int type, int id, _TPoint<float> point) override;
    int onGetMessage(GuiItem* sender, int msg, int param, void* data) override;

    // Shows a tab and rebuilds its entries from the progress record.
    void changeTab(int tab);
    void iniTabGear();
    void iniTabLaunch();
    void iniTabSkill();
    void iniTabItem();
    // Selects the tab's remembered entry, or the nearest selectable one.
    void toggleEnabled(SelectionList& list);
    // Selects entry index of the current tab (NO_SELECTION: none) and updates the preview and Buy.
    void toggle(SelectionList& list, int index);
    // Offers Buy for one catalogue entry (none without a list or beyond it).
    void checkBuying(int index, const Catalogue* list);
    // Buys the selected entry, if the current tab still offers it and the money suffices.
    void buy();

    // The previews of the tabs' entries.
    void tolvoAnimGlider(int i);
    void tolvoAnimJetpack(int i);
    void tolvoAnimLaunch(int i);
    void tolvoAnimSkill(int i);
    void tolvoAnimItem(int i);

    SpriteFL* shopSprite = nullptr;
    AnimatorFL previewAnim;
    AnimatorFL previewBackAnim;   // skill illustration behind the preview
    AnimatorFL previewFrontAnim;  // skill illustration in front of it
    bool previewBackShown = false;
    AnimatorFL priceTagAnim;
    InvisibleButton* tabButtons[TABS] = {};
    Container* pages[TABS] = {};
    AnimatedButton* buyButton = nullptr;
    AnimatedButton* backButton = nullptr;
    SelectionList gearList;  // the three glider-class levels, then the three rocket-class levels
    SelectionList launchList;
    SelectionList skillList;  // Cliff Height, Aerodynamic, Max Speed, Fuel
    std::vector<AnimatorFL> skillIcons;
    SelectionList itemList;  // Spring, Pogo, Rollers
    int currentTab = SHOP_TAB_GEAR;
    const CommonData::ItemData* selectedItem = nullptr;  // what Buy buys; a catalogue entry, not owned
    std::vector<int> tabSelection;

private:
    ShopMenu() = default;
    static ShopMenu* const spInstance;  // made by static initialisation, before the entry point

    // What Buy would buy for the selection of a tab: the catalogue entry and the progress counter it
    // raises, both null when that selection offers nothing now.
    struct Offer {
        const CommonData::ItemData* entry = nullptr;
        int32_t* counter = nullptr;
    };
    Offer offerOf(int tab, int index) const;
    SelectionList& listOf(int tab);
    void back();
    // The gear and launcher tabs: the entries of one group of levels against the level owned.
    void iniLevelGroup(SelectionList& list, int first, int owned, const Catalogue& catalogue);
    // The preview's price tag and pose.
    void placeTag(float x, float y, float scaleX, float rotation);
    void pose(int anim, float x, float y, float scale, bool still);
    // Dresses the pose that wears gear as the bird is dressed in flight, in the costume of the launcher owned.
    void dress(bool glider, bool rocket, int gliderType, int rocketType, int item);
    void drawPrice(RenderManager& renderer);
};

}  // namespace Framework
