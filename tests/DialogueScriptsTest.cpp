/*
 * Plays the dialogue scripts of the two tours and checks which lines each hook queues, how it
 * moves the tutorial stages and whether the text fits the speech box. Two tables, one for each
 * tour, list the progress to start from, the hook to call and the outcome. runCases measures the
 * generated art once, then for each row sets the progress, calls the hook, and compares the dialog
 * and the stages. The tour, the game data and the tips dialog are singletons shared by all tests,
 * so the fixture resets them before and after each one. A test that needs the other tour has to
 * switch to it and start a new game before it runs its table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"
#include "support/Tips.h"

using namespace Framework;

namespace {

// A new game of the tour under test, the dialog hidden and empty, over the generated asset folder.
class Dialogues : public testing::Test {
protected:
    // The context is checked first because the renderer is prepared on it; a failed assertion here
    // ends the set-up and the test body is not run.
    void SetUp() override {
        ASSERT_TRUE(mGl.ok());
        readyRenderer();
        SwitchTourData(TOUR_CLASSIC);
        newGame();
    }
    // The singletons outlive the test, so the classic tour and a new game are put back for
    // whatever runs next.
    void TearDown() override {
        SwitchTourData(TOUR_CLASSIC);
        newGame();
    }
    static void newGame() {
        // What the start prints is captured only to be thrown away. googletest allows one capture
        // per stream at a time, so both are ended below before anything else captures.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        CommonData::getInstance()->initialize();
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        closeTips();
    }
    static GameData* progress() { return GameData::getInstance(); }
    static TipsDialog* tips() { return TipsDialog::getInstance(); }

    // Members are built in this order and destroyed in reverse, so the folder exists before the GL
    // context and outlasts it.
    RunFolder mFolder{true};
    GlContext mGl;
};

// Groups the three tutorial stages so that one comparison checks them together and a failure shows
// all three.
struct Stages {
    int menu, shop, caseStage;
    bool operator==(const Stages& o) const { return menu == o.menu && shop == o.shop && caseStage == o.caseStage; }
};

Stages stages() {
    const GameData* g = GameData::getInstance();
    return {g->menuTutorialStage, g->shopTutorialStage, g->caseTutorialStage};
}

// googletest finds this operator when it prints a failed comparison, so stages {1, 3, 3} appear as
// 1/3/3 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Stages& s) {
    return out << s.menu << "/" << s.shop << "/" << s.caseStage;
}

// One call of a hook: the progress it starts from, the lines it queues (their style flags) and the
// stages it leaves. No flags means it opens nothing.
struct Case {
    const char* what;
    int flights;
    float lastDistance;
    Stages before;
    std::function<void()> call;
    // One group of four digits for each queued line, in order: "1000 1110 1000" means three lines.
    const char* flags;
    Stages after;
};

// These hooks call GetTour() when they run, not when they are defined, so the same ones serve both
// tables after a switch of tour.
const auto FLIGHT = [] { GetTour()->handleFlightTips(); };
const auto HQ = [] { GetTour()->handleMenuTips(MENU_TIPS_HQ); };
const auto SHOP = [] { GetTour()->handleMenuTips(MENU_TIPS_SHOP); };
const auto NO_KITE = [] { GetTour()->handleMenuTips(MENU_TIPS_NO_KITE); };
const auto BUY = [] { GetTour()->handleMenuTips(MENU_TIPS_BUY); };
const auto ENDING = [] { GetTour()->handleMenuTips(MENU_TIPS_ENDING); };
// A kind with the value 5, for which the table expects no lines and no change of stage.
const auto BEYOND = [] { GetTour()->handleMenuTips(static_cast<MenuTips>(5)); };
const auto CASE = [] { GetTour()->handleAchievementTips(); };
const auto FIRST_FLIGHT = [] { GetTour()->handleFirstFlightTip(); };
const auto PRE_ENDING = [] { GetTour()->handlePreEndingTip(); };

// The stages of a new game; as the last field of a row it also says that the hook moved none of
// them.
const Stages NEW{0, 0, 0};

// A script gated by a stage plays at an even stage and leaves the next odd one, as the shop goes
// from 0 to 1 and from 2 to 3. Stage 1 waits for an event elsewhere and stage 3 is the end, so the
// hook is silent at both. The half-way script also needs the distance: 3000 opens it, 2925 does
// not.
const Case WORLD_CASES[] = {
    {"flight 1", 1, 0, NEW, FLIGHT, "1000 0110 1000 1110 1000", NEW},
    {"flight 2", 2, 0, NEW, FLIGHT, "", NEW},
    {"flight 4", 4, 0, NEW, FLIGHT, "1000 1000 1000 1000 0110 1000 1110 1100", NEW},
    {"flight 7", 7, 0, NEW, FLIGHT, "1000 1000 1000 1000", NEW},
    {"flight 10", 10, 0, NEW, FLIGHT, "1000 1000", NEW},
    {"flight 13", 13, 0, NEW, FLIGHT, "1000 1000 1000 1000", NEW},
    {"flight 17", 17, 0, NEW, FLIGHT, "1000 1000 1000 1000 0110 1000", NEW},
    {"flight 25", 25, 0, NEW, FLIGHT, "1000 1000", NEW},
    {"flight 30", 30, 0, NEW, FLIGHT, "1000 1000 1000 1000", NEW},
    {"flight 33", 33, 0, NEW, FLIGHT, "0110 1000 1000 1000 0110 1000", NEW},
    {"headquarters", 2, 0, {0, 3, 3}, HQ, "1001 0111 1001 1001", {1, 3, 3}},
    {"headquarters waits for the shop", 2, 0, {1, 3, 3}, HQ, "", {1, 3, 3}},
    {"half way", 20, 3000, {2, 3, 3}, HQ, "1001 1001 1001 0111", {3, 3, 3}},
    {"not yet half way", 20, 2925, {2, 3, 3}, HQ, "", {2, 3, 3}},
    {"half way only once", 20, 3000, {3, 3, 3}, HQ, "", {3, 3, 3}},
    {"shop welcome", 1, 0, {1, 0, 3}, SHOP, "1000 1110 1000", {1, 1, 3}},
    {"shop waits for a purchase", 1, 0, {1, 1, 3}, SHOP, "", {1, 1, 3}},
    {"authorised pilot", 1, 0, {1, 2, 3}, SHOP, "1000 1000", {1, 3, 3}},
    {"shop tutorial done", 5, 0, {2, 3, 3}, SHOP, "", {2, 3, 3}},
    {"no kite", 1, 0, {1, 1, 3}, NO_KITE, "1000 0110", {1, 1, 3}},
    {"missile bought", 9, 0, {2, 3, 3}, BUY, "1001 1001", {2, 3, 3}},
    {"ending", 40, 0, {3, 3, 3}, ENDING, "1000 1000 0000 0000 0000 0110 1000 1000 0110 1000 1000 0110 1000",
     {3, 3, 3}},
    {"beyond the ending", 1, 0, NEW, BEYOND, "", NEW},
    {"traveler case", 1, 0, NEW, CASE, "1001 1111 1001 1001 1001 1001 1001 1001 1001 1111", {0, 0, 1}},
    {"case waits for a cash-in", 1, 0, {0, 0, 1}, CASE, "", {0, 0, 1}},
    {"case closing", 1, 0, {0, 0, 2}, CASE, "1000 1110 1000 1000 0110", {0, 0, 3}},
    {"case tutorial done", 1, 0, {0, 0, 3}, CASE, "", {0, 0, 3}},
    {"first flight", 1, 0, NEW, FIRST_FLIGHT, "1000 1000 0110 1000", NEW},
    {"pre-ending", 40, 0, NEW, PRE_ENDING, "", NEW},
};

// No row moves a stage here, and the headquarters, shop, no-kite, purchase and case hooks are
// silent. The pre-ending hook, silent in the world table, plays four lines.
const Case USA_CASES[] = {
    {"flight 1", 1, 0, NEW, FLIGHT, "1000 1000 0110 1000 1110 1000", NEW},
    {"flight 3", 3, 0, NEW, FLIGHT, "1000 0110 1000 0110", NEW},
    {"flight 4", 4, 0, NEW, FLIGHT, "", NEW},
    {"flight 5", 5, 0, NEW, FLIGHT, "1000 1000 0110 1000", NEW},
    {"flight 10", 10, 0, NEW, FLIGHT, "1000 1000 1000", NEW},
    {"flight 13", 13, 0, NEW, FLIGHT, "0110 1000 1000 1000 1110 1000", NEW},
    {"flight 17", 17, 0, NEW, FLIGHT, "1000 1000 1000 0110 1000", NEW},
    {"flight 20", 20, 0, NEW, FLIGHT, "0110 1000", NEW},
    {"flight 30", 30, 0, NEW, FLIGHT, "1000 1000 1000", NEW},
    {"flight 35", 35, 0, NEW, FLIGHT, "1000 1000 0110", NEW},
    {"flight 37", 37, 0, NEW, FLIGHT, "1000 0110 1000", NEW},
    {"headquarters", 1, 3000, NEW, HQ, "", NEW},
    {"shop", 1, 0, NEW, SHOP, "", NEW},
    {"no kite", 1, 0, NEW, NO_KITE, "", NEW},
    {"missile bought", 1, 0, NEW, BUY, "", NEW},
    {"ending", 40, 0, NEW, ENDING, "0000 0000", NEW},
    {"traveler case", 1, 0, NEW, CASE, "", NEW},
    {"first flight", 1, 0, NEW, FIRST_FLIGHT, "1000", NEW},
    {"pre-ending", 40, 0, NEW, PRE_ENDING, "0000 0000 0000 0000", NEW},
};

// The generated speech box of the current tour as the dialog draws it, in screen units: the open box,
// and the portraits and tap marker beside which the lines are written, with the dialogue font.
struct TipsArt {
    Rect box;
    // Holds one rectangle for each tile keyframe of animations 2 to 6; it stays empty if the
    // sprite could not be used.
    std::vector<Rect> beside;
    Font* font = nullptr;
};

// Where a keyframe puts its tile.
Rect placed(const SpriteFL& sprite, const FrameFL& key) {
    // The checked access throws on a bad tile index instead of reading past the end.
    const TileFL& tile = sprite.mTiles.at(size_t(key.index));
    const Transform& t = key.transform;
    // The pivot lands on the key's position, so its scaled offset is subtracted: posX 100, pivotX
    // 5, scaleX 2 and a tile 10 wide give a left edge of 90 and a width of 20.
    return Rect(t.posX - tile.pivotX * t.scaleX, t.posY - tile.pivotY * t.scaleY, tile.w * t.scaleX,
                tile.h * t.scaleY);
}

TipsArt tipsArt() {
    TipsArt art;
    // Drops an already registered font first, so that the lookup below reads it anew.
    unloadRegistered("FONT", "Fonts/Larkspurn6");
    SpriteFL* sprite = nullptr;
    printedBy([&] {
        art.font = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/Larkspurn6"));
        sprite = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Common/PopUp_Tips"));
    });
    // The loop below reads up to animation 6, so at least seven are needed, and the box needs a
    // layer in animation 0. Otherwise the result goes back without rectangles and runCases stops
    // at its assertions.
    if (!sprite || sprite->mAnims.size() < 7 || sprite->mAnims[0].layers.empty()) return art;
    // The last keyframe is taken because that is where the box stands fully open.
    art.box = placed(*sprite, sprite->mAnims[0].layers[0].frames.back());
    for (int anim = 2; anim <= 6; ++anim)
        for (const LayerFL& layer : sprite->mAnims[size_t(anim)].layers)
            for (const FrameFL& key : layer.frames)
                if (key.kind == FrameFL::KIND_TILE) art.beside.push_back(placed(*sprite, key));
    return art;
}

// Where the dialog writes a line: from x 148 or up to x 342 from the top at y 225 beside a speaker's
// portrait, else centred on (240, 260); its lines two units further apart than the font's.
Rect textBox(const Tip& tip, Font& font) {
    // Text has one more line than it has line breaks: two breaks with a line height of 18 give 3 *
    // (18 + 2) = 60 units.
    const float height = float(std::count(tip.text.begin(), tip.text.end(), '\n') + 1) * float(font.mLineHeight + 2);
    const float width = float(font.getStringWidth(tip.text));
    if (!tip.mentorSpeaks && !tip.tolvoSpeaks) return Rect(240 - width / 2, 260 - height / 2, width, height);
    // Right-aligned text is fixed at its right edge, so a width of 100 starts at x 242;
    // left-aligned text starts at 148 whatever its width.
    return Rect(tip.textOnRight ? 342 - width : 148, 225, width, height);
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Edges count as inside, so text that exactly fills the box still fits.
bool inside(const Rect& a, const Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

// Every line names its speaker and fits the box: about 7.7 units a character, from x 148 to the
// screen's edge when left-aligned, from x 342 leftwards when right-aligned, the screen when centred;
// drawn in the generated art, it stays inside the box and clear of the portraits and the tap marker.
void checkLines(const std::string& what, const std::string& mentor, const TipsArt& art) {
    for (const Tip& tip : TipsDialog::getInstance()->tips) {
        if (tip.textOnRight) {
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means that the text begins with the name.
            EXPECT_EQ(tip.text.rfind("Tolvo: ", 0), 0u) << what << ": " << tip.text;
        } else if (tip.mentorSpeaks) {
            EXPECT_EQ(tip.text.rfind(mentor, 0), 0u) << what << ": " << tip.text;
        }
        const bool speaker = tip.mentorSpeaks || tip.tolvoSpeaks;
        // At 7.7 units a character this allows 62 characters for a centred line, 44 for a
        // right-aligned one and 43 for a left-aligned one, whose room is 332.
        const float room = !speaker ? 480.0f : tip.textOnRight ? 342.0f : 480.0f - 148.0f;
        // The estimate is applied to each line between breaks; the rectangle below then measures
        // the whole text with the real font.
        std::istringstream lines(tip.text);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size() * 7.7f, room) << what << ": " << line;
        const Rect text = textBox(tip, *art.font);
        EXPECT_TRUE(inside(text, art.box)) << what << ": " << tip.text;
        for (const Rect& r : art.beside)
            EXPECT_FALSE(overlap(text, r)) << what << ": " << tip.text << " meets the art at (" << r.x << ", " << r.y
                                           << ") " << r.w << " x " << r.h;
    }
}

// Runs each case from its progress; a hook that plays nothing leaves the queue as it was.
void runCases(const Case* cases, std::size_t count, const std::string& mentor) {
    const TipsArt art = tipsArt();
    // Has to stop the run here, because checkLines dereferences the font.
    ASSERT_NE(art.font, nullptr);
    ASSERT_GE(art.beside.size(), 5u) << "a tile for each look of the portraits and the tap marker";
    TipsDialog* tips = TipsDialog::getInstance();
    for (const Case* c = cases; c != cases + count; ++c) {
        closeTips();
        // This marker shows what the hook did to the queue: a script that plays must replace it,
        // or the flags would hold an extra group, and a silent hook must leave it as the only tip.
        tips->pushTip("left from before");
        GameData* g = GameData::getInstance();
        g->flights = c->flights;
        g->lastDistance = c->lastDistance;
        g->menuTutorialStage = c->before.menu;
        g->shopTutorialStage = c->before.shop;
        g->caseTutorialStage = c->before.caseStage;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        c->call();
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        // An empty flags string stands for a hook that opens nothing.
        const bool plays = *c->flags != '\0';
        EXPECT_EQ(tips->shown, plays) << c->what;
        if (plays) {
            EXPECT_EQ(tipFlags(), c->flags) << c->what;
            checkLines(c->what, mentor, art);
        } else {
            // An assertion rather than an expectation, since the next line reads the first tip;
            // when it fails, the remaining rows are not run.
            ASSERT_EQ(tips->tips.size(), 1u) << c->what;
            EXPECT_EQ(tips->tips[0].text, "left from before") << c->what;
        }
        EXPECT_EQ(stages(), c->after) << c->what;
    }
}

}  // namespace

TEST_F(Dialogues, WorldTourScriptsPlayAtTheirFlightsEventsAndStagesMoveTheStagesOnAndFitTheBox) {
    runCases(WORLD_CASES, std::size(WORLD_CASES), "Grampa: ");
}

TEST_F(Dialogues, UsaTourPlaysItsFlightsAndItsEndingMovesNoStageAndFitsTheBox) {
    // The set-up started a classic game, so the tour is switched and a new game begun before the
    // table runs.
    SwitchTourData(TOUR_USA);
    newGame();
    runCases(USA_CASES, std::size(USA_CASES), "Vezuduv: ");
}

// The first frame takes each of the three stages from 0 to 1, where the hooks wait, so the later
// frames must not move them on.
TEST_F(Dialogues, AStageGatedScriptPlaysOnceThoughItsHookIsCalledEveryFrame) {
    for (int frame = 0; frame < 3; ++frame) {
        GetTour()->handleMenuTips(MENU_TIPS_HQ);
        GetTour()->handleMenuTips(MENU_TIPS_SHOP);
        GetTour()->handleAchievementTips();
        if (frame == 0) {
            EXPECT_TRUE(tips()->shown);
            // Each script that opens replaces the queue of the one before, so the count is the
            // case script's 10 lines and not 4 + 3 + 10 = 17.
            EXPECT_EQ(tips()->tips.size(), 10u) << "the last one opened is the traveler case's";
        }
        closeTips();
    }
    EXPECT_EQ(stages(), (Stages{1, 1, 1}));
    EXPECT_TRUE(tips()->tips.empty());
}

TEST_F(Dialogues, ThePilotScriptSavesTheProgress) {
    // Shop stage 2 is where the shop hook plays the pilot script and moves on to 3.
    progress()->shopTutorialStage = 2;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    GetTour()->handleMenuTips(MENU_TIPS_SHOP);
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    const std::filesystem::path file = mFolder.path() / "data" / "GameData.dat";
    // Must stop the test when the file is missing, because file_size would throw.
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), GameData::FILE_SIZE);
    EXPECT_EQ(progress()->shopTutorialStage, 3);
}
