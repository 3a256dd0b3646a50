/*
 * Drives a Loader one doLoading() call at a time and checks its index, percentage, log line and
 * hold state between calls. CountingEvent steps report their runs and deletion through int
 * pointers that belong to the test, and CountingLoader bundles such counters with a loader. Tests
 * that need unfinished steps or real resources fill a plain Loader themselves. The order is to
 * fill the list, step, then read; a call past the end is allowed and must change nothing. The
 * calls are wrapped in stdoutOf() or printedBy() so that the log can be compared or kept out of
 * the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Sources/Game_States/LoadResourceEvent.h"
#include "Sources/Game_States/Loader.h"
#include "Sources/Game_States/PauseEvent.h"
#include "support/Captured.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

// A step that counts its runs and its deletion; it reports that it is done from its run after the
// first `unfinished` ones.
class CountingEvent : public LoadEvent {
public:
    // Both counters are borrowed and may be shared by several steps, so a total says how many runs
    // there were, not which step ran.
    CountingEvent(int* runs, int* deleted, int unfinished = 0)
        : mRuns(runs), mDeleted(deleted), mUnfinished(unfinished) {}
    // Writes through the borrowed pointer, so the counter has to outlive the loader that owns the
    // step.
    ~CountingEvent() override { ++*mDeleted; }
    // The increment comes before the comparison: with mUnfinished 0 the first run gives 1 > 0 and
    // is done, while with 3 the counts 1, 2 and 3 are not greater and only the fourth run is done.
    bool execute(Loader*) override { return ++*mRuns > mUnfinished; }

private:
    int* mRuns;
    int* mDeleted;
    int mUnfinished;
};

// A loader of `steps` counting steps, the last one a pause step when `pauseAtEnd`.
struct CountingLoader {
    CountingLoader(int steps, bool pauseAtEnd = true) {
        // The pause step is one of `steps`, so 3 makes two counting steps and a pause. With 0 the
        // bound is -1 and the list stays empty, which is why the pause is added only for steps >
        // 0.
        for (int i = 0; i < steps - (pauseAtEnd ? 1 : 0); ++i)
            loader.mLoadEvents.push_back(std::make_unique<CountingEvent>(&runs, &deleted));
        if (pauseAtEnd && steps > 0) loader.addPauseEvent();
    }
    // Runs one step with its log line out of the way.
    void step() {
        stdoutOf([&] { loader.doLoading(); });
    }

    // Declared before the loader on purpose: members are destroyed in reverse order, so the steps
    // can still count their deletion when the loader goes.
    int runs = 0, deleted = 0;
    Loader loader;
};

}  // namespace

TEST(Loader, RatioBeforeEachStepReaches100WhenOnlyTheLastStepIsLeft) {
    const struct {
        int steps;
        std::vector<int> ratios;  // before each run, and once more after the last
    } cases[] = {
        {10, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}},
        {3, {33, 66, 100, 100}},
        {1, {100, 100}},
        {0, {100}},  // nothing to load is all loaded
    };
    // The expected ratio counts the step about to run and rounds down: (index + 1) * 100 / steps
    // gives 33, 66 and 100 for three steps. Past the end it stays at 100, where the formula would
    // give 133.
    for (const auto& c : cases) {
        CountingLoader counting(c.steps);
        std::vector<int> ratios;
        // One pass more than there are steps, so the last ratio is read at the end of the list and
        // the last call must leave the index alone.
        for (int i = 0; i <= c.steps; ++i) {
            ratios.push_back(counting.loader.getLoadingRatio());
            counting.step();
        }
        EXPECT_EQ(ratios, c.ratios) << c.steps << " steps";
        EXPECT_EQ(counting.loader.getLoadIndex(), c.steps);
    }

    // A length that does not divide 100 evenly: 100 / 22 rounds down to 4, 1100 / 22 is 50 and
    // 2200 / 22 is 100.
    CountingLoader game(22);
    std::vector<int> ratios;
    for (int i = 0; i < 22; ++i) {
        ratios.push_back(game.loader.getLoadingRatio());
        game.step();
    }
    EXPECT_EQ(ratios[0], 4);
    EXPECT_EQ(ratios[10], 50);
    EXPECT_EQ(ratios[21], 100);
}

TEST(Loader, RunsOneStepPerCallWithItsLogLineAndStopsAtTheEnd) {
    CountingLoader counting(3);
    // The line shows the index and the percentage from before the step moves the index on, so the
    // first call logs 0 and not 1.
    EXPECT_EQ(stdoutOf([&] { counting.loader.doLoading(); }), "LOADER --- mLoadIndex = 0 :: mPercent = 33\n");
    EXPECT_EQ(stdoutOf([&] { counting.loader.doLoading(); }), "LOADER --- mLoadIndex = 1 :: mPercent = 66\n");
    EXPECT_EQ(counting.runs, 2);
    counting.step();  // the pause step
    EXPECT_EQ(counting.loader.getLoadIndex(), 3);
    EXPECT_EQ(stdoutOf([&] { counting.loader.doLoading(); }), "") << "past the end nothing runs";
    EXPECT_EQ(counting.loader.getLoadIndex(), 3);
}

TEST(Loader, AStepThatIsNotDoneRunsAgainAtTheNextCallAndHoldsTheNextStepBack) {
    const struct {
        int unfinished;           // runs before the first step is done
        std::vector<int> indices;  // after each call
    } cases[] = {
        {0, {1, 2}},
        {1, {0, 1, 2}},
        {3, {0, 0, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        // Each step has its own run counter here, to tell a repeated first step from a second one
        // that started early. All are declared before the loader, whose steps write to them until
        // it is destroyed.
        int firstRuns = 0, secondRuns = 0, deleted = 0;
        Loader loader;
        loader.mLoadEvents.push_back(std::make_unique<CountingEvent>(&firstRuns, &deleted, c.unfinished));
        loader.mLoadEvents.push_back(std::make_unique<CountingEvent>(&secondRuns, &deleted));
        loader.addPauseEvent();
        std::vector<int> indices;
        std::string log;
        for (size_t call = 0; call < c.indices.size(); ++call) {
            log += stdoutOf([&] { loader.doLoading(); });
            indices.push_back(loader.getLoadIndex());
        }
        EXPECT_EQ(indices, c.indices) << c.unfinished << " unfinished runs";
        // With 3 unfinished runs the first step runs four times, during which the index stays 0.
        // The row's last call runs the second step, so the pause step is left unrun.
        EXPECT_EQ(firstRuns, c.unfinished + 1);
        EXPECT_EQ(secondRuns, 1);
        std::string expected;
        // A repeated run logs the same index and percentage again, as neither moves until the step
        // is done.
        for (int run = 0; run <= c.unfinished; ++run) expected += "LOADER --- mLoadIndex = 0 :: mPercent = 33\n";
        expected += "LOADER --- mLoadIndex = 1 :: mPercent = 66\n";
        EXPECT_EQ(log, expected);
    }
}

TEST(Loader, APauseStepHoldsFromWhenItIsNextUntilItIsReleased) {
    CountingLoader counting(3);
    Loader& loader = counting.loader;
    EXPECT_FALSE(loader.isPaused());
    loader.resume();  // before the pause step is reached: nothing
    counting.step();
    EXPECT_FALSE(loader.isPaused());
    // isPaused() goes by the step the index stands on, so it turns true now that the index is 2,
    // before the pause step itself has run.
    counting.step();
    EXPECT_TRUE(loader.isPaused()) << "the pause step is next";
    counting.step();
    EXPECT_EQ(loader.getLoadIndex(), 3) << "a holding pause step completes at once";
    EXPECT_TRUE(loader.isPaused()) << "past the end the last step still holds";
    loader.resume();
    EXPECT_FALSE(loader.isPaused());
    EXPECT_EQ(loader.getLoadingRatio(), 100);
}

TEST(Loader, OnlyAPauseStepHoldsEvenPastTheEndOfTheList) {
    CountingLoader counting(2, false);
    // The third call is already past the end, where isPaused() answers for the last step; that one
    // is a counting step and holds nothing.
    for (int i = 0; i < 3; ++i) {
        counting.step();
        EXPECT_FALSE(counting.loader.isPaused()) << "after " << i + 1 << " runs";
    }
    counting.loader.resume();  // no pause step to release
    EXPECT_EQ(counting.runs, 2);
}

TEST(Loader, AnEmptyListHoldsNothingAndSaysSo) {
    Loader loader;
    // Starts as true so that the false expected below can only have come from the call.
    bool paused = true;
    EXPECT_EQ(stdoutOf([&] { paused = loader.isPaused(); }),
              "-> {{{Unexpected error}}} Loader events list empty @ isPaused() method call\n");
    EXPECT_FALSE(paused);
    loader.resume();
    EXPECT_EQ(stdoutOf([&] { loader.doLoading(); }), "");
    EXPECT_EQ(loader.getLoadIndex(), 0);
    EXPECT_EQ(loader.getLoadEventsCount(), 0);
}

TEST(Loader, ClearingDeletesEveryStepAndStartsOver) {
    CountingLoader counting(4);
    counting.step();
    counting.step();
    EXPECT_EQ(stdoutOf([&] { counting.loader.clearAndUnloadEvents(); }),
              "-> Loader @ clearAndUnloadEvents(): Clear and unload events\n");
    // Four steps are three counting ones and the pause. Two have run and one has not, and all
    // three are deleted, so steps that are done stay owned by the list until it is cleared.
    EXPECT_EQ(counting.deleted, 3);
    EXPECT_EQ(counting.loader.getLoadEventsCount(), 0);
    EXPECT_EQ(counting.loader.getLoadIndex(), 0);
    // Clearing an empty list is allowed: it logs a second line and leaves the index at 0.
    EXPECT_EQ(stdoutOf([&] { counting.loader.clearAndUnloadEvents(); }),
              "-> Loader @ clearAndUnloadEvents(): Clear and unload events\n"
              "-> Loader @ clearAndUnloadEvents(): Events list was empty!\n");
    EXPECT_EQ(counting.loader.getLoadIndex(), 0);
}

TEST(Loader, AResourceStepFillsOnlyAnEmptyHandleAndAlwaysCompletes) {
    RunFolder run;
    RenderManager::getInstance();  // serves the graphic keys
    SpriteFL* sprite = nullptr;
    Font* font = nullptr;
    Font* nothing = nullptr;
    Loader loader;
    loader.addLoadEvent(&sprite, "Loader/Sprite");
    loader.addLoadEvent(&font, "Loader/Font");
    // Made by hand, because this step needs a key that names no kind of resource while its asset
    // name is a good one.
    loader.mLoadEvents.push_back(std::make_unique<LoadResourceEvent<Font>>("NO SUCH KEY", &nothing, "Loader/Font"));
    printedBy([&] {
        for (int i = 0; i < 3; ++i) loader.doLoading();
    });
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->mName, "Loader/Font");
    EXPECT_EQ(nothing, nullptr) << "no resource for an unknown key";
    // All three calls moved the index on, so a request that yields nothing does not hold the list
    // back.
    EXPECT_EQ(loader.getLoadIndex(), 3);

    // Run again: a set handle requests nothing (a new request for an FL sprite would make a new one).
    SpriteFL* const firstSprite = sprite;
    // A repeated request for a font could return the same pointer, so the reference count is what
    // would give it away.
    const int fontRequests = font->mRefCount;
    // Rewinds the index without clearing, so the very same steps run again over handles that are
    // now set.
    loader.mLoadIndex = 0;
    printedBy([&] {
        for (int i = 0; i < 3; ++i) loader.doLoading();
    });
    EXPECT_EQ(sprite, firstSprite);
    EXPECT_EQ(font->mRefCount, fontRequests);
}
