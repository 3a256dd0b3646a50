/*
 * Exercises the distance markers that a flight makes from the application's ranking list. A test
 * seeds the list and then starts a flight, which makes the cues; updates slide them past the bird,
 * and drawing one that has left the screen raises a static flag. The game's next upkeep drops such
 * cues and makes more if the list has them. The list, the player's name and the flag outlive a
 * flight, so teardown clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Sources/EntityManager.h"
#include "Sources/MainApp.h"
#include "Sources/RankingCue.h"
#include "support/FlightScene.h"

using namespace Framework;

namespace {

struct Entry {
    const char* name;
    int64_t score;
    // Becomes the cue's highlight. The player's own entry is highlighted even without it.
    bool flag;
};

// A flight whose ranking list is seeded before it starts.
class RankingCues : public FlightScene {
protected:
    void TearDown() override {
        FlightScene::TearDown();
        scores().clear();
        CommonData::getInstance()->playerRankingName.clear();
        RankingCue::sUpdateRankCues = false;
    }

    static std::vector<MainApp::LScore>& scores() { return MainApp::getInstance()->mScores; }
    // Entries are stored in the order given, without sorting, and that order decides the places
    // shown and the order in which cues are made, so tests list them from the highest score down.
    static void seed(const std::vector<Entry>& entries) {
        scores().clear();
        for (const Entry& e : entries) scores().push_back({e.score, static_cast<uint8_t>(e.flag), e.name});
    }
    // A copy of the pointers, which stays the same while the game drops or adds cues. It does not
    // keep the cues themselves alive.
    static std::vector<RankingCue*> cues() { return {game()->rankingCues.begin(), game()->rankingCues.end()}; }
    // Looks only at entities the manager has taken in; one still pending does not count.
    static bool managed(Entity* e) {
        const std::vector<Entity*>& live = EntityManager::getInstance()->liveList;
        return std::find(live.begin(), live.end(), e) != live.end();
    }
    static long cuesManaged() {
        const std::vector<Entity*>& live = EntityManager::getInstance()->liveList;
        return std::count_if(live.begin(), live.end(), [](Entity* e) { return dynamic_cast<RankingCue*>(e); });
    }
    void draw(RankingCue* cue) {
        renderer.clearScreen();
        renderer.pushState();
        cue->render(renderer);
        renderer.popState();
    }
    // Pixels that are not black along the bottom of the screen, where the poles stand.
    int litAtTheBottom() {
        int lit = 0;
        for (float y = 255; y < 320; y += 10)
            for (float x = 0; x < 480; x += 0.5f) lit += gl.at(x, y) != BLACK;
        return lit;
    }
};

}  // namespace

TEST_F(RankingCues, AreMadeFromTheBackOfTheListWithTheirLabelsAndStackedTags) {
    // Six entries give four cues: the first of the list gets none, and neither does the one with
    // an empty name. Places are counted from 0 at the leader, so Ann's 300 is #1.
    seed({{"Leader", 900, false},
          {"Ann", 300, false},
          {"", 250, false},
          {"A very long name indeed", 120, true},
          {"Me", 50, false},
          {"Ann", 40, false}});
    CommonData::getInstance()->playerRankingName = "Me";
    // Above the 50 listed for "Me", so that entry is raised to 80 in the list itself as well as on
    // the cue.
    data().bestDistance = 80;
    start();
    struct Seen {
        int distance;
        std::string label;
        int position;
        bool highlight;
        float targetY;
        bool operator==(const Seen& o) const {
            return distance == o.distance && label == o.label && position == o.position && highlight == o.highlight &&
                   targetY == o.targetY;
        }
    };
    std::vector<Seen> seen;
    for (RankingCue* c : cues()) seen.push_back({c->cueDistance, c->label, c->listPosition, c->highlight, c->targetY});
    // Names are cut to 16 characters and always followed by dots. Tags step down by 20 from 240
    // and start over once the next step would reach 300.
    const std::vector<Seen> expected = {
        {40, "Ann...\n#1", 1, false, 240},  // the place of the first entry of that name
        {80, "Me...\n#4", 4, true, 260},    // the player's own, raised to the best distance
        {120, "A very long name...\n#3", 3, true, 280},
        {300, "Ann...\n#1", 1, false, 240},  // 280 + 20 is not below 300
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(seen[i] == expected[i]) << i << ": " << seen[i].distance << " \"" << seen[i].label << "\" "
                                            << seen[i].position << " " << seen[i].highlight << " " << seen[i].targetY;
    EXPECT_EQ(scores()[4].score, 80);
    for (RankingCue* c : cues()) {
        EXPECT_TRUE(managed(c)) << c->label;
        EXPECT_FALSE(c->worldSpace || c->zoomed);
        EXPECT_EQ(c->zOrder, -4);
    }
}

TEST_F(RankingCues, ShortListsMakeNoneAndLongOnesAtMost101AtATime) {
    // The first entry has no cue, so a list gives one fewer than its length, up to the limit: 101
    // entries make 100 cues and 150 make 101, not 149.
    const struct {
        size_t entries;
        size_t cues;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {101, 100}, {150, 101}};
    for (const auto& c : cases) {
        std::vector<Entry> entries;
        for (size_t i = 0; i < c.entries; ++i)
            entries.push_back({"Flyer", int64_t(1000 + 10 * (c.entries - i)), false});
        seed(entries);
        start();
        EXPECT_EQ(game()->rankingCues.size(), c.cues) << c.entries << " entries";
        printedBy([] { game()->destroy(); });
        EXPECT_TRUE(game()->rankingCues.empty()) << "the flight's end deletes the cues";
    }

    // The rest follow once cues have gone off the left of the screen.
    seed(std::vector<Entry>(150, {"Flyer", 1000, false}));
    start();
    RankingCue* gone = cues().front();
    // Cues are drawn only from distance 25 on, so 30 is far enough for this draw to notice that x
    // -101 is off the screen.
    bird()->distance = 30;
    gone->x = -101;
    draw(gone);
    EXPECT_TRUE(RankingCue::sUpdateRankCues);
    printedBy([] { game()->updateRankCues(false); });
    EXPECT_FALSE(RankingCue::sUpdateRankCues);
    // Dropped from the game's list and marked dead, but not yet deleted, so it can still be read
    // here.
    EXPECT_FALSE(gone->alive);
    EXPECT_EQ(game()->rankingCues.size(), 101u) << "one dropped, one more made";
    const std::vector<RankingCue*> kept = cues();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), gone), 0);
}

TEST_F(RankingCues, SlideInAsTheBirdNearsTheirDistanceThenDropAwayAndAreRemoved) {
    seed({{"Leader", 900, false}, {"Far", 200, false}, {"Near", 120, false}});
    start();
    std::vector<RankingCue*> made = cues();
    ASSERT_EQ(made.size(), 2u);
    // Cues are made from the back of the list, so the one at 120 comes first.
    RankingCue *near = made[0], *far = made[1];

    bird()->distance = 100;
    near->y = 350;
    near->update();
    // 200 + 3 * (120 - 100) is 260. The tag's height closes a tenth of the gap to 240 with each
    // update, here from 350 to 339.
    EXPECT_FLOAT_EQ(near->x, 260) << "3 units a distance still to go";
    EXPECT_FLOAT_EQ(near->y, 350 + (240 - 350) / 10.0f);
    bird()->distance = 120;
    near->update();
    // Once its distance is reached, the cue moves from where it stands, not from a place worked
    // out from the distance: 260, then 259, then 257.
    EXPECT_FLOAT_EQ(near->x, 260 - 1) << "reached: it starts to drop away, faster each update";
    near->update();
    EXPECT_FLOAT_EQ(near->x, 259 - 2);

    // Drawn only from distance 25 on and once on the screen; the tag of a passed cue is a blur.
    const struct {
        float distance, x;
        bool drawn;
    } looks[] = {{20, 300, false}, {100, 531, false}, {100, 300, true}, {250, 300, true}};
    for (const auto& l : looks) {
        bird()->distance = l.distance;
        far->x = l.x;
        far->y = 240;
        draw(far);
        EXPECT_EQ(litAtTheBottom() > 0, l.drawn) << l.distance << " " << l.x;
    }
    EXPECT_FALSE(RankingCue::sUpdateRankCues);

    // Off the left of the screen it asks for upkeep, and the next flying update drops it.
    bird()->x = 300 * 50;
    update(80);
    EXPECT_EQ(game()->rankingCues.size(), 2u) << "no upkeep before they are drawn off the screen";
    printedBy([] { EntityManager::getInstance()->render(*RenderManager::getInstance()); });
    // This update empties the game's list; the next one lets the manager delete the dead cues.
    update();
    EXPECT_TRUE(game()->rankingCues.empty());
    update();
    EXPECT_EQ(cuesManaged(), 0);
}

TEST_F(RankingCues, OnesAlreadyPassedWhenMadeAreNotKept) {
    // The bird starts at distance 0, so the entry with score 0 is passed from the outset and its
    // cue is made dead, while the leader has none at all.
    seed({{"Leader", 900, false}, {"Ahead", 100, false}, {"Start", 0, false}});
    start();
    ASSERT_EQ(game()->rankingCues.size(), 1u);
    EXPECT_EQ(cues().front()->cueDistance, 100);
    EXPECT_EQ(cuesManaged(), 1) << "the manager has deleted the one made dead";
}
