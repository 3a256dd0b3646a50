/*
 * Checks the CustomSettings page: its switches and sliders show the music, sound and steering
 * settings when it is built and change them when touched. The fixture builds the page under a
 * MessageLog, taps it at the places its layout gives, and compares the live settings, the saved
 * record and the clicks the page hands to its owner. A slider's new value takes effect in the
 * page's next update, so the volume tests tap first and update afterwards. The later tests cover
 * the calibration popups and a layout that lacks most items.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/ButtonMultiToggle.h"
#include "Framework/GUI_Manager/ButtonToggle.h"
#include "Framework/GUI_Manager/HTrackBar.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/Game_States/CustomSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/MenuFactory.h"
#include "Sources/MainApp.h"
#include "support/ActiveState.h"
#include "support/GuiJournal.h"
#include "support/SettingsPageScene.h"

using namespace Framework;

namespace {

// A page placed full screen as its owners place it, under a parent that keeps what it passes on.
class SettingsPage : public SettingsPageScene {
protected:
    void SetUp() override {
        // The base comes first because the page reads the settings and the layout while it is
        // constructed.
        SettingsPageScene::SetUp();
        build();
    }
    void TearDown() override {
        // Deleting the page still writes the settings record, so it has to happen before the scene
        // is taken down. It also means the page is gone before the preview sound it points to,
        // which as a later member is destroyed ahead of the owner.
        printedBy([&] { owner.reset(); });
        SettingsPageScene::TearDown();
    }

    // A new page reading the settings of this moment; the log of its building is kept.
    void build() {
        // The old page goes first, so that its save and anything it prints fall before the new
        // page is built and stay out of buildLog.
        owner.reset();
        owner = std::make_unique<MessageLog>();
        buildLog = stdoutOf([&] { page = new CustomSettings(true); });
        page->setPosition(240, 160, ALIGN_CENTER);
        page->setSize(480, 320);
        owner->addChildItem(page);
        // Placing and attaching the page may report messages of their own; tests start from an
        // empty list.
        owner->seen.clear();
        // Replaces the page's own preview so that previews() can count the plays.
        page->previewSound = &preview;
    }
    void tap(const std::string& layer) { tapAt(settingsItemAt(layer)); }
    void tapAt(_TPoint<float> at) {
        printedBy([&] { owner->tap(at); });
    }
    void update() {
        printedBy([&] { page->update(); });
    }
    // Plays of the preview sound so far (it counts its sources in turn).
    int previews() const { return preview.mLastSource + 1; }
    // Clicks the page passed on to its owner, by the item clicked.
    std::vector<void*> passedOn() const {
        std::vector<void*> items;
        // The page hands a click on in its own name with the clicked item as data, so both the
        // message and the sender are checked; presses and value changes are skipped.
        for (const GuiMessageSeen& m : owner->seen)
            if (m.msg == GUI_MSG_CLICK && m.sender == page) items.push_back(m.data);
        return items;
    }

    // Resetting this deletes the page as well, after which the page pointer must not be used until
    // build() has run again.
    std::unique_ptr<MessageLog> owner;
    CustomSettings* page = nullptr;
    std::string buildLog;
    Sound preview;  // never loaded: plays nothing, but counts
};

}  // namespace

TEST_F(SettingsPage, ShowsTheSettingsOfTheMomentItWasBuilt) {
    // Three mappings are easy to get wrong. The invert switch is on when invertAxis is 0, and off
    // for 1 and 7 alike. Control mode is on for 1 only, while the fly guide is on for any value
    // but 0, such as 3. A sensitivity outside 0 to 2, such as 9 or -1, shows as state 2.
    struct Case {
        const char* what;
        int music, sound, musicVolume, soundVolume, invertAxis, controlMode, sensitivity, flyGuide;
        bool musicOn, soundOn, invertOn, controlOn;
        int sensitivityState;
        bool flyGuideOn;
    } const cases[] = {
        {"the defaults", 1, 1, 50, 25, 1, 1, 1, 1, true, true, false, true, 1, true},
        {"everything off", 0, 0, 0, 100, 0, 0, 0, 0, false, false, true, false, 0, false},
        {"values outside the options", 2, 5, 100, 0, 7, 2, 9, 3, false, false, false, false, 2, true},
        {"a negative sensitivity", 1, 1, 50, 25, 1, 1, -1, 1, true, true, false, true, 2, true},
    };
    for (const Case& c : cases) {
        Music::mbEnabled = c.music == 1;
        Sound::mbEnabled = c.sound == 1;
        Music::setSettings(SETTING_VOLUME, c.musicVolume);
        Sound::setSettings(SETTING_VOLUME, c.soundVolume);
        settings().invertAxis = c.invertAxis;
        settings().controlMode = c.controlMode;
        settings().sensitivity = c.sensitivity;
        settings().flyGuide = static_cast<uint8_t>(c.flyGuide);
        // Built after the settings are in place, since the page takes its look from them on
        // construction.
        build();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(page->musicToggle->getActive(), c.musicOn);
        EXPECT_EQ(page->soundToggle->getActive(), c.soundOn);
        EXPECT_EQ(page->invertAxisToggle->getActive(), c.invertOn);
        EXPECT_EQ(page->controlModeToggle->getActive(), c.controlOn);
        EXPECT_EQ(page->sensitivityToggle->getState(), c.sensitivityState);
        EXPECT_EQ(page->flyGuideToggle->getActive(), c.flyGuideOn);
        // The slider itself holds a percentage, 50 for a volume of 50, whereas its value message
        // carries a fraction from 0 to 1.
        EXPECT_FLOAT_EQ(page->musicSlider->getTrackBarValue(), float(c.musicVolume));
        EXPECT_FLOAT_EQ(page->soundSlider->getTrackBarValue(), float(c.soundVolume));
        EXPECT_EQ(page->musicSlider->getEnabled(), c.musicOn) << "a slider takes touches only while its sound is on";
        EXPECT_EQ(page->soundSlider->getEnabled(), c.soundOn);
        // With the full layout no item may be reported as missing.
        EXPECT_EQ(countOf(buildLog, "MenuFactory ->"), 0) << buildLog;
    }

    // Nothing to vibrate: that switch is hidden and off. The sliders are placed on the screen.
    EXPECT_FALSE(page->vibToggle->getVisible());
    EXPECT_FALSE(page->vibToggle->getEnabled());
    const struct {
        HTrackBar* slider;
        Rect rect;
    } sliders[] = {{page->musicSlider, {328, 113, 110, 32}}, {page->soundSlider, {335, 163, 110, 32}}};
    // The page is 480 by 320 and centred on (240, 160), so its corner is the screen's origin and
    // these are screen coordinates.
    for (const auto& s : sliders) {
        const Rect r = s.slider->getRect();
        EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}),
                  (std::vector<float>{s.rect.x, s.rect.y, s.rect.w, s.rect.h}));
    }
    EXPECT_EQ(page->menuFactory->getParent(), page);
    EXPECT_EQ(page->previewSound, &preview);
}

TEST_F(SettingsPage, DeletingThePageSavesTheSettingsRecord) {
    // Changes the live volume only; the record receives it when the page is deleted.
    Music::setSettings(SETTING_VOLUME, 0);
    settings().saved = 0;
    printedBy([&] { owner.reset(); });
    EXPECT_EQ(settings().saved, 1);
    EXPECT_EQ(settings().musicVolume, 0);
}

TEST_F(SettingsPage, EachControlChangesItsSettingAtOnce) {
    // Which controls save the audio copy into the settings record (the steering ones do not).
    struct Case {
        const char* layer;
        std::function<bool()> changed;
        bool saves;
    } const cases[] = {
        {"CheckBoxMusic", [&] { return Music::getSettings(SETTING_STATUS) == 0 && !page->musicSlider->getEnabled(); },
         true},
        {"CheckBoxMusic", [&] { return Music::getSettings(SETTING_STATUS) == 1 && page->musicSlider->getEnabled(); },
         true},
        {"CheckBoxSound", [&] { return Sound::getSettings(SETTING_STATUS) == 0 && !page->soundSlider->getEnabled(); },
         true},
        {"CheckBoxSound", [&] { return Sound::getSettings(SETTING_STATUS) == 1 && page->soundSlider->getEnabled(); },
         true},
        {"CheckBoxInvertAxis", [&] { return settings().invertAxis == 0; }, true},
        {"CheckBoxInvertAxis", [&] { return settings().invertAxis == 1; }, true},
        {"CheckBoxControlMode", [&] { return settings().controlMode == 0; }, true},
        {"CheckBoxControlMode", [&] { return settings().controlMode == 1; }, true},
        {"CheckBoxFlyGuide", [&] { return settings().flyGuide == 0; }, false},
        {"CheckBoxFlyGuide", [&] { return settings().flyGuide == 1; }, false},
        {"MultiToggle3Sensitivity", [&] { return settings().sensitivity == 2 && gSteering.sensitivity == 0.5f; },
         false},
        {"MultiToggle3Sensitivity", [&] { return settings().sensitivity == 0 && gSteering.sensitivity == 1.4f; },
         false},
        {"MultiToggle3Sensitivity", [&] { return settings().sensitivity == 1 && gSteering.sensitivity == 1.0f; },
         false},
    };
    // The cases run in order on one page and build on each other: a switch is tapped off and then
    // on, and sensitivity steps from 1 to 2, 0 and back to 1. Invert axis and control mode save
    // the record as well; the fly guide and sensitivity do not.
    for (const Case& c : cases) {
        settings().saved = 0;
        // A status is 0 or 1, so -1 can only disappear when the tap has copied the live values
        // into the record.
        settings().musicStatus = settings().soundStatus = -1;
        tap(c.layer);
        EXPECT_TRUE(c.changed()) << c.layer;
        EXPECT_EQ(settings().saved, c.saves ? 1 : 0) << c.layer;
        if (c.saves) {
            EXPECT_EQ(settings().musicStatus, Music::getSettings(SETTING_STATUS)) << c.layer;
            EXPECT_EQ(settings().soundStatus, Sound::getSettings(SETTING_STATUS)) << c.layer;
        }
    }
    EXPECT_TRUE(passedOn().empty()) << "the page's own items are not passed on";
}

TEST_F(SettingsPage, TheVibrationSwitchSetsTheAudioManagersFlag) {
    // The page hides and disables this switch, and a tap would not reach it in that state.
    page->vibToggle->setEnabled(true);
    page->vibToggle->setVisible(true);
    // The switch starts off, so the first tap turns vibration on and the second turns it off.
    for (bool on : {true, false}) {
        tap("CheckBoxVib");
        EXPECT_EQ(AudioManager::getInstance()->mVibrationEnabled, on);
        EXPECT_EQ(settings().vibration, on ? 1 : 0) << "saved";
    }
}

TEST_F(SettingsPage, SlidersSetTheVolumesOneUpdateAfterTheTouch) {
    // Touch points are worked out from the sliders' own rectangles: the left edge gives 0, the
    // middle 50 and the right edge 100. The edge at x + w still counts as part of the slider.
    const Rect music = page->musicSlider->getRect(), sound = page->soundSlider->getRect();
    const struct {
        const char* what;
        _TPoint<float> at;
        std::function<int()> level;
        int expected;
    } cases[] = {
        {"music, left edge", {music.x, music.y + 10}, [] { return Music::getSettings(SETTING_VOLUME); }, 0},
        {"music, right edge",
         {music.x + music.w, music.y + 10},
         [] { return Music::getSettings(SETTING_VOLUME); },
         100},
        {"sound, the middle",
         {sound.x + sound.w / 2, sound.y + 10},
         [] { return Sound::getSettings(SETTING_VOLUME); },
         50},
        {"sound, right edge",
         {sound.x + sound.w, sound.y + 10},
         [] { return Sound::getSettings(SETTING_VOLUME); },
         100},
    };
    for (const auto& c : cases) {
        const int before = c.level();
        settings().saved = 0;
        tapAt(c.at);
        // The touch alone must leave the level as it was; the slider sends its value from the
        // update that follows.
        EXPECT_EQ(c.level(), before) << c.what << ": not before the update";
        update();
        EXPECT_EQ(c.level(), c.expected) << c.what;
        EXPECT_EQ(settings().saved, 1) << c.what;
    }
    // The last case of each slider was its right edge, so the saved record ends at 100 for both.
    EXPECT_EQ(settings().musicVolume, 100);
    EXPECT_EQ(settings().soundVolume, 100);

    // The level is truncated; a message without a value changes nothing.
    float almostAll = 0.999f;
    // Sent straight to the page to get a value no touch gives exactly: 0.999 is 99.9 percent and
    // becomes 99, not 100.
    printedBy([&] { page->onGetMessage(page->soundSlider, GUI_MSG_VALUE_CHANGED, 0, &almostAll); });
    EXPECT_FLOAT_EQ(Sound::mfVolumeFromSettings, volumeFromSetting(99));
    printedBy([&] { page->onGetMessage(page->soundSlider, GUI_MSG_VALUE_CHANGED, 0, nullptr); });
    EXPECT_FLOAT_EQ(Sound::mfVolumeFromSettings, volumeFromSetting(99));
}

TEST_F(SettingsPage, TheSoundPreviewPlaysWhenSoundIsTurnedOnAndWhenItsSliderIsReleased) {
    tap("CheckBoxSound");
    EXPECT_EQ(previews(), 0) << "turning sound off plays nothing";
    tap("CheckBoxSound");
    EXPECT_EQ(previews(), 1) << "turning it on plays the preview once";
    const Rect sound = page->soundSlider->getRect(), music = page->musicSlider->getRect();
    // No update runs between this tap and the check, so it is the release that plays the preview
    // and not the change of value.
    tapAt({sound.x + sound.w / 2, sound.y + 10});
    EXPECT_EQ(previews(), 2) << "a release on the sound slider";
    // The sound slider's click is used up by the page, unlike the music slider's below.
    EXPECT_TRUE(passedOn().empty());

    // The music slider's release is the owner's business.
    tapAt({music.x + 20, music.y + 10});
    EXPECT_EQ(previews(), 2);
    EXPECT_EQ(passedOn(), std::vector<void*>{page->musicSlider});
}

TEST_F(SettingsPage, TheOwnersButtonsReachTheOwnerWithTheItemClicked) {
    std::vector<void*> expected;
    // An item's title is its layer name without the "Button" in front: layer "ButtonBack" is found
    // as "Back".
    for (const char* title : {"Back", "Reset", "OpenFeint"}) {
        GuiItem* found = nullptr;
        printedBy([&] { found = page->menuFactory->findChildItem(title); });
        ASSERT_NE(found, nullptr) << title;
        expected.push_back(found);
        tap(std::string("Button") + title);
    }
    // Compared as a list, so the clicks must arrive once each and in the order of the taps.
    EXPECT_EQ(passedOn(), expected);
}

TEST_F(SettingsPage, CalibrateOpensTheCalibrationBoxWhoseOkIsFollowedByItsAnswer) {
    ActiveState active;
    ASSERT_TRUE(active.ok());
    StateManager* manager = MainApp::getInstance()->getStateManager();
    auto* calibrate = static_cast<AnimatedButton*>(page->calibrateButton);
    EXPECT_EQ((std::vector<int>{calibrate->animPress, calibrate->animDisable, calibrate->animRelease}),
              (std::vector<int>{-1, -1, -1}))
        << "it shows its normal look only";
    // A box takes touches once it is on.
    auto okThenFrames = [&] {
        // The first update brings the box on, the tap lands on its OK button, and the 60 updates
        // give it time to close and the next box time to appear.
        printedBy([&] {
            manager->update();
            manager->translateTouch(TOUCH_BEGAN, 0, {240, 210});
            manager->translateTouch(TOUCH_ENDED, 0, {240, 210});
            for (int i = 0; i < 60; ++i) manager->update();
        });
    };

    settings().saved = 0;
    tap("ButtonCalibrate");
    ASSERT_EQ(manager->getPopupCount(), 1);
    // Fixes the values from before OK, so that the swapped pair afterwards can only come from OK
    // itself.
    EXPECT_EQ((std::vector<int>{settings().accelGainX, settings().accelGainY}), (std::vector<int>{240, 200}));
    okThenFrames();
    EXPECT_EQ((std::vector<int>{settings().accelGainX, settings().accelGainY}), (std::vector<int>{200, 240}))
        << "OK took the tilt of that moment as neutral";
    EXPECT_EQ(manager->getPopupCount(), 1) << "the box has closed and its answer is up";
    // The second round presses OK on the answer, after which no popup is left.
    okThenFrames();
    EXPECT_EQ(manager->getPopupCount(), 0);
    EXPECT_EQ(settings().saved, 0) << "calibration saves nothing";
    // The steering is a global that calibration changes, so it is put back to its defaults for the
    // tests that follow.
    gSteering = Steering();
}

TEST_F(SettingsPage, InCalibrationModeItIsABlackPageWhoseReleaseOpensTheBox) {
    ActiveState active;
    ASSERT_TRUE(active.ok());
    StateManager* manager = MainApp::getInstance()->getStateManager();
    // Pushing and popping the render state keeps one drawing of the page from affecting the next.
    auto draw = [&] {
        renderer.clearScreen();
        renderer.pushState();
        page->render(renderer);
        renderer.popState();
    };
    const Probe music{settingsItemAt("CheckBoxMusic").x, 20, GREEN};  // animation 3 of the "on" look shows green
    draw();
    expectPixels({music}, "the page");
    EXPECT_EQ(manager->getPopupCount(), 0) << "a release opens nothing normally";

    page->calibrating = true;
    printedBy(draw);
    // The probes near two opposite corners show that the black covers the whole page and not just
    // its controls.
    expectPixels({{music.x, music.y, BLACK}, {5, 5, BLACK}, {470, 310, BLACK}}, "calibrating");
    // The middle of the page, away from the Calibrate button: in this mode a release on the page
    // itself opens the box.
    tapAt({240, 160});
    EXPECT_EQ(manager->getPopupCount(), 1);
    printedBy([&] {
        // Taps OK before every update until both the box and its answer are gone, as the manager
        // is shared with other tests. The limit of 200 keeps a popup that never closes from
        // hanging the run.
        for (int i = 0; i < 200 && manager->getPopupCount() > 0; ++i) {
            manager->translateTouch(TOUCH_BEGAN, 0, {240, 210});
            manager->translateTouch(TOUCH_ENDED, 0, {240, 210});
            manager->update();
        }
    });
}

TEST_F(SettingsPage, AMissingItemIsLoggedOnceAndItsBehaviourLeftOut) {
    // Only the Back button is left in the layout, and the page is rebuilt because it reads the
    // layout on construction.
    useLayout(settingsLayout({"ButtonBack"}));
    build();
    for (const char* title :
         {"Music", "Sound", "Vib", "InvertAxis", "ControlMode", "Sensitivity", "FlyGuide", "Calibrate"})
        EXPECT_EQ(countOf(buildLog, std::string("MenuFactory -> ") + title + " not found! "), 1) << title;
    EXPECT_TRUE(page->musicSlider->getEnabled()) << "the sliders follow the audio settings";
    const Rect sound = page->soundSlider->getRect();
    // The left edge stands for volume 0, which shows that the slider works even without its
    // switch.
    tapAt({sound.x, sound.y + 10});
    update();
    EXPECT_EQ(Sound::getSettings(SETTING_VOLUME), 0);
    // Touches the places of the full layout's items, so a control that is missing must leave its
    // spot without effect.
    for (const LayoutItem& item : settingsLayoutItems()) tap(item.layer);
    GuiItem* back = nullptr;
    printedBy([&] { back = page->menuFactory->findChildItem("Back"); });
    EXPECT_EQ(passedOn(), std::vector<void*>{back}) << "only Back is there";
}
