#pragma once

// The game's sound effects, loaded into their handles from the generated sound files on a loopback
// device of the test's own, and read back from their sources: which effects play now and which of
// them loop. Nothing is heard, and no time passes on the device, so an effect that was started plays
// on until something stops it: a sound that is never stopped stays in the list.
//
//     SoundSpy sounds;                 // in a run folder with the generated assets
//     ASSERT_TRUE(sounds.ok());
//     tell(bird, MSG_ROCKET_ON);
//     EXPECT_EQ(sounds.playing(), "Jet Pack looped");
//     sounds.silence();
//
// Sounds are switched on at full volume while the spy lives; the handles and the settings come back
// as they were when it goes.

#include <AL/al.h>

#include <memory>
#include <string>
#include <vector>

#include "Captured.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Sound.h"
#include "LoopbackAudio.h"

class SoundSpy {
public:
    SoundSpy() {
        Framework::Sound::mbEnabled = true;
        Framework::Sound::mfVolumeFromSettings = 1;
        for (const Effect& effect : effects()) {
            mSaved.push_back(*effect.handle);
            auto sound = std::make_unique<Framework::Sound>();
            sound->mName = effect.name;
            printedBy([&] {
                sound->reset();
                sound->load();
            });
            *effect.handle = sound.get();
            mSounds.push_back(std::move(sound));
        }
    }
    ~SoundSpy() {
        for (size_t i = 0; i < effects().size(); ++i) *effects()[i].handle = mSaved[i];
        mSounds.clear();  // before the device they were loaded on
        Framework::Sound::mbEnabled = mEnabled;
        Framework::Sound::mfVolumeFromSettings = mVolume;
    }
    SoundSpy(const SoundSpy&) = delete;
    SoundSpy& operator=(const SoundSpy&) = delete;

    // The device is current and every effect's file was read.
    bool ok() const {
        if (!mAudio.ok()) return false;
        for (const auto& sound : mSounds)
            if (sound->mBuffer == Framework::NO_SOUND_BUFFER) return false;
        return true;
    }

    // One entry a playing source, by the effect's file name, " looped" after a looping one, in the
    // order of the handles: "Jump", "Cannon, Cannon", "Firework looped"; "" while all is quiet.
    std::string playing() const {
        std::string list;
        for (const auto& sound : mSounds)
            for (ALuint source : sound->mSources) {
                ALint state = AL_STOPPED, looping = AL_FALSE;
                alGetSourcei(source, AL_SOURCE_STATE, &state);
                alGetSourcei(source, AL_LOOPING, &looping);
                if (state != AL_PLAYING) continue;
                list += (list.empty() ? "" : ", ") + sound->mName + (looping ? " looped" : "");
            }
        return list;
    }

    // Every effect stopped.
    void silence() {
        for (const auto& sound : mSounds) sound->stop(-1);
    }

private:
    struct Effect {
        Framework::Sound** handle;
        const char* name;
    };
    // The effects the game loads, by their handles and files.
    static const std::vector<Effect>& effects() {
        using namespace Framework;
        static const std::vector<Effect> EFFECTS = {
            {&SOUND_BUY, "Buy"},           {&SOUND_FIREWORK, "Firework"},      {&SOUND_JETPACK, "Jet Pack"},
            {&SOUND_MISSILE, "Missile"},   {&SOUND_PICKUP, "Pick up"},         {&SOUND_POGOSTICK, "Pogo Stick"},
            {&SOUND_SPRING, "Spring"},     {&SOUND_CANNON, "Cannon"},          {&SOUND_CATAPULT, "Catapult"},
            {&SOUND_CRASH, "Crash"},       {&SOUND_JUMP, "Jump"},              {&SOUND_TRAMPOLINE, "Trampoline"},
        };
        return EFFECTS;
    }

    // The game's audio manager makes its own context current when it opens; opened first, it
    // leaves the spy's current.
    Framework::AudioManager* mManager = Framework::AudioManager::getInstance();
    LoopbackAudio mAudio;  // made before the sounds, gone after them
    std::vector<std::unique_ptr<Framework::Sound>> mSounds;
    std::vector<Framework::Sound*> mSaved;
    bool mEnabled = Framework::Sound::mbEnabled;
    float mVolume = Framework::Sound::mfVolumeFromSettings;
};
