/*
 * Checks the audio side from end to end: the reference-counted manager that owns the OpenAL device
 * and context, the wave loader, and the sounds that play a loaded buffer through a rotating set of
 * sources. Tests write wave files into a run folder, load them directly or through the registry,
 * and judge the outcome by return values, printed lines, OpenAL queries or the rendered mix.
 * Manager, registry and sound settings are shared by the whole process, so tests compare against
 * counts taken at their start, use fresh names or restore what they changed.
 */
#include <AL/al.h>
#include <AL/alut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Music.h"
#include "Framework/Sound_Manager/Sound.h"
#include "support/Captured.h"
#include "support/LoopbackAudio.h"
#include "support/Registry.h"
#include "support/RunFolder.h"
#include "support/WavFile.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// Starts with a slash, so putting it after the working directory and another "/" gives a double
// slash, which the expected messages keep on purpose to match the loader's output.
const std::string SFX = "/app/native/assets/SFX/";

// Writes the sound file of a name under the run folder.
void writeSound(const std::string& name, const std::vector<unsigned char>& bytes) {
    // The path is relative, so the file lands in the current directory; callers create their
    // RunFolder first.
    fs::create_directories("app/native/assets/SFX");
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(writeBytes("app/native/assets/SFX/" + name + ".wav", bytes));
}

// Counts the entries of /proc/self/fd, so it works on Linux only. The descriptor that the listing
// itself opens is counted too, so a result means something only next to another call's result.
int openFiles() {
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// The buffer id OpenAL hands out next; a reader that frees what it made leaves it the same.
ALuint nextBuffer() {
    // Makes a buffer and deletes it at once, which relies on OpenAL reusing freed names. It needs
    // a current context, so call it only while one is open.
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alDeleteBuffers(1, &buffer);
    return buffer;
}

// A sound loaded from its file, as the registry loads it.
struct LoadedSound : Sound {
    // The name has to be set before load(), which has nothing else to find the file by.
    explicit LoadedSound(const std::string& name) {
        mName = name;
        reset();
        load();
    }
};

// Keeps the process-wide sound settings as a test found them.
class SoundSettings : public testing::Test {
protected:
    // GoogleTest runs this even after a failed ASSERT, so a test that stops halfway cannot leave
    // its volume or status to the next one.
    void TearDown() override {
        Sound::mbEnabled = mEnabled;
        Sound::mfVolumeFromSettings = mVolume;
    }
    // These initializers run when the fixture is built, which happens anew before each test body,
    // so they hold the values from before the test changed anything.
    bool mEnabled = Sound::mbEnabled;
    float mVolume = Sound::mfVolumeFromSettings;
};

using SoundPlay = SoundSettings;

// Builds a well-formed file first and then lets the callback damage the finished bytes, for faults
// that are simpler to make there than through the fields of a WavShape.
std::vector<unsigned char> withBytes(WavShape shape, const std::function<void(std::vector<unsigned char>&)>& change) {
    std::vector<unsigned char> bytes = wavBytes(shape);
    change(bytes);
    return bytes;
}

}  // namespace

TEST(AudioManager, OpensTheContextSoundsPlayInAndServesSoundAndMusic) {
    // Earlier tests in the same process may have requested the manager already, so the count is
    // compared with this starting value and not with 1 or 2.
    const int requests = g_ManagerRequestCount;
    AudioManager* manager = AudioManager::getInstance();
    EXPECT_EQ(AudioManager::getInstance(), manager);
    EXPECT_EQ(g_ManagerRequestCount, requests + 2);
    EXPECT_EQ(g_pAudioManager, manager);

    // With the null driver of the tests the default device opens.
    ASSERT_NE(manager->mDevice, nullptr);
    ASSERT_NE(manager->mAlContext, nullptr);
    EXPECT_EQ(alcGetCurrentContext(), manager->mAlContext);
    // With no distance model, a source's gain does not depend on its position relative to the
    // listener.
    EXPECT_EQ(alGetInteger(AL_DISTANCE_MODEL), AL_NONE);
    // The shell starts ALUT without a context of its own, which leaves the manager's current.
    alutInitWithoutContext(nullptr, nullptr);
    EXPECT_EQ(alcGetCurrentContext(), manager->mAlContext);
    alutExit();

    ResourceManager* registry = ResourceManager::getInstance();
    // One manager is registered under both type names, so either key leads to the same object.
    EXPECT_EQ(registry->findResManager("SOUND"), manager);
    EXPECT_EQ(registry->findResManager("MUSIC"), manager);
    // Keys match by exact case: "sound" makes nothing, just like an unknown type.
    const struct {
        const char* key;
        const char* stored;  // null: nothing is made
    } kinds[] = {{"SOUND", "SOUND"}, {"MUSIC", "MUSIC"}, {"IMAGE", nullptr}, {"sound", nullptr}};
    for (const auto& kind : kinds) {
        // The test calls the factory directly and not through the registry, so it deletes the
        // object itself.
        Resource* made = manager->createResource(kind.key);
        EXPECT_EQ(made != nullptr, kind.stored != nullptr) << kind.key;
        if (made) {
            EXPECT_EQ(made->mType, kind.stored);
        }
        delete made;
    }
    // The stored type name does not prove the class, so the cast checks the object itself. The
    // temporary unique_ptr lives until the end of the statement and then frees it.
    EXPECT_NE(dynamic_cast<Sound*>(std::unique_ptr<Resource>(manager->createResource("SOUND")).get()), nullptr);
    EXPECT_NE(dynamic_cast<Music*>(std::unique_ptr<Resource>(manager->createResource("MUSIC")).get()), nullptr);
}

TEST(AudioManager, ReleaseCountsDownAndTheLastOneDeletesTheManager) {
    AudioManager* manager = AudioManager::getInstance();
    // Resources are never deleted, not even with their manager: what earlier tests made stays
    // reachable here, as it would through the handles of a running program.
    static auto* sKept = new std::vector<Resource*>();
    // Walks every id up to and including the registry's next one; ids that find no sound are
    // passed over.
    for (int id = 0; id <= ResourceManager::getInstance()->mNextId; ++id)
        if (Resource* made = manager->findResource("SOUND", id)) sKept->push_back(made);
    const int requests = g_ManagerRequestCount;
    // Undoes the requests left by this and earlier tests one by one. With a count of 3 the loop
    // runs for 3 and 2, leaving 1, and the manager has to survive each step.
    for (int left = requests; left > 1; --left) {
        AudioManager::release();
        EXPECT_EQ(g_ManagerRequestCount, left - 1);
        EXPECT_NE(g_pAudioManager, nullptr);
    }
    AudioManager::release();
    EXPECT_EQ(g_ManagerRequestCount, 0);
    EXPECT_EQ(g_pAudioManager, nullptr);
    // Both keys must go with the manager, or the registry would keep pointers to a deleted object.
    EXPECT_EQ(ResourceManager::getInstance()->findResManager("SOUND"), nullptr);
    EXPECT_EQ(ResourceManager::getInstance()->findResManager("MUSIC"), nullptr);
    AudioManager::release();  // nothing left to release
    EXPECT_EQ(g_ManagerRequestCount, 0);

    // The next request makes a new manager, counted from 1.
    AudioManager* fresh = AudioManager::getInstance();
    EXPECT_EQ(g_ManagerRequestCount, 1);
    EXPECT_EQ(ResourceManager::getInstance()->findResManager("SOUND"), fresh);
    // The new manager opens a context of its own and makes it current, so later tests can play
    // sounds again.
    EXPECT_EQ(alcGetCurrentContext(), fresh->mAlContext);
}

TEST(AudioManager, WithoutASoundCardOneLineSaysSoAndSoundsStaySilent) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, where OpenAL has not started yet
    // The block runs in a child process, so neither the changed environment nor a manager without
    // a device reaches the other tests. Its inner scope ends before std::exit, which does not
    // destroy local objects, so the run folder is still cleaned up. The verdict comes back as the
    // exit code, 0 when every condition held. Note that play() returns source 0 even though
    // nothing can be heard.
    EXPECT_EXIT(
        {
            bool silent = false;
            {
                setenv("ALSOFT_DRIVERS", "wave", 1);  // the wave writer has no file to write to: no device
                RunFolder folder;
                writeSound("Buy", wavBytes(WavShape{}));
                AudioManager* manager = nullptr;
                const std::string printed = stdoutOf([&] { manager = AudioManager::getInstance(); });
                Sound* buy = static_cast<Sound*>(ResourceManager::getInstance()->getResource("SOUND", "Buy"));
                silent = printed == "AudioManager Error :: Unable to create de OpenAL Device.\n" &&
                         !manager->mDevice && !manager->mAlContext && buy && buy->mLoaded &&
                         buy->mBuffer == NO_SOUND_BUFFER && buy->play(false) == 0 && !buy->isPlaying(0);
            }
            std::exit(silent ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(SoundSettings, VolumeAndStatusReadBackAsTheSettingsPageShowsThem) {
    const struct {
        int code, value, readBack;
    } cases[] = {
        {SETTING_VOLUME, 150, 100}, {SETTING_VOLUME, 100, 100}, {SETTING_VOLUME, 50, 50},
        {SETTING_VOLUME, 10, 9},  // the gain is the float 10 x 0.01, and 100 times it falls short of 10
        {SETTING_VOLUME, 20, 19},   {SETTING_VOLUME, 0, 0},     {SETTING_VOLUME, -5, 0},
        {SETTING_STATUS, 1, 1},     {SETTING_STATUS, 0, 0},     {SETTING_STATUS, 2, 0},  // only 1 means on
    };
    // Volumes are clamped to 0 to 100 on the way in, so 150 reads back as 100 and -5 as 0.
    for (const auto& c : cases) {
        Sound::setSettings(c.code, c.value);
        EXPECT_EQ(Sound::getSettings(c.code), c.readBack) << c.code << " set to " << c.value;
    }
    // Sets a known volume first, so that a write through the unknown code 3 would show up in it.
    Sound::setSettings(SETTING_VOLUME, 50);
    Sound::setSettings(3, 80);  // not a setting
    EXPECT_EQ(Sound::getSettings(SETTING_VOLUME), 50);
    EXPECT_EQ(Sound::getSettings(3), 0);
    // The volume is kept as a gain from 0 to 1, so 50 is stored as 0.5.
    EXPECT_FLOAT_EQ(Sound::mfVolumeFromSettings, 0.5f);
}

TEST(SoundFile, ReadsEightAndSixteenBitMonoAndStereoPcm) {
    LoopbackAudio audio;
    ASSERT_TRUE(audio.ok());
    RunFolder folder;
    const std::string path = fs::current_path().string() + "/" + SFX + "good.wav";
    WavShape withExtension, withList, stereo8, stereo16, mono8;
    // A format chunk of 18 bytes carries an extra size field after the 16 bytes of plain PCM; the
    // reader has to step over it to reach the next chunk.
    withExtension.fmtSize = 18;
    withList.extraChunk = "LIST";
    withList.extraSize = 3;  // odd, and not padded
    stereo8.bits = 8;
    stereo8.channels = 2;
    stereo16.channels = 2;
    stereo16.rate = 22050;
    mono8.bits = 8;
    const WavShape shapes[] = {WavShape{}, withExtension, withList, stereo8, stereo16, mono8};
    for (const WavShape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.bits) + " bits, " + std::to_string(shape.channels) + " channels, fmt " +
                     std::to_string(shape.fmtSize) + (shape.extraChunk.empty() ? "" : ", a list chunk"));
        writeSound("good", wavBytes(shape));
        unsigned char* data = nullptr;
        unsigned int buffer = 0;
        const Printed printed = printedBy([&] { buffer = loadWave("good", &data); });
        // Compares the whole of stderr, so a good file must print this one line and no warning.
        EXPECT_EQ(printed.err, "Load sound: " + path + "\n");
        ASSERT_NE(buffer, NO_SOUND_BUFFER);
        ASSERT_TRUE(alIsBuffer(buffer));
        ALint bits = 0, channels = 0, rate = 0, size = 0;
        alGetBufferi(buffer, AL_BITS, &bits);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        alGetBufferi(buffer, AL_FREQUENCY, &rate);
        alGetBufferi(buffer, AL_SIZE, &size);
        const std::vector<unsigned char> samples = wavSamples(shape);
        EXPECT_EQ(bits, shape.bits);
        EXPECT_EQ(channels, shape.channels);
        EXPECT_EQ(rate, static_cast<ALint>(shape.rate));
        EXPECT_EQ(size, static_cast<ALint>(samples.size()));
        ASSERT_NE(data, nullptr);
        // The caller receives the bare sample bytes, without any header.
        EXPECT_EQ(std::vector<unsigned char>(data, data + samples.size()), samples);
        // Both the sample copy and the buffer belong to the caller of loadWave. The buffer has to
        // go while the loopback context is still open.
        delete[] data;
        alDeleteBuffers(1, &buffer);
    }
}

TEST(SoundFile, ABadFileIsRefusedWithALineNamingItAndLeavesNothingBehind) {
    LoopbackAudio audio;
    ASSERT_TRUE(audio.ok());
    RunFolder folder;
    const std::string relative = SFX + "bad.wav", full = fs::current_path().string() + "/" + relative;
    const std::string invalid = "Invalid wav file: " + relative + "\n";
    WavShape notPcm, shortFmt, deep, threeChannels, noData, hugeData, listPastEnd, noRate;
    notPcm.format = 3;
    shortFmt.fmtSize = 14;
    deep.bits = 24;
    threeChannels.channels = 3;
    noData.withData = false;
    // The header promises 1 GiB of samples, far more than the file holds.
    hugeData.dataSize = 1 << 30;
    // The list chunk claims 40 bytes and ends the file. Its case cuts off the last 20, so skipping
    // the chunk would run past the end.
    listPastEnd.extraChunk = "LIST";
    listPastEnd.extraSize = 40;
    listPastEnd.withData = false;
    noRate.rate = 0;
    // Byte offsets count from the start of the file: byte 3 is the last letter of "RIFF" and byte
    // 12 the first of "fmt ". Cutting at 24 keeps the 12-byte header, the 8-byte chunk header and
    // the 2-byte format and channel fields, so the sample rate is the first value missing.
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;  // empty: there is no file
        std::vector<std::string> lines;
    } cases[] = {
        {"missing", {}, {"Failed to load audio file " + full + "\n"}},
        {"header cut short", {'R', 'I', 'F', 'F', 0, 0}, {"Invalid header for audio file " + relative + "\n"}},
        {"not RIFF", withBytes({}, [](auto& b) { b[3] = 'X'; }), {"Unsupported audio file: " + relative + "\n"}},
        {"no fmt chunk first", withBytes({}, [](auto& b) { b[12] = 'j'; }),
         {"Failed to verify the magic value for the wave file format.\n", invalid}},
        {"not PCM", wavBytes(notPcm), {"Unsupported audio file format (must be a valid PCM format).\n", invalid}},
        {"fmt chunk under 16 bytes", wavBytes(shortFmt),
         {"Failed to read the wave file's format: its \"fmt \" chunk is shorter than 16 bytes.\n", invalid}},
        {"cut in the fmt chunk", withBytes({}, [](auto& b) { b.resize(24); }),
         {"Failed to read the wave file's sample frequency.\n", invalid}},
        {"24-bit", wavBytes(deep), {"Incompatible wave file format: ( 1, 24)\n", invalid}},
        {"three channels", wavBytes(threeChannels), {"Incompatible wave file format: ( 3, 16)\n", invalid}},
        {"no data chunk", wavBytes(noData), {"Failed to load wave file; file appears to have no data.\n", invalid}},
        {"data larger than the file", wavBytes(hugeData), {"Failed to load wave file; file is missing data.\n", invalid}},
        {"chunk past the end", withBytes(listPastEnd, [](auto& b) { b.resize(b.size() - 20); }),
         {"Failed to seek past LIST in wave file.\n", invalid}},
        {"rate 0, which OpenAL refuses", wavBytes(noRate), {"Error AL: the samples could not be uploaded", invalid}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file, or the case without one would find it; removing a file
        // that is not there is no error.
        fs::remove("app/native/assets/SFX/bad.wav");
        if (!c.bytes.empty()) writeSound("bad", c.bytes);
        // Both baselines are taken after the file is written and right before the load, so a
        // difference can only come from loadWave.
        const int files = openFiles();
        const ALuint next = nextBuffer();
        unsigned char* data = nullptr;
        unsigned int buffer = 0;
        const Printed printed = printedBy([&] { buffer = loadWave("bad", &data); });
        EXPECT_EQ(buffer, NO_SOUND_BUFFER);
        EXPECT_EQ(data, nullptr);
        // rfind from position 0 matches only at the start: the path is announced before any
        // complaint.
        EXPECT_EQ(printed.err.rfind("Load sound: " + full + "\n", 0), 0u) << printed.err;
        // Each line may stand anywhere in the output, so their order is not checked.
        for (const std::string& line : c.lines) EXPECT_NE(printed.err.find(line), std::string::npos) << printed.err;
        EXPECT_EQ(openFiles(), files);  // the file is closed
        EXPECT_EQ(nextBuffer(), next);  // the buffer it made is free again
    }
}

TEST(SoundFile, TheWorkingDirectoryIsChecked) {
    RunFolder folder;
    // Entering a directory and then removing it leaves the process without a valid working
    // directory, so asking for its path fails before any file can be opened.
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(folder.path() / "gone");
    unsigned char* data = nullptr;
    unsigned int buffer = 0;
    const Printed printed = printedBy([&] { buffer = loadWave("Buy", &data); });
    EXPECT_EQ(buffer, NO_SOUND_BUFFER);
    // Only the start of the line is compared; whatever follows the reason is left open.
    EXPECT_EQ(printed.err.rfind("Failed to load audio file " + SFX + "Buy.wav: no working directory", 0), 0u)
        << printed.err;
}

TEST_F(SoundPlay, TwelveSourcesInTurnAndAWarningWhenAllStillPlay) {
    LoopbackAudio audio;
    ASSERT_TRUE(audio.ok());
    RunFolder folder;
    WavShape long1s;
    long1s.frames = LoopbackAudio::RATE;  // nothing is rendered, so it plays until stopped
    writeSound("Long", wavBytes(long1s));
    LoadedSound sound("Long");
    // play() returns the index of the source it used, and the rotation starts at 0.
    for (int i = 0; i < MAX_SOURCES_PER_BUFFER; ++i) EXPECT_EQ(sound.play(false), i);
    const std::string warning =
        "====== Sound::play() WARNING :: All the sources are currently playing.\n===> Sound name: Long\n"
        "===> Maybe you want to increase the maximum source per buffer simoultaniusly playing.\n"
        "===> See MAX_SOURCES_PER_BUFFER in << AudioManager >>\n" +
        std::string(83, '=') + "\n";
    int result = 0;
    EXPECT_EQ(stdoutOf([&] { result = sound.play(false); }), warning);
    // The thirteenth play comes round to source 0, which is still busy. The call fails, yet the
    // rotation has moved on, so repeated failures try one source after another.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(sound.mLastSource, 0);
    EXPECT_EQ(stdoutOf([&] { result = sound.play(false); }), warning);  // the fourteenth tries source 1
    EXPECT_EQ(sound.mLastSource, 1);
    EXPECT_TRUE(sound.isPlaying(11));
    // Asking about an index outside the range is not a plain query: it also resets the rotation.
    EXPECT_FALSE(sound.isPlaying(12));  // out of range: the next play starts over
    EXPECT_EQ(sound.mLastSource, -1);

    // 12, one past the last index, and -1 both stop every source and restart the rotation at 0.
    for (int everything : {12, -1}) {
        // In the first pass the twelve sources are still busy from above, so these calls are
        // refused; in the second pass they start them again. Either way all are playing before the
        // stop.
        for (int i = 0; i < MAX_SOURCES_PER_BUFFER; ++i) sound.play(false);
        sound.stop(everything);
        for (int i = 0; i < MAX_SOURCES_PER_BUFFER; ++i) EXPECT_FALSE(sound.isPlaying(i)) << everything;
        EXPECT_EQ(sound.play(false), 0) << everything;
        sound.stop(0);
        EXPECT_FALSE(sound.isPlaying(0));
    }
}

TEST_F(SoundPlay, IsHeardOnceOrLoopedAtTheSettingsVolumeUntilStopped) {
    LoopbackAudio audio;
    ASSERT_TRUE(audio.ok());
    RunFolder folder;
    WavShape blip;
    blip.frames = 441;  // 10 ms
    writeSound("Blip", wavBytes(blip));
    LoadedSound sound("Blip");
    ASSERT_NE(sound.mBuffer, NO_SOUND_BUFFER);
    Sound::setSettings(SETTING_VOLUME, 100);

    // Once: heard at the start, silent after its end.
    EXPECT_EQ(sound.play(false), 0);
    // 4410 frames are 100 ms, ten times the length of the blip.
    std::vector<short> mix = audio.render(4410);
    // The mix is interleaved stereo, so positions count samples, two to a frame: the first 400 are
    // 200 frames, well inside the 441 of the blip.
    const int full = LoopbackAudio::peak(mix, 0, 400);
    EXPECT_GT(full, 1000);
    // Starts at frame 1000, more than twice the blip's length, so a short tail after its end is
    // not counted as sound.
    EXPECT_LE(LoopbackAudio::peak(mix, 2 * 1000), LoopbackAudio::SILENT);
    EXPECT_FALSE(sound.isPlaying(0));

    // Looped: still heard long after its end, at the volume of the settings, until stopped.
    Sound::setSettings(SETTING_VOLUME, 50);
    const int looped = sound.play(true);
    // The rotation goes on to source 1 although source 0 is free again.
    EXPECT_EQ(looped, 1);
    mix = audio.render(4410);
    // Frame 4000 is about nine blips in, so sound there proves the loop. Half the volume gives
    // half the peak, within 2 % of the full one.
    EXPECT_NEAR(LoopbackAudio::peak(mix, 2 * 4000), full / 2, full / 50);
    EXPECT_TRUE(sound.isPlaying(looped));

    // Sounds off: no new play, and the looping one goes on.
    Sound::setSettings(SETTING_STATUS, 0);
    // Turning sounds off refuses new plays with -1 but does not stop what is running, so a loop
    // has to be stopped by its index.
    EXPECT_EQ(sound.play(false), -1);
    EXPECT_TRUE(sound.isPlaying(looped));
    Sound::setSettings(SETTING_STATUS, 1);

    sound.stop(looped);
    EXPECT_FALSE(sound.isPlaying(looped));
    mix = audio.render(4410);
    // The first 100 frames after the stop are not judged.
    EXPECT_LE(LoopbackAudio::peak(mix, 2 * 100), LoopbackAudio::SILENT);
}

TEST_F(SoundPlay, ABadFileLoadsAsASilentSound) {
    LoopbackAudio audio;
    ASSERT_TRUE(audio.ok());
    RunFolder folder;
    // 30 bytes end inside the format chunk, which runs to byte 36 in a plain file.
    writeSound("Broken", withBytes({}, [](auto& b) { b.resize(30); }));
    std::unique_ptr<LoadedSound> sound;
    const Printed printed = printedBy([&] { sound = std::make_unique<LoadedSound>("Broken"); });
    EXPECT_NE(printed.err.find("Invalid wav file: " + SFX + "Broken.wav\n"), std::string::npos);
    EXPECT_EQ(sound->mBuffer, NO_SOUND_BUFFER);
    EXPECT_EQ(sound->mData, nullptr);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);  // the failed binding leaves no error behind
    // A sound without a buffer still reports source 0, so callers cannot tell from the return
    // value that nothing is heard.
    EXPECT_EQ(sound->play(false), 0);
    EXPECT_LE(LoopbackAudio::peak(audio.render(441)), LoopbackAudio::SILENT);
}

TEST(SoundRegistry, LoadedAgainAfterAnUnloadItGivesBackTheSourcesAndBufferOfItsLastLoad) {
    LoopbackAudio audio;
    ASSERT_TRUE(audio.ok());
    RunFolder folder;
    writeSound("Again", wavBytes(WavShape{}));
    LoadedSound sound("Again");
    // Copied, because the second load overwrites the array in place.
    const std::vector<ALuint> before(std::begin(sound.mSources), std::end(sound.mSources));
    const ALuint bufferBefore = sound.mBuffer;
    sound.forceUnload();
    sound.reset();
    sound.load();
    // Names that OpenAL handed out again belong to the new load; every other one is gone.
    const std::vector<ALuint> after(std::begin(sound.mSources), std::end(sound.mSources));
    for (ALuint source : before) {
        if (std::find(after.begin(), after.end(), source) == after.end()) {
            EXPECT_FALSE(alIsSource(source)) << source;
        }
    }
    // An equal name means OpenAL reused it for the new load, so only a changed one can be checked
    // as deleted.
    if (sound.mBuffer != bufferBefore) {
        EXPECT_FALSE(alIsBuffer(bufferBefore));
    }
    EXPECT_EQ(sound.play(false), 0);
    // Checks by ear, so to speak, that the reloaded sources are bound to the reloaded buffer.
    EXPECT_GT(LoopbackAudio::peak(audio.render(441)), LoopbackAudio::SILENT);
}

TEST(SoundRegistry, ASoundIsLoadedOnceAndSharedAndUnloadKeepsItPlayable) {
    // The manager has to exist before the registry can serve the "SOUND" key.
    AudioManager::getInstance();
    RunFolder folder;
    // The registry outlives a single test, so a fixed name could bring back a sound that an
    // earlier test loaded.
    const std::string chime = freshName("Shared chime ");
    writeSound(chime, wavBytes(WavShape{}));
    ResourceManager* registry = ResourceManager::getInstance();
    auto* sound = static_cast<Sound*>(registry->getResource("SOUND", chime));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->mType, "SOUND");
    EXPECT_TRUE(sound->mLoaded);
    EXPECT_NE(sound->mBuffer, NO_SOUND_BUFFER);
    ASSERT_NE(sound->mData, nullptr);
    EXPECT_EQ(registry->getResource("SOUND", chime), sound);
    // Each getResource() call adds a reference, including the one that loaded the sound.
    EXPECT_EQ(sound->mRefCount, 2);
    // Drops the sample copy in memory only. OpenAL took its own copy when the buffer was filled,
    // so the sound can still play.
    sound->unload();
    EXPECT_EQ(sound->mData, nullptr);
    EXPECT_TRUE(alIsBuffer(sound->mBuffer));
}
