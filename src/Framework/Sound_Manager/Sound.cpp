/*
 * Plays short effects from one OpenAL buffer shared by twelve sources, so that plays of the same
 * sound can overlap. load makes the sources, has loadWave read the file into a buffer and binds it
 * to each source; play then takes the sources in rotation, with mLastSource as its position.
 * loadWave checks the RIFF header and passes the open file to loadWav, which walks the chunks and
 * uploads the samples. reset must come before a repeated load, because load overwrites the source
 * ids, the buffer id and mData without freeing them.
 */
#include "Framework/Sound_Manager/Sound.h"

#include <AL/al.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <memory>
#include <string>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Utils.h"

namespace Framework {

bool Sound::mbEnabled = true;
float Sound::mfVolumeFromSettings = 1.0f;

Sound::Sound() : Resource("SOUND") {}

Sound::~Sound() {
    delete[] mData;
    deleteSourcesAndBuffer();
}

bool Sound::reset() {
    // A sound loaded again after an unload first gives back what its last load made.
    deleteSourcesAndBuffer();
    mLastSource = -1;
    delete[] mData;
    mData = nullptr;
    return true;
}

void Sound::deleteSourcesAndBuffer() {
    // The sources go first, since OpenAL refuses to delete a buffer that is still bound to a
    // source.
    alDeleteSources(MAX_SOURCES_PER_BUFFER, mSources);
    if (mBuffer != NO_SOUND_BUFFER) alDeleteBuffers(1, &mBuffer);
    alGetError();  // sources never made, or no context: nothing was there to give back
    // Cleared ids keep a second call, such as the destructor's after a reset, from deleting
    // objects that have since been given the same numbers.
    std::fill(std::begin(mSources), std::end(mSources), 0u);
    mBuffer = 0;
}

bool Sound::load() {
    alGenSources(MAX_SOURCES_PER_BUFFER, mSources);
    mBuffer = loadWave(mName.c_str(), &mData);
    for (unsigned int source : mSources) alSourcei(source, AL_BUFFER, static_cast<ALint>(mBuffer));
    alGetError();  // binding a silent sound fails; that error is nobody else's
    return true;
}

void Sound::unload() {
    // OpenAL copied the samples during the upload, so the sound can still be played without these
    // bytes.
    delete[] mData;
    mData = nullptr;
}

int Sound::play(bool loop) {
    if (!mbEnabled) return -1;
    // From -1 the first play takes source 0, and after source 11 comes (11 + 1) % 12 = 0. The
    // position moves on even when the play is refused, so the next call tries the following
    // source.
    mLastSource = (mLastSource + 1) % MAX_SOURCES_PER_BUFFER;
    if (!isPlaying(mLastSource)) {
        const ALuint source = mSources[mLastSource];
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source);
        // The gain is set at each play, so a changed volume setting is heard from the next play on
        // and leaves running sources as they are.
        alSourcef(source, AL_GAIN, mfVolumeFromSettings);
        return mLastSource;
    }
    SystemOut* out = SystemOut::getInstance();
    out->write("====== Sound::play() WARNING :: All the sources are currently playing.");
    out->write(strFormat("===> Sound name: %s", mName.c_str()));
    out->write("===> Maybe you want to increase the maximum source per buffer simoultaniusly playing.");
    out->write("===> See MAX_SOURCES_PER_BUFFER in << AudioManager >>");
    out->write(std::string(83, '='));
    return -1;
}

void Sound::stop(int index) {
    if (index >= 0 && index < MAX_SOURCES_PER_BUFFER) {
        alSourceStop(mSources[index]);
        return;
    }
    // The -1 returned by a refused play also leads here and stops all twelve sources. The rotation
    // starts again at source 0.
    alSourceStopv(MAX_SOURCES_PER_BUFFER, mSources);
    mLastSource = -1;
}

bool Sound::isPlaying(int index) {
    if (index < 0 || index >= MAX_SOURCES_PER_BUFFER) {
        // Asking with an index out of range also restarts the rotation, so this query can change
        // which source plays next.
        mLastSource = -1;
        return false;
    }
    // Preset so that a failed query, which leaves state untouched, counts as not playing.
    ALint state = AL_INITIAL;
    alGetSourcei(mSources[index], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Sound::setSettings(int code, int value) {
    // Any value other than 1 turns sounds off. That refuses new plays but does not stop the
    // running ones.
    if (code == SETTING_STATUS) mbEnabled = value == 1;
    if (code == SETTING_VOLUME) mfVolumeFromSettings = volumeFromSetting(value);
}

int Sound::getSettings(int code) {
    if (code == SETTING_STATUS) return mbEnabled ? 1 : 0;
    if (code == SETTING_VOLUME) return static_cast<int>(100 * mfVolumeFromSettings);
    return 0;
}

namespace {

// Reads little-endian numbers and skips bytes of a file of known size, never past its end.
class WaveInput {
public:
    // Measures the file by seeking to its end, then returns to where the caller had read to. If
    // measuring fails mSize stays -1 and remaining answers 0, so loadWav gives up instead of
    // reading blindly.
    explicit WaveInput(FILE* file) : mFile(file) {
        const long start = std::ftell(file);
        if (start >= 0 && std::fseek(file, 0, SEEK_END) == 0) mSize = std::ftell(file);
        if (start >= 0) std::fseek(file, start, SEEK_SET);
    }
    long remaining() const {
        const long at = std::ftell(mFile);
        return at < 0 || mSize < at ? 0 : mSize - at;
    }
    bool read(void* bytes, size_t count) { return std::fread(bytes, 1, count, mFile) == count; }
    bool read16(unsigned int& value) { return readNumber(value, 2); }
    bool read32(unsigned int& value) { return readNumber(value, 4); }
    bool skip(unsigned int count) {
        // The bound is tested first because fseek can move past the end of a file without failing.
        return count <= static_cast<unsigned long>(remaining()) && std::fseek(mFile, count, SEEK_CUR) == 0;
    }

private:
    bool readNumber(unsigned int& value, size_t count) {
        unsigned char bytes[4] = {};
        if (!read(bytes, count)) return false;
        value = 0;
        // Goes from the last byte to the first, as the lowest byte is stored first: 44 AC 00 00 in
        // hex becomes 0xAC44, which is 44100.
        for (size_t i = count; i-- > 0;) value = value << 8 | bytes[i];
        return true;
    }
    FILE* mFile;
    long mSize = -1;
};

bool failed(char const* text) {
    std::fputs(text, stderr);
    return false;
}

// The OpenAL format of 8- or 16-bit mono or stereo samples; 0 for any other.
ALenum sampleFormat(unsigned int bits, unsigned int channels) {
    struct Row {
        unsigned int bits, channels;
        ALenum format;
    };
    static const Row FORMATS[] = {
        {8, 1, AL_FORMAT_MONO8}, {8, 2, AL_FORMAT_STEREO8}, {16, 1, AL_FORMAT_MONO16}, {16, 2, AL_FORMAT_STEREO16}};
    for (const Row& row : FORMATS)
        if (row.bits == bits && row.channels == channels) return row.format;
    return 0;
}

}  // namespace

// Expects the file just after the 12-byte RIFF header, so the "fmt " chunk has to be the first
// one. *data is written only when everything has succeeded.
bool loadWav(FILE* file, unsigned int buffer, unsigned char** data) {
    WaveInput in(file);
    char id[4] = {};
    unsigned int size = 0, format = 0, channels = 0, rate = 0, bits = 0;
    unsigned char skipped[6];
    if (!in.read(id, 4) || std::memcmp(id, "fmt ", 4) != 0 || !in.read32(size))
        return failed("Failed to verify the magic value for the wave file format.\n");
    // The fields read below take 2 + 2 + 4 + 6 + 2 = 16 bytes. This check keeps size - 16 from
    // wrapping round; a chunk of 18 bytes leaves 2 to skip.
    if (size < 16) return failed("Failed to read the wave file's format: its \"fmt \" chunk is shorter than 16 bytes.\n");
    if (!in.read16(format) || format != 1)
        return failed("Unsupported audio file format (must be a valid PCM format).\n");
    if (!in.read16(channels)) return failed("Failed to read the wave file's channel count.\n");
    if (!in.read32(rate)) return failed("Failed to read the wave file's sample frequency.\n");
    if (!in.read(skipped, sizeof skipped))
        return failed("Failed to read past the wave file's block size and bytes-per-second.\n");
    if (!in.read16(bits)) return failed("Failed to read the wave file's bit depth.\n");
    if (!in.skip(size - 16)) return failed("Failed to read extension size from wave file.\n");
    const ALenum alFormat = sampleFormat(bits, channels);
    if (alFormat == 0) {
        std::fprintf(stderr, "Incompatible wave file format: ( %u, %u)\n", channels, bits);
        return false;
    }

    // Passes over other chunks until "data" is found. Each round consumes at least the 8 bytes of
    // an id and a size, so the loop ends at the end of the file at the latest.
    for (;;) {
        if (in.remaining() == 0) return failed("Failed to load wave file; file appears to have no data.\n");
        if (!in.read(id, 4)) return failed("Failed to read next section type from wave file.\n");
        if (std::memcmp(id, "data", 4) != 0) {
            if (!in.read32(size)) {
                std::fprintf(stderr, "Failed to read size of %.4s chunk from wave file.\n", id);
                return false;
            }
            if (!in.skip(size)) {
                std::fprintf(stderr, "Failed to seek past %.4s in wave file.\n", id);
                return false;
            }
            continue;
        }
        if (!in.read32(size)) return failed("Failed to read size of data section from wave file.\n");
        // Checked before allocating: a size beyond the end of the file is a cut-off file.
        if (size > static_cast<unsigned long>(in.remaining()))
            return failed("Failed to load wave file; file is missing data.\n");
        // The pointer frees the samples on the failing returns below and gives them up to the
        // caller only after the upload has worked.
        std::unique_ptr<unsigned char[]> samples(new unsigned char[size]);
        if (!in.read(samples.get(), size)) return failed("Failed to load wave file; file is missing data.\n");
        // Drops an older error, so that the check below reports this upload alone.
        alGetError();
        alBufferData(buffer, alFormat, samples.get(), static_cast<ALsizei>(size), static_cast<ALsizei>(rate));
        if (const ALenum error = alGetError()) {
            std::fprintf(stderr, "Error AL: the samples could not be uploaded (%s)\n", alGetString(error));
            return false;
        }
        *data = samples.release();
        return true;
    }
}

unsigned int loadWave(char const* name, unsigned char** data) {
    const std::string relative = strFormat("/app/native/assets/SFX/%s.wav", name);
    std::error_code error;
    const std::string directory = std::filesystem::current_path(error).string();
    if (error) {
        std::fprintf(stderr, "Failed to load audio file %s: no working directory (%s)\n", relative.c_str(),
                     error.message().c_str());
        return NO_SOUND_BUFFER;
    }
    const std::string path = directory + "/" + relative;
    std::fprintf(stderr, "Load sound: %s\n", path.c_str());

    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // When no buffer can be made the file is not even opened.
    if (alGetError() != AL_NO_ERROR) return NO_SOUND_BUFFER;

    // Closes the file on every way out; a null file is not passed to fclose.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    bool loaded = false;
    // Twelve bytes are read to move past the whole RIFF header, though just the first four are
    // compared.
    char header[12];
    if (!file) {
        std::fprintf(stderr, "Failed to load audio file %s\n", path.c_str());
    } else if (std::fread(header, 1, sizeof header, file.get()) != sizeof header) {
        std::fprintf(stderr, "Invalid header for audio file %s\n", relative.c_str());
    } else if (std::memcmp(header, "RIFF", 4) != 0) {
        std::fprintf(stderr, "Unsupported audio file: %s\n", relative.c_str());
    } else if (!loadWav(file.get(), buffer, data)) {
        std::fprintf(stderr, "Invalid wav file: %s\n", relative.c_str());
    } else {
        loaded = true;
    }
    if (loaded) return buffer;
    // The buffer was made before the file was checked, so a failure has to give it back.
    alDeleteBuffers(1, &buffer);
    return NO_SOUND_BUFFER;
}

}  // namespace Framework
