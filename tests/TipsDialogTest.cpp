#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Render_Manager/RenderManager.h"
#include "Sources/TipsDialog.h"
#include "support/Tips.h"

using namespace Framework;

namespace {

// Each test starts and ends with the dialog hidden and empty.
class Tips : public testing::Test {
protected:
    void SetUp() override {
        RenderManager::getInstance();  // serves the dialog's sprite requests
        closeTips();
    }
    void TearDown() override { closeTips(); }

    static TipsDialog* tips() { return TipsDialog::getInstance(); }

    // Queues lines with the given style (mentor, bird, right, bottom) and opens the dialog.
    static void show(const std::vector<std::string>& lines, bool mentor = true, bool tolvo = false) {
        tips()->clearTips();
        for (const std::string& line : lines) {
            tips()->mentorSpeaks = mentor;
            tips()->tolvoSpeaks = tolvo;
            tips()->pushTip(line);
        }
        tips()->showTips();
    }
    static void updateFrames(int frames) {
        for (int i = 0; i < frames; ++i) tips()->update();
    }
    // The closing animation of the box has played to its end.
    static void boxFinishes() { tips()->boxAnim.playState = ANIM_ENDED; }
};

}  // namespace

TEST_F(Tips, OpensOnTheFirstLineAndTypesOneCharacterAFrame) {
    show({"Grampa: Hello!", "Grampa: Bye."});
    EXPECT_TRUE(tips()->shown);
    EXPECT_TRUE(tips()->active);
    EXPECT_EQ(tips()->tipIndex, 0);
    EXPECT_EQ(tips()->charsShown, 0);
    EXPECT_EQ(tips()->boxAnim.currentAnim, 0);
    EXPECT_EQ(tips()->boxAnim.playState, ANIM_PLAYING);
    EXPECT_EQ(tips()->tapAnim.currentAnim, 6);

    updateFrames(5);
    EXPECT_EQ(tips()->charsShown, 5);
    EXPECT_EQ(tips()->tipIndex, 0);
    updateFrames(100);  // past the end of the line it keeps counting; drawing takes what the line has
    EXPECT_EQ(tips()->charsShown, 105);
    EXPECT_EQ(tips()->tipIndex, 0);
}

TEST_F(Tips, EachTapShowsTheNextLineFromItsFirstCharacter) {
    // A tap while the line is still typing, and a tap once it is typed out, both move on at once.
    for (int framesBeforeTap : {3, 40}) {
        show({"Grampa: One.", "Grampa: Two.", "Grampa: Three."});
        updateFrames(framesBeforeTap);
        tapTips();
        EXPECT_EQ(tips()->tipIndex, 1) << framesBeforeTap;
        EXPECT_EQ(tips()->charsShown, 0) << framesBeforeTap;
        EXPECT_TRUE(tips()->shown);
        EXPECT_EQ(tips()->boxAnim.currentAnim, 0) << "the box stays open";
        updateFrames(1);
        EXPECT_EQ(tips()->charsShown, 1);
    }
}

TEST_F(Tips, AFingerHeldDownAdvancesOneLineOnly) {
    show({"Grampa: One.", "Grampa: Two.", "Grampa: Three."});
    tips()->onTouchBegin(true, 0, _TPoint<float>(1, 1));
    tips()->onTouchBegin(true, 0, _TPoint<float>(2, 2));
    EXPECT_EQ(tips()->tipIndex, 1);
    tips()->onTouchMove(true, 0, _TPoint<float>(3, 3));
    tips()->onTouchEnd(true, 0, _TPoint<float>(3, 3));
    tips()->onTouchBegin(true, 0, _TPoint<float>(4, 4));
    EXPECT_EQ(tips()->tipIndex, 2);
}

TEST_F(Tips, TheLastTapClosesTheBoxAndTheDialogStaysShownUntilTheBoxHasClosed) {
    show({"Tolvo: Squawk!"}, false, true);
    updateFrames(2);
    tapTips();
    EXPECT_EQ(tips()->tipIndex, 1);
    EXPECT_EQ(tips()->boxAnim.currentAnim, 1);
    EXPECT_EQ(tips()->boxAnim.playState, ANIM_PLAYING);
    EXPECT_EQ(tips()->mentorPortrait.currentAnim, 3);
    EXPECT_EQ(tips()->tolvoPortrait.currentAnim, 4);

    updateFrames(30);
    EXPECT_TRUE(tips()->shown) << "modal while the box closes";
    tapTips();  // taps during the closing change nothing of it
    EXPECT_EQ(tips()->boxAnim.currentAnim, 1);
    EXPECT_EQ(tips()->tolvoPortrait.currentAnim, 4) << "no line selects a portrait any more";

    boxFinishes();
    updateFrames(1);
    EXPECT_FALSE(tips()->shown);
    EXPECT_FALSE(tips()->active);
    EXPECT_EQ(tips()->tips.size(), 1u) << "the queue keeps its lines until the next clearTips";
}

TEST_F(Tips, PortraitsSpeakAsTheCurrentLineSays) {
    struct Case {
        bool mentor, tolvo;
        int mentorAnim, tolvoAnim;
    };
    for (const Case& c : {Case{true, false, 2, 4}, Case{false, true, 3, 5}, Case{true, true, 2, 5},
                          Case{false, false, 3, 4}}) {
        show({"A line"}, c.mentor, c.tolvo);
        EXPECT_EQ(tips()->mentorPortrait.playState, ANIM_STOPPED);
        EXPECT_EQ(tips()->tolvoPortrait.playState, ANIM_STOPPED);
        updateFrames(1);
        EXPECT_EQ(tips()->mentorPortrait.currentAnim, c.mentorAnim) << c.mentor << c.tolvo;
        EXPECT_EQ(tips()->tolvoPortrait.currentAnim, c.tolvoAnim) << c.mentor << c.tolvo;
        EXPECT_EQ(tips()->mentorPortrait.playState, ANIM_PLAYING);
        EXPECT_EQ(tips()->tolvoPortrait.playState, ANIM_PLAYING);
    }
}

TEST_F(Tips, LinesTakeTheStyleOfTheirPushAndClearingResetsTheStyle) {
    tips()->tolvoSpeaks = tips()->textOnRight = true;
    tips()->pushTip("Tolvo: Squawk!");
    tips()->tolvoSpeaks = tips()->textOnRight = false;
    tips()->mentorSpeaks = tips()->boxAtBottom = true;
    tips()->pushTip("Grampa: Hm.");
    EXPECT_EQ(tipFlags(), "0110 1001");
    EXPECT_EQ(tips()->tips[0].text, "Tolvo: Squawk!");

    tips()->showTips();
    updateFrames(3);
    tapTips();
    tips()->clearTips();
    EXPECT_TRUE(tips()->tips.empty());
    EXPECT_EQ(tips()->charsShown, 0);
    EXPECT_EQ(tips()->typeTimer, 0.0f);
    EXPECT_FALSE(tips()->mentorSpeaks || tips()->tolvoSpeaks || tips()->textOnRight || tips()->boxAtBottom);
    EXPECT_EQ(tips()->tipIndex, 1);
    EXPECT_TRUE(tips()->shown);
}

TEST_F(Tips, AnEmptyQueueOpensNothing) {
    tips()->showTips();
    EXPECT_FALSE(tips()->shown);
    EXPECT_FALSE(tips()->active);
    updateFrames(3);
    EXPECT_EQ(tips()->charsShown, 0) << "a hidden dialog does not type";
}

TEST_F(Tips, TapsWhileHiddenCountOnButTheNextOpeningStartsAtTheFirstLine) {
    for (int i = 0; i < 3; ++i) tapTips();
    EXPECT_EQ(tips()->tipIndex, 3);
    EXPECT_FALSE(tips()->shown);
    show({"Grampa: One.", "Grampa: Two."});
    EXPECT_EQ(tips()->tipIndex, 0);
    EXPECT_EQ(tips()->boxAnim.currentAnim, 0);
}

TEST_F(Tips, AQueueEmptiedWhileShownClosesAtTheNextTap) {
    show({"Grampa: One.", "Grampa: Two.", "Grampa: Three."});
    tapTips();
    tips()->clearTips();
    updateFrames(2);
    tips()->render(*RenderManager::getInstance());  // nothing to place it by: drawn where it stands
    tapTips();
    EXPECT_EQ(tips()->boxAnim.currentAnim, 1);
    boxFinishes();
    updateFrames(1);
    EXPECT_FALSE(tips()->shown);
}
