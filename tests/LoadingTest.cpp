#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Loader.h"
#include "Sources/Game_States/Loading.h"
#include "Sources/MainApp.h"
#include "Sources/Tolvo.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/RecordingState.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"
#include "support/TestFiles.h"

using namespace Framework;

namespace {

constexpr int LOADING = 14, NEXT = 4;

// A loading state on a state manager of its own with the state it leads to, in a run folder without
// assets. The handles the screen reads come back as they were, and so do the first-visit flags.
class LoadingScreen : public testing::Test {
protected:
    void SetUp() override {
        for (SpriteFL** handle : {&SPRITE_TOLVO, &SPRITE_OPTIONSMENU}) mSprites.push_back({handle, *handle});
        SPRITE_TOLVO = SPRITE_OPTIONSMENU = nullptr;
        mCurrentSong = MainApp::getInstance()->mCurrentSong;
        MainApp::getInstance()->mCurrentSong = MainApp::SONG_NONE;
        mManager.add(LOADING, &mLoading);
    }
    void TearDown() override {
        for (auto [handle, value] : mSprites) *handle = value;
        gIsFirstFastLoading = gIsFirstCoolLoading = true;
        MainApp::getInstance()->mCurrentSong = mCurrentSong;
    }

    // Makes the next visit cool loading: the bird and the in-game sprite are there.
    void haveCoolSprites() {
        SPRITE_TOLVO = &mBird;
        SPRITE_OPTIONSMENU = &mInGame;
    }

    // A list of `steps` method steps ending in a pause step, leading to `next`.
    void fillList(int steps, int next = NEXT) {
        mLoading.setNextState(next);
        Loader& loader = *mLoading.mLoader;
        stdoutOf([&] { loader.clearAndUnloadEvents(); });
        for (int i = 0; i < steps - 1; ++i) loader.addLoadEvent(&mSound, "Loading/Sound");
        loader.addPauseEvent();
    }

    // Switches to the loading state (its next state registered too) and runs frames until it has
    // been updated `updates` times in this visit; the updates of the visit at which each step ran.
    std::vector<int> visit(int updates, int next = NEXT) {
        if (!mManager.findAppState(next)) mManager.add(next, &mNext);
        mManager.changeState(LOADING);
        const int base = mLoading.mUpdateCount;
        std::vector<int> steps;
        printedBy([&] {
            for (int frame = 0; frame < updates + 5 && mLoading.mUpdateCount - base < updates; ++frame) {
                const int before = mLoading.mLoader->getLoadIndex();
                mManager.update();
                if (mLoading.mLoader->getLoadIndex() != before) steps.push_back(mLoading.mUpdateCount - base);
            }
        });
        return steps;
    }

    void run(int frames) {
        printedBy([&] {
            for (int i = 0; i < frames; ++i) mManager.update();
        });
    }

    void tap(int type) { mManager.translateTouch(type, 0, _TPoint<float>(240, 160)); }

    RunFolder mRun;
    ScopedSetting mSink{"TOLVO_AUDIO_SINK", "fakesink"};
    StateManager mManager;
    Loading mLoading;
    std::vector<std::string> mJournal;
    RecordingState mNext{"next", &mJournal};
    SpriteFL mBird, mInGame;
    Sound* mSound = nullptr;
    // Sprite handles and the values that TearDown puts back.
    std::vector<std::pair<SpriteFL**, SpriteFL*>> mSprites;

private:
    MainApp::SongID mCurrentSong = MainApp::SONG_NONE;
};

std::vector<int> every(int interval, int count) {
    std::vector<int> at;
    for (int i = 1; i <= count; ++i) at.push_back(i * interval);
    return at;
}

}  // namespace

TEST_F(LoadingScreen, FastLoadingLeavesWithoutATapOnceOnlyThePauseStepIsLeft) {
    const struct {
        bool first;
        int next;
        int interval;  // updates per step
        bool song;     // the menu song starts for the menu and the traveler case
    } cases[] = {
        {true, MainApp::STATE_MAIN_MENU, 10, true},
        {false, MainApp::STATE_ACHIEVEMENTS, 1, true},
        {false, MainApp::STATE_GAME, 1, false},
    };
    for (const auto& c : cases) {
        gIsFirstFastLoading = c.first;
        MainApp::getInstance()->mCurrentSong = MainApp::SONG_NONE;
        fillList(10, c.next);
        const std::vector<int> steps = visit(9 * c.interval, c.next);
        EXPECT_TRUE(mLoading.mFastMode);
        EXPECT_EQ(steps, every(c.interval, 9)) << c.next;
        EXPECT_EQ(mLoading.mStatus, STATUS_LEAVING) << "changed state as the ninth step ran";
        EXPECT_EQ(mLoading.mTargetStatus, STATUS_DEAD);
        EXPECT_FALSE(gIsFirstFastLoading);
        EXPECT_EQ(MainApp::getInstance()->mCurrentSong, c.song ? MainApp::SONG_MENU : MainApp::SONG_NONE) << c.next;
        run(200);
        EXPECT_EQ(mManager.getActiveState(), &mNext);
        EXPECT_EQ(mLoading.mStatus, STATUS_DEAD);
    }
}

TEST_F(LoadingScreen, TheFirstCoolLoadingStepsEvery30UpdatesWhileTheBirdSwingsOnTheNeedle) {
    haveCoolSprites();
    fillList(22);
    const std::vector<int> steps = visit(30 * 3);
    EXPECT_FALSE(mLoading.mFastMode);
    EXPECT_EQ(steps, every(30, 3));
    EXPECT_EQ(mLoading.animator.sprite, &mBird);
    EXPECT_EQ(mLoading.animator.currentAnim, 3) << "the flying pose";
    EXPECT_TRUE(mLoading.animator.looped);
    EXPECT_FALSE(mLoading.mPhrase.empty());
    // The needle's target moves by 180 / 21 x 1.3 degrees a step from -117, and the angle eases there
    // from -180.
    EXPECT_FLOAT_EQ(mLoading.mNeedleTarget, (3 * 180.0f / 21 - 90) * 1.3f);
    EXPECT_LT(mLoading.mNeedleAngle, mLoading.mNeedleTarget);
    EXPECT_GT(mLoading.mNeedleAngle, -180.0f);
    const Transform& t = mLoading.animator.defaultTransform;
    EXPECT_FLOAT_EQ(t.rotZ, mLoading.mNeedleAngle);
    EXPECT_EQ(t.posX, 240);
    EXPECT_EQ(t.posY, 320);
    EXPECT_EQ(t.pivotY, -160);
    EXPECT_EQ(t.scaleX, 0.25f);

    Loading fresh;
    fresh.mLoader->addPauseEvent();
    haveCoolSprites();
    printedBy([&] { fresh.initialize(); });
    EXPECT_EQ(fresh.mNeedleAngle, -180.0f);
    EXPECT_EQ(fresh.mNeedleTarget, -180.0f);
}

TEST_F(LoadingScreen, CoolLoadingWaitsForATapThatBeginsOnceTheListHasRun) {
    haveCoolSprites();
    gIsFirstCoolLoading = false;
    fillList(3);
    visit(2);
    EXPECT_TRUE(mLoading.mLoader->isPaused()) << "the pause step is next";
    EXPECT_EQ(mLoading.mStatus, STATUS_ENTERING);
    tap(TOUCH_BEGAN);  // still entering: the state gets no touches
    run(100);
    EXPECT_EQ(mLoading.mStatus, STATUS_ON);
    EXPECT_EQ(mLoading.mLoader->getLoadIndex(), 3);
    EXPECT_TRUE(mLoading.mLoader->isPaused());
    tap(TOUCH_MOVED);
    tap(TOUCH_ENDED);
    tap(TOUCH_CANCELLED);
    run(100);
    EXPECT_EQ(mLoading.mStatus, STATUS_ON) << "only a touch that begins goes on";

    tap(TOUCH_BEGAN);
    EXPECT_FALSE(mLoading.mLoader->isPaused());
    run(1);
    EXPECT_EQ(mLoading.mStatus, STATUS_LEAVING);
    EXPECT_FALSE(gIsFirstCoolLoading);
    // The transition out takes about a second, as the one in did.
    run(60);
    EXPECT_EQ(mLoading.mStatus, STATUS_LEAVING);
    run(5);
    EXPECT_EQ(mManager.getActiveState(), &mNext);
}

TEST_F(LoadingScreen, ATapBeforeThePauseStepIsReachedDoesNothing) {
    haveCoolSprites();
    fillList(22);
    visit(70);  // on, with the first two steps run
    ASSERT_EQ(mLoading.mStatus, STATUS_ON);
    ASSERT_LT(mLoading.mLoader->getLoadIndex(), 21);
    tap(TOUCH_BEGAN);
    run(30 * 21);
    EXPECT_EQ(mLoading.mLoader->getLoadIndex(), 22);
    EXPECT_TRUE(mLoading.mLoader->isPaused()) << "still waiting for its tap";
    EXPECT_EQ(mLoading.mStatus, STATUS_ON);
}

TEST_F(LoadingScreen, ALaterVisitWithoutANewListLeavesAtOnce) {
    fillList(10);
    gIsFirstFastLoading = false;
    visit(20);
    run(100);
    ASSERT_EQ(mManager.getActiveState(), &mNext);
    mManager.changeState(LOADING);
    run(3);
    EXPECT_EQ(mLoading.mStatus, STATUS_LEAVING) << "the list stands at 100 percent from the start";
    run(100);
    EXPECT_EQ(mManager.getActiveState(), &mNext);
}

// Only the first fast look of a run reads the loader sprite: every later one, of either loading state,
// finds it read, and the other state's draws only the black screen.
TEST_F(LoadingScreen, TheFastLookReadsTheLoaderSpriteOnceARun) {
    constexpr int GAME_LOADING = 15;
    GlContext gl;
    ASSERT_TRUE(gl.ok());
    RenderManager& renderer = readyRenderer();
    mSprites.push_back({&SPRITE_MINI_LOADER, SPRITE_MINI_LOADER});
    SPRITE_MINI_LOADER = nullptr;
    const int before = registeredCopies("Common/Loading", "SPRITE");
    Loading game;
    mManager.add(GAME_LOADING, &game);
    mManager.add(NEXT, &mNext);
    for (int round = 0; round < 3; ++round) {
        for (Loading* loading : {&mLoading, &game}) {
            SCOPED_TRACE(testing::Message() << (loading == &game ? "game" : "menu") << " loading, round " << round);
            loading->setNextState(NEXT);  // an empty list: it leaves at once
            mManager.changeState(loading == &game ? GAME_LOADING : LOADING);
            printedBy([&] {
                const auto gone = [&] { return loading->mTargetStatus == STATUS_DEAD && mNext.mStatus == STATUS_ON; };
                for (int frame = 0; frame < 300 && !gone(); ++frame) {
                    mManager.update();
                    mManager.render(renderer);
                }
            });
            ASSERT_EQ(mManager.getActiveState(), &mNext) << "through the loading";
            EXPECT_GT(loading->mRenderCount, 0);
            EXPECT_TRUE(loading->mFastMode);
            EXPECT_EQ(registeredCopies("Common/Loading", "SPRITE"), before + 1);
        }
    }
    EXPECT_EQ(mLoading.animator.sprite, SPRITE_MINI_LOADER);
    EXPECT_EQ(game.animator.sprite, nullptr);
    mManager.remove(&game, false);
    ResourceManager::getInstance()->deleteResource(SPRITE_MINI_LOADER);
}

// A player who owns nothing has levels of -1, which the bird's dressing must take as nothing shown.
TEST(BirdDressing, LevelsOfNothingOwnedShowNoLayer) {
    RunFolder run(true);
    SpriteFL bird;
    bird.mName = "Common/Tolvo";
    printedBy([&] { bird.load(); });
    ASSERT_GT(bird.mAnims.size(), 3u);
    AnimatorFL animator(&bird, 3, 60);
    Tolvo::updateLayers(animator, true, true, -1, -1, -1, -1);
    for (const Param& param : animator.params) EXPECT_NE(param.type, Param::PARAM_SHOW_LAYER) << param.layer;
}
