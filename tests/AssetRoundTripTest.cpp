// The asset folder that the build generates (tools/assetgen), read back through the game's own
// readers: every file the game asks for is there and loads without a warning.
#include <gtest/gtest.h>
#include <mm/renderer.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Image.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Sound_Manager/Sound.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/LoopbackAudio.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// Every FL sprite the game asks for, under both tours' prefixes; each has a picture of its own name.
const char* const kSprites[] = {
    "Common/Menu",       "Common/Shop",    "Common/Box_generic", "Common/Ingame",     "Common/Tolvo",
    "Common/World",      "Common/WorldFF", "Common/Captions",    "Common/Redy-Go",    "Common/Achieve",
    "Common/PopUp_Tips", "Common/Loading", "Common/TutorialGUI", "Common/ScorePanel", "Common/TravelerCase",
    "Common/Title",      "Common/OP",      "Common/END",         "Backgrounds/Logos", "USA Tour/Title2",
};
const char* const kTourPrefixes[] = {"", "us"};
const char* const kFonts[] = {"Fonts/FON2", "Fonts/Larkspurn6", "Fonts/FON3", "Fonts/FON4"};
const char* const kSounds[] = {"Buy",    "Firework", "Jet Pack", "Missile", "Pick up", "Pogo Stick",
                               "Spring", "Cannon",   "Catapult", "Crash",   "Jump",    "Trampoline"};
// The rocket engines, played looped for as long as a rocket burns.
const char* const kEngineLoops[] = {"Firework", "Jet Pack", "Missile"};
const char* const kSongs[] = {"BGM/Groovie Tolvoes", "BGM/Theres a Tolvo in my Martini", "BGM/Dawn of the Feather",
                              "BGM/The ride of the Tolvoes", "BGM/The trip continues"};

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the generator into a folder; true when it succeeded.
bool generate(const fs::path& folder) {
    const fs::path program = fs::path(std::getenv("TOLVO_BINARY_DIR")) / "tools/assetgen/assetgen";
    pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).string());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(AssetRoundTrip, AFreshRunWritesTheFolderOfTheBuildByteForByte) {
    RunFolder run;
    ASSERT_TRUE(generate(run.path() / "fresh"));
    const fs::path built = RunFolder::assetsFolder();
    const std::vector<std::string> files = filesUnder(run.path() / "fresh");
    ASSERT_EQ(files, filesUnder(built));
    for (const std::string& file : files)
        EXPECT_TRUE(bytesOf(run.path() / "fresh" / file) == bytesOf(built / file)) << file << " differs";
}

TEST(AssetRoundTrip, EveryFileTheGameAsksForIsThere) {
    RunFolder run(true);
    std::vector<std::string> wanted = {"Common/StarsBG.png", "Backgrounds/QBZ_LOGO.png", "IMGZ.bin"};
    for (const char* prefix : kTourPrefixes)
        for (const char* sprite : kSprites) {
            wanted.push_back(std::string(prefix) + sprite + ".ttr");
            wanted.push_back(std::string(prefix) + sprite + ".png");
        }
    for (const char* font : kFonts) {
        wanted.push_back(std::string(font) + ".fnt");
        wanted.push_back(std::string(font) + ".png");
    }
    for (const char* sound : kSounds) wanted.push_back(std::string("SFX/") + sound + ".wav");
    for (const char* song : kSongs) wanted.push_back(std::string(song) + ".mp4");
    for (const std::string& file : wanted) EXPECT_TRUE(fs::is_regular_file("app/native/assets/" + file)) << file;
}

TEST(AssetRoundTrip, EveryPictureLoadsAsATexture) {
    RunFolder run(true);
    GlContext gl;
    ASSERT_TRUE(gl.ok());
    readyRenderer();
    std::vector<std::string> pictures = {"Common/StarsBG", "Backgrounds/QBZ_LOGO", "WIND"};
    for (const char* prefix : kTourPrefixes)
        for (const char* sprite : kSprites) pictures.push_back(std::string(prefix) + sprite);
    pictures.insert(pictures.end(), std::begin(kFonts), std::end(kFonts));
    for (const std::string& name : pictures) {
        Image* image = nullptr;
        Printed printed = printedBy(
            [&] { image = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", name.c_str())); });
        ASSERT_NE(image, nullptr) << name;
        EXPECT_NE(image->getTextureID(), INVALID_TEXTURE) << name << ": " << printed.out << printed.err;
        for (const char* complaint : {"rror", "nsupported", "arning"})
            EXPECT_EQ((printed.out + printed.err).find(complaint), std::string::npos)
                << name << ": " << printed.out << printed.err;
    }
    // The star field repeats across the sky, so its sides are powers of two; the maker's logo is drawn
    // about its centre (256, 256).
    auto* stars = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", "Common/StarsBG"));
    EXPECT_EQ(stars->getWidth(), stars->getTextureWidth());
    EXPECT_EQ(stars->getHeight(), stars->getTextureHeight());
    auto* logo = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", "Backgrounds/QBZ_LOGO"));
    EXPECT_EQ(logo->getWidth(), 512);
    EXPECT_EQ(logo->getHeight(), 512);
}

TEST(AssetRoundTrip, EverySongPlaysThroughTheMediaRendererOnTheFakeSink) {
    RunFolder run(true);
    ScopedSetting sink("TOLVO_AUDIO_SINK", "fakesink");
    mmr_connection_t* connection = mmr_connect(nullptr);
    ASSERT_NE(connection, nullptr);
    mmr_context_t* context = mmr_context_create(connection, "assets", 0, 0500);
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(mmr_output_attach(context, "audio:default", "audio"), 0);
    for (const char* song : kSongs) {
        // The game's own form of the address: the working directory, then the asset path, unescaped.
        const std::string url = "file://" + fs::current_path().string() + "//app/native/assets/" + song + ".mp4";
        // Attaching decodes the start of the file; it fails when no plugin can play it.
        EXPECT_EQ(mmr_input_attach(context, url.c_str(), "autolist"), 0)
            << song << ": error " << mmr_error_info(context)->error_code;
        EXPECT_EQ(mmr_play(context), 0) << song;
        EXPECT_EQ(mmr_stop(context), 0) << song;
    }
    mmr_disconnect(connection);
}

TEST(AssetRoundTrip, EverySoundLoadsAndTheEngineLoopsJoinWithoutAClick) {
    RunFolder run(true);
    LoopbackAudio audio;
    ASSERT_TRUE(audio.ok());
    for (const char* sound : kSounds) {
        unsigned char* data = nullptr;
        unsigned int buffer = NO_SOUND_BUFFER;
        const Printed printed = printedBy([&] { buffer = loadWave(sound, &data); });
        // The reader's one line names the file; anything more is a complaint.
        EXPECT_EQ(printed.err,
                  "Load sound: " + fs::current_path().string() + "//app/native/assets/SFX/" + sound + ".wav\n");
        ASSERT_NE(buffer, NO_SOUND_BUFFER) << sound;
        ALint size = 0, bits = 0, channels = 0;
        alGetBufferi(buffer, AL_SIZE, &size);
        alGetBufferi(buffer, AL_BITS, &bits);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        ASSERT_EQ(bits, 16) << sound;
        ASSERT_EQ(channels, 1) << sound;
        // At least a tenth of a second of samples.
        EXPECT_GT(size, 4000) << sound;
        const auto* samples = reinterpret_cast<const int16_t*>(data);
        const size_t count = size_t(size) / 2;
        if (std::find_if(std::begin(kEngineLoops), std::end(kEngineLoops),
                         [&](const char* loop) { return std::string(loop) == sound; }) != std::end(kEngineLoops)) {
            // Looped, the last sample runs into the first: that step is as small as nearly every step
            // inside the sound (at most the 99th percentile), where a cut through the sound would jump.
            std::vector<int> steps;
            for (size_t i = 1; i < count; ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
            std::sort(steps.begin(), steps.end());
            EXPECT_LE(std::abs(samples[0] - samples[count - 1]), steps[steps.size() * 99 / 100]) << sound;
        }
        delete[] data;
        alDeleteBuffers(1, &buffer);
    }
}
