// The screens that read their sprite again on every visit, visited round after round in the whole
// application with the generated asset folder: the title, the opening skipped into the menu
// loading, the main menu, the traveler case, and the options with the reset question answered No.
// However many rounds, the registry keeps one copy of every sprite. No frame is read, so none is
// drawn.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "Framework/GUI_Manager/GuiItem.h"
#include "Sources/Game_States/OptionsMenu.h"
#include "Sources/MainApp.h"
#include "support/AppHarness.h"
#include "support/Registry.h"
#include "support/UndrawnFrames.h"

using namespace Framework;

namespace {

// The sprites of which the registry keeps more than one copy, with their counts.
std::map<std::string, int> spritesKeptTwice() {
    std::map<std::string, int> copies = registeredCounts("SPRITE");
    for (auto it = copies.begin(); it != copies.end();) it = it->second > 1 ? std::next(it) : copies.erase(it);
    return copies;
}

}  // namespace

TEST(RevisitRun, RoundsOfTheTitleTheMenusTheCaseAndTheResetQuestionKeepOneCopyOfEverySprite) {
    AppHarness app;
    ASSERT_TRUE(app.ok());
    app.start();
    const UndrawnFrames undrawn;
    // A returning player whose tutorials are over, so that no tip holds a screen up.
    app.data().flights = 3;
    app.data().menuTutorialStage = 2;
    app.data().shopTutorialStage = 3;
    app.data().caseTutorialStage = 3;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each screen in turn, asked for or tapped into, until it is on.
        const auto reach = [&](int id, const std::function<void()>& ask) {
            printedBy([&] {
                ask();
                app.framesUntilOn(id, 1000, [&](int) {
                    if (app.isOn(MainApp::STATE_MENU_LOADING)) app.tap(240, 160);
                });
            });
            return app.isOn(id);
        };
        ASSERT_TRUE(reach(MainApp::STATE_TITLE_CLASSIC, [&] { app.changeState(MainApp::STATE_TITLE_CLASSIC); }));
        ASSERT_TRUE(reach(MainApp::STATE_INTRO_TO_MENU, [&] { app.tap(400, 280); }));
        ASSERT_TRUE(reach(MainApp::STATE_MAIN_MENU, [&] { app.tap(240, 160); })) << "skipped into the menu loading";
        ASSERT_TRUE(reach(MainApp::STATE_ACHIEVEMENTS, [&] { app.changeState(MainApp::STATE_ACHIEVEMENTS); }));
        ASSERT_TRUE(reach(MainApp::STATE_OPTIONS, [&] { app.changeState(MainApp::STATE_OPTIONS); }));
        const Rect reset = OptionsMenu::getInstance()->resetButton->getRect();
        printedBy([&] {
            app.tap(reset.x + reset.w / 2, reset.y + reset.h / 2);
            app.frames(40);
        });
        ASSERT_EQ(app.states()->getPopupCount(), 1) << "the reset question";
        printedBy([&] {
            app.tap(300, 210);  // No
            app.frames(40);
        });
        ASSERT_EQ(app.states()->getPopupCount(), 0);
        EXPECT_EQ(spritesKeptTwice(), (std::map<std::string, int>{}));
    }
}
