#include "SoundPlayer.h"

#include <cstdio>

SoundPlayer* SoundPlayer::pinstance = nullptr;

SoundPlayer* SoundPlayer::Instance() {
    if (!pinstance) pinstance = new SoundPlayer();
    return pinstance;
}

void SoundPlayer::stateChanged(mmrenderer_state state) {
    if (state == MMR_STOPPED && mIsPlaying && mLastState == MMR_PLAYING) {
        mIsPlaying = false;
        fprintf(stderr, "MMR_STOPPED\n");
    } else if (state == MMR_PLAYING) {
        mIsPlaying = true;
    }
    mLastState = state;
}
