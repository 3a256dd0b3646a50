#pragma once

namespace Framework {

// Owner of the audio device and of the sound resources.
class AudioManager {
public:
    static AudioManager* getInstance();
    void initialize();

    bool mVibrationEnabled = false;  // vibrate acts only while set
};

}  // namespace Framework
