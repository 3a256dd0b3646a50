/*
 * Shares one audio manager by counted requests and opens the default OpenAL device for it. Each
 * getInstance needs a matching release, since the object is deleted when the count falls from 1 to
 * 0. The constructor adds the two type keys before it opens the audio, and createResource answers
 * for the same two keys with a new object and for any other with null.
 */
#include "Framework/Sound_Manager/AudioManager.h"

#include <AL/al.h>

#include <string>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "bbutil.h"

namespace Framework {

AudioManager* g_pAudioManager = nullptr;
int g_ManagerRequestCount = 0;

AudioManager* AudioManager::getInstance() {
    ++g_ManagerRequestCount;
    if (!g_pAudioManager) g_pAudioManager = new AudioManager();
    return g_pAudioManager;
}

void AudioManager::release() {
    // After three requests, two releases lower the count to 1 and the third deletes the manager; a
    // release at 0 does nothing.
    if (g_ManagerRequestCount > 1) {
        --g_ManagerRequestCount;
    } else if (g_ManagerRequestCount == 1) {
        g_ManagerRequestCount = 0;
        delete g_pAudioManager;
        g_pAudioManager = nullptr;
    }
}

AudioManager::AudioManager() {
    addResourceType("SOUND");
    addResourceType("MUSIC");
    initialize();
}

AudioManager::~AudioManager() {
    removeResourceType("SOUND");
    removeResourceType("MUSIC");
}

Resource* AudioManager::createResource(char const* type) {
    const std::string key(type);
    if (key == "SOUND") return new Sound();
    if (key == "MUSIC") return new Music();
    return nullptr;
}

void AudioManager::initialize() {
    mAlContext = nullptr;
    mDevice = alcOpenDevice(nullptr);
    if (!mDevice) {
        SystemOut::getInstance()->write("AudioManager Error :: Unable to create de OpenAL Device.");
        return;
    }
    mAlContext = alcCreateContext(mDevice, nullptr);
    if (!mAlContext) {
        SystemOut::getInstance()->write("AudioManager Error :: Unable to create de OpenAL Context.");
        return;
    }
    alcMakeContextCurrent(mAlContext);
    // Needs the context made current just above. With AL_NONE the distance between a source and
    // the listener does not change its loudness.
    alDistanceModel(AL_NONE);
}

void AudioManager::vibrate() {
    if (mVibrationEnabled) vibrationDo();
}

}  // namespace Framework
