// The shop driven whole with the generated asset folder: entered after the menu loading with the shop
// song, its tutorial tapped through (Back refused until the first purchase), the kite bought with a
// seeded money, each tab shown and saved as a screenshot, and Back to the main menu. The progress file
// is read back for what the purchase wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Framework/ResourceHUB.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/ShopMenu.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"
#include "support/AppHarness.h"

using namespace Framework;

namespace {

// Taps the tips dialog until it has closed; the lines it showed.
std::vector<std::string> tapThroughTips(AppHarness& harness) {
    TipsDialog* tips = TipsDialog::getInstance();
    std::vector<std::string> lines;
    for (const Tip& tip : tips->tips) lines.push_back(tip.text);
    for (int taps = 0; taps < 20 && tips->shown; ++taps) {
        harness.frames(10);
        harness.tap(240, 160);
        harness.frames(30);
    }
    EXPECT_FALSE(tips->shown);
    return lines;
}

// A field of the progress file as it lies on the disk.
int32_t fieldOf(const std::vector<char>& file, std::size_t offset) {
    int32_t value = 0;
    if (offset + sizeof value <= file.size()) std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

}  // namespace

TEST(ShopRun, TheTutorialLeadsToTheKiteWhichIsBoughtAndSavedAndBackReturnsToTheMenu) {
    AppHarness harness;
    ASSERT_TRUE(harness.ok());
    harness.start();
    MainApp* app = harness.app();
    // The HQ's own tutorial has sent the player to the shop.
    harness.data().menuTutorialStage = 1;
    printedBy([&] {
        harness.changeState(MainApp::STATE_MENU_LOADING);
        harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 600);
    });
    ASSERT_TRUE(harness.isOn(MainApp::STATE_MAIN_MENU));
    harness.data().money = 20000;

    // What the main menu's Shop item does.
    printedBy([&] {
        app->stopSong();
        app->playSong(MainApp::SONG_SHOP);
        harness.changeState(MainApp::STATE_SHOP);
        harness.framesUntilOn(MainApp::STATE_SHOP, 100);
        harness.frames(2);
    });
    ASSERT_TRUE(harness.isOn(MainApp::STATE_SHOP));
    ASSERT_TRUE(TipsDialog::getInstance()->shown) << "the welcome";
    harness.frames(60);
    AppHarness::screenshot("shop-welcome");
    const std::vector<std::string> welcome = tapThroughTips(harness);
    ASSERT_FALSE(welcome.empty());
    EXPECT_EQ(welcome.front(), "Grampa: Welcome to the shop!.");
    EXPECT_EQ(harness.data().shopTutorialStage, 1);

    // Back is refused until something is bought.
    harness.tap(50, 290);
    harness.frames(2);
    ASSERT_TRUE(TipsDialog::getInstance()->shown);
    const std::vector<std::string> refusal = tapThroughTips(harness);
    ASSERT_FALSE(refusal.empty());
    EXPECT_EQ(refusal.front(), "Grampa: You need to buy the kite first!");
    EXPECT_TRUE(harness.isOn(MainApp::STATE_SHOP));
    EXPECT_EQ(app->mCurrentSong, MainApp::SONG_SHOP);

    // The gear tab opens on the kite, which the money pays.
    ShopMenu* shop = ShopMenu::getInstance();
    harness.frames(30);
    AppHarness::screenshot("shop-gear-kite");
    EXPECT_EQ(shop->tabSelection[SHOP_TAB_GEAR], 0);
    ASSERT_NE(shop->selectedItem, nullptr);
    EXPECT_EQ(shop->selectedItem->name, "Kite");
    printedBy([&] {
        harness.tap(410, 290);
        harness.frames(2);
    });
    EXPECT_EQ(harness.data().gliderLevel, 0);
    EXPECT_EQ(harness.data().money, 19500);
    ASSERT_TRUE(TipsDialog::getInstance()->shown) << "the closing lines";
    printedBy([&] { tapThroughTips(harness); });
    EXPECT_EQ(harness.data().shopTutorialStage, 3);
    EXPECT_EQ(shop->tabSelection[SHOP_TAB_GEAR], 1) << "the glider is next";

    // Every tab, as a player sees it.
    const struct {
        const char* name;
        float x;
        int tab;
    } tabs[] = {{"shop-gear", 150, SHOP_TAB_GEAR},
                {"shop-launch", 270, SHOP_TAB_LAUNCH},
                {"shop-skill", 360, SHOP_TAB_SKILL},
                {"shop-items", 440, SHOP_TAB_ITEMS}};
    std::vector<Frame> shots;
    for (const auto& t : tabs) {
        harness.tap(t.x, 35);
        harness.frames(30);
        EXPECT_EQ(shop->currentTab, t.tab) << t.name;
        shots.push_back(AppHarness::readFrame());
        AppHarness::screenshot(shots.back(), t.name);
    }
    const Rect entries(200, 80, 270, 190);
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b)
            EXPECT_GT(AppHarness::pixelsDiffering(shots[a], shots[b], entries), 2000)
                << tabs[a].name << " and " << tabs[b].name << " show different entries";

    // The previews of the other skills and of the launchers, which the record seeds selectable.
    const struct {
        const char* name;
        float x, y;
        int32_t launcherLevel;
    } previews[] = {{"shop-skill-aerodynamic", 335, 150, -1}, {"shop-skill-max-speed", 335, 190, -1},
                    {"shop-skill-fuel", 335, 230, -1},        {"shop-launch-catapult", 270, 35, 0},
                    {"shop-launch-cannon", 270, 35, 1},       {"shop-launch-all-owned", 270, 35, 2}};
    harness.tap(360, 35);
    for (const auto& p : previews) {
        harness.data().launcherLevel = p.launcherLevel;
        harness.tap(p.x, p.y);
        harness.frames(30);
        AppHarness::screenshot(p.name);
    }
    EXPECT_EQ(shop->selectedItem, nullptr) << "every launcher owned";
    harness.data().launcherLevel = -1;

    // Back to the main menu with its song.
    printedBy([&] {
        harness.tap(50, 290);
        harness.framesUntilOn(MainApp::STATE_MAIN_MENU, 100);
    });
    EXPECT_TRUE(harness.isOn(MainApp::STATE_MAIN_MENU));
    EXPECT_EQ(app->mCurrentSong, MainApp::SONG_MENU);

    std::ifstream in("data/GameData.dat", std::ios::binary);
    const std::vector<char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(file.size(), GameData::FILE_SIZE);
    EXPECT_EQ(fieldOf(file, offsetof(GameData, money)), 19500);
    EXPECT_EQ(fieldOf(file, offsetof(GameData, gliderLevel)), 0);
    EXPECT_EQ(fieldOf(file, offsetof(GameData, shopTutorialStage)), 3);
}

namespace {

// The logical rectangle around every pixel of the shop's left part (below the tabs, left of the
// entries) that changes when the preview alone is not drawn, over a second of its animation; the
// price tag is left out, as it may hang over the window's edge.
Rect previewExtent(AppHarness& harness) {
    ShopMenu* shop = ShopMenu::getInstance();
    const CommonData::ItemData* selected = shop->selectedItem;
    shop->selectedItem = nullptr;
    int left = GlContext::WIDTH, top = GlContext::HEIGHT, right = -1, bottom = -1;
    for (int sample = 0; sample < 20; ++sample) {
        harness.frames(2);
        const Frame with = AppHarness::readFrame();
        const int state = shop->previewAnim.playState;
        shop->previewAnim.playState = ANIM_STOPPED;
        harness.frame();
        const Frame without = AppHarness::readFrame();
        shop->previewAnim.playState = state;
        for (int y = 0; y < GlContext::HEIGHT; ++y)
            for (int x = 0; x < GlContext::WIDTH * 207 / 480; ++x)
                if (with[y * GlContext::WIDTH + x] != without[y * GlContext::WIDTH + x]) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
    }
    shop->selectedItem = selected;
    const float sx = 480.0f / GlContext::WIDTH, sy = 320.0f / GlContext::HEIGHT;
    return Rect(left * sx, top * sy, (right + 1 - left) * sx, (bottom + 1 - top) * sy);
}

}  // namespace

// The gear, launcher and item previews, dressed in the largest gear, each keep inside the window
// that the page art frames for them: below the cash line, above Back, left of the entries.
TEST(ShopRun, EveryPreviewStaysInsideItsWindowBelowTheCashLine) {
    AppHarness harness;
    ASSERT_TRUE(harness.ok());
    harness.start();
    const Rect window(6, 100, 200, 164);
    const struct {
        const char* name;
        int tab;
        void (ShopMenu::*preview)(int);
        int entry;
    } previews[] = {
        {"kite", SHOP_TAB_GEAR, &ShopMenu::tolvoAnimGlider, 0},
        {"glider", SHOP_TAB_GEAR, &ShopMenu::tolvoAnimGlider, 1},
        {"propeller", SHOP_TAB_GEAR, &ShopMenu::tolvoAnimGlider, 2},
        {"fireworks", SHOP_TAB_GEAR, &ShopMenu::tolvoAnimJetpack, 0},
        {"missile", SHOP_TAB_GEAR, &ShopMenu::tolvoAnimJetpack, 1},
        {"turbo", SHOP_TAB_GEAR, &ShopMenu::tolvoAnimJetpack, 2},
        {"trampoline", SHOP_TAB_LAUNCH, &ShopMenu::tolvoAnimLaunch, 0},
        {"catapult", SHOP_TAB_LAUNCH, &ShopMenu::tolvoAnimLaunch, 1},
        {"cannon", SHOP_TAB_LAUNCH, &ShopMenu::tolvoAnimLaunch, 2},
        {"spring", SHOP_TAB_ITEMS, &ShopMenu::tolvoAnimItem, 0},
        {"pogo", SHOP_TAB_ITEMS, &ShopMenu::tolvoAnimItem, 1},
        {"rollers", SHOP_TAB_ITEMS, &ShopMenu::tolvoAnimItem, 2},
    };
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        const std::string suffix = tour == TOUR_USA ? "-usa" : "";
        printedBy([&] { SwitchTourData(tour); });
        harness.data().menuTutorialStage = harness.data().shopTutorialStage = 3;
        // The menu loading reads the tour's own sprites, as it does when the tour is chosen first.
        SPRITE_TOLVO = SPRITE_SHOP = nullptr;
        printedBy([&] {
            harness.app()->setupMenuLoading(MainApp::STATE_MAIN_MENU);
            harness.changeState(MainApp::STATE_MENU_LOADING);
            harness.framesUntil([&] { return harness.isOn(MainApp::STATE_MAIN_MENU); }, 600, [&](int frame) {
                if (frame % 20 == 0) harness.tap(240, 160);
            });
            harness.changeState(MainApp::STATE_SHOP);
            harness.framesUntilOn(MainApp::STATE_SHOP, 100);
        });
        ASSERT_TRUE(harness.isOn(MainApp::STATE_SHOP)) << suffix;
        // The Propeller and the Turbo are the widest of each class; the USA tour's glider-class level
        // also picks the costume.
        harness.data().gliderLevel = 2;
        harness.data().rocketLevel = 2;
        ShopMenu* shop = ShopMenu::getInstance();
        for (const auto& p : previews) {
            shop->changeTab(p.tab);
            (shop->*p.preview)(p.entry);
            const Rect drawn = previewExtent(harness);
            EXPECT_GT(drawn.w, 40) << p.name << suffix << " is drawn";
            EXPECT_TRUE(drawn.x >= window.x && drawn.y >= window.y && drawn.x + drawn.w <= window.x + window.w &&
                        drawn.y + drawn.h <= window.y + window.h)
                << p.name << suffix << " is drawn over (" << drawn.x << ", " << drawn.y << ") " << drawn.w << " x "
                << drawn.h;
            harness.frames(20);
            AppHarness::screenshot("shop-preview-" + std::string(p.name) + suffix);
        }
    }
    SwitchTourData(TOUR_CLASSIC);
}
