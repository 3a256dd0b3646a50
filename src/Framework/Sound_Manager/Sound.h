#pragma once

#include <cstdio>

#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// Codes of the settings shared by sounds and music.
enum SettingCode { SETTING_VOLUME = 1, SETTING_STATUS = 2 };

// The gain 0..1 of a volume setting 0..100; values outside are brought into range.
inline float volumeFromSetting(int value) { return value > 100 ? 1.0f : value < 0 ? 0.0f : value * 0.01f; }

// Plays of one sound that may overlap.
constexpr int MAX_SOURCES_PER_BUFFER = 12;

// The buffer id of a sound whose file could not be read: every play of it is silent.
constexpr unsigned int NO_SOUND_BUFFER = 0xFFFFFFFFu;

// A sound effect: one OpenAL buffer holding the whole decoded file, played in turn on twelve
// sources bound to it.
class Sound : public Resource {
public:
    Sound();
    ~Sound() override;
    bool reset() override;
    // Reads the WAV file of the name; the sound stays silent when that fails, and still counts as
    // loaded.
    bool load() override;
    // Frees the decoded bytes; the buffer and the sources stay.
    void unload() override;

    // Starts the next source; its index 0..11, or -1 when sounds are off or all twelve still play.
    int play(bool loop);
    // Stops one source, or every source for an index outside 0..11.
    void stop(int index);
    bool isPlaying(int index);

    // Volume 0..100 or on (1) / off (0); any other code is ignored, and answers 0.
    static void setSettings(int code, int value);
    static int getSettings(int code);

    static bool mbEnabled;
    static float mfVolumeFromSettings;  // gain 0..1 of every play

    unsigned char* mData = nullptr;  // the decoded samples, kept after the upload
    unsigned int mBuffer = 0;
    unsigned int mSources[MAX_SOURCES_PER_BUFFER] = {};
    int mLastSource = -1;  // the next play takes the source after it

private:
    void deleteSourcesAndBuffer();
};

// Reads the sound file "<cwd>//app/native/assets/SFX/<name>.wav" into a new OpenAL buffer of the
// current context; its id, or NO_SOUND_BUFFER with a line naming the file. On success *data holds the
// samples, which the caller frees with delete[].
unsigned int loadWave(char const* name, unsigned char** data);
// Reads the chunks after the RIFF header and uploads the samples into buffer; false, with a line
// saying why, when the file is not 8- or 16-bit mono or stereo PCM or is cut short.
bool loadWav(FILE* file, unsigned int buffer, unsigned char** data);

}  // namespace Framework
