#include "Framework/Sound_Manager/Sound.h"

namespace Framework {

int Sound::getSettings(int code) { return code == SETTING_VOLUME ? 100 : code == SETTING_STATUS ? 1 : 0; }

}  // namespace Framework
