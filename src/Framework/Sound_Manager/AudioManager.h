#pragma once

#include <AL/alc.h>

#include "Framework/Resource_Manager/ResManagerBase.h"

namespace Framework {

// Owner of the OpenAL device and context, and the manager of the "SOUND" and "MUSIC" resources.
class AudioManager : public ResManagerBase {
public:
    // Counts the request; the first one creates the manager, which opens the audio.
    static AudioManager* getInstance();
    // The reference-counted release: the last one deletes the manager (the device stays open).
    static void release();

    AudioManager();
    ~AudioManager() override;
    Resource* createResource(char const* type) override;

    // Opens the default device and makes a context on it current. Without a device (no sound card)
    // one line says so and every sound stays silent.
    void initialize();
    // Drives the vibration hook while mVibrationEnabled is set.
    void vibrate();
    void loadResource(int) {}

    bool mVibrationEnabled = false;  // vibrate acts only while set
    ALCdevice* mDevice = nullptr;
    ALCcontext* mAlContext = nullptr;
};

extern AudioManager* g_pAudioManager;
extern int g_ManagerRequestCount;

}  // namespace Framework
