#pragma once

#include <bps/mmrenderer.h>

// The music player: owns the media-renderer context the music plays in.
class SoundPlayer {
public:
    // Creates the player on the first call.
    static SoundPlayer* Instance();
    virtual ~SoundPlayer() {}

    // The name of the media-renderer context, whose events the entry point asks for.
    const char* getContext() const { return mContextName; }
    // A state change of the context reported by the media renderer.
    void stateChanged(mmrenderer_state state);

    bool mIsPlaying = false;
    int mLastState = 0;

private:
    SoundPlayer() {}

    static SoundPlayer* pinstance;
    const char* mContextName = "rurirerarad";
};
