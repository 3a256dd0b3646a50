#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/ResourceHUB.h"
#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/Registry.h"
#include "support/RunFolder.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

AwardsManager* manager() { return AwardsManager::getInstance(); }
CommonData* data() { return CommonData::getInstance(); }

void updateFrames(int frames) {
    for (int i = 0; i < frames; ++i) manager()->update();
}

// A new game of the world tour.
void startWorldGame() {
    printedBy([] {
        SwitchTourData(TOUR_CLASSIC);
        data()->initialize();
    });
}

// A new game of the world tour, with the awards' countries unlocked as the test needs.
class Awards : public testing::Test {
protected:
    void SetUp() override { startWorldGame(); }
    void TearDown() override { startWorldGame(); }

    static void unlock(int country) { data()->countries.at(country).locked = false; }
    static const Award& award(const std::string& name) { return data()->awards.at(name); }

    RunFolder mFolder;
};

}  // namespace

TEST_F(Awards, GrantingIsRefusedForGotAnnouncedLockedAndUnknownAwards) {
    // "Sushi" belongs to Japan (country 1), which a new game has not reached.
    EXPECT_FALSE(manager()->setAward("Sushi"));
    EXPECT_FALSE(award("Sushi").pending);

    unlock(1);
    EXPECT_TRUE(manager()->setAward("Sushi"));
    EXPECT_TRUE(award("Sushi").pending);
    EXPECT_FALSE(award("Sushi").got);  // got only when its announcement ends
    EXPECT_EQ(award("Sushi").bannerTimer, 3.0f);
    EXPECT_FALSE(manager()->setAward("Sushi"));  // being announced
    updateFrames(60);
    EXPECT_FALSE(manager()->setAward("Sushi"));
    EXPECT_GT(award("Sushi").bannerTimer, 0.0f);

    data()->awards.at("Penguin").got = true;
    EXPECT_FALSE(manager()->setAward("Penguin"));
    EXPECT_FALSE(manager()->setAwardSilent("Penguin"));

    const size_t size = data()->awards.size();
    EXPECT_FALSE(manager()->setAward("No such award"));
    EXPECT_FALSE(manager()->setAwardSilent("No such award"));
    EXPECT_EQ(data()->awards.size(), size);  // the table never gains an entry
    EXPECT_EQ(manager()->getAward("No such award"), nullptr);
}

TEST_F(Awards, SilentGrantIsGotAtOnceWithNothingToCashIn) {
    unlock(1);
    EXPECT_TRUE(manager()->setAwardSilent("Kamikaze"));
    EXPECT_TRUE(award("Kamikaze").got);
    EXPECT_FALSE(award("Kamikaze").pending);
    EXPECT_EQ(award("Kamikaze").bannerTimer, 0.0f);
    EXPECT_FALSE(manager()->setAward("Kamikaze"));
}

TEST_F(Awards, AnnouncementsRunOneAtATimeInNameOrder) {
    unlock(1);
    unlock(2);
    // Granted against their name order: "Chicken" < "Penguin" < "Sushi".
    for (const char* name : {"Sushi", "Penguin", "Chicken"}) ASSERT_TRUE(manager()->setAward(name));

    std::vector<std::string> gotOrder;
    std::vector<int> frames;
    int frame = 0, lastEnd = 0;
    while (gotOrder.size() < 3 && frame < 1000) {
        const int gotBefore = static_cast<int>(gotOrder.size());
        manager()->update();
        ++frame;
        EXPECT_EQ(GameData::getInstance()->awardsGot, gotBefore) << "frame " << frame;
        int running = 0;
        for (const char* name : {"Chicken", "Penguin", "Sushi"}) {
            const Award& a = award(name);
            if (a.got && std::find(gotOrder.begin(), gotOrder.end(), name) == gotOrder.end()) {
                gotOrder.push_back(name);
                frames.push_back(frame - lastEnd);
                lastEnd = frame;
            }
            if (!a.got && a.bannerTimer < 3.0f) ++running;
        }
        EXPECT_LE(running, 1) << "frame " << frame;
    }
    EXPECT_EQ(gotOrder, (std::vector<std::string>{"Chicken", "Penguin", "Sushi"}));
    // Each is announced for its own three seconds; the next one starts in the frame the last one ends.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_NEAR(frames[0], 180, 1);
    EXPECT_EQ(frames[1], frames[0] - 1);
    EXPECT_EQ(frames[2], frames[0] - 1);
    manager()->update();
    EXPECT_EQ(GameData::getInstance()->awardsGot, 3);
    for (const char* name : {"Chicken", "Penguin", "Sushi"}) EXPECT_TRUE(award(name).pending) << name;
}

TEST_F(Awards, AwardsGotIsRecountedFromTheTableEveryFrame) {
    GameData::getInstance()->awardsGot = 17;
    manager()->update();
    EXPECT_EQ(GameData::getInstance()->awardsGot, 0);
    data()->awards.at("Ouch!").got = true;
    data()->awards.at("Traveler").got = true;
    manager()->update();
    EXPECT_EQ(GameData::getInstance()->awardsGot, 2);
}

TEST_F(Awards, GetAwardLooksUpByName) {
    testing::internal::CaptureStdout();
    Award* found = manager()->getAward("Greedy");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Getting award... Greedy\n");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &data()->awards.at("Greedy"));
    EXPECT_EQ(found->reward, 50000);
}

TEST_F(Awards, FlightGrantsCountAsNewAwardsOnlyWhenGranted) {
    GameData* record = GameData::getInstance();
    Game::getInstance()->setAward("Sushi");  // Japan still locked
    EXPECT_EQ(record->newAwards, 0);
    unlock(1);
    Game::getInstance()->setAward("Sushi");
    Game::getInstance()->setAward("Sushi");
    EXPECT_EQ(record->newAwards, 1);
}

namespace {

// A banner on the atlas, drawn from its top-left corner: showing (animation 0) one cell, the red
// one unless told, closing (1) the green one, each 0.25 s long.
TtrFile bannerSprite(int showingCell = TILE_RED) {
    auto still = [](int cell) {
        TtrAnim anim;
        anim.layers = {{"Banner", {keyAt(0, cell + 1), keyAt(15, cell + 1)}}};
        return anim;
    };
    TtrFile file;
    file.tiles = atlasTiles();
    file.anims = {still(showingCell), still(TILE_GREEN)};
    return file;
}

// The banner read again, hidden; nothing of it is drawn.
void hideBanner() {
    printedBy([] { AwardsManager::getInstance()->reloadAwardsSprite(); });
}

// Awards "A" and "B" of the open first country, and the banner sprite without its picture.
class Banner : public Awards {
protected:
    void SetUp() override {
        Awards::SetUp();
        RenderManager::getInstance();  // serves the sprite requests
        for (const char* name : {"A", "B"}) manager()->addAward(name, "", 0, "", 0);
        writeAsset("Common/Achieve.ttr", bannerSprite().text());
        hideBanner();
    }
    void TearDown() override {
        Awards::TearDown();
        hideBanner();
    }

    // What a player sees of the banner.
    static std::string phase() {
        const AnimatorFL& banner = manager()->banner();
        if (banner.currentAnim == 0) return "showing";
        return banner.playState == ANIM_PLAYING ? "closing" : "hidden";
    }
    struct Run {
        std::string phase;
        int frames;
    };
    // The phases over the next frames, with how many frames each lasted.
    static std::vector<Run> phases(int frames) {
        std::vector<Run> runs;
        for (int i = 0; i < frames; ++i) {
            manager()->update();
            if (runs.empty() || runs.back().phase != phase()) runs.push_back({phase(), 0});
            ++runs.back().frames;
        }
        return runs;
    }
};

}  // namespace

TEST_F(Banner, ShowsWhileAnnouncementsRunThenClosesOnceAndHides) {
    struct Case {
        std::vector<const char*> granted;
        int showing;  // frames
    } cases[] = {
        {{"A"}, 181},       // three seconds, and the frame the announcement ends in
        {{"B", "A"}, 361},  // one announcement after the other, the banner open throughout
    };
    for (const Case& c : cases) {
        hideBanner();
        EXPECT_EQ(phase(), "hidden");
        for (const char* name : c.granted) ASSERT_TRUE(manager()->setAward(name));
        const std::vector<Run> runs = phases(c.showing + 60);
        ASSERT_EQ(runs.size(), 3u) << c.granted.size();
        EXPECT_EQ(runs[0].phase, "showing");
        EXPECT_NEAR(runs[0].frames, c.showing, 1);
        EXPECT_EQ(runs[1].phase, "closing");
        EXPECT_NEAR(runs[1].frames, 14, 1);  // the 0.25 s of the closing animation, then it has ended
        EXPECT_EQ(runs[2].phase, "hidden");
        EXPECT_EQ(manager()->banner().playState, ANIM_ENDED);
        for (const char* name : c.granted) EXPECT_TRUE(award(name).got) << name;
        for (const char* name : c.granted) data()->awards.at(name).got = false;
    }
}

// Every switch to a tour of the other type reads the banner anew in place of the copy it was on.
TEST_F(Banner, EveryTourSwitchReadsTheBannerInPlaceOfTheCopyItWasOn) {
    const int before = registeredCopies("Common/Achieve", "SPRITE");
    for (TourType tour : {TOUR_USA, TOUR_CLASSIC, TOUR_USA, TOUR_CLASSIC}) {
        printedBy([tour] { SwitchTourData(tour); });
        EXPECT_EQ(registeredCopies("Common/Achieve", "SPRITE"), before) << tour;
        EXPECT_EQ(manager()->banner().sprite, SPRITE_ACHIEVE);
    }
}

TEST_F(Banner, AGrantWhileClosingShowsItAgainFromItsStart) {
    ASSERT_TRUE(manager()->setAward("A"));
    phases(181 + 5);
    ASSERT_EQ(phase(), "closing");
    ASSERT_GT(manager()->banner().animTime, 0.05f);

    ASSERT_TRUE(manager()->setAward("B"));
    manager()->update();
    EXPECT_EQ(phase(), "showing");
    EXPECT_FLOAT_EQ(manager()->banner().animTime, 1.0f / 60.0f);
    const std::vector<Run> runs = phases(240);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NEAR(runs[0].frames, 179, 1) << "the rest of its three seconds";
}

namespace {

// The banner drawn with its sprite on the atlas and a font whose "A" is 8 x 10 units (line height
// 10, from its "*"); awards "A" and "B" of the open first country. Probes: inside the banner's
// cell and inside the centred name.
class BannerDrawing : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        startWorldGame();
        for (const char* name : {"A", "B"}) manager()->addAward(name, "", 0, "", 0);
        writeBanner("", TILE_RED);
        writeBanner("us", TILE_BLUE);  // the other tour's art
        forgetBannerPictures();
        hideBanner();

        mFont = FONT_COMIC2;
        FONT_COMIC2 = loadFont({{'A', 0, 0, 16, 20}, {'*', 0, 0, 16, 20}},
                               PngPicture{64, 32, PNG_COLOR_TYPE_RGB_ALPHA, 8,
                                          [](int x, int y) { return y < 20 && x < 16 ? 0xFFFFFFFFu : 0u; }});
    }
    void TearDown() override {
        FONT_COMIC2 = mFont;
        startWorldGame();
        forgetBannerPictures();
        hideBanner();
    }

    static void writeBanner(const std::string& prefix, int showingCell) {
        writeAsset(prefix + "Common/Achieve.ttr", bannerSprite(showingCell).text());
        writePicture(prefix + "Common/Achieve", PngPicture{64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, atlasTexel});
    }
    // The registry keeps pictures by name, and a texture dies with its GL context.
    static void forgetBannerPictures() {
        printedBy([] {
            for (const char* name : {"Common/Achieve", "usCommon/Achieve"})
                ResourceManager::getInstance()->getResource("IMAGE", name)->forceUnload();
        });
    }
    void drawFrame() {
        glClear(GL_COLOR_BUFFER_BIT);
        manager()->render(renderer);
    }
    void expectDrawn(const Pixel& banner, const Pixel& name, const std::string& what) {
        drawFrame();
        EXPECT_TRUE(gl.at(248, 258).near(banner)) << what << ": banner " << gl.at(248, 258);
        EXPECT_TRUE(gl.at(265, 260).near(name)) << what << ": name " << gl.at(265, 260);
    }

    Font* mFont = nullptr;
};

const Pixel NAME{0x1C, 0x45, 0xCE, 255};

}  // namespace

TEST_F(BannerDrawing, AnAnnouncementShowsTheBannerItsNameAfterASecondThenTheClosingBanner) {
    expectDrawn(BLACK, BLACK, "at start-up");
    ASSERT_TRUE(manager()->setAward("A"));
    const struct {
        int updates;
        Pixel banner, name;
        const char* what;
    } steps[] = {
        {1, RED, BLACK, "first frame"},
        {58, RED, BLACK, "just under a second"},
        {2, RED, NAME, "just over a second"},
        {60, RED, NAME, "two seconds"},
    };
    for (const auto& step : steps) {
        updateFrames(step.updates);
        expectDrawn(step.banner, step.name, step.what);
    }
    while (!data()->awards.at("A").got) manager()->update();
    expectDrawn(RED, BLACK, "the frame the announcement ends");
    manager()->update();
    expectDrawn(GREEN, BLACK, "closing");
    updateFrames(15);
    expectDrawn(BLACK, BLACK, "closed");
}

TEST_F(BannerDrawing, ATourOfTheOtherTypeReadsTheBannerAgainUnderItsPrefix) {
    ASSERT_TRUE(manager()->setAward("A"));
    updateFrames(1);
    expectDrawn(RED, BLACK, "world tour");

    printedBy([] { SwitchTourData(TOUR_USA); });
    EXPECT_EQ(manager()->banner().sprite, SPRITE_ACHIEVE);
    expectDrawn(BLACK, BLACK, "read again: hidden");
    updateFrames(1);
    expectDrawn(BLUE, BLACK, "the running announcement shows it again");
    EXPECT_FLOAT_EQ(manager()->banner().animTime, 1.0f / 60.0f);
}
