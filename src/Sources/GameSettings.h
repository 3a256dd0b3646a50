#pragma once

#include <cstdint>

// The player's control options and a copy of the audio settings, kept in memory for the run only.
class GameSettings {
public:
    static GameSettings* getInstance();

    GameSettings();
    // Back to the default control options; the audio copies stay.
    void reset();
    // Nothing is stored: there is no settings file.
    void load();
    // Takes a copy of the audio settings of this moment; writes no file.
    void save();

    int32_t musicStatus = 0;
    int32_t musicVolume = 0;
    int32_t soundStatus = 0;
    int32_t soundVolume = 0;
    int32_t vibration = 0;
    int32_t sensitivity;
    int32_t controlMode;
    int32_t invertAxis;
    int32_t accelGainX;
    int32_t accelGainY;
    uint8_t saved = 0;
    uint8_t flyGuide;  // the protagonist draws its flight guide while set

private:
    static GameSettings* spInstance;
};
