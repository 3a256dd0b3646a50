/*
 * Drives the one shared tips dialog through its whole life: lines are queued with a style, opened,
 * typed out by updates, advanced by taps and closed after the last one. The Tips fixture reads the
 * dialog's state directly and needs no picture, while TipsDrawing renders into a GL context and
 * reads pixels back. The style flags set on the dialog are stamped on a line when it is pushed,
 * and that line's copy later picks the portraits and the position. Because the dialog is a
 * singleton, both fixtures close it before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Sources/TipsDialog.h"
#include "support/Captured.h"
#include "support/Registry.h"
#include "support/RunFolder.h"
#include "support/SpriteScene.h"
#include "support/Tips.h"

using namespace Framework;

namespace {

// Each test starts and ends with the dialog hidden and empty, with a tips sprite whose box closes
// in 0.25 s (a quarter of 60 frames).
class Tips : public testing::Test {
protected:
    void SetUp() override {
        RenderManager::getInstance();  // serves the dialog's sprite requests
        closeTips();
        writeTipsSprite();
    }
    void TearDown() override { closeTips(); }

    static TipsDialog* tips() { return TipsDialog::getInstance(); }

    // Queues lines with the given style (mentor, bird, right, bottom) and opens the dialog.
    static void show(const std::vector<std::string>& lines, bool mentor = true, bool tolvo = false) {
        // Clearing also turns all four style flags off, so lines queued here have neither the
        // right nor the bottom flag.
        tips()->clearTips();
        for (const std::string& line : lines) {
            // The flags have to be set before the push, which copies them into the line.
            tips()->mentorSpeaks = mentor;
            tips()->tolvoSpeaks = tolvo;
            tips()->pushTip(line);
        }
        printedBy([] { tips()->showTips(); });  // the sprite's picture is missing
    }
    static void updateFrames(int frames) {
        for (int i = 0; i < frames; ++i) tips()->update();
    }
    // Updates until the dialog has closed (at most 10 s); the number of updates it took.
    static int updatesUntilClosed() {
        // A dialog that is already hidden gives 0, and one that does not close gives 600, so the
        // caller still has to check shown.
        int frames = 0;
        while (tips()->shown && frames < 600) {
            tips()->update();
            ++frames;
        }
        return frames;
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so it spans the
    // writing of the sprite and the last closing.
    RunFolder mFolder;
};

}  // namespace

TEST_F(Tips, OpensOnTheFirstLineAndTypesOneCharacterAFrame) {
    // The first line has 14 characters: 5 updates stop inside it, and 105 run far past its end
    // without moving on to the second line.
    show({"Grampa: Hello!", "Grampa: Bye."});
    EXPECT_TRUE(tips()->shown);
    EXPECT_TRUE(tips()->active);
    EXPECT_EQ(tips()->tipIndex, 0);
    EXPECT_EQ(tips()->charsShown, 0);
    // Box animation 0 is the open box; 1, started by the tap after the last line, is the closing
    // one.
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
        // Each line has 12 characters, so 3 frames stop inside the first and 40 pass its end. The
        // second round reopens a dialog still shown at index 1, which works because opening puts
        // the index back to 0.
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
    // With no touch end in between, this is still the same press, so the index stays at 1.
    tips()->onTouchBegin(true, 0, _TPoint<float>(2, 2));
    EXPECT_EQ(tips()->tipIndex, 1);
    tips()->onTouchMove(true, 0, _TPoint<float>(3, 3));
    tips()->onTouchEnd(true, 0, _TPoint<float>(3, 3));
    // The end above released the press, so this begin is a new tap and moves the index from 1 to
    // 2.
    tips()->onTouchBegin(true, 0, _TPoint<float>(4, 4));
    EXPECT_EQ(tips()->tipIndex, 2);
}

TEST_F(Tips, TheLastTapClosesTheBoxAndTheDialogStaysShownUntilTheBoxHasClosed) {
    show({"Tolvo: Squawk!"}, false, true);
    updateFrames(2);
    tapTips();
    // With one line queued, index 1 is past the end. That starts the closing and leaves no line to
    // choose a speaker, so both portraits fall back to their silent animations, 3 and 4.
    EXPECT_EQ(tips()->tipIndex, 1);
    EXPECT_EQ(tips()->boxAnim.currentAnim, 1);
    EXPECT_EQ(tips()->boxAnim.playState, ANIM_PLAYING);
    EXPECT_EQ(tips()->mentorPortrait.currentAnim, 3);
    EXPECT_EQ(tips()->tolvoPortrait.currentAnim, 4);

    updateFrames(10);
    EXPECT_TRUE(tips()->shown) << "modal while the box closes";
    tapTips();  // taps during the closing change nothing of it
    EXPECT_EQ(tips()->boxAnim.currentAnim, 1);
    EXPECT_EQ(tips()->tolvoPortrait.currentAnim, 4) << "no line selects a portrait any more";

    // Closing takes 0.25 s, about 15 updates at 60 a second. Ten have run, so about 5 remain, and
    // the range of 4 to 7 leaves room for rounding.
    const int more = updatesUntilClosed();
    EXPECT_GE(more, 4);
    EXPECT_LE(more, 7) << "closed within a frame of the box's end";
    EXPECT_EQ(tips()->boxAnim.playState, ANIM_ENDED);
    EXPECT_FALSE(tips()->shown);
    EXPECT_FALSE(tips()->active);
    EXPECT_EQ(tips()->tips.size(), 1u) << "the queue keeps its lines until the next clearTips";
}

TEST_F(Tips, PortraitsSpeakAsTheCurrentLineSays) {
    struct Case {
        bool mentor, tolvo;
        int mentorAnim, tolvoAnim;
    };
    // The mentor speaks with animation 2 and is silent with 3; the bird speaks with 5 and is
    // silent with 4.
    for (const Case& c : {Case{true, false, 2, 4}, Case{false, true, 3, 5}, Case{true, true, 2, 5},
                          Case{false, false, 3, 4}}) {
        show({"A line"}, c.mentor, c.tolvo);
        // Opening stops both portraits, even when the round before left them playing; the first
        // update chooses their animations from the line and starts them.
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
    // One group per line, its digits being mentor, bird, right and bottom: 0110 is the bird on the
    // right, 1001 the mentor at the bottom.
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
    // Clearing empties the queue, the typing and the style, but leaves the index and the open
    // dialog alone; resetting the index is the opening's work.
    EXPECT_EQ(tips()->tipIndex, 1);
    EXPECT_TRUE(tips()->shown);
}

// Every opening reads the sprite anew, and the copy of the last opening goes.
TEST_F(Tips, EachOpeningReadsItsSpriteInPlaceOfTheLastOnesCopy) {
    dropCopies("Common/PopUp_Tips", SPRITE_TIPS);
    for (int opening = 0; opening < 5; ++opening) {
        show({"Mentor: again"});
        EXPECT_EQ(registeredCopies("Common/PopUp_Tips", "SPRITE"), 1) << "opening " << opening;
        // The box must point at the copy just read, since a pointer kept from the last opening
        // would refer to a sprite that is gone.
        EXPECT_EQ(tips()->boxAnim.sprite, SPRITE_TIPS);
    }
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
    // Index 3 lies past the two lines queued here, so an opening that kept it would have no line
    // to show.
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
    // The tap finds index 1 and no lines at all, so the end must be recognised at or beyond the
    // queue's size, not just when the two are equal.
    tapTips();
    EXPECT_EQ(tips()->boxAnim.currentAnim, 1);
    updatesUntilClosed();
    EXPECT_FALSE(tips()->shown);
}

TEST_F(Tips, WithoutItsSpriteTheDialogStillClosesAfterTheLastLine) {
    // SetUp has already written the sprite, so it is removed before the opening tries to read it.
    std::filesystem::remove("app/native/assets/Common/PopUp_Tips.ttr");
    show({"Grampa: One.", "Grampa: Two."});
    updateFrames(5);
    EXPECT_TRUE(tips()->shown);
    tapTips();
    tapTips();
    // There is no closing animation to wait for, so a single update must hide the dialog.
    updateFrames(1);
    EXPECT_FALSE(tips()->shown) << "the screens are not held for good";
}

namespace {

// The dialog drawn with the tips sprite on its atlas and a font whose "A" is 8 x 10 units (line
// height 10, 12 in the dialog).
class TipsDrawing : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        closeTips();
        writeAsset("Common/PopUp_Tips.ttr", tipsSprite().text());
        writePicture("Common/PopUp_Tips", PngPicture{64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, atlasTexel});
        forgetTipsPicture();
        mFont = FONT_COMIC2;
        // Two texels make one unit, so 16 x 20 texels give the 8 x 10 "A". The white area ends at
        // x 36, covering "A" and "*" but not the line break at 40.
        FONT_COMIC2 = loadFont({{'A', 0, 0, 16, 20}, {'*', 28, 0, 8, 20}, {'\n', 40, 0, 0, 20}},
                               PngPicture{64, 32, PNG_COLOR_TYPE_RGB_ALPHA, 8,
                                          [](int x, int y) { return y < 20 && x < 36 ? 0xFFFFFFFFu : 0u; }});
    }
    void TearDown() override {
        FONT_COMIC2 = mFont;
        closeTips();
        forgetTipsPicture();
    }
    // The registry keeps pictures by name, and a texture dies with its GL context: the dialog's
    // picture is read again in this test's context, and again by whoever needs it after this test.
    static void forgetTipsPicture() {
        printedBy([] { ResourceManager::getInstance()->getResource("IMAGE", "Common/PopUp_Tips")->forceUnload(); });
    }
    void drawFrame() {
        glClear(GL_COLOR_BUFFER_BIT);
        TipsDialog::getInstance()->render(renderer);
    }

    // The font that was in FONT_COMIC2 before the test, not the one loaded here; TearDown puts it
    // back for later tests.
    Font* mFont = nullptr;
};

// The glyphs are white, so this is the colour the dialog itself gives its text.
const Pixel TEXT{0x5C, 0x30, 0x2C, 255};

}  // namespace

TEST_F(TipsDrawing, TheLinePlacesBoxPortraitsMarkerAndItsTypedText) {
    struct Case {
        const char* what;
        bool mentor, tolvo, right, bottom;
        float textX, textY;  // a point inside the first "A"
    };
    const Case cases[] = {
        {"mentor, box at the bottom", true, false, false, true, 150, 228},
        {"mentor, box raised", true, false, false, false, 150, 48},
        {"bird on the right", false, true, true, true, 340, 228},
        {"no speaker, centred", false, false, false, true, 240, 260},
    };
    TipsDialog* tips = TipsDialog::getInstance();
    for (const Case& c : cases) {
        tips->clearTips();
        tips->mentorSpeaks = c.mentor;
        tips->tolvoSpeaks = c.tolvo;
        tips->textOnRight = c.right;
        tips->boxAtBottom = c.bottom;
        tips->pushTip("A");
        printedBy([tips] { tips->showTips(); });
        drawFrame();
        EXPECT_EQ(gl.at(c.textX, c.textY), BLACK) << c.what << ": nothing typed yet";
        for (int i = 0; i < 20; ++i) tips->update();
        drawFrame();
        // Raising the box moves everything by 180 units: the tiles from 304 to 124, and the
        // mentor's text from 228 to 48.
        const float y = c.bottom ? 304 : 124;
        EXPECT_EQ(gl.at(4, y), RED) << c.what;
        EXPECT_EQ(gl.at(24, y), GREEN) << c.what;
        EXPECT_EQ(gl.at(44, y), BLUE) << c.what;
        EXPECT_EQ(gl.at(64, y), WHITE) << c.what;
        EXPECT_TRUE(gl.at(c.textX, c.textY).near(TEXT)) << c.what << ": " << gl.at(c.textX, c.textY);
    }
}

TEST_F(TipsDrawing, LinesAreTwoUnitsFurtherApartAndTheClosingBoxStaysWhereTheLastLinePutIt) {
    TipsDialog* tips = TipsDialog::getInstance();
    tips->mentorSpeaks = tips->boxAtBottom = true;
    // Three characters counting the line break, so the three updates below type all of it.
    tips->pushTip("A\nA");
    tips->boxAtBottom = false;
    tips->pushTip("A");
    printedBy([tips] { tips->showTips(); });
    for (int i = 0; i < 3; ++i) tips->update();
    const int lineHeight = FONT_COMIC2->mLineHeight;
    drawFrame();
    // Drawing must leave the shared font's line height as it was, or the extra two units would
    // spread to other text and add up with each frame.
    EXPECT_EQ(FONT_COMIC2->mLineHeight, lineHeight);
    EXPECT_TRUE(gl.at(150, 234).near(TEXT));
    // The first "A" covers 225 to 235 and the second starts 12 units down, at 237. At the font's
    // own height of 10 it would start at 235 and fill this point.
    EXPECT_EQ(gl.at(150, 236), BLACK) << "the gap between the lines";
    EXPECT_TRUE(gl.at(150, 246).near(TEXT)) << "the second line starts at 237";

    // The first tap moves to the raised line and the second goes past it, with no frame drawn
    // between, so the box must take its place from the last line, not from the last one drawn.
    tapTips();
    tapTips();
    tips->update();
    drawFrame();
    EXPECT_EQ(gl.at(4, 124), RED) << "placed by the last line while closing";
    EXPECT_EQ(gl.at(150, 48), BLACK) << "no text while closing";
}
