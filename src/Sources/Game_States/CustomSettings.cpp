/*
 * Builds the page from the menuFactory layout plus two sliders made here, fills the widgets from
 * the stored settings, then turns widget messages back into settings. The constructor loads
 * GameSettings before it reads any of its fields. Later input arrives in onGetMessage: slider
 * changes go to Music or Sound, a click goes through a table to a handler that reads the widget's
 * new state, and a click the table lacks goes to the parent.
 */
#include "Sources/Game_States/CustomSettings.h"

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/ButtonMultiToggle.h"
#include "Framework/GUI_Manager/ButtonToggle.h"
#include "Framework/GUI_Manager/HTrackBar.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/MenuFactory.h"
#include "Sources/Game_States/Msgbox.h"

namespace Framework {

namespace {

constexpr char CALIBRATION_TEXT[] = "Position the phone \n in a comfortable angle \n and press OK";

void setActive(ButtonToggle* toggle, bool active) {
    if (toggle) toggle->setActive(active);
}

// The slider counts in 0..100 like the stored volume, yet its change message carries a fraction,
// which onGetMessage scales back: 75 here corresponds to 0.75 there.
HTrackBar* makeSlider(float volume, float x, float y, bool enabled) {
    HTrackBar* slider = new HTrackBar();
    slider->setTrackBarLimits(0, 100);
    slider->setTrackBarValue(volume);
    slider->setPosition(x, y, ALIGN_CENTER);
    slider->setSize(110, 32);
    slider->setEnabled(enabled);
    return slider;
}

}  // namespace

CustomSettings::CustomSettings(bool)
    : GuiItem("CUSTOM_SETTINGS"),
      previewSound(static_cast<Sound*>(ResourceManager::getInstance()->getResource("SOUND", "Pick up"))) {
    // The layout must exist before the lookups below and before plainButton, which search it.
    menuFactory = new MenuFactory(SPRITE_OPTIONSMENU, 0);
    addChildItem(menuFactory);
    GameSettings* settings = GameSettings::getInstance();
    settings->load();

    musicToggle = menuFactory->findChild<ButtonToggle>("Music");
    soundToggle = menuFactory->findChild<ButtonToggle>("Sound");
    vibToggle = menuFactory->findChild<ButtonToggle>("Vib");
    invertAxisToggle = menuFactory->findChild<ButtonToggle>("InvertAxis");
    controlModeToggle = menuFactory->findChild<ButtonToggle>("ControlMode");
    sensitivityToggle = menuFactory->findChild<ButtonMultiToggle>("Sensitivity");
    flyGuideToggle = menuFactory->findChild<ButtonToggle>("FlyGuide");
    calibrateButton = plainButton("Calibrate");

    const bool musicOn = Music::getSettings(SETTING_STATUS) == 1, soundOn = Sound::getSettings(SETTING_STATUS) == 1;
    setActive(musicToggle, musicOn);
    setActive(soundToggle, soundOn);
    if (vibToggle) {
        vibToggle->setEnabled(false);
        vibToggle->setVisible(false);
    }
    // invertAxis is stored the other way round: 0 gives 1 - 0 = 1, toggle on; 1 gives 0, toggle
    // off. A value other than these two counts as not inverted.
    const bool inverted = settings->invertAxis == 0 || settings->invertAxis == 1 ? 1 - settings->invertAxis : false;
    setActive(invertAxisToggle, inverted);
    setActive(controlModeToggle, settings->controlMode == 1);
    if (sensitivityToggle) sensitivityToggle->setState(settings->sensitivity);
    setActive(flyGuideToggle, settings->flyGuide != 0);

    musicSlider = makeSlider(static_cast<float>(Music::getSettings(SETTING_VOLUME)), 383, 129, musicOn);
    addChildItem(musicSlider);
    soundSlider = makeSlider(static_cast<float>(Sound::getSettings(SETTING_VOLUME)), 390, 179, soundOn);
    addChildItem(soundSlider);
    calibrating = false;
}

AnimatedButton* CustomSettings::plainButton(const char* title) {
    AnimatedButton* button = menuFactory->findChild<AnimatedButton>(title);
    if (button) {
        button->setAnimPress(-1);
        button->setAnimDisable(-1);
        button->setAnimRelease(-1);
    }
    return button;
}

CustomSettings::~CustomSettings() {
    deleteAllChildItems();
    GameSettings::getInstance()->save();
}

int CustomSettings::onGetMessage(GuiItem* sender, int message, int, void* data) {
    // A message without a sender is first passed down to the children, stripped of its param and
    // data, and is then still handled below.
    if (!sender) sendToChilds(message, 0, nullptr);
    if (message == GUI_MSG_VALUE_CHANGED && data) {
        // data points to the slider's position as a fraction; the cast drops what is left over, so
        // 0.755 becomes 75. The slider is told by sender here, while clicks below are told by
        // data.
        const int level = static_cast<int>(*static_cast<float*>(data) * 100);
        if (sender == musicSlider) Music::setSettings(SETTING_VOLUME, level);
        if (sender == soundSlider) Sound::setSettings(SETTING_VOLUME, level);
        GameSettings::getInstance()->save();
        return 1;
    }
    if (message != GUI_MSG_CLICK) return 1;
    const struct {
        GuiItem* item;
        void (CustomSettings::*clicked)();
    } actions[] = {
        {soundSlider, &CustomSettings::soundSliderReleased},
        {musicToggle, &CustomSettings::musicClicked},
        {soundToggle, &CustomSettings::soundClicked},
        {vibToggle, &CustomSettings::vibClicked},
        {invertAxisToggle, &CustomSettings::invertAxisClicked},
        {controlModeToggle, &CustomSettings::controlModeClicked},
        {calibrateButton, &CustomSettings::calibrateClicked},
        {flyGuideToggle, &CustomSettings::flyGuideClicked},
        {sensitivityToggle, &CustomSettings::sensitivityClicked},
    };
    for (const auto& action : actions) {
        // An item missing from the layout is null. Without the first test a click carrying null
        // data would match it, and its handler would go through a null pointer.
        if (!action.item || action.item != data) continue;
        (this->*action.clicked)();
        return 1;
    }
    // "Back", "Reset", "OpenFeint" and the music slider's release are the owner's.
    sendToParent(GUI_MSG_CLICK, 0, data);
    return 1;
}

void CustomSettings::musicClicked() {
    const bool on = musicToggle->getActive();
    musicSlider->setEnabled(on);
    Music::setSettings(SETTING_STATUS, on);
    GameSettings::getInstance()->save();
}

void CustomSettings::soundClicked() {
    const bool on = soundToggle->getActive();
    soundSlider->setEnabled(on);
    Sound::setSettings(SETTING_STATUS, on);
    GameSettings::getInstance()->save();
    if (on) soundSliderReleased();
}

void CustomSettings::soundSliderReleased() {
    if (previewSound) previewSound->play(false);
}

void CustomSettings::vibClicked() {
    AudioManager* audio = AudioManager::getInstance();
    audio->mVibrationEnabled = vibToggle->getActive();
    if (audio->mVibrationEnabled) audio->vibrate();
    GameSettings::getInstance()->save();
}

void CustomSettings::invertAxisClicked() {
    // Mirrors the constructor: on stores 0, off stores 1.
    GameSettings::getInstance()->invertAxis = 1 - invertAxisToggle->getActive();
    GameSettings::getInstance()->save();
}

void CustomSettings::controlModeClicked() {
    GameSettings::getInstance()->controlMode = controlModeToggle->getActive();
    GameSettings::getInstance()->save();
}

void CustomSettings::calibrateClicked() { calibState(false); }

// Changes the value in memory only; the next save, at the latest the destructor's, writes it out.
// The same holds for the sensitivity.
void CustomSettings::flyGuideClicked() { GameSettings::getInstance()->flyGuide = flyGuideToggle->getActive(); }

void CustomSettings::sensitivityClicked() {
    const int state = sensitivityToggle->getState();
    GameSettings::getInstance()->sensitivity = state;
    // Applies the choice to the steering at once: state 0 sets sensitivity 1.4, 1 sets 1.0, 2 sets
    // 0.5, and another value changes nothing. Game::initialize applies the setting again when a
    // flight starts.
    Game::setSensitivityOption(state);
}

// The box gets the function itself, so the tilt is read when that runs, not when the box opens: an
// accelX of -0.3 then gives a rksAccelFix of 0.1.
void CustomSettings::calibState(bool) { Msgbox::Ok("CALIBRATION", CALIBRATION_TEXT, Game::calibrateAccel); }

void CustomSettings::onTouchEnd(_TPoint<float>) {
    if (calibrating) calibState(false);
}

void CustomSettings::update() { childsUpdate(); }

void CustomSettings::render(RenderManager& renderer) {
    if (!calibrating) {
        // The colour in force may be a leftover: Game::render, for one, sets red before it reaches
        // the pause page. The children start from opaque white instead.
        renderer.setColor(0xFFFFFFFF);
        childsRender(renderer);
        return;
    }
    renderer.pushState();
    renderer.setColor(0xFF000000);
    renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    renderer.popState();
    renderer.drawText(getSmallFont(), CALIBRATION_TEXT, 240, 160, ALIGN_CENTER);
}

}  // namespace Framework
