// Reads arbitrary bytes as a sound file and uploads them into a real OpenAL buffer: nothing may
// crash or leak, and a sound that loads has its samples in a buffer.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Framework/Sound_Manager/Sound.h"
#include "support/LoopbackAudio.h"
#include "support/WavFile.h"

namespace {

namespace fs = std::filesystem;

fs::path gStart, gRun;  // the fuzzer's own folder, and the run folder the sound is read from

void check(bool holds) {
    if (!holds) __builtin_trap();
}

void writeSeeds(const std::string& folder) {
    WavShape stereo8, extension, list;
    stereo8.bits = 8;
    stereo8.channels = 2;
    extension.fmtSize = 18;
    list.extraChunk = "LIST";
    list.extraSize = 3;
    int i = 0;
    for (const WavShape& seed : {WavShape{}, stereo8, extension, list})
        writeBytes(folder + "/seed" + std::to_string(i++) + ".wav", wavBytes(seed));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static LoopbackAudio* audio = new LoopbackAudio();  // current for the whole run; needs no sound card
    if (!audio->ok()) std::abort();
    std::string folder = (fs::temp_directory_path() / "tolvo-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    gStart = fs::current_path();
    gRun = folder;
    fs::create_directories(gRun / "app/native/assets/SFX");
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(gRun, ignored);
    });
    if (const char* seeds = std::getenv("TOLVO_FUZZ_SEED_DIR")) writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fs::current_path(gRun);
    std::ofstream("app/native/assets/SFX/input.wav", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    unsigned char* data = nullptr;
    unsigned int buffer = Framework::loadWave("input", &data);
    fs::current_path(gStart);
    if (buffer == Framework::NO_SOUND_BUFFER) {
        check(data == nullptr);
        return 0;
    }
    check(alIsBuffer(buffer) == AL_TRUE);
    ALint stored = -1;
    alGetBufferi(buffer, AL_SIZE, &stored);
    check(stored >= 0 && static_cast<size_t>(stored) <= size);
    check(data != nullptr);
    delete[] data;
    alDeleteBuffers(1, &buffer);
    return 0;
}
