// Every stunt of the game as its reporter makes it: the bird's own stunts and the glider's, with the
// unit, threshold, money per unit, hold and priority of each report, the money the score panel is
// handed for it, and the caption it shows.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Sources/Game_States/ScorePanel.h"
#include "support/ActiveState.h"
#include "support/GlContext.h"
#include "support/GliderScene.h"
#include "support/Renderer.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// A bird and its glider in the air, level, far above the ground, and a stunt manager that writes into
// a score panel of the test's own.
class StuntReports : public GliderScene {
protected:
    void SetUp() override {
        GliderScene::SetUp();
        printedBy([] {
            GameData::getInstance()->reset();
            EntityManager::getInstance()->removeAllEntities();
        });
        data().gliderLevel = 0;
        mSavedPanel = std::exchange(Game::getInstance()->scorePanel, &mPanel);
        fresh();
    }
    void TearDown() override {
        StuntsManager::getInstance()->reset();
        Game::getInstance()->scorePanel = mSavedPanel;
        GliderScene::TearDown();
        printedBy([] { GameData::getInstance()->reset(); });
    }

    // Nothing reported yet, the bird flying level at 8 and its glider taking over.
    void fresh() {
        StuntsManager::getInstance()->reset();
        mPanel.bonusMap.clear();
        Game::sAccelForceOffset = 0;
        steerAt(0);
        bird.maxSpeed = 15;
        bird.groundY = 4980;
        bird.groundMargin = 20;
        bird.gliderOpen = true;
        fly(8, 0);
        glider.initialize();
    }
    void fly(float vx, float vy, float y = 3000) {
        bird.x = 5000;
        bird.y = y;
        bird.vx = vx;
        bird.vy = vy;
        bird.lastStep = _TPoint<float>(vx, vy);
    }
    // The stunt of that name as the manager keeps it, shown or counting toward its threshold.
    static const Stunt* kept(const std::string& name) {
        if (shown().name == name) return &shown();
        for (const Stunt& s : StuntsManager::getInstance()->pendingStunts)
            if (s.name == name) return &s;
        return nullptr;
    }

    ScorePanel mPanel;
    ScorePanel* mSavedPanel = nullptr;
};

}  // namespace

TEST_F(StuntReports, EachStuntIsReportedWithItsUnitRateThresholdHoldAndPriorityPaysPerUnitAndShowsItsCaption) {
    struct Case {
        const char* name;
        const char* text;
        float threshold, moneyRate, increment, hold;
        int priority;
        int reportsToShow;  // the reports it takes to be shown, and to reach the score panel
        float pays;         // for them
        int caption;
        std::function<void()> report;  // one report, by the stunt's own reporter
    };
    const Case cases[] = {
        {"Near Floor", "ft", 25, 10, 2, 0, 4, 13, 260, 10,
         [&] {
             fly(3, 0, bird.groundY - 100);
             bird.lastStep = _TPoint<float>(100, 0);
             bird.gliderOpen = false;
             printedBy([&] { bird.checkStunts(); });
         }},
        {"Hammerhead", "ft", 100, 10, 0.5f, 0, 5, 201, 1005, 9,
         [&] {
             fly(0, 25);
             bird.gliderOpen = false;
             printedBy([&] { bird.checkStunts(); });
         }},
        {"Attack Angle", "ft", 75, 10, 2, 0, 3, 38, 760, 5,
         [&] {
             fly(5, 0);
             bird.lastStep = _TPoint<float>(100, 0);
             glider.glideAngle = 0;
             printedBy([&] { glider.checkStunts(); });
         }},
        {"Dive and Recover", "", 0, 500, 1, 2, 2, 1, 500, 7,
         [&] {
             fly(10, 5);
             glider.speed = 10;
             glider.glideAngle = 0.5f;
             printedBy([&] {
                 for (int i = 0; i < 31; ++i) glider.checkStunts();
                 glider.glideAngle = -0.5f;
                 glider.checkStunts();
             });
         }},
        {"Glider Dap", "", 0, 1500, 1, 5, 5, 1, 1500, 8,
         [&] {
             // A bounce off the ground in a fast shallow dive, then the climb out.
             fly(20, 0, bird.groundY);
             glider.glideAngle = 0.5f;
             glider.speed = 20;
             steerAt(0.5f / 3);
             printedBy([&] { glider.update(); });
             fly(20, 0);
             glider.glideAngle = -0.2f;
             printedBy([&] { glider.checkStunts(); });
         }},
        {"Open Loop", "", 0, 1500, 1, 4, 5, 1, 1500, 11,
         [&] {
             fly(20, 0);
             glider.initialize();
             steerAt(-0.5f);
             printedBy([&] {
                 for (int i = 0; i < 600 && kept("Open Loop") == nullptr; ++i) glider.update();
             });
         }},
        {"Closed Loop", "", 0, 1500, 1, 4, 5, 1, 1500, 6,
         [&] {
             fly(20, 0);
             glider.initialize();
             steerAt(0.5f);
             printedBy([&] {
                 for (int i = 0; i < 600 && kept("Closed Loop") == nullptr; ++i) glider.update();
             });
         }},
    };
    GlContext gl;
    ASSERT_TRUE(gl.ok());
    RenderManager& renderer = readyRenderer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        c.report();
        const Stunt* first = kept(c.name);
        ASSERT_NE(first, nullptr) << "reported";
        EXPECT_EQ(first->text, c.text);
        EXPECT_EQ(first->threshold, c.threshold);
        EXPECT_EQ(first->moneyRate, c.moneyRate);
        EXPECT_EQ(first->value, c.increment);
        EXPECT_NEAR(first->endTime - first->reportTime, c.hold, 1e-3f);
        EXPECT_EQ(first->priority, c.priority);

        int reports = 1;
        while (shown().name != c.name && reports < 1000) {
            c.report();
            ++reports;
        }
        EXPECT_EQ(reports, c.reportsToShow);
        const auto line = mPanel.bonusMap.find(c.name);
        ASSERT_NE(line, mPanel.bonusMap.end()) << "a line for the score panel";
        EXPECT_EQ(line->second.text, c.text);
        EXPECT_EQ(line->second.moneyRate, c.moneyRate);
        EXPECT_EQ(line->second.value * line->second.moneyRate, c.pays);

        StuntsManager::getInstance()->render(renderer);
        EXPECT_EQ(shown().animator.currentAnim, c.caption);
    }
}

namespace {

// The stunt manager drawn with a captions sprite whose Open Loop caption (11) is a white tile and
// whose praise for more than 1000 (2) is a blue one, both from their drawing point, and a font whose
// glyphs are white cells 4 units wide and 8 high, for the stunt labels and the combo money alike.
class StuntDrawing : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        ASSERT_TRUE(mActive.ok());
        SPRITE_CAPTIONS = loadSprite(tileSprite(12, {{2, TILE_BLUE}, {11, TILE_WHITE}}));
        std::vector<GlyphRecord> glyphs;
        for (char c : std::string("$ 0123456789x*")) glyphs.push_back({c, 48, 0, 8, 16});
        mFont = loadFont(glyphs, PngPicture{64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, atlasTexel});
        ASSERT_NE(mFont, nullptr);
        FONT_COMIC2 = FONT_COMICANDY = mFont;
        mSavedPanel = std::exchange(Game::getInstance()->scorePanel, nullptr);
        manager().initialize();
    }
    void TearDown() override {
        manager().reset();
        Game::getInstance()->scorePanel = mSavedPanel;
        SPRITE_CAPTIONS = mSavedCaptions;
        FONT_COMIC2 = mSavedLabels;
        FONT_COMICANDY = mSavedMoney;
    }
    static StuntsManager& manager() { return *StuntsManager::getInstance(); }
    void flyFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            mActive.state.mTime += FRAME_TIME;
            manager().update();
        }
    }

    ActiveState mActive;
    Font* mFont = nullptr;
    ScorePanel* mSavedPanel = nullptr;
    SpriteFL* mSavedCaptions = SPRITE_CAPTIONS;
    Font* mSavedLabels = FONT_COMIC2;
    Font* mSavedMoney = FONT_COMICANDY;
};

}  // namespace

TEST_F(StuntDrawing, TheCaptionIsYellowTheComboMoneyGreenBelowItAndThePraiseTakesTheCaptionsPlace) {
    // Faded to half over black (the buffer's alpha blends too).
    const Pixel YELLOW{255, 255, 0, 255}, COMBO{0x22, 0xDD, 0x22, 255}, HALF_COMBO{0x11, 0x6E, 0x11, 191},
        HALF_BLUE{0, 0, 127, 191};
    // "$ 1500" is 24 units wide: drawn half as large again, centred on 430 - 24 / 1.5 = 414, 140.
    const struct {
        const char* what;
        float after;  // seconds since the loop
        Pixel caption, combo;
    } cases[] = {
        {"a loop just shown", 1 / 60.0f, YELLOW, COMBO},
        {"its caption gone, the praise in its place", 5, BLUE, COMBO},
        {"the combo's last half second fades it and the praise", 5.75f, HALF_BLUE, HALF_COMBO},
        {"the combo's time over", 6.1f, BLACK, BLACK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager().reset();
        manager().setStunt("Open Loop", "", 0, 1500, 1, 4, 5);
        flyFor(c.after);
        glClear(GL_COLOR_BUFFER_BIT);
        printedBy([&] { manager().render(renderer); });
        expectPixels({{436, 110, c.caption},
                      {400, 140, c.combo},
                      {428, 140, c.combo},
                      {394, 140, BLACK},
                      {434, 140, BLACK},
                      {414, 131, BLACK},
                      {414, 149, BLACK}});
    }
}
