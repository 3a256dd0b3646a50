#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/State_Manager/StateManager.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "support/RecordingState.h"
#include "support/Tips.h"

using namespace Framework;

namespace {

// The application object is a process-wide singleton: initialise it once for every test here.
MainApp* app() {
    static MainApp* instance = [] {
        MainApp* a = MainApp::getInstance();
        a->initialize();
        return a;
    }();
    return instance;
}

// Takes a test's screen off and out of the registry, so that later tests can switch screens.
void retire(AppState* screen) {
    StateManager* manager = app()->getStateManager();
    manager->kill(screen);
    for (int i = 0; i < 3 && screen->mStatus != STATUS_DEAD; ++i) manager->update();
    manager->remove(screen, false);
}

}  // namespace

TEST(MainApp, RegistersEveryStateAndStartsWithTheFirstLogo) {
    StateManager* manager = app()->getStateManager();
    for (int id : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
        EXPECT_NE(manager->findAppState(id), nullptr) << id;
    EXPECT_EQ(manager->findAppState(3), nullptr);
    if (manager->getActiveState() == nullptr) {
        app()->updating();
        EXPECT_EQ(manager->getActiveState(), manager->findAppState(MainApp::STATE_QBZ_LOGO));
        EXPECT_EQ(manager->getActiveState()->mStatus, STATUS_ON);
        EXPECT_EQ(getUpdateCount(), 1);
    }
}

TEST(MainApp, FrameUpdatesThenDrawsAndRoutesTouchesToTheActiveState) {
    std::vector<std::string> journal;
    RecordingState screen("r", &journal);
    StateManager* manager = app()->getStateManager();
    manager->add(100, &screen);
    manager->changeState(100);
    for (int i = 0; i < 3 && screen.mStatus != STATUS_ON; ++i) {
        app()->updating();
        app()->rendering();
    }
    ASSERT_EQ(screen.mStatus, STATUS_ON);
    journal.clear();

    app()->updating();
    journal.push_back("--");
    app()->rendering();
    app()->touchBegan(0, _TPoint<float>(10, 5), _TPoint<float>());
    app()->touchMoved(0, _TPoint<float>(11, 5), _TPoint<float>());
    app()->touchEnded(0, _TPoint<float>(12, 5), _TPoint<float>());
    app()->touchCancelled(0, _TPoint<float>(13, 5), _TPoint<float>());
    EXPECT_EQ(journal, (std::vector<std::string>{"r update", "--", "r render", "r touch 0 10", "r touch 1 11",
                                                 "r touch 2 12", "r touch 3 13"}));

    app()->mPaused = true;
    journal.clear();
    app()->updating();
    app()->rendering();
    EXPECT_TRUE(journal.empty());
    app()->mPaused = false;
    retire(&screen);
}

TEST(MainApp, AShownTipFreezesTheScreensAndTakesEveryTouchUntilItHasClosed) {
    std::vector<std::string> journal;
    RecordingState screen("r", &journal);
    StateManager* manager = app()->getStateManager();
    manager->add(101, &screen);
    manager->changeState(101);
    for (int i = 0; i < 3 && screen.mStatus != STATUS_ON; ++i) app()->updating();
    ASSERT_EQ(screen.mStatus, STATUS_ON);

    closeTips();
    TipsDialog* tips = TipsDialog::getInstance();
    tips->pushTip("Grampa: Ok.");
    tips->showTips();
    journal.clear();
    const _TPoint<float> at(10, 5);
    app()->updating();
    app()->rendering();
    app()->touchBegan(0, at, at);  // taps the only line away: the box starts closing
    app()->touchEnded(0, at, at);
    EXPECT_EQ(tips->boxAnim.currentAnim, 1);
    app()->updating();
    app()->touchBegan(0, at, at);
    app()->touchMoved(0, at, at);
    app()->touchEnded(0, at, at);
    app()->touchCancelled(0, at, at);
    EXPECT_EQ(journal, std::vector<std::string>{"r render"}) << "drawn under the dialog, nothing else";

    // The closing ends in the dialog's update, before the screens' update of the same frame.
    tips->boxAnim.playState = ANIM_ENDED;
    journal.clear();
    app()->updating();
    app()->touchBegan(0, at, at);
    app()->touchEnded(0, at, at);
    EXPECT_EQ(journal, (std::vector<std::string>{"r update", "r touch 0 10", "r touch 2 10"}));
    closeTips();
    retire(&screen);
}
