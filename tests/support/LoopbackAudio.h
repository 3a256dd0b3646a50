#pragma once

// An OpenAL context of its own for a test, on OpenAL Soft's loopback device: nothing is heard, and
// the test renders the mix itself (44100 Hz, stereo, 16-bit) to check what was played. No sound
// card or driver is needed.
//
//     LoopbackAudio audio;
//     ASSERT_TRUE(audio.ok());
//     ... load and play sounds ...
//     std::vector<short> mix = audio.render(4410);   // the next 0.1 s
//
// The context is current from construction to destruction; the one current before comes back
// after. Sounds loaded under it must be destroyed before it.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

class LoopbackAudio {
public:
    static constexpr int RATE = 44100;
    // The peak of a silent mix: the 16-bit output is dithered.
    static constexpr int SILENT = 2;

    LoopbackAudio() : mPrevious(alcGetCurrentContext()) {
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        mRender = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        mDevice = open && mRender ? open(nullptr) : nullptr;
        const ALCint attributes[] = {ALC_FREQUENCY,        RATE, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, 0};
        mContext = mDevice ? alcCreateContext(mDevice, attributes) : nullptr;
        if (mContext && alcMakeContextCurrent(mContext)) alDistanceModel(AL_NONE);
    }
    ~LoopbackAudio() {
        alcMakeContextCurrent(mPrevious);
        if (mContext) alcDestroyContext(mContext);
        if (mDevice) alcCloseDevice(mDevice);
    }
    LoopbackAudio(const LoopbackAudio&) = delete;
    LoopbackAudio& operator=(const LoopbackAudio&) = delete;

    bool ok() const { return mContext && alcGetCurrentContext() == mContext; }

    // The next frames of the mix, left and right interleaved.
    std::vector<short> render(int frames) {
        std::vector<short> mix(2 * static_cast<size_t>(frames));
        mRender(mDevice, mix.data(), frames);
        return mix;
    }

    // The largest magnitude in samples [from, to) of a mix.
    static int peak(const std::vector<short>& mix, size_t from = 0, size_t to = SIZE_MAX) {
        int largest = 0;
        for (size_t i = from; i < mix.size() && i < to; ++i) largest = std::max(largest, std::abs(int(mix[i])));
        return largest;
    }

private:
    ALCcontext* mPrevious;
    ALCdevice* mDevice = nullptr;
    ALCcontext* mContext = nullptr;
    LPALCRENDERSAMPLESSOFT mRender = nullptr;
};
