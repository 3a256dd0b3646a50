/*
 * Checks Countries, which follows the protagonist's x along the tour and enters the next country
 * when a border is passed. A test sets Tolvo's x, runs one update per frame and then looks at the
 * tracker and at what it changed in the shared CommonData, GameData and Game objects. The second
 * fixture swaps in a sprite with moving coloured cells and reads pixels to see which banner plays
 * and how far it has got.
 */
#include <gtest/gtest.h>

#include <string>

#include "Framework/Render_Manager/RenderManager.h"
#include "Sources/CommonData.h"
#include "Sources/Countries.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Framework/ResourceHUB.h"
#include "support/Captured.h"
#include "support/RunFolder.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// A new game of the world tour (11 countries, the first 15000 long, the second 18000) with the
// protagonist at the cliff and the flight in no particular state.
void newFlight() {
    // The tour has to be chosen before initialize(), which builds that tour's countries and locks
    // all but the first.
    SwitchTourData(TOUR_CLASSIC);
    printedBy([] { CommonData::getInstance()->initialize(); });
    Tolvo::getInstance()->x = 0;
    Game::getInstance()->state = 0;
}

class Tracker : public testing::Test {
protected:
    void SetUp() override { newFlight(); }
    // Run again afterwards because the unlocked countries, the position and the game state live in
    // singletons that later tests share.
    void TearDown() override { newFlight(); }

    static CommonData* data() { return CommonData::getInstance(); }
    static GameData* progress() { return GameData::getInstance(); }
    // One frame of the flight with the protagonist at x; returns what it logged.
    static std::string frameAt(Countries& tracker, float x) {
        Tolvo::getInstance()->x = x;
        return stdoutOf([&tracker] { tracker.update(); });
    }

    RunFolder mFolder;
};

}  // namespace

TEST_F(Tracker, StartsInTheFirstCountryWithItsBorderAhead) {
    Countries tracker;
    EXPECT_EQ(tracker.current, 0);
    EXPECT_EQ(tracker.nextBorder, 15000.0f);
    EXPECT_EQ(tracker.countryBannerTimer, 0.0f);
    EXPECT_EQ(tracker.bannerAnim(), -1);
    tracker.clear();
    EXPECT_EQ(tracker.nextBorder, 0.0f);
}

TEST_F(Tracker, CrossesABorderOnlyOnceTheProtagonistIsPastIt) {
    struct Case {
        float x;
        int country;
        float border;
    };
    // Reaching the border is not enough: at exactly 15000 the tracker stays in country 0, at
    // 15000.5 it enters country 1 and the border moves to 15000 + 18000 = 33000. The crossing case
    // comes last because the country it unlocks stays unlocked for the rest of the loop.
    for (const Case& c : {Case{0, 0, 15000}, Case{14999.9f, 0, 15000}, Case{15000, 0, 15000}, Case{15000.5f, 1, 33000}}) {
        Countries tracker;
        frameAt(tracker, c.x);
        EXPECT_EQ(tracker.current, c.country) << c.x;
        EXPECT_EQ(tracker.nextBorder, c.border) << c.x;
        EXPECT_EQ(data()->countries[1].locked, c.country == 0) << c.x;
    }
}

TEST_F(Tracker, EnteringACountryUnlocksItGrantsItsAwardShowsItsBannerAndChangesTheScenery) {
    Countries tracker;
    // 15100 lies past the first border and well before the second at 33000, so exactly one country
    // is entered.
    const std::string log = frameAt(tracker, 15100);
    EXPECT_FALSE(data()->countries[1].locked);
    EXPECT_TRUE(data()->awards.at("Sushi").pending) << "granted, being announced";
    EXPECT_EQ(progress()->newAwards, 1);
    EXPECT_NE(log.find("-> Setting Landmark 20"), std::string::npos) << log;
    // Still the full 4 s: the frame that enters the country does not count down yet.
    EXPECT_EQ(tracker.countryBannerTimer, 4.0f);
    // Banner animations are numbered one above the country's index, so country 1 plays animation
    // 2.
    EXPECT_EQ(tracker.bannerAnim(), 2);
    EXPECT_EQ(Game::getInstance()->state, 0) << "not the tour's end";

    // The banner runs for 4 s and never below 0; the award is not granted twice.
    for (int frame = 0; frame < 239; ++frame) frameAt(tracker, 15200);
    // 239 frames of 1/60 s are about 3.98 s, which leaves less than one frame of the banner.
    EXPECT_GT(tracker.countryBannerTimer, 0.0f);
    EXPECT_EQ(tracker.bannerAnim(), 2);
    // Three frames instead of the one still due leave room for rounding in the sum, and show that
    // the timer stops at 0.
    for (int frame = 0; frame < 3; ++frame) frameAt(tracker, 15200);
    EXPECT_EQ(tracker.countryBannerTimer, 0.0f);
    EXPECT_EQ(tracker.bannerAnim(), -1);
    EXPECT_EQ(progress()->newAwards, 1);
}

TEST_F(Tracker, AProtagonistBeyondSeveralBordersEntersOneCountryAFrame) {
    Countries tracker;
    frameAt(tracker, 34000);  // past Japan's end too
    EXPECT_EQ(tracker.current, 1);
    EXPECT_TRUE(data()->countries[2].locked);
    frameAt(tracker, 34000);
    EXPECT_EQ(tracker.current, 2);
    // The border grows by the new country's length: 33000 + 24000 = 57000.
    EXPECT_EQ(tracker.nextBorder, 57000.0f);
    EXPECT_FALSE(data()->countries[2].locked);
    frameAt(tracker, 34000);
    EXPECT_EQ(tracker.current, 2) << "the next border lies ahead again";
}

TEST_F(Tracker, TheLastBorderAsksForTheEndingOfAnUnfinishedTourAndWrapsToTheFirstCountry) {
    const float length = GetTour()->getTourVar(TOUR_LENGTH);
    for (bool finished : {false, true}) {
        progress()->tourCompleted = finished;
        // The first pass leaves the ending's state behind, which would hide whether the second
        // pass asks for it.
        Game::getInstance()->state = 0;
        Countries tracker;
        // One border is crossed per frame, so ten frames lead from country 0 to country 10 and the
        // eleventh passes the last border.
        for (int frame = 0; frame < 11; ++frame) frameAt(tracker, length + 1);
        EXPECT_EQ(tracker.current, 0) << finished;
        // Borders keep adding up after the wrap, since the protagonist's x runs on and does not
        // return to 0.
        EXPECT_EQ(tracker.nextBorder, length + 15000.0f) << finished;
        EXPECT_EQ(Game::getInstance()->state, finished ? 0 : GAME_ENDING_FADE) << finished;
        // The ending's fade marks the tour finished, so the wrap shows the first country's banner.
        EXPECT_TRUE(progress()->tourCompleted) << finished;
        EXPECT_EQ(tracker.countryBannerTimer, 4.0f);
        EXPECT_EQ(tracker.bannerAnim(), 1) << finished;
    }
}

TEST_F(Tracker, WithoutCountriesNothingHappens) {
    data()->clearCountries();
    Countries tracker;
    // With no countries the border stays at 0, so this x lies far beyond it; still no country may
    // be entered.
    frameAt(tracker, 1e9f);
    EXPECT_EQ(tracker.current, 0);
    EXPECT_EQ(tracker.nextBorder, 0.0f);
    EXPECT_EQ(tracker.countryBannerTimer, 0.0f);
}

namespace {

// Banners of a game-props sprite whose animation 1 moves a green cell and animation 2 a red one
// from (0, 0) to (240, 0) in 4 s.
class TrackerDrawing : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        newFlight();
        // The cell moves 240 pixels in 240 frames, one per frame, so its place on the screen tells
        // how long the banner has played.
        auto moving = [](int cell) {
            TtrAnim anim;
            anim.layers = {{"Banner", {keyAt(0, cell + 1, 0, 0), keyAt(240, cell + 1, 240, 0)}}};
            return anim;
        };
        TtrFile file;
        file.tiles = atlasTiles();
        // The empty animation 0 keeps the indices in step with bannerAnim(), which gives 1 for the
        // first country and 2 for the second.
        file.anims = {TtrAnim{}, moving(TILE_GREEN), moving(TILE_RED)};
        // The sprite is a global of the game; it is kept here and put back in TearDown().
        mProps = SPRITE_GAME_PROPS;
        SPRITE_GAME_PROPS = loadSprite(file);
    }
    void TearDown() override {
        SPRITE_GAME_PROPS = mProps;
        newFlight();
    }
    void drawFrame(Countries& tracker) {
        glClear(GL_COLOR_BUFFER_BIT);
        tracker.render(renderer);
    }
    static void frameAt(Countries& tracker, float x) {
        Tolvo::getInstance()->x = x;
        stdoutOf([&tracker] { tracker.update(); });
    }

    SpriteFL* mProps = nullptr;
};

}  // namespace

TEST_F(TrackerDrawing, TheBannerOfTheCountryEnteredPlaysFromItsStartForFourSeconds) {
    Countries tracker;
    drawFrame(tracker);
    EXPECT_EQ(gl.at(4, 4), BLACK) << "no banner before the first border";
    frameAt(tracker, 15100);
    drawFrame(tracker);
    EXPECT_EQ(gl.at(4, 4), RED);
    // 120 frames move the cell to x = 120, so the probe at 124 falls inside it and the one at 4 is
    // bare again.
    for (int frame = 0; frame < 120; ++frame) frameAt(tracker, 15100);
    drawFrame(tracker);
    EXPECT_EQ(gl.at(124, 4), RED) << "two seconds in";
    EXPECT_EQ(gl.at(4, 4), BLACK);
    // With the 120 before, this makes 241 frames, one past the banner's 240. The probe sits where
    // the cell would stand at the end of its path.
    for (int frame = 0; frame < 121; ++frame) frameAt(tracker, 15100);
    drawFrame(tracker);
    EXPECT_EQ(gl.at(244, 4), BLACK) << "over after four seconds";
}

TEST_F(TrackerDrawing, TheFirstCountrysBannerShowsOnlyOnTheWrapOfAFinishedTour) {
    const float length = GetTour()->getTourVar(TOUR_LENGTH);
    for (bool finished : {false, true}) {
        GameData::getInstance()->tourCompleted = finished;
        Game::getInstance()->state = 0;
        Countries tracker;
        for (int frame = 0; frame < 11; ++frame) frameAt(tracker, length + 1);
        ASSERT_EQ(tracker.current, 0);
        drawFrame(tracker);
        EXPECT_EQ(gl.at(4, 4), GREEN) << finished << ": the tour is finished from its ending's fade on";
        // In the first country of a tour not yet finished its banner stays hidden.
        GameData::getInstance()->tourCompleted = false;
        // Drawn again without an update: whether the first country's banner shows is decided from
        // tourCompleted at drawing time, not when the border is crossed.
        drawFrame(tracker);
        EXPECT_EQ(gl.at(4, 4), BLACK) << finished;
    }
}
