#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/HTrackBar.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/CustomSettings.h"
#include "Sources/Game_States/MenuFactory.h"
#include "Sources/Game_States/OptionsMenu.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/ActiveState.h"
#include "support/RecordingState.h"
#include "support/SettingsPageScene.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

StateManager* manager() { return MainApp::getInstance()->getStateManager(); }

// The options screen as the active screen, with stand-ins for the screens it leads to.
class OptionsScreen : public SettingsPageScene {
protected:
    void SetUp() override {
        SettingsPageScene::SetUp();
        // The stand-ins take the place of the screens the application registered, if it did.
        for (const auto& [id, state] : leadsTo) {
            if (AppState* registered = manager()->findAppState(id)) {
                replaced.push_back({id, registered});
                manager()->remove(registered, false);
            }
            manager()->add(id, state);
        }
        printedBy([&] { active = std::make_unique<ActiveState>(options); });
        ASSERT_TRUE(active->ok());
        // Runs once the screen is active, so nothing done on the way in shows in the data. The 500
        // is a mark: erasing leaves 0, which tells kept progress from erased progress.
        data().reset();
        data().money = 500;
    }
    void TearDown() override {
        printedBy([&] {
            // Leftover boxes are answered one at a time with the point that means No in the reset
            // question. The limit of 200 keeps a box that never closes from hanging the run.
            for (int i = 0; i < 200 && manager()->getPopupCount() > 0; ++i) answer({300, 210});
            active.reset();
            for (const auto& [id, state] : leadsTo) {
                manager()->kill(state);
                for (int i = 0; i < 10 && state->mStatus != STATUS_DEAD; ++i) manager()->update();
                manager()->remove(state, false);
            }
            for (const auto& [id, state] : replaced) manager()->add(id, state);
            // The tour is shared by the whole program and the reset test ends on the USA one, so
            // it is put back for the tests that follow.
            SwitchTourData(TOUR_CLASSIC);
        });
        SettingsPageScene::TearDown();
    }

    static GameData& data() { return *GameData::getInstance(); }
    void frames(int count) {
        printedBy([&] {
            for (int i = 0; i < count; ++i) manager()->update();
        });
    }
    static void tap(_TPoint<float> at) {
        // Both halves of the touch use finger 0 and the same point, with no update between them.
        // The reset test counts its popup right after a tap, so a click is handled inside these
        // calls, while a change of screen needs frames() afterwards.
        printedBy([&] {
            manager()->translateTouch(TOUCH_BEGAN, 0, at);
            manager()->translateTouch(TOUCH_ENDED, 0, at);
        });
    }
    // A button of the top message box, once it is on; then the box's closing.
    void answer(_TPoint<float> at) {
        // The 40 updates after the tap also cover a box that the answer itself opens: after Yes in
        // the reset question, the success box is already counted when this returns.
        frames(2);
        tap(at);
        frames(40);
    }
    bool isOn(int id) const {
        AppState* state = manager()->findAppState(id);
        // A state that is registered but still coming on or going off does not count. An id with
        // no state gives false, because the null check comes first.
        return state && manager()->getActiveState() == state && state->mStatus == STATUS_ON;
    }
    GuiItem* layoutItem(const char* title) {
        GuiItem* item = nullptr;
        // The search goes through the page's own factory, so it works only while the page exists;
        // leaving the screen deletes it.
        printedBy([&] { item = options->customSettings->menuFactory->findChildItem(title); });
        return item;
    }

    OptionsMenu* options = OptionsMenu::getInstance();
    RecordingState mainMenu{"main menu", nullptr}, classicTitle{"classic", nullptr}, usaTitle{"usa", nullptr};
    const std::vector<std::pair<int, AppState*>> leadsTo = {{MainApp::STATE_MAIN_MENU, &mainMenu},
                                                            {MainApp::STATE_TITLE_CLASSIC, &classicTitle},
                                                            {MainApp::STATE_TITLE_USA, &usaTitle}};
    std::vector<std::pair<int, AppState*>> replaced;
    std::unique_ptr<ActiveState> active;
};

}  // namespace

TEST_F(OptionsScreen, ShowsTheSettingsPageFullScreenWithPlainBackAndResetAndNoOpenFeint) {
    ASSERT_EQ(options->getChildCount(), 1);
    GuiItem* only = nullptr;
    options->enumChildItems(0, &only);
    EXPECT_EQ(only, options->customSettings);
    const Rect r = options->customSettings->getRect();
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}), (std::vector<float>{0, 0, 480, 320}));
    EXPECT_EQ(options->backButton, layoutItem("Back"));
    EXPECT_EQ(options->resetButton, layoutItem("Reset"));
    for (GuiItem* item : {options->backButton, options->resetButton}) {
        // The cast is unchecked and relies on the layout having made both items as AnimatedButton.
        auto* button = static_cast<AnimatedButton*>(item);
        EXPECT_EQ((std::vector<int>{button->animPress, button->animDisable, button->animRelease}),
                  (std::vector<int>{-1, -1, -1}))
            << button->getTitle() << " shows no press look";
    }
    // The item is still part of the layout, since it is found by its title; it is hidden, not left
    // out.
    EXPECT_FALSE(layoutItem("OpenFeint")->getVisible());
}

TEST_F(OptionsScreen, BackLeavesAtOnceForTheMainMenuAndTheSettingsAreSavedOnTheWay) {
    // Zeroed here so that saves made while the screen came up do not count: the single save
    // expected below belongs to leaving.
    settings().saved = 0;
    tap(settingsItemAt("ButtonBack"));
    frames(3);
    EXPECT_TRUE(isOn(MainApp::STATE_MAIN_MENU));
    EXPECT_EQ(options->getChildCount(), 0) << "the page is deleted when the screen goes off";
    EXPECT_EQ(settings().saved, 1);
}

TEST_F(OptionsScreen, ResetAsksFirstAndYesErasesTheProgressWritesItAndLeadsToTheTourTitle) {
    const struct {
        TourType tour;
        int title;
        const char* file;
    } cases[] = {
        {TOUR_CLASSIC, MainApp::STATE_TITLE_CLASSIC, "data/GameData.dat"},
        {TOUR_USA, MainApp::STATE_TITLE_USA, "data/usGameData.dat"},
    };
    for (const auto& c : cases) {
        // The tour is switched before the 500 is written, so the mark goes into the data that is
        // current for this case.
        printedBy([&] { SwitchTourData(c.tour); });
        // The classic case ends on its title screen, so the USA case has to bring the options
        // screen back before it can press Reset.
        if (!isOn(ActiveState::ID)) {
            printedBy([&] { manager()->changeState(ActiveState::ID); });
            frames(3);
        }
        ASSERT_TRUE(isOn(ActiveState::ID));
        data().money = 500;
        // Set to the menu song so that SONG_NONE at the end is a real change and not the value
        // left by the previous case.
        MainApp::getInstance()->mCurrentSong = MainApp::SONG_MENU;
        tap(settingsItemAt("ButtonReset"));
        ASSERT_EQ(manager()->getPopupCount(), 1) << "the question";
        EXPECT_EQ(data().money, 500) << "nothing is erased before the answer";
        answer({190, 210});  // Yes
        EXPECT_EQ(data().money, 0);
        // The && matters: file_size throws for a missing file, and here it is asked only once the
        // file is known to exist.
        EXPECT_TRUE(fs::is_regular_file(c.file) && fs::file_size(c.file) == GameData::FILE_SIZE) << c.file;
        ASSERT_EQ(manager()->getPopupCount(), 1) << "\"Data deleted successfully!\"";
        answer({240, 210});  // OK
        frames(3);
        EXPECT_TRUE(isOn(c.title)) << c.file;
        EXPECT_EQ(MainApp::getInstance()->mCurrentSong, MainApp::SONG_NONE) << "the music stops";
        // Removed so that later tests start without it; the test for No expects data/GameData.dat
        // to be absent.
        fs::remove(c.file);
    }
}

TEST_F(OptionsScreen, NoKeepsEverythingAndOtherClicksAreIgnored) {
    tap(settingsItemAt("ButtonReset"));
    answer({300, 210});  // No
    EXPECT_EQ(manager()->getPopupCount(), 0);
    EXPECT_EQ(data().money, 500);
    EXPECT_FALSE(fs::exists("data/GameData.dat"));
    // Leaving by Back shows within three updates, so the same wait here would reveal an unwanted
    // change of screen.
    frames(3);
    EXPECT_TRUE(isOn(ActiveState::ID));

    // The music slider's release reaches the screen, which does nothing with it.
    const Rect music = options->customSettings->musicSlider->getRect();
    tap({music.x + 10, music.y + 10});
    frames(3);
    EXPECT_TRUE(isOn(ActiveState::ID));
    EXPECT_EQ(manager()->getPopupCount(), 0);
    // The message goes straight to the handler with the back button as its item. Had it been taken
    // for a click, the three updates below would show the screen leaving.
    EXPECT_EQ(options->onGetMessage(nullptr, GUI_MSG_PRESS, 0, options->backButton), 0) << "only clicks count";
    frames(3);
    EXPECT_TRUE(isOn(ActiveState::ID));
}
