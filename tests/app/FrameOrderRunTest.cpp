// The order of a frame of the application object, with the generated asset folder: the award checks
// run after the screens' update, and the award banner is drawn over the tips dialog.
#include <gtest/gtest.h>

#include "Framework/State_Manager/AppState.h"
#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/TipsDialog.h"
#include "support/AppHarness.h"

using namespace Framework;

namespace {

// A screen that buys the top glider and rocket in its update once told to, as the shop does.
class BuyingScreen : public AppState {
public:
    void update() override {
        if (!buy) return;
        GameData::getInstance()->gliderLevel = 2;
        GameData::getInstance()->rocketLevel = 2;
    }
    bool buy = false;
};

constexpr int BUYING_SCREEN = 100;

// Pixels of the award banner's blue medal, which nothing of the tips dialog shares.
bool medalBlue(uint32_t pixel) {
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return b > 150 && b > r + 60 && b > g + 30;
}

}  // namespace

TEST(FrameOrderRun, AnAwardWonInAScreensUpdateIsAskedForInThatFrameAndItsBannerCoversTheTips) {
    AppHarness harness;
    ASSERT_TRUE(harness.ok());
    harness.start();
    for (CommonData::Country& country : CommonData::getInstance()->countries) country.locked = false;
    BuyingScreen screen;
    harness.states()->add(BUYING_SCREEN, &screen);
    harness.changeState(BUYING_SCREEN);
    ASSERT_LT(harness.framesUntilOn(BUYING_SCREEN, 10), 10);

    // The frame in which the screen buys the gear already asks for the award of owning it.
    Award* award = AwardsManager::getInstance()->getAward("Max Power!");
    ASSERT_NE(award, nullptr);
    ASSERT_FALSE(award->pending);
    screen.buy = true;
    harness.frame();
    EXPECT_TRUE(award->pending) << "the award checks ran before the screens' update";

    // A tip shown at the bottom while the banner announces the award: the banner lies on top.
    TipsDialog* tips = TipsDialog::getInstance();
    tips->clearTips();
    tips->boxAtBottom = true;
    tips->mentorSpeaks = true;
    tips->pushTip("Grampa: Look at that!");
    tips->showTips();
    harness.frames(40);
    ASSERT_TRUE(harness.tipShown());
    const Frame both = AppHarness::readFrame();
    AppHarness::screenshot(both, "frame-order-banner-over-tips");
    EXPECT_GT(AppHarness::pixelsMatching(both, {90, 225, 50, 45}, medalBlue), 1000)
        << "the tips dialog was drawn over the award banner";

    harness.states()->kill(&screen);
    harness.frames(3);
    harness.states()->remove(&screen, false);
}
