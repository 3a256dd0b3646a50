#pragma once

// GL tests of the settings page and its owners: a small options sprite as SPRITE_OPTIONSMENU, a
// message-box sprite, and the audio settings, the audio manager's vibration flag and the settings
// record put back as they were after each test.
//
// The options sprite's animation 0 is a layout of every item the page knows, in one row along y 20
// (item i centred at x 20 + 40 i, 8 x 8 units); animations 1 to 40 each show one 16 x 16 atlas cell.

#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiItem.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Sources/GameSettings.h"
#include "SpriteScene.h"

// Layer name and first animation of each layout item, in the layout's order.
struct LayoutItem {
    const char* layer;
    int anim;
};
inline const std::vector<LayoutItem>& settingsLayoutItems() {
    static const std::vector<LayoutItem> items = {
        {"CheckBoxMusic", 1},
        {"CheckBoxSound", 4},
        {"CheckBoxVib", 7},
        {"CheckBoxInvertAxis", 10},
        {"CheckBoxControlMode", 13},
        {"CheckBoxFlyGuide", 16},
        {"MultiToggle3Sensitivity", 19},
        {"ButtonCalibrate", 22},
        {"ButtonBack", 24},
        {"ButtonReset", 26},
        {"ButtonOpenFeint", 28},
    };
    return items;
}

// Where the item of that layer name sits, (0, 0) for one the layout lacks.
inline Framework::_TPoint<float> settingsItemAt(const std::string& layer) {
    const std::vector<LayoutItem>& items = settingsLayoutItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (layer == items[i].layer) return {20.0f + 40.0f * i, 20.0f};
    return {0, 0};
}

// The layout with only the items of the names given (all of them when the list is empty).
inline TtrFile settingsLayout(const std::vector<std::string>& only = {}) {
    TtrFile file;
    file.tiles = atlasTiles();
    for (TtrTile& tile : file.tiles) tile.pivotX = tile.pivotY = 8;
    TtrAnim layout;
    for (const LayoutItem& item : settingsLayoutItems()) {
        bool wanted = only.empty();
        for (const std::string& name : only) wanted = wanted || name == item.layer;
        if (!wanted) continue;
        const Framework::_TPoint<float> at = settingsItemAt(item.layer);
        layout.layers.push_back({item.layer, {keyAt(0, -(item.anim + 1), int(at.x), int(at.y))}});
    }
    file.anims.push_back(layout);
    for (int k = 1; k <= 40; ++k) file.anims.push_back(TtrAnim{false, {{"art", {keyAt(0, k % 4 + 1)}}}});
    return file;
}

// The message boxes' sprite: animations 0 and 1 show one cell and open in 0.25 s.
inline TtrFile messageBoxSprite() {
    TtrFile file;
    file.tiles = {{0, 0, 16, 16, 8, 8}};
    for (int anim = 0; anim < 2; ++anim) file.anims.push_back(TtrAnim{false, {{"Box", {keyAt(0, 1), keyAt(15, 1)}}}});
    return file;
}

class SettingsPageScene : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        writeAsset("Common/Box_generic.ttr", messageBoxSprite().text());
        useLayout(settingsLayout());
        Framework::Music::setSettings(Framework::SETTING_STATUS, 1);
        Framework::Sound::setSettings(Framework::SETTING_STATUS, 1);
        Framework::Music::setSettings(Framework::SETTING_VOLUME, 50);
        Framework::Sound::setSettings(Framework::SETTING_VOLUME, 25);
        printedBy([] { settings().reset(); });
    }
    void TearDown() override {
        Framework::SPRITE_OPTIONSMENU = mSprite;
        Framework::Music::mbEnabled = mMusicOn;
        Framework::Music::mfVolumeFromSettings = mMusicVolume;
        Framework::Sound::mbEnabled = mSoundOn;
        Framework::Sound::mfVolumeFromSettings = mSoundVolume;
        Framework::AudioManager::getInstance()->mVibrationEnabled = mVibration;
        settings() = mSettings;
    }

    // The options sprite from now on.
    void useLayout(const TtrFile& file) { Framework::SPRITE_OPTIONSMENU = loadSprite(file); }

    static GameSettings& settings() { return *GameSettings::getInstance(); }

private:
    Framework::SpriteFL* mSprite = Framework::SPRITE_OPTIONSMENU;
    bool mMusicOn = Framework::Music::mbEnabled, mSoundOn = Framework::Sound::mbEnabled;
    float mMusicVolume = Framework::Music::mfVolumeFromSettings, mSoundVolume = Framework::Sound::mfVolumeFromSettings;
    bool mVibration = Framework::AudioManager::getInstance()->mVibrationEnabled;
    GameSettings mSettings = *GameSettings::getInstance();
};
