#pragma once

namespace Framework {

// Owner of the audio device and of the sound resources.
class AudioManager {
public:
    static AudioManager* getInstance();
    void initialize();
};

}  // namespace Framework
