// The application object driven frame by frame with the generated asset folder, on a GL context of
// its own: through the menu loading into the main menu and through the game loading into the game.
// Each loading look is saved as a screenshot under the build folder.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/Game_States/Loader.h"
#include "Sources/Game_States/Loading.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/PngFile.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// The frame buffer as read back, top row first, one 0xAARRGGBB value a pixel.
std::vector<uint32_t> sFrame;

std::vector<uint32_t> readFrame() {
    std::vector<unsigned char> rgba(GlContext::WIDTH * GlContext::HEIGHT * 4);
    glFinish();
    glReadPixels(0, 0, GlContext::WIDTH, GlContext::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint32_t> frame(GlContext::WIDTH * GlContext::HEIGHT);
    for (int y = 0; y < GlContext::HEIGHT; ++y)
        for (int x = 0; x < GlContext::WIDTH; ++x) {
            const unsigned char* p = &rgba[((GlContext::HEIGHT - 1 - y) * GlContext::WIDTH + x) * 4];
            frame[y * GlContext::WIDTH + x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    return frame;
}

// Saves a frame as a PNG under the build folder and says where.
void saveScreenshot(const std::vector<uint32_t>& frame, const std::string& name) {
    sFrame = frame;
    PngPicture picture;
    picture.width = GlContext::WIDTH;
    picture.height = GlContext::HEIGHT;
    picture.pixel = [](int x, int y) { return sFrame[y * GlContext::WIDTH + x]; };
    const fs::path folder = RunFolder::buildFolder() / "screenshots";
    fs::create_directories(folder);
    const fs::path path = folder / (name + ".png");
    ASSERT_TRUE(writeFile(path.string(), pngBytes(picture))) << path;
    std::cout << "screenshot: " << path.string() << "\n";
}

// Pixels of a logical rectangle that differ between two frames, or that are not black in one.
int pixelsDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, Rect r) {
    int count = 0;
    const float sx = GlContext::WIDTH / 480.0f, sy = GlContext::HEIGHT / 320.0f;
    for (int y = int(r.y * sy); y < int((r.y + r.h) * sy); ++y)
        for (int x = int(r.x * sx); x < int((r.x + r.w) * sx); ++x)
            if (a[y * GlContext::WIDTH + x] != b[y * GlContext::WIDTH + x]) ++count;
    return count;
}

// Pixels of a logical rectangle within a few steps of an 0xRRGGBB colour in every channel.
int pixelsNear(const std::vector<uint32_t>& frame, Rect r, uint32_t rgb) {
    int count = 0;
    const float sx = GlContext::WIDTH / 480.0f, sy = GlContext::HEIGHT / 320.0f;
    for (int y = int(r.y * sy); y < int((r.y + r.h) * sy); ++y)
        for (int x = int(r.x * sx); x < int((r.x + r.w) * sx); ++x) {
            const uint32_t p = frame[y * GlContext::WIDTH + x];
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) <= 6;
            if (near) ++count;
        }
    return count;
}

uint32_t pixelAt(const std::vector<uint32_t>& frame, float x, float y) {
    return frame[int(y * GlContext::HEIGHT / 320.0f) * GlContext::WIDTH + int(x * GlContext::WIDTH / 480.0f)];
}

// What a log shows of a resource that failed: a complaint of the readers or the registry.
std::string complaintsIn(const Printed& printed) {
    std::string complaints;
    for (const std::string& text : {printed.out, printed.err}) {
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = text.substr(start, end - start);
            for (const char* mark : {"rror", "arning", "nsupported", "========", "failed", "Can't"})
                if (line.find(mark) != std::string::npos) {
                    complaints += line + "\n";
                    break;
                }
        }
    }
    return complaints;
}

struct Handle {
    const char* name;
    Resource* resource;
};

bool loaded(const Handle& handle) { return handle.resource && handle.resource->mLoaded; }

}  // namespace

TEST(LoadingRun, BothLoadListsFillEveryHandleBehindTheirTwoLooksAndLeadOn) {
    // Once a process: run again (--gtest_repeat) it would find the application initialised and shut
    // down, and its resources loaded under the first run's GL context.
    static bool sRan = false;
    if (sRan) GTEST_SKIP() << "the application runs once a process";
    sRan = true;
    RunFolder run(true);
    ScopedSetting sink("TOLVO_AUDIO_SINK", "fakesink");
    GlContext gl;
    ASSERT_TRUE(gl.ok());
    MainApp* app = MainApp::getInstance();
    printedBy([&] { app->initialize(); });
    StateManager* manager = app->getStateManager();
    auto* menuLoading = static_cast<Loading*>(manager->findAppState(MainApp::STATE_MENU_LOADING));
    auto* gameLoading = static_cast<Loading*>(manager->findAppState(MainApp::STATE_GAME_LOADING));
    // Frames until the state of that id is on (at most `limit`), each frame then handed to `look`.
    auto framesUntilOn = [&](int id, int limit, const std::function<void(int frame)>& look) {
        int frame = 0;
        while (frame < limit && !(manager->getActiveState() == manager->findAppState(id) &&
                                  manager->getActiveState()->mStatus == STATUS_ON)) {
            app->updating();
            app->rendering();
            look(++frame);
        }
        return frame;
    };

    // The first loading of the run: nothing of the bird is loaded, so it is the fast look.
    manager->changeState(MainApp::STATE_MENU_LOADING);
    std::vector<uint32_t> fast;
    const Printed menuRun = printedBy([&] {
        framesUntilOn(MainApp::STATE_MAIN_MENU, 400, [&](int frame) {
            if (frame == 60) fast = readFrame();
        });
    });
    EXPECT_EQ(manager->getActiveState(), manager->findAppState(MainApp::STATE_MAIN_MENU));
    EXPECT_TRUE(menuLoading->mFastMode);
    EXPECT_EQ(app->mCurrentSong, MainApp::SONG_MENU);
    ASSERT_FALSE(fast.empty());
    saveScreenshot(fast, "loading-fast");
    EXPECT_EQ(pixelAt(fast, 20, 20), 0xFF000000u) << "a black screen";
    EXPECT_GT(pixelsDiffering(fast, std::vector<uint32_t>(fast.size(), 0xFF000000u), Rect(200, 120, 80, 80)), 100)
        << "with the loader animation in the middle";
    const Handle menuHandles[] = {
        {"SPRITE_MAINMENU", SPRITE_MAINMENU},
        {"SPRITE_SHOP", SPRITE_SHOP},
        {"SPRITE_DIALOGS", SPRITE_DIALOGS},
        {"SPRITE_OPTIONSMENU", SPRITE_OPTIONSMENU},
        {"SPRITE_TOLVO", SPRITE_TOLVO},
        {"FONT_COMICANDY", FONT_COMICANDY},
        {"FONT_COMIC2", FONT_COMIC2},
        {"SOUND_BUY", SOUND_BUY},
        {"SPRITE_MINI_LOADER", SPRITE_MINI_LOADER},
    };
    for (const Handle& handle : menuHandles) EXPECT_TRUE(loaded(handle)) << handle.name;
    EXPECT_EQ(complaintsIn(menuRun), "");

    // Now the bird and the in-game sprite are there: the cool look, which waits for a tap.
    app->setupGameLoading();
    manager->changeState(MainApp::STATE_GAME_LOADING);
    std::vector<uint32_t> halfway, tapShown, tapHidden;
    const Printed gameRun = printedBy([&] {
        framesUntilOn(MainApp::STATE_GAME, 2000, [&](int) {
            if (halfway.empty() && gameLoading->mLoader->getLoadIndex() == 11) halfway = readFrame();
            if (!gameLoading->mLoader->isPaused() || gameLoading->mStatus != STATUS_ON) return;
            const bool shown = getUpdateCount() % 100 < 50;
            std::vector<uint32_t>& wanted = shown ? tapShown : tapHidden;
            if (wanted.empty()) wanted = readFrame();
            if (!tapShown.empty() && !tapHidden.empty())
                app->touchBegan(0, _TPoint<float>(240, 160), _TPoint<float>(240, 160));
        });
    });
    EXPECT_EQ(manager->getActiveState(), manager->findAppState(MainApp::STATE_GAME));
    EXPECT_FALSE(gameLoading->mFastMode);
    ASSERT_FALSE(halfway.empty());
    ASSERT_FALSE(tapShown.empty());
    ASSERT_FALSE(tapHidden.empty());
    saveScreenshot(halfway, "loading-cool-halfway");
    saveScreenshot(tapShown, "loading-cool");
    EXPECT_NE(pixelAt(tapShown, 20, 20), 0xFF000000u) << "the in-game sprite's background";
    const Rect quote(120, 90, 240, 60), tapLine(120, 195, 240, 30);
    EXPECT_GT(pixelsDiffering(tapShown, tapHidden, tapLine), 100) << "\"Tap the screen to continue\" blinks";
    const Handle gameHandles[] = {
        {"IMAGE_STARS_BG", IMAGE_STARS_BG},
        {"SPRITE_WORLDFF", SPRITE_WORLDFF},
        {"SPRITE_WORLD", SPRITE_WORLD},
        {"SPRITE_CAPTIONS", SPRITE_CAPTIONS},
        {"SPRITE_GAME_PROPS", SPRITE_GAME_PROPS},
        {"FONT_LOADING", FONT_LOADING},
        {"SOUND_FIREWORK", SOUND_FIREWORK},
        {"SOUND_JETPACK", SOUND_JETPACK},
        {"SOUND_MISSILE", SOUND_MISSILE},
        {"SOUND_PICKUP", SOUND_PICKUP},
        {"SOUND_POGOSTICK", SOUND_POGOSTICK},
        {"SOUND_SPRING", SOUND_SPRING},
        {"SOUND_CANNON", SOUND_CANNON},
        {"SOUND_CATAPULT", SOUND_CATAPULT},
        {"SOUND_CRASH", SOUND_CRASH},
        {"SOUND_JUMP", SOUND_JUMP},
        {"SOUND_TRAMPOLINE", SOUND_TRAMPOLINE},
    };
    for (const Handle& handle : gameHandles) EXPECT_TRUE(loaded(handle)) << handle.name;
    EXPECT_EQ(complaintsIn(gameRun), "");

    // The tour's colours: on the world tour a brown quote and a light yellow tap line on a brown
    // shadow; on the USA tour a light blue quote and a white tap line on grey. The gauge behind is
    // brown too, so the world's browns are counted against the USA frame's.
    SwitchTourData(TOUR_USA);
    printedBy([&] { app->setupGameLoading(); });
    manager->changeState(MainApp::STATE_GAME_LOADING);
    std::vector<uint32_t> usa;
    printedBy([&] {
        framesUntilOn(MainApp::STATE_GAME, 1000, [&](int) {
            if (!usa.empty() || !gameLoading->mLoader->isPaused() || gameLoading->mStatus != STATUS_ON ||
                getUpdateCount() % 100 >= 50)
                return;
            usa = readFrame();
            app->touchBegan(0, _TPoint<float>(240, 160), _TPoint<float>(240, 160));
        });
    });
    SwitchTourData(TOUR_CLASSIC);
    ASSERT_FALSE(usa.empty());
    saveScreenshot(usa, "loading-cool-usa");
    EXPECT_EQ(manager->getActiveState(), manager->findAppState(MainApp::STATE_GAME));
    const struct {
        Rect area;
        uint32_t rgb;
        bool world;  // a colour of the world tour's look, else of the USA tour's
    } colours[] = {
        {quote, 0x996633, true},   {quote, 0xADBAFA, false},   {tapLine, 0xFFE96C, true},
        {tapLine, 0x996633, true}, {tapLine, 0xFFFFFF, false}, {tapLine, 0x7F7F7F, false},
    };
    for (const auto& c : colours) {
        const int world = pixelsNear(tapShown, c.area, c.rgb), other = pixelsNear(usa, c.area, c.rgb);
        const int more = c.world ? world - other : other - world;
        EXPECT_GT(more, 100) << std::hex << c.rgb << std::dec << ": world " << world << ", USA " << other;
    }

    // Shutdown frees the loading states and writes the progress file.
    printedBy([&] { app->destroy(); });
    EXPECT_TRUE(fs::is_regular_file("data/GameData.dat"));
    EXPECT_EQ(manager->findAppState(MainApp::STATE_MENU_LOADING), nullptr);
    EXPECT_EQ(manager->findAppState(MainApp::STATE_GAME_LOADING), nullptr);
}
