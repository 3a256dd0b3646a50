// The shop on the generated shop and bird sprites: what each tab offers for a seeded progress
// record, what Buy does and refuses, the tutorial and Back, the previews of the selection, and the
// colours its money, prices and counts are drawn in.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Container.h"
#include "Sources/Game_States/ShopMenu.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"
#include "support/AppHarness.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/RecordingState.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"
#include "support/Tips.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

using Seed = std::function<void(GameData&)>;

// Each entry of a list as a digit: 1 when the flag holds.
std::string flags(const ShopMenu::SelectionList& list, const std::function<bool(const ShopMenu::Selection&)>& flag) {
    // The characters keep the list's order, so "010" says that the flag holds for the second of
    // three entries and for no other.
    std::string out;
    for (const ShopMenu::Selection& entry : list) out += flag(entry) ? '1' : '0';
    return out;
}

// An entry can be selected while it cannot be paid for: this reads the toggle's enabled state,
// which the money does not change, where canBuy reads the marker, which goes out when the money is
// short.
std::string selectable(const ShopMenu::SelectionList& list) {
    return flags(list, [](const ShopMenu::Selection& e) { return e.button->getEnabled(); });
}

std::string canBuy(const ShopMenu::SelectionList& list) {
    return flags(list, [](const ShopMenu::Selection& e) { return e.marker->getVisible(); });
}

// The centre of an entry's toggle, where a finger selects it.
_TPoint<float> centreOf(const ShopMenu::Selection& entry) {
    const Rect r = entry.button->getRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The gear, costume and item layers an animator draws: those of its animation left visible by its
// layer parameters, and those visible inside an animation that a visible layer nests, as
// "Container/Layer".
std::set<std::string> wornLayers(AnimatorFL& animator) {
    // The whole layer name has to match, with one digit at its end: "Rocket 0" counts as dress,
    // while "Body Cannon 1" does not and can appear only as the container in front of a nested
    // layer's name.
    static const std::regex dress(
        "(White|Vorlak Costume|Cannon Costume|Kite|Glider|Jetpack|Fireworks|Rocket|Turbo|Pogo|Spring) [0-9]");
    std::set<std::string> worn;
    const AnimFL* anim = animator.getAnim();
    if (!anim) return worn;
    // The parameters are applied to a copy, since applying them changes what is visible and the
    // sprite's own animation is shared by whatever else draws it.
    AnimFL drawn = *anim;
    for (const Param& p : animator.params) animator.applyParam(&drawn, p);
    for (const LayerFL& layer : drawn.layers) {
        // A hidden layer also hides the animation it nests, so nothing inside it is looked at.
        if (!layer.visible) continue;
        if (std::regex_match(layer.name, dress)) worn.insert(layer.name);
        // Only the first frame decides what a layer nests. The test for an empty list has to come
        // first, as front() on an empty list is undefined.
        if (layer.frames.empty() || layer.frames.front().kind != FrameFL::KIND_ANIM) continue;
        // The nested layers are taken with the visibility stored in the sprite; the animator's
        // parameters were applied to the outer animation alone. An index outside the animations
        // makes at() throw, which fails the test instead of reading past the list.
        for (const LayerFL& inside : animator.sprite->mAnims.at(size_t(layer.frames.front().index)).layers)
            if (inside.visible && std::regex_match(inside.name, dress)) worn.insert(layer.name + "/" + inside.name);
    }
    return worn;
}

}  // namespace

// The shop as the program has it: the generated sprites in its handles, a new game on the world tour
// whose tutorials are done, no tip shown, and a state manager of the test's own with a main menu.
class ShopScreen : public testing::Test {
protected:
    // The tour is switched before the sprites are loaded and the record is reset, because both
    // depend on the current tour. The shop is a singleton that outlives the test, so its manager
    // and the global handles are kept aside and given back in TearDown.
    void SetUp() override {
        printedBy([&] {
            SwitchTourData(TOUR_CLASSIC);
            loadSprites();
            record().reset();
        });
        // Stage 3 is where the tutorial ends; the tutorial test walks there through 1 and 2. With
        // it set, the tips that appear in the other tests come from what those tests do.
        record().shopTutorialStage = 3;
        closeTips();
        SPRITE_SHOP = &shopSprite;
        SPRITE_TOLVO = &bird;
        SOUND_BUY = &buySound;
        previousManager = shop->mStateManager;
        states.add(MainApp::STATE_MAIN_MENU, &menu);
        shop->mStateManager = &states;
    }
    // The shop is destroyed first, while the handles still point to this fixture's sprites and
    // sound. The handles then go back before those members are destroyed, so no global is left
    // pointing into a dead fixture.
    void TearDown() override {
        close();
        shop->mStateManager = previousManager;
        SPRITE_SHOP = savedShop;
        SPRITE_TOLVO = savedBird;
        SOUND_BUY = savedBuy;
        closeTips();
        printedBy([] {
            SwitchTourData(TOUR_CLASSIC);
            GameData::getInstance()->reset();
        });
    }

    // Call this after SwitchTourData, and again after any later switch: sprites loaded earlier
    // would keep the art of the tour before. The preview test does so for each of its rows.
    void loadSprites() {
        // Read afresh under the current tour's names.
        for (SpriteFL* sprite : {&shopSprite, &bird}) sprite->unload();
        shopSprite.mName = "Common/Shop";
        bird.mName = "Common/Tolvo";
        shopSprite.load();
        bird.load();
    }
    static GameData& record() { return *GameData::getInstance(); }
    static CommonData& catalogue() { return *CommonData::getInstance(); }

    // Builds the shop on the record as seeded.
    void open(const Seed& seed = nullptr) {
        // The seed has to run before initialize, which builds the lists, looks and first
        // selections from the record. Without a seed the shop opens on the record as it stands,
        // which lets a test make a second visit with the progress of the first.
        if (seed) seed(record());
        printedBy([&] { shop->initialize(); });
        opened = true;
    }
    void close() {
        // The flag makes close harmless to repeat: many tests close the shop themselves and
        // TearDown calls it again.
        if (opened) shop->destroy();
        opened = false;
    }
    void touch(int type, _TPoint<float> p) {
        printedBy([&] { shop->onTouch(type, 0, p); });
    }
    // Selections and tabs react to the press and Buy and Back are driven by the full tap, so tests
    // that look at the state in between call touch twice instead.
    void tap(_TPoint<float> p) {
        touch(TOUCH_BEGAN, p);
        touch(TOUCH_ENDED, p);
    }
    void tapBuy() { tap({410, 290}); }
    void tapBack() { tap({50, 290}); }
    // The progress file as written, or a record of zeros when there is none.
    static GameData saved() {
        // The braces zero each field, so a test that expects a saved level or amount other than
        // zero fails when nothing was written.
        GameData data{};
        std::ifstream in("data/GameData.dat", std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file of any other length is ignored as a whole, so a half-written one reads as zeros
        // and not as a mix. The bytes go straight over the record, which relies on the file having
        // the record's own memory layout.
        if (bytes.size() == GameData::FILE_SIZE) std::memcpy(static_cast<void*>(&data), bytes.data(), bytes.size());
        return data;
    }
    // Each text is closed by a bar, so the first tip starts at position 0 and tests can check the
    // opening words with rfind(text, 0), which finds a match there or nowhere.
    std::string shownLines() const {
        std::string lines;
        for (const Tip& tip : TipsDialog::getInstance()->tips) lines += tip.text + "|";
        return lines;
    }

    // Members are built in the order written, so the run folder and the audio setting are in place
    // before the shop, the sprites and the sound exist, and they are undone after those are gone.
    RunFolder run{true};
    ScopedSetting sink{"TOLVO_AUDIO_SINK", "fakesink"};
    ShopMenu* shop = ShopMenu::getInstance();
    SpriteFL shopSprite, bird;
    Sound buySound;
    // The three saved handles are read while the fixture is constructed, which is before SetUp
    // replaces them.
    SpriteFL* savedShop = SPRITE_SHOP;
    SpriteFL* savedBird = SPRITE_TOLVO;
    Sound* savedBuy = SOUND_BUY;
    StateManager states;
    RecordingState menu{"menu", nullptr};
    StateManager* previousManager = nullptr;
    bool opened = false;
};

TEST_F(ShopScreen, EachTabOffersOnlyTheNextLevelsAndTheConsumablesBelowTheirCap) {
    // The gear list holds three gliders and then three rockets, and level -1 means that none is
    // owned. With glider level 0 and rocket level 1 the next ones are glider 1 and rocket 2, which
    // are entries 1 and 3 + 2 = 5, hence "010001".
    const struct Case {
        const char* what;
        Seed seed;
        int tab;
        const char* selectable;  // per entry
        const char* canBuy;      // the marker shown
        int selection;
        const char* selected;  // the catalogue entry Buy acts on, "" for none
        // Buy is hidden when there is nothing to sell, that is with no selection or with ten of
        // the consumable. It is shown but disabled when only the money is short, as in the row
        // with 0 money.
        bool buyShown, buyEnabled;
    } cases[] = {
        {"new game, the kite's price", [](GameData& d) { d.money = 500; }, SHOP_TAB_GEAR, "100100", "100000", 0,
         "Glider lvl 1", true, true},
        {"new game, no money", [](GameData& d) { d.money = 0; }, SHOP_TAB_GEAR, "100100", "000000", 0, "Glider lvl 1",
         true, false},
        {"kite and missile owned", [](GameData& d) { d.gliderLevel = 0, d.rocketLevel = 1, d.money = 200000; },
         SHOP_TAB_GEAR, "010001", "010001", 1, "Glider lvl 2", true, true},
        {"top gear owned", [](GameData& d) { d.gliderLevel = d.rocketLevel = 2, d.money = 1000000; }, SHOP_TAB_GEAR,
         "000000", "000000", ShopMenu::NO_SELECTION, "", false, false},
        {"trampoline owned", [](GameData& d) { d.launcherLevel = 0, d.money = 30000; }, SHOP_TAB_LAUNCH, "010", "010",
         1, "Launcher lvl 2", true, true},
        {"every launcher owned", [](GameData& d) { d.launcherLevel = 2; }, SHOP_TAB_LAUNCH, "000", "000",
         ShopMenu::NO_SELECTION, "", false, false},
        {"two skills at the top",
         [](GameData& d) { d.cliffHeightLevel = d.maxSpeedLevel = 7, d.aerodynamicLevel = 3, d.money = 15000; },
         SHOP_TAB_SKILL, "0101", "0101", 1, "Aerodynamic level 3", true, true},
        {"every skill at the top",
         [](GameData& d) { d.cliffHeightLevel = d.aerodynamicLevel = d.maxSpeedLevel = d.fuelLevel = 7; },
         SHOP_TAB_SKILL, "0000", "0000", ShopMenu::NO_SELECTION, "", false, false},
        {"ten springs, nine pogo sticks", [](GameData& d) { d.itemCount[0] = 10, d.itemCount[1] = 9, d.money = 4000; },
         SHOP_TAB_ITEMS, "111", "010", 0, "Spring...", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The seeds set just the fields they name, so each row has to begin from a new game or the
        // levels of the row before would leak in.
        printedBy([] { GameData::getInstance()->reset(); });
        open(c.seed);
        shop->changeTab(c.tab);
        // The array is indexed by the tab's number, so its order has to follow the SHOP_TAB
        // values.
        const ShopMenu::SelectionList* lists[] = {&shop->gearList, &shop->launchList, &shop->skillList,
                                                  &shop->itemList};
        const ShopMenu::SelectionList& list = *lists[c.tab];
        EXPECT_EQ(selectable(list), c.selectable);
        EXPECT_EQ(canBuy(list), c.canBuy);
        EXPECT_EQ(shop->tabSelection[c.tab], c.selection);
        std::string on(list.size(), '0');
        // With nothing selected the string stays all zeros. The guard works as long as
        // NO_SELECTION is not below the size of any list; a negative value would pass it and index
        // outside the string.
        if (c.selection < int(list.size())) on[c.selection] = '1';
        EXPECT_EQ(flags(list, [](const ShopMenu::Selection& e) { return e.button->getActive(); }), on)
            << "only the selection is on";
        // No selection is a null selectedItem, read here as an empty text so that those rows can
        // be compared in the same way.
        EXPECT_EQ(shop->selectedItem ? shop->selectedItem->description : "", c.selected);
        EXPECT_EQ(shop->buyButton->getVisible(), c.buyShown);
        EXPECT_EQ(shop->buyButton->getEnabled(), c.buyEnabled);
        for (int tab = 0; tab < ShopMenu::TABS; ++tab) EXPECT_EQ(shop->pages[tab]->getVisible(), tab == c.tab);
        close();
    }
}

TEST_F(ShopScreen, LevelsPassedOwnedAndOutOfReachShowTheirLooks) {
    open([](GameData& d) { d.gliderLevel = 0, d.rocketLevel = 1; });
    // Gear entries from k = 7, 12, ..., 32: k + 2 passed, k + 3 owned, k + 4 not reachable.
    const int disabledLooks[] = {10, 16, 21, 24, 30, 36};
    for (size_t i = 0; i < shop->gearList.size(); ++i) {
        AnimatedButtonToggle* toggle = shop->gearList[i].button;
        // Glider level 0 and rocket level 1 give 7 + 3 = 10 for the owned kite, 12 + 4 and 17 + 4
        // for the gliders above it, 22 + 2 = 24 for the passed fireworks, 27 + 3 = 30 for the
        // owned missile and 32 + 4 = 36 for the turbo. Entries 1 and 5 are next in line and
        // enabled, so their disabled look is set but not on show.
        EXPECT_EQ(toggle->animDisable, disabledLooks[i]) << i;
        const int shown =
            toggle->getEnabled() ? (toggle->getActive() ? toggle->animOn : toggle->animOff) : toggle->animDisable;
        EXPECT_EQ(toggle->animator.currentAnim, shown) << i;
    }
    // A skill at the top shows its off look.
    close();
    open([](GameData& d) { d.cliffHeightLevel = 7, d.fuelLevel = 2; });
    shop->changeTab(SHOP_TAB_SKILL);
    EXPECT_EQ(shop->skillList[0].button->animator.currentAnim, 65);
    // A skill's icon is animation 66 plus its level: 73 for cliff height at 7, and 68 for fuel,
    // the fourth skill, at 2.
    EXPECT_EQ(shop->skillIcons[0].currentAnim, 66 + 7);
    EXPECT_EQ(shop->skillIcons[3].currentAnim, 66 + 2);
}

TEST_F(ShopScreen, BuyPaysRaisesTheLevelOrCountSavesAndPlaysTheSoundThenMovesTheSelectionOn) {
    const struct Case {
        const char* what;
        Seed seed;
        int tab, entry;
        // Null for a consumable, whose row names its kind instead. Kinds count from 1 and
        // itemCount from 0, so kind 2 is itemCount[1].
        int32_t GameData::*level;  // or the count of a consumable
        int itemKind;              // 1..3 when the count of that kind rises
        int before, after, price;
        // Gear moves on to the next entry on offer and wraps round: after the turbo, the last one,
        // it is entry 0, because no glider is owned yet. A skill or consumable that can still be
        // selected keeps the selection, as aerodynamic does at level 4.
        int selectionAfter;
        bool missileLines;
    } cases[] = {
        {"the kite", [](GameData& d) { d.money = 600; }, SHOP_TAB_GEAR, 0, &GameData::gliderLevel, 0, -1, 0, 500, 1,
         false},
        {"the fireworks", [](GameData& d) { d.money = 15000; }, SHOP_TAB_GEAR, 3, &GameData::rocketLevel, 0, -1, 0,
         15000, 4, false},
        {"the missile", [](GameData& d) { d.money = 60000, d.rocketLevel = 0; }, SHOP_TAB_GEAR, 4,
         &GameData::rocketLevel, 0, 0, 1, 60000, 5, true},
        {"the turbo", [](GameData& d) { d.money = 150000, d.rocketLevel = 1; }, SHOP_TAB_GEAR, 5,
         &GameData::rocketLevel, 0, 1, 2, 150000, 0, false},
        {"the catapult", [](GameData& d) { d.money = 30000, d.launcherLevel = 0; }, SHOP_TAB_LAUNCH, 1,
         &GameData::launcherLevel, 0, 0, 1, 30000, 2, false},
        {"aerodynamic level 4", [](GameData& d) { d.money = 40000, d.aerodynamicLevel = 3; }, SHOP_TAB_SKILL, 1,
         &GameData::aerodynamicLevel, 0, 3, 4, 15000, 1, false},
        {"the tenth pogo stick", [](GameData& d) { d.money = 4000, d.itemCount[1] = 9; }, SHOP_TAB_ITEMS, 1, nullptr, 2,
         9, 10, 4000, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeTips();
        printedBy([] { GameData::getInstance()->reset(); });
        // Set again after the reset, as in SetUp: the check below that only the missile brings up
        // lines needs the tutorial to be over.
        record().shopTutorialStage = 3;
        open(c.seed);
        // Read after open, because the seed is what sets the money.
        const int moneyBefore = record().money;
        shop->changeTab(c.tab);
        ShopMenu::SelectionList* lists[] = {&shop->gearList, &shop->launchList, &shop->skillList, &shop->itemList};
        ShopMenu::SelectionList& list = *lists[c.tab];
        touch(TOUCH_BEGAN, centreOf(list[c.entry]));
        EXPECT_EQ(shop->tabSelection[c.tab], c.entry) << "selected on the press";
        touch(TOUCH_ENDED, centreOf(list[c.entry]));
        ASSERT_EQ(shop->tabSelection[c.tab], c.entry);
        ASSERT_TRUE(list[c.entry].button->getActive());
        // -1 marks a sound that has not played. Clearing it just before the purchase ties the 0
        // expected below to this tap.
        buySound.mLastSource = -1;

        tapBuy();
        // One accessor serves both the live record and the one read back from disk, so the two are
        // checked against the same field.
        auto counter = [&](const GameData& d) { return c.level ? d.*c.level : d.itemCount[c.itemKind - 1]; };
        EXPECT_EQ(counter(record()), c.after);
        EXPECT_EQ(record().money, moneyBefore - c.price);
        const GameData file = saved();
        EXPECT_EQ(counter(file), c.after) << "saved at once";
        EXPECT_EQ(file.money, moneyBefore - c.price);
        EXPECT_EQ(buySound.mLastSource, 0) << "the purchase sound, once";
        EXPECT_EQ(TipsDialog::getInstance()->shown, c.missileLines);
        if (c.missileLines) {
            EXPECT_EQ(shownLines().rfind("Grampa: Missiles?", 0), 0u) << shownLines();
        }
        EXPECT_EQ(shop->tabSelection[c.tab], c.selectionAfter);
        // A level bought can no longer be chosen.
        if (c.tab == SHOP_TAB_GEAR || c.tab == SHOP_TAB_LAUNCH) {
            EXPECT_FALSE(list[c.entry].button->getEnabled());
        }
        close();
        // Without this the next row could read this row's file and take it for its own save.
        fs::remove("data/GameData.dat");
    }
}

TEST_F(ShopScreen, TheTenthConsumableHidesBuyAndItsSignButKeepsItsPriceTag) {
    // Nine springs with ample money leave the cap as the one thing that can stop a further
    // purchase after the tenth.
    open([](GameData& d) { d.money = 100000, d.itemCount[0] = 9; });
    shop->changeTab(SHOP_TAB_ITEMS);
    ASSERT_EQ(shop->tabSelection[SHOP_TAB_ITEMS], 0);
    EXPECT_TRUE(shop->buyButton->getVisible());
    EXPECT_TRUE(shop->itemList[0].marker->getVisible());
    tapBuy();
    EXPECT_EQ(record().itemCount[0], 10);
    EXPECT_EQ(shop->tabSelection[SHOP_TAB_ITEMS], 0) << "still selectable";
    EXPECT_FALSE(shop->buyButton->getVisible());
    EXPECT_FALSE(shop->itemList[0].marker->getVisible());
    ASSERT_NE(shop->selectedItem, nullptr);
    EXPECT_EQ(shop->selectedItem->name, "Spring");
    const int money = record().money;
    // Called directly, because the hidden button can no longer be tapped: buy itself has to refuse
    // the eleventh.
    shop->buy();
    EXPECT_EQ(record().itemCount[0], 10) << "the cap holds";
    EXPECT_EQ(record().money, money);
}

TEST_F(ShopScreen, ConsumablesAreCountedByTheirKindNotByTheirPlaceInTheCatalogue) {
    // A catalogue with the rollers first.
    std::swap(catalogue().items[0], catalogue().items[2]);
    // itemCount[2] belongs to the rollers wherever they stand in the catalogue. They are now entry
    // 0, so buying that entry has to take itemCount[2] from 9 to 10; counting by place would raise
    // itemCount[0] to 1 and leave Buy on show.
    open([](GameData& d) { d.money = 100000, d.itemCount[2] = 9; });
    shop->changeTab(SHOP_TAB_ITEMS);
    // The selection points into the catalogue itself, so comparing addresses tells which place it
    // has, which a name would not.
    ASSERT_EQ(shop->selectedItem, &catalogue().items[0]);
    tapBuy();
    EXPECT_EQ(record().itemCount[2], 10) << "the rollers";
    EXPECT_EQ(record().itemCount[0], 0);
    EXPECT_FALSE(shop->buyButton->getVisible()) << "ten rollers";
    EXPECT_FALSE(shop->itemList[0].marker->getVisible());
    EXPECT_TRUE(shop->itemList[2].marker->getVisible()) << "no spring yet";
    shop->buy();
    EXPECT_EQ(record().itemCount[2], 10);
    EXPECT_EQ(record().itemCount[0], 0);
}

TEST_F(ShopScreen, BuyRefusesWhatTheMoneyDoesNotCoverAndASelectionNoLongerOffered) {
    const struct Case {
        const char* what;
        Seed seed;
        int tab;
        // This changes the record behind the shop's back, so the widgets still offer the old
        // selection and the refusal has to come from buy checking the record again. The first row
        // leaves it null, as 499 is already one short of the kite's 500.
        Seed afterSelecting;  // what changed since the tab was shown
    } cases[] = {
        {"not enough money", [](GameData& d) { d.money = 499; }, SHOP_TAB_GEAR, nullptr},
        {"the kite already bought", [](GameData& d) { d.money = 100000; }, SHOP_TAB_GEAR,
         [](GameData& d) { d.gliderLevel = 0; }},
        {"the level already raised", [](GameData& d) { d.money = 100000; }, SHOP_TAB_SKILL,
         [](GameData& d) { d.cliffHeightLevel = 1; }},
        {"the launcher already owned", [](GameData& d) { d.money = 100000; }, SHOP_TAB_LAUNCH,
         [](GameData& d) { d.launcherLevel = 2; }},
        {"ten of the consumable", [](GameData& d) { d.money = 100000; }, SHOP_TAB_ITEMS,
         [](GameData& d) { d.itemCount[0] = 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        printedBy([] { GameData::getInstance()->reset(); });
        record().shopTutorialStage = 3;
        open(c.seed);
        shop->changeTab(c.tab);
        ASSERT_NE(shop->selectedItem, nullptr);
        if (c.afterSelecting) c.afterSelecting(record());
        // Taken after the change above, so that the comparison covers what buy does and nothing
        // else. The whole record is compared, which catches a change in any field and not just in
        // the money or the level.
        const GameData before = record();
        buySound.mLastSource = -1;
        printedBy([&] { shop->buy(); });
        EXPECT_EQ(std::memcmp(&before, &record(), sizeof before), 0) << "the record is unchanged";
        EXPECT_FALSE(fs::exists("data/GameData.dat")) << "nothing saved";
        EXPECT_EQ(buySound.mLastSource, -1) << "no sound";
        close();
    }
}

TEST_F(ShopScreen, APurchaseWhoseSaveFailsStandsForTheRunAndIsLogged) {
    open([](GameData& d) { d.money = 500; });
    // A plain file named data stands where the folder was, so no path below it can be opened. This
    // fails for any user, while a write-protected folder would not stop a privileged one.
    fs::remove_all("data");
    std::ofstream("data") << "not a folder";
    const Printed printed = printedBy([&] { shop->buy(); });
    // The kite costs all of the 500, and neither the level nor the money is rolled back when the
    // save fails; the selection moves on as after any purchase.
    EXPECT_EQ(record().gliderLevel, 0);
    EXPECT_EQ(record().money, 0);
    EXPECT_EQ(shop->tabSelection[SHOP_TAB_GEAR], 1);
    EXPECT_NE(printed.out.find("failed"), std::string::npos) << printed.out;
    EXPECT_NE(printed.out.find("The purchase stands for this run"), std::string::npos) << printed.out;
    // The folder is put back so that nothing run afterwards in this test finds a file in its
    // place.
    fs::remove("data");
    fs::create_directory("data");
}

TEST_F(ShopScreen, TabsShowOnThePressKeepTheirSelectionAndEveryVisitStartsOnTheGearTab) {
    open([](GameData& d) { d.money = 100000, d.gliderLevel = 0; });
    // The fireworks, then the launch tab: shown as the finger goes down, again as it comes up.
    tap(centreOf(shop->gearList[3]));
    ASSERT_EQ(shop->tabSelection[SHOP_TAB_GEAR], 3);
    touch(TOUCH_BEGAN, {270, 35});
    EXPECT_EQ(shop->currentTab, SHOP_TAB_LAUNCH);
    EXPECT_TRUE(shop->pages[SHOP_TAB_LAUNCH]->getVisible());
    EXPECT_FALSE(shop->pages[SHOP_TAB_GEAR]->getVisible());
    // The press has already shown the tab, so the release must leave it as it is and not switch
    // again.
    touch(TOUCH_ENDED, {270, 35});
    EXPECT_EQ(shop->currentTab, SHOP_TAB_LAUNCH);
    EXPECT_EQ(shop->tabSelection[SHOP_TAB_LAUNCH], 0);
    // Entries on hidden pages take no touches.
    tap(centreOf(shop->gearList[1]));
    EXPECT_EQ(shop->tabSelection[SHOP_TAB_GEAR], 3);
    tap({150, 35});
    EXPECT_EQ(shop->currentTab, SHOP_TAB_GEAR);
    EXPECT_EQ(shop->tabSelection[SHOP_TAB_GEAR], 3) << "the tab remembers its selection";
    // The rockets follow the three gliders, so gear entry 3 is the first rocket.
    EXPECT_EQ(shop->selectedItem, &catalogue().rockets[0]);
    // A disabled entry cannot be chosen.
    tap(centreOf(shop->gearList[2]));
    EXPECT_EQ(shop->tabSelection[SHOP_TAB_GEAR], 3);

    tap({440, 35});
    close();
    EXPECT_EQ(shop->selectedItem, nullptr) << "cleared with the widgets";
    // No seed here: the kite is still owned, so the first gear entry on offer is 1 and not 0, and
    // the earlier choice of entry 3 is forgotten.
    open();
    EXPECT_EQ(shop->currentTab, SHOP_TAB_GEAR);
    EXPECT_EQ(shop->tabSelection, (std::vector<int>{1, 0, 0, 0})) << "the gear tab at its first selectable entry";
}

TEST_F(ShopScreen, TheTutorialWelcomesRefusesBackUntilTheFirstPurchaseAndClosesThen) {
    MainApp* app = MainApp::getInstance();
    record().shopTutorialStage = 0;
    open([](GameData& d) { d.money = 500; });
    // The tutorial advances inside update, so the welcome appears on the first update and not when
    // the shop is built.
    printedBy([&] { shop->update(); });
    EXPECT_EQ(record().shopTutorialStage, 1);
    EXPECT_EQ(shownLines().rfind("Grampa: Welcome to the shop!.", 0), 0u) << shownLines();
    closeTips();

    // Leaving the shop changes the song to the menu's, so a known song set beforehand shows that
    // the refused Back did nothing of the kind.
    app->mCurrentSong = MainApp::SONG_SHOP;
    tapBack();
    EXPECT_EQ(shownLines().rfind("Grampa: You need to buy the kite first!", 0), 0u) << shownLines();
    EXPECT_NE(menu.mTargetStatus, STATUS_ENTERING) << "the shop stays";
    EXPECT_EQ(app->mCurrentSong, MainApp::SONG_SHOP);
    closeTips();

    tapBuy();
    // The purchase saves the record while the stage is still 1 and then raises it to 2 in memory.
    // The next update shows the congratulations, moves to 3 and saves again.
    EXPECT_EQ(record().shopTutorialStage, 2);
    EXPECT_EQ(saved().shopTutorialStage, 1) << "saved before the step";
    printedBy([&] { shop->update(); });
    EXPECT_EQ(record().shopTutorialStage, 3);
    EXPECT_EQ(saved().shopTutorialStage, 3);
    EXPECT_EQ(shownLines().rfind("Grampa: Congratulations, sonny!", 0), 0u) << shownLines();
    closeTips();

    tapBack();
    EXPECT_EQ(menu.mTargetStatus, STATUS_ENTERING) << "to the main menu";
    EXPECT_EQ(app->mCurrentSong, MainApp::SONG_MENU);
    // The song belongs to the application singleton and would play on into later tests.
    printedBy([&] { app->stopSong(); });
}

// The previews follow the selection: the bird's animation, place, scale and play, the gear, costume and
// item it is drawn in, the skill illustrations and the price tag.
TEST_F(ShopScreen, ThePreviewShowsTheSelectionOnTheBird) {
    using Worn = std::set<std::string>;
    const Worn none;
    const struct Case {
        const char* what;
        Seed seed;
        // Entry -1 is for tabs where nothing is left to select: no entry is tapped, and the
        // preview is checked as the tab shows it by itself.
        int tab, entry;
        TourType tour;
        int anim;
        float x, y, scale;
        bool still;
        // The selection takes the place of the owned gear of its own kind and the rest comes from
        // the record. In the first row the kite is owned but the glider is selected, so "Glider 0"
        // is drawn, together with the owned missile's "Rocket" layers and the costume of the owned
        // catapult.
        Worn worn;  // the dress layers drawn, "Container/Layer" inside a nested animation
        float tagX, tagY, tagScaleX, tagRotation;
        int back, front;  // the skill illustrations; back -1 when it is not shown
    } cases[] = {
        {"glider, catapult owned", [](GameData& d) { d.gliderLevel = 0, d.rocketLevel = 1, d.launcherLevel = 1; },
         SHOP_TAB_GEAR, 1, TOUR_CLASSIC, 3, 100, 180, 0.5f, false,
         Worn{"Glider 0", "Rocket 0", "Rocket 1", "Vorlak Costume 0", "Vorlak Costume 1"}, 40, 140, -1, 10, -1, -1},
        {"turbo", [](GameData& d) { d.gliderLevel = 2, d.rocketLevel = 1; }, SHOP_TAB_GEAR, 5, TOUR_CLASSIC, 3, 100,
         180, 0.5f, false, Worn{"Jetpack 0", "Jetpack 1", "Turbo 0", "Turbo 1"}, 160, 240, 1, 15, -1, -1},
        {"top gear owned", [](GameData& d) { d.gliderLevel = 2, d.rocketLevel = 2; }, SHOP_TAB_GEAR, -1, TOUR_CLASSIC,
         3, 100, 180, 0.5f, false, Worn{"Jetpack 0", "Jetpack 1", "Turbo 0", "Turbo 1"}, 160, 240, 1, 15, -1, -1},
        {"trampoline", nullptr, SHOP_TAB_LAUNCH, 0, TOUR_CLASSIC, 9, 100, 240, 0.5f, true, none, 170, 170, 1, -20, -1,
         -1},
        {"catapult", [](GameData& d) { d.launcherLevel = 0; }, SHOP_TAB_LAUNCH, 1, TOUR_CLASSIC, 5, 125, 220, 0.4f,
         true, none, 170, 170, 1, -20, -1, -1},
        {"cannon", [](GameData& d) { d.launcherLevel = 1; }, SHOP_TAB_LAUNCH, 2, TOUR_CLASSIC, 6, 75, 180, 0.4f, true,
         none, 170, 210, 1, 20, -1, -1},
        {"cannon, USA tour, glider owned", [](GameData& d) { d.launcherLevel = 1, d.gliderLevel = 1; }, SHOP_TAB_LAUNCH,
         2, TOUR_USA, 6, 75, 210, 0.4f, true, Worn{"Body Cannon 1/Vorlak Costume 0"}, 170, 210, 1, 20, -1, -1},
        {"every launcher owned", [](GameData& d) { d.launcherLevel = 2; }, SHOP_TAB_LAUNCH, -1, TOUR_CLASSIC, 6, 75,
         180, 0.4f, true, none, 170, 170, 1, -20, -1, -1},
        {"cliff height", [](GameData& d) { d.gliderLevel = 1, d.launcherLevel = 2; }, SHOP_TAB_SKILL, 0, TOUR_CLASSIC,
         32, 20, 110, 1, false, Worn{"Glider 0", "Cannon Costume 0", "Cannon Costume 1"}, 180, 200, 1, -30, -1, 31},
        {"aerodynamic, turbo owned", [](GameData& d) { d.rocketLevel = 2; }, SHOP_TAB_SKILL, 1, TOUR_CLASSIC, 29, 100,
         185, 1, false, Worn{"Turbo 0", "Turbo 1"}, 180, 230, 1, 20, 25, 31},
        {"max speed", nullptr, SHOP_TAB_SKILL, 2, TOUR_CLASSIC, 28, 100, 185, 1, false, none, 60, 250, -1, -20, 24, 30},
        {"fuel", nullptr, SHOP_TAB_SKILL, 3, TOUR_CLASSIC, 33, 30, 120, 0.9f, false, none, 180, 170, 1, -20, -1, 31},
        {"every skill at the top",
         [](GameData& d) { d.cliffHeightLevel = d.aerodynamicLevel = d.maxSpeedLevel = d.fuelLevel = 7; },
         SHOP_TAB_SKILL, -1, TOUR_CLASSIC, 33, 30, 120, 0.9f, false, none, 180, 170, 1, -20, -1, 31},
        {"pogo stick", [](GameData& d) { d.gliderLevel = 0; }, SHOP_TAB_ITEMS, 1, TOUR_CLASSIC, 7, 100, 230, 0.5f,
         false, Worn{"Kite 0", "Pogo 0"}, 160, 240, 1, 10, -1, -1},
        // The USA tour's costume is the glider-class level's, worn inside the pose's container.
        {"rollers, USA tour", [](GameData& d) { d.gliderLevel = 0; }, SHOP_TAB_ITEMS, 2, TOUR_USA, 8, 100, 230, 0.5f,
         false, Worn{"Spring 0", "LayerContainer/White 0"}, 160, 240, 1, 10, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tour differs between rows, so it is switched before the record is reset and the
        // sprites are read again. The previous row closed the shop, so no widget is using the
        // sprites while they are unloaded.
        printedBy([&] {
            SwitchTourData(c.tour);
            GameData::getInstance()->reset();
            loadSprites();
        });
        record().shopTutorialStage = 3;
        open(c.seed);
        shop->changeTab(c.tab);
        ShopMenu::SelectionList* lists[] = {&shop->gearList, &shop->launchList, &shop->skillList, &shop->itemList};
        // The tap is made even where the entry is already the first selection, so a row also shows
        // that tapping the selected entry keeps it.
        if (c.entry >= 0) tap(centreOf((*lists[c.tab])[c.entry]));
        EXPECT_EQ(shop->tabSelection[c.tab], c.entry >= 0 ? c.entry : ShopMenu::NO_SELECTION);

        AnimatorFL& preview = shop->previewAnim;
        EXPECT_EQ(preview.currentAnim, c.anim);
        const Transform& at = preview.defaultTransform;
        // The flags have to be on in the rows with scale 1 as well, where the numbers alone would
        // not show a scale that is switched off.
        EXPECT_TRUE(at.applyTranslation && at.applyScale) << "always at its scale";
        EXPECT_EQ(at.posX, c.x);
        EXPECT_EQ(at.posY, c.y);
        // Scales such as 0.4 have no exact binary form, so they are compared with a tolerance; the
        // positions are whole numbers and can be compared exactly.
        EXPECT_FLOAT_EQ(at.scaleX, c.scale);
        EXPECT_FLOAT_EQ(at.scaleY, c.scale);
        // The launcher poses stand still, paused and not looped, while the birds on the other tabs
        // play in a loop.
        EXPECT_EQ(preview.playState, c.still ? ANIM_PAUSED : ANIM_PLAYING);
        EXPECT_EQ(preview.looped, !c.still);
        EXPECT_EQ(wornLayers(preview), c.worn);
        const Transform& tag = shop->priceTagAnim.defaultTransform;
        EXPECT_EQ(tag.posX, c.tagX);
        EXPECT_EQ(tag.posY, c.tagY);
        EXPECT_EQ(tag.scaleX, c.tagScaleX);
        EXPECT_EQ(tag.rotZ, c.tagRotation);
        EXPECT_TRUE(tag.applyScale && tag.applyRotation && tag.applyTranslation);
        if (c.tab == SHOP_TAB_SKILL) {
            // The front illustration is compared on the skill tab alone. The other tabs are only
            // checked for hiding the back one, so their front column is not read.
            EXPECT_EQ(shop->previewBackShown, c.back >= 0);
            if (c.back >= 0) {
                EXPECT_EQ(shop->previewBackAnim.currentAnim, c.back);
            }
            EXPECT_EQ(shop->previewFrontAnim.currentAnim, c.front);
            EXPECT_EQ(shop->previewFrontAnim.defaultTransform.posX, 25);
            EXPECT_EQ(shop->previewBackAnim.defaultTransform.posY, 185);
        } else {
            EXPECT_FALSE(shop->previewBackShown);
        }
        close();
    }
}

// The shop drawn on a GL buffer: its pictures and fonts are read under this test's context, the
// price's font lowered as the main menu lowers it.
class ShopDrawing : public ShopScreen {
protected:
    void SetUp() override {
        // The pictures are reloaded under the new context before the base SetUp loads the sprites
        // that use them. Textures belong to the context they were made in, so ones left from an
        // earlier test could not be drawn here.
        ASSERT_TRUE(gl.ok());
        for (const char* name : {"Common/Shop", "Common/Tolvo"}) reloadPicture(name);
        ShopScreen::SetUp();
        savedFonts = {FONT_COMICANDY, FONT_SMALL};
        FONT_COMICANDY = headings.get();
        FONT_SMALL = small.get();
        // The font is this test's own copy, so lowering it by 4 neither adds up from test to test
        // nor reaches the shared font.
        small->mLineHeight -= 4;
    }
    void TearDown() override {
        // The font handles go back before the members are destroyed, since the two fonts are freed
        // with the fixture.
        std::tie(FONT_COMICANDY, FONT_SMALL) = savedFonts;
        ShopScreen::TearDown();
    }
    Frame frame() {
        renderer.clearScreen();
        printedBy([&] { shop->render(renderer); });
        return AppHarness::readFrame();
    }

    // The context is declared ahead of the renderer and the fonts, so it exists before they are
    // made ready and outlives the fonts when the members are destroyed in reverse.
    GlContext gl;
    RenderManager& renderer = readyRenderer();
    std::unique_ptr<Font> headings = freshFont("Fonts/FON2"), small = freshFont("Fonts/Larkspurn6");
    std::pair<Font*, Font*> savedFonts;
};

TEST_F(ShopDrawing, TheMoneyIsGreenOnEveryTabThePriceBlackAndTheOwnedCountsTheirGreen) {
    constexpr uint32_t MONEY_GREEN = 0x368F38, COUNT_GREEN = 0x108010, BLACK_TEXT = 0x000000;
    const Rect money(115, 80, 70, 16);
    struct Text {
        Rect at;
        uint32_t rgb;
    };
    const struct {
        int tab;
        std::vector<Text> texts;  // besides the money
    } cases[] = {
        {SHOP_TAB_GEAR, {{Rect(24, 128, 36, 16), BLACK_TEXT}}},  // the kite's price on its tag
        {SHOP_TAB_LAUNCH, {}},
        {SHOP_TAB_SKILL, {}},
        {SHOP_TAB_ITEMS, {{Rect(242, 212, 16, 16), COUNT_GREEN}, {Rect(322, 212, 16, 16), COUNT_GREEN},
                          {Rect(402, 212, 16, 16), COUNT_GREEN}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("tab " + std::to_string(c.tab));
        // The seed also undoes the money of 1 that the row before left in the record.
        open([](GameData& d) { d.money = 8888; });
        shop->changeTab(c.tab);
        const Frame rich = frame();
        AppHarness::screenshot(rich, "shop-texts-" + std::to_string(c.tab));
        EXPECT_TRUE(AppHarness::shows(rich, money, MONEY_GREEN, 100)) << "the money";
        // Small or turned text has few pixels of its full colour.
        for (const Text& t : c.texts)
            EXPECT_TRUE(AppHarness::shows(rich, t.at, t.rgb, 16, 24));
        // The record is changed while the shop stays open and is drawn again at once, so the
        // picture can differ only if the amount is taken from the record on each draw. Going from
        // 8888 to 1 removes three digits, enough to change more than 100 pixels.
        record().money = 1;
        EXPECT_GT(AppHarness::pixelsDiffering(rich, frame(), money), 100) << "the money as it stands";
        close();
    }
}
