#pragma once

#include "Framework/GUI_Manager/GuiItem.h"

class MenuFactory;

namespace Framework {

class AnimatedButton;
class ButtonMultiToggle;
class ButtonToggle;
class HTrackBar;
class Sound;

// The settings page: music and sound switches and volumes, axis inversion, control mode,
// sensitivity, fly guide and calibration, each applied the moment it changes. The options screen
// and the pause page each build one full screen; the layout's "Back", "Reset" and "OpenFeint"
// belong to them: their clicks go to the parent, which finds them in menuFactory.
//
// An item the layout lacks is logged once when the page is built and its behaviour is left out.
class CustomSettings : public GuiItem {
public:
    // The flag has no effect.
    explicit CustomSettings(bool);
    // Ends with GameSettings::save.
    ~CustomSettings() override;

    int onGetMessage(GuiItem* sender, int message, int param, void* data) override;
    void onTouchEnd(_TPoint<float> p) override;
    void update() override;
    void render(RenderManager& renderer) override;

    // The layout button of that title, its press, disable and release looks taken away so that it
    // always shows its normal animation; null when the layout lacks it.
    AnimatedButton* plainButton(const char* title);
    // Opens the "CALIBRATION" box, whose OK takes the present tilt as neutral. The flag is not used.
    void calibState(bool);

    MenuFactory* menuFactory;           // owned (first child): the layout
    Sound* previewSound;                // "Pick up": lets the player hear the sound volume
    ButtonToggle* vibToggle = nullptr;  // hidden and disabled: there is nothing to vibrate
    ButtonToggle* musicToggle = nullptr;
    ButtonToggle* soundToggle = nullptr;
    HTrackBar* musicSlider;                    // owned (second child), 0..100
    HTrackBar* soundSlider;                    // owned (third child), 0..100
    ButtonToggle* invertAxisToggle = nullptr;  // on while the axis is inverted (invertAxis 0)
    ButtonToggle* controlModeToggle = nullptr;
    ButtonToggle* flyGuideToggle = nullptr;
    GuiItem* calibrateButton = nullptr;
    ButtonMultiToggle* sensitivityToggle = nullptr;  // high, normal, low
    bool calibrating = false;  // a black page that asks for the calibration pose; a release opens the box

private:
    // What a click on one of the page's own items does; its state is read after the click.
    void musicClicked();
    void soundClicked();
    void soundSliderReleased();
    void vibClicked();
    void invertAxisClicked();
    void controlModeClicked();
    void calibrateClicked();
    void flyGuideClicked();
    void sensitivityClicked();
};

}  // namespace Framework
