#pragma once

#include "Framework/Resource_Manager/Resource.h"

namespace Framework {

// A music track played through the media renderer, one track at a time, with volume fades. The file
// is opened only when the track plays.
class Music : public Resource {
public:
    Music();
    ~Music() override;
    // Puts the volume at the settings volume.
    bool reset() override;
    bool load() override { return true; }
    // A current track stops being current.
    void unload() override;

    // Makes this track play: at once when nothing plays, else after the playing track has faded out
    // over time seconds. loop -1 repeats for ever.
    void play(int loop, float time);
    // Time 0 stops the player at once, whatever it plays; any other time fades this track out.
    void stop(float time);
    // Fades to mfVolumeToGo over time seconds.
    void fadeOn(float time);
    // Fades to 0 over time seconds.
    void fadeOff(float time);
    // This track is current and the player plays.
    bool isPlaying() const;

    // Runs the fade of the current track once a frame; a fade over t seconds takes 60 t updates.
    static void update();
    // Volume 0..100 or on (1) / off (0), with the codes of Sound; any other code is ignored, and
    // answers 0.
    static void setSettings(int code, int value);
    static int getSettings(int code);

    float mfVolume = 1.0f;      // 0..1, applied to the player while the track is current
    float mfVolumeStep = 0.0f;  // change per update while a fade runs
    float mfVolumeToGo = 1.0f;  // where fadeOn ends
    bool mbFadingOff = false;   // the fade runs down to 0 rather than to mfVolumeToGo

    static bool mbEnabled;
    static float mfVolumeFromSettings;
    static Music* mpCurrentPlaying;
    static Music* mpNextToPlay;  // plays when the current track has faded out
};

}  // namespace Framework
