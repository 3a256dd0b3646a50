/*
 * Plays one track at a time through the musicPlayer functions and moves from track to track by
 * fading. The static pointers hold the state: mpCurrentPlaying is the track loaded in the player
 * and mpNextToPlay the one waiting for it to fade out. play, stop and setSettings mostly just set
 * a volume step, and update, called once a frame, applies it, sends the volume to the player and
 * makes the switch when the volume reaches 0. Without calls to update no fade moves and no waiting
 * track starts.
 */
#include "Framework/Sound_Manager/Music.h"

#include <cstdio>

#include "Framework/Sound_Manager/Sound.h"
#include "Framework/Utils.h"
#include "SoundPlayer.h"

namespace Framework {

namespace {

// A fade time of 0 or less takes one update.
float fadeTime(float time) { return time > 0 ? time : FRAME_TIME; }

}  // namespace

bool Music::mbEnabled = true;
float Music::mfVolumeFromSettings = 1.0f;
Music* Music::mpCurrentPlaying = nullptr;
Music* Music::mpNextToPlay = nullptr;

Music::Music() : Resource("MUSIC") {}

Music::~Music() {
    // update and play follow both static pointers, so neither may outlive its track.
    if (mpCurrentPlaying == this) mpCurrentPlaying = nullptr;
    if (mpNextToPlay == this) mpNextToPlay = nullptr;
}

bool Music::reset() {
    mfVolume = mfVolumeFromSettings;
    mfVolumeStep = 0;
    mfVolumeToGo = mfVolumeFromSettings;
    return true;
}

void Music::unload() {
    // The player holds the file of the current track, so unloading another track must leave it
    // alone.
    if (mpCurrentPlaying != this) return;
    musicPlayerUnload();
    mpCurrentPlaying = nullptr;
}

void Music::play(int loop, float time) {
    Music* current = mpCurrentPlaying;
    if (current == this) {
        if (!musicPlayerIsPlaying()) {
            musicPlayerPlay(loop);
            fadeOn(time);
        } else if (mpNextToPlay) {
            // Asked for again while fading out towards another track: this one stays.
            mpNextToPlay = nullptr;
            fadeOn(time);
        }
        return;
    }
    // The player is busy: this track waits and update loads it once the current one is silent. A
    // later request for a third track replaces the waiting one.
    if (current && musicPlayerIsPlaying()) {
        mpNextToPlay = this;
        current->fadeOff(time);
        return;
    }
    // A current track that is not playing still has its file loaded, which must go before the next
    // load.
    if (current) musicPlayerUnload();
    musicPlayerLoad(mName.c_str());
    mpCurrentPlaying = this;
    // With music off the track is still loaded and made current, so that setSettings finds it and
    // can start it when music is turned on.
    if (!mbEnabled) return;
    musicPlayerPlay(loop);
    fadeOn(time);
}

void Music::stop(float time) {
    if (time != 0) {
        fadeOff(time);
        return;
    }
    musicPlayerStop();
    mpNextToPlay = nullptr;  // a stopped player has nothing to switch from
}

void Music::fadeOn(float time) {
    // The step is the whole distance divided by the number of updates. From 0.25 to 1.0 over 1
    // second at 60 updates a second it is 0.75 / 60 = 0.0125. When the volume is already at its
    // goal the step is 0 and nothing moves.
    mfVolumeStep = (mfVolumeToGo - mfVolume) * FRAME_TIME / fadeTime(time);
    mbFadingOff = false;
    std::printf("fadeOn %f\n", mfVolumeStep);
}

void Music::fadeOff(float time) {
    mfVolumeStep = -FRAME_TIME * mfVolume / fadeTime(time);
    mbFadingOff = true;
    std::printf("fadeOff %f\n", mfVolumeStep);
}

bool Music::isPlaying() const { return mpCurrentPlaying == this && musicPlayerIsPlaying(); }

void Music::update() {
    Music* track = mpCurrentPlaying;
    if (!track || !track->isPlaying()) return;
    track->mfVolume += track->mfVolumeStep;
    const float end = track->mbFadingOff ? 0.0f : track->mfVolumeToGo;
    const float step = track->mfVolumeStep;
    // Adding steps rarely lands exactly on the end, so a step past it is brought back and the fade
    // ends. The sign of the step tells which side counts as past.
    if ((step > 0 && track->mfVolume > end) || (step < 0 && track->mfVolume < end)) {
        track->mfVolume = end;
        track->mfVolumeStep = 0;
        track->mbFadingOff = false;
        std::printf("no se que es esto... mfVolumeToGo\n");
    }
    if (track->mfVolume <= 0) {
        track->mfVolume = 0;
        track->mfVolumeStep = 0;
        track->mbFadingOff = false;
        // The silent track gives way here. The player is stopped and emptied before the next file
        // is loaded, and the repeat count comes from SoundPlayer because a waiting track stores
        // none.
        if (Music* next = mpNextToPlay) {
            std::printf("next play\n");
            musicPlayerStop();
            musicPlayerUnload();
            musicPlayerLoad(next->mName.c_str());
            mpCurrentPlaying = next;
            mpNextToPlay = nullptr;
            if (mbEnabled) musicPlayerPlay(SoundPlayer::Instance()->mRepeat);
            // Starts from the volume the track holds: one just reset is at its goal and gets step
            // 0, while one faded out earlier rises from 0.
            next->fadeOn(1.0f);
            track = next;
        }
    }
    // Asking the player for its volume avoids repeated calls once a fade has settled, and also
    // corrects the volume after a switch.
    if (musicPlayerGetVolume() != track->mfVolume) {
        std::printf("set mfVolume %f\n", track->mfVolume);
        musicPlayerSetVolume(track->mfVolume);
    }
}

void Music::setSettings(int code, int value) {
    Music* current = mpCurrentPlaying;
    if (code == SETTING_VOLUME) {
        mfVolumeFromSettings = volumeFromSetting(value);
        if (!current) return;
        current->mfVolumeToGo = mfVolumeFromSettings;
        current->fadeOn(1.0f);
        return;
    }
    if (code != SETTING_STATUS) return;
    mbEnabled = value == 1;
    if (!current) return;
    if (!mbEnabled) {
        std::printf("set volume setting to 0 \n");
        current->mfVolumeToGo = 0;
        current->stop(1.0f);
        return;
    }
    // A track already playing at the settings volume is left alone, so turning music on twice
    // restarts no fade.
    if (current->isPlaying() && current->mfVolume == mfVolumeFromSettings &&
        current->mfVolumeToGo == mfVolumeFromSettings)
        return;
    current->mfVolumeToGo = mfVolumeFromSettings;
    current->fadeOn(1.0f);
    // Starts a track that was loaded while music was off. If the player already runs, this call
    // does no more than cancel a waiting track.
    current->play(-1, 1.0f);
    std::printf("set volume from settings %f\n", current->mfVolumeToGo);
}

int Music::getSettings(int code) {
    if (code == SETTING_STATUS) {
        std::printf("return setting music STATUS: %i\n", mbEnabled ? 1 : 0);
        return mbEnabled ? 1 : 0;
    }
    if (code == SETTING_VOLUME) {
        const int volume = static_cast<int>(100 * mfVolumeFromSettings);
        std::printf("return setting music VOLUME: %i\n", volume);
        return volume;
    }
    return 0;
}

}  // namespace Framework
