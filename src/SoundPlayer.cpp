/*
 * Plays one music track at a time through the platform's media renderer. The musicPlayer functions
 * at the end are the outer interface and go through the single SoundPlayer, whose first use
 * connects to the renderer. A track is named first and only opened by play, which stops the
 * current one, attaches the file, sets the repeat and starts it. Whether music is playing is known
 * from mIsPlaying, which play and stop set directly and stateChanged corrects from the renderer's
 * events. Failures leave their text in mErrorText.
 */
#include "SoundPlayer.h"

#include <bps/mmrenderer.h>
#include <mm/renderer.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Framework/Utils.h"

namespace {

// The renderer's error texts by error code.
const char* const ERROR_TEXTS[] = {
    "No error\n",
    "unKnown error\n",
    "invalid parameters\n",
    "An attempt to play or seek while there's no input attached or to talk to the context after it's been "
    "destroyed\n",
    "Input or output type not recognized by any plugin Speed out of range\n",
    "No plugin recognized data format\n",
    " The media format was recognized but file is DRM-protected and either uses an unsupported DRM scheme or the "
    "reason for failure is not one of the specific DRM errors listed below\n",
    "A seek or set speed call with media that doesn't support it  Attach/detach output with a plugin that doesn't "
    "support it\n",
    " I/O error at source\n",
    " I/O error at sink\n",
    "Can't open source\n",
    "Media currepted\n",
    "Can't open sink (possibly because no plugin recognizes it)\n",
    "No Memory or res unAvaiable\n",
    "No Memory or res unAvaiable\n",
    "No rights to play the file\n",
    " DRM data store is corrupted\n",
};

// The output level 0..100 of a volume 0..1: 100 + 20 log10(volume), truncated.
int outputLevel(float volume) {
    // Written as a negation so that NaN gives 0 too; log10 of 0 would be minus infinity. A volume
    // of 0.5 gives 100 - 6.02, so 93, and anything above 1 gives 100.
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::clamp(100 + 20 * std::log10(volume), 0.0f, 100.0f));
}

}  // namespace

SoundPlayer* SoundPlayer::pinstance = nullptr;

SoundPlayer* SoundPlayer::Instance() {
    // The pointer is set even when init() fails, so setup is not tried again here; mErrorText then
    // holds the reason.
    if (!pinstance) pinstance = new SoundPlayer();
    return pinstance;
}

SoundPlayer::SoundPlayer() { init(); }

// Each step needs the handle made by the one before, so the first failure ends the setup. Handles
// already obtained stay in their members.
bool SoundPlayer::init() {
    mConnection = mmr_connect(nullptr);
    if (!mConnection) {
        mErrorText = strFormat("mmr_connect: %s", std::strerror(errno));
        return false;
    }
    mContext = mmr_context_create(mConnection, CONTEXT_NAME, 0, CONTEXT_MODE);
    if (!mContext) {
        mErrorText = strFormat("%s: %s", CONTEXT_NAME, std::strerror(errno));
        return false;
    }
    mOutputId = mmr_output_attach(mContext, OUTPUT_URL, "audio");
    if (mOutputId < 0) {
        mErrorText = mmrerror(mContext);
        return false;
    }
    if (mmr_output_parameters(mContext, mOutputId, strm_dict_new()) != 0) {
        mErrorText = mmrerror(mContext);
        return false;
    }
    return true;
}

void SoundPlayer::setFilename(char const* path) { mFilename = path; }

void SoundPlayer::play(int loops) {
    std::fprintf(stderr, "loops: %d\n", loops);
    // Kept for later calls: play(path) takes its repeat count from here, so calling it directly
    // reuses the last one.
    mRepeat = loops;
    play(mFilename.c_str());
}

void SoundPlayer::play(char const* path) {
    if (mIsPlaying) stop();
    std::fprintf(stderr, "SoundPlayer.play: %s\n", path);
    // -1 becomes "all" and any other count its digits, so 2 is sent as "2".
    const std::string repeat = mRepeat == -1 ? "all" : std::to_string(mRepeat);
    strm_dict_t* input = strm_dict_set(strm_dict_new(), "repeat", repeat.c_str());
    if (!loadSound(path)) {
        // The dictionary is still ours on this path. Once given to mmr_input_parameters it belongs
        // to the renderer, even if that call fails, so the later returns must not destroy it.
        strm_dict_destroy(input);
        std::printf("Error loading sound\n");
        return;
    }
    // The repeat setting goes to the input that loadSound has just attached, so it has to follow
    // the attach and come before the start.
    if (mmr_input_parameters(mContext, input) != 0) {
        mErrorText = mmrerror(mContext);
        std::fprintf(stderr, "Error al setear loop: %s", mErrorText.c_str());
        return;
    }
    if (mmr_play(mContext) != 0) {
        mErrorText = mmrerror(mContext);
        return;
    }
    // Set without waiting for the playing event, so musicPlayerIsPlaying answers true straight
    // after a successful start.
    mIsPlaying = true;
}

bool SoundPlayer::loadSound(char const* path) {
    std::error_code error;
    const std::string directory = std::filesystem::current_path(error).string();
    if (error) {
        mErrorText = "Can't read the working directory: " + error.message() + "\n";
        std::fputs(mErrorText.c_str(), stderr);
        return false;
    }
    // An absolute path gives a double slash, which the renderer takes as one.
    const std::string url = "file://" + directory + "/" + path;
    std::fprintf(stderr, "Load music file: %s\n", url.c_str());
    if (mmr_input_attach(mContext, url.c_str(), "autolist") < 0) {
        mErrorText = mmrerror(mContext);
        std::fputs(mErrorText.c_str(), stderr);
        return false;
    }
    return true;
}

void SoundPlayer::stop() {
    // Cleared here, not left to the stopped event: a track played right after must not wait for it.
    mIsPlaying = false;
    // A failed stop is only recorded and printed; mIsPlaying stays false either way.
    if (mmr_stop(mContext) == 0) return;
    mErrorText = mmrerror(mContext);
    std::printf("%s", mErrorText.c_str());
}

void SoundPlayer::setVolume(float volume) {
    std::fprintf(stderr, "setVolume: %f\n", volume);
    // Stored as given, before the renderer answers: getVolume returns this value even if it lies
    // outside 0..1 or the output refuses it.
    mVolume = volume;
    const std::string level = std::to_string(outputLevel(volume));
    std::fprintf(stderr, "set log vol to %s", level.c_str());
    if (mmr_output_parameters(mContext, mOutputId, strm_dict_set(strm_dict_new(), "volume", level.c_str())) == 0)
        return;
    mErrorText = mmrerror(mContext);
    std::fputs(mErrorText.c_str(), stderr);
}

void SoundPlayer::stateChanged(int state) {
    // A stop counts only as the end of a track that was last reported playing. After stop() the
    // flag is already false, and a second stopped event in a row finds mLastState no longer
    // playing, so neither changes it.
    if (state == MMR_STOPPED && mIsPlaying && mLastState == MMR_PLAYING) {
        mIsPlaying = false;
        std::fprintf(stderr, "MMR_STOPPED\n");
    } else if (state == MMR_PLAYING) {
        mIsPlaying = true;
    }
    // Updated last, because the test above needs the state before this event.
    mLastState = state;
}

std::string SoundPlayer::mmrerror(mmr_context* context) {
    const mmr_error_info_t* info = mmr_error_info(context);
    // When the renderer supplies no error record, the unknown-error code is used instead.
    return errorText(info ? info->error_code : uint32_t(MMR_ERROR_UNKNOWN));
}

std::string SoundPlayer::errorText(unsigned int code) {
    // The code is the index, so the table must stay in code order. It covers 0 to 16; 17 gives
    // "unKnown error (code 17)".
    if (code < sizeof ERROR_TEXTS / sizeof *ERROR_TEXTS) return ERROR_TEXTS[code];
    return strFormat("unKnown error (code %u)\n", code);
}

void musicPlayerLoad(char const* name) {
    // Only the path is stored, copied before the temporary string goes; a missing file shows up at
    // play.
    SoundPlayer::Instance()->setFilename(strFormat("/app/native/assets/%s.mp4", name).c_str());
}

void musicPlayerPlay(int loops) {
    std::fprintf(stderr, "musicPlayerPlay(%d)\n", loops);
    SoundPlayer::Instance()->play(loops);
}

void musicPlayerStop() { SoundPlayer::Instance()->stop(); }

void musicPlayerUnload() { std::fprintf(stderr, "musicPlayerUnload()\n"); }

bool musicPlayerIsPlaying() { return SoundPlayer::Instance()->mIsPlaying; }

// Returns -1 until a volume has been set.
float musicPlayerGetVolume() { return SoundPlayer::Instance()->getVolume(); }

void musicPlayerSetVolume(float volume) { SoundPlayer::Instance()->setVolume(volume); }
