#pragma once

#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// Codes of the settings shared by sounds and music.
enum SettingCode { SETTING_VOLUME = 1, SETTING_STATUS = 2 };

// A sound effect.
class Sound : public Resource {
public:
    // Volume 0..100 or on (1) / off (0); any other code answers 0.
    static int getSettings(int code);
};

}  // namespace Framework
