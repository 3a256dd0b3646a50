#include "Framework/Sound_Manager/AudioManager.h"

namespace Framework {

AudioManager* AudioManager::getInstance() {
    static AudioManager* spInstance = new AudioManager();
    return spInstance;
}

void AudioManager::initialize() {}

}  // namespace Framework
