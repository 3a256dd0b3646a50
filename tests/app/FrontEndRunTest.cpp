// The application object driven frame by frame with the generated asset folder through the screens
// that open and close the game: the two logos, the title, the opening cutscene into the game or the
// main menu, and the ending cutscene through the end dialog to the credits. Each screen is saved as
// a screenshot under the build folder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CommonData.h"
#include "Sources/Game_States/Cutscene.h"
#include "Sources/Game_States/Loading.h"
#include "Sources/Game_States/Splash.h"
#include "Sources/MainApp.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourData.h"
#include "support/AppHarness.h"

using namespace Framework;

namespace {

// The maker's navy disc, left of the bird; the title's sky at the top.
const Rect LOGO_DISC(170, 125, 20, 30), SKY(200, 0, 80, 10);
// Where the title's prompt stands, rotated about its bottom centre at (337, 289).
const Rect PROMPT(230, 230, 230, 80);

// The cast is unchecked, so the id has to be that of a loading screen. The tests pass
// STATE_GAME_LOADING and STATE_MENU_LOADING, and read from the result where that screen will lead
// next.
Loading *loading(AppHarness &app, int id) { return static_cast<Loading *>(app.states()->findAppState(id)); }

// The seconds of animation 0 of a sprite.
float lengthOf(SpriteFL *sprite) { return sprite && sprite->getAnim(0) ? sprite->getAnim(0)->duration : 0; }

// The tour ends after a flight, which had the dialogue font loaded.
void dialogueFontOfTheFlight() {
    // The tests that use this jump straight to the ending with no flight before it, so the font
    // has to be fetched by hand. They call it after start() and before the change to STATE_ENDING,
    // whose dialogue needs it.
    FONT_COMIC2 = static_cast<Font *>(ResourceManager::getInstance()->getResource("FONT", "Fonts/Larkspurn6"));
}

// The text of the lines the tips dialog holds, one a line.
std::string tipLines() {
    // Each text is closed by a newline, so a check on the start of the result can pin the whole
    // first line, its end included. With no tips held the result is empty and such a check fails.
    std::string lines;
    for (const Tip &tip : TipsDialog::getInstance()->tips) lines += tip.text + "\n";
    return lines;
}

}  // namespace

TEST(FrontEndRun, AFirstRunGoesFromTheLogosThroughTheTitleAndTheOpeningIntoTheGame) {
    AppHarness app;
    ASSERT_TRUE(app.ok());
    app.start();
    Printed printed;

    // The maker's logo fades in and out over 201 frames, then the animated logo comes on.
    Frame logoFading, logoShown;
    // One loop times the logo and picks up two frames on the way: frame 20, early in the fade, and
    // frame 100, about the middle of the 201. The frame that brings on the next screen is counted
    // too, hence 202 frames against 201 "time: " lines.
    int frames = 0;
    printed = printedBy([&] {
        frames = app.framesUntilOn(MainApp::STATE_LOGOS, 400, [&](int frame) {
            if (frame == 20) logoFading = AppHarness::readFrame();
            if (frame == 100) logoShown = AppHarness::readFrame();
        });
    });
    EXPECT_EQ(frames, 202);
    ASSERT_FALSE(logoShown.empty());
    AppHarness::screenshot(logoShown, "logo-maker");
    AppHarness::screenshot(logoFading, "logo-maker-fading-in");
    EXPECT_GT(AppHarness::pixelsNear(logoShown, LOGO_DISC, 0x203060), 500) << "the navy disc at full strength";
    EXPECT_EQ(AppHarness::pixelsNear(logoFading, LOGO_DISC, 0x203060), 0) << "and dim while it fades in";
    EXPECT_EQ(AppHarness::pixelAt(logoShown, 20, 20), 0xFF000000u);
    EXPECT_EQ(countOf(printed.err, "time: "), 201);

    // The animated logo plays once at half speed, then the title fades in for a second.
    const float logoLength = lengthOf(SPRITE_LOGO);
    // lengthOf gives 0 for a missing sprite or animation. Stopping here keeps the frame counts
    // derived from the length below from being worked out from nothing.
    ASSERT_GT(logoLength, 1.0f);
    Frame logoMiddle;
    printed = printedBy([&] {
        // This waits for the title to stop being dead, not for it to be on, so the count ends
        // where the logo gives way and leaves the title's fade to the next loop.
        frames = app.framesUntil(
            [&] { return app.states()->findAppState(MainApp::STATE_TITLE_CLASSIC)->mStatus != STATUS_DEAD; }, 1000,
            [&](int frame) {
                // At half speed and 60 frames a second an animation of L seconds lasts 120 L
                // frames, so 60 L is its middle. One of 1.5 seconds would be captured at frame 90
                // and end at about frame 180.
                if (frame == int(logoLength * 60)) logoMiddle = AppHarness::readFrame();
            });
    });
    EXPECT_NEAR(frames, std::ceil(logoLength * 120) + 1, 1) << "twice the animation's length";
    ASSERT_FALSE(logoMiddle.empty());
    AppHarness::screenshot(logoMiddle, "logo-animated");
    EXPECT_GT(AppHarness::pixelsLit(logoMiddle, Rect(140, 100, 200, 120)), 5000);

    auto *title = static_cast<Splash *>(app.states()->findAppState(MainApp::STATE_TITLE_CLASSIC));
    Frame titleFading, promptShown, promptHidden;
    printed = printedBy([&] {
        // The title's first frame was already run by the loop before, so 1 is added: 1 + 60 gives
        // the 61 expected below.
        frames = 1 + app.framesUntilOn(MainApp::STATE_TITLE_CLASSIC, 200, [&](int frame) {
            if (frame == 10) app.tap(240, 160);  // still fading in: not delivered
            if (frame == 20) titleFading = AppHarness::readFrame();
        });
        app.framesUntil([&] { return !promptShown.empty() && !promptHidden.empty(); }, 200,
                        [&](int) {
                            // The prompt follows the title's update count in a cycle of 70: shown
                            // at 0 to 34, hidden at 35 to 69, shown again at 70. The first frame
                            // of each kind is kept and the loop ends once both are there; 200
                            // frames leave room for more than two cycles.
                            Frame &wanted = title->mUpdateCount % 70 < 35 ? promptShown : promptHidden;
                            if (wanted.empty()) wanted = AppHarness::readFrame();
                        });
    });
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_TITLE);
    ASSERT_TRUE(app.isOn(MainApp::STATE_TITLE_CLASSIC)) << "the tap while it faded in did nothing";
    ASSERT_FALSE(titleFading.empty());
    AppHarness::screenshot(promptShown, "title");
    AppHarness::screenshot(promptHidden, "title-prompt-hidden");
    AppHarness::screenshot(titleFading, "title-fading-in");
    // Areas are given in units of a 480 by 320 screen, while the counts are in pixels of the frame
    // read back, which is finer. That is how this area of 80 by 10 units can be asked for more
    // than 1000 pixels.
    EXPECT_GT(AppHarness::pixelsNear(promptShown, SKY, 0x9BB4FF, 10), 1000) << "no black over the title once on";
    EXPECT_EQ(AppHarness::pixelsNear(titleFading, SKY, 0x9BB4FF, 10), 0) << "dark while it fades in";
    EXPECT_GT(AppHarness::pixelsNear(promptShown, PROMPT, 0xFFE100, 20), 300) << "the yellow prompt";
    EXPECT_EQ(AppHarness::pixelsNear(promptHidden, PROMPT, 0xFFE100, 20), 0) << "blinks";

    // A tap: the title fades out, then the opening cutscene leads into the game loading.
    app.tap(240, 160);
    printed = printedBy([&] { frames = app.framesUntilOn(MainApp::STATE_INTRO_TO_GAME, 300); });
    EXPECT_EQ(frames, 62 + 60) << "a second out, in whose last frame the cutscene comes on, and a second in";
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_CUTSCENE);
    auto *opening = static_cast<Cutscene *>(app.states()->findAppState(MainApp::STATE_INTRO_TO_GAME));
    const float openingLength = lengthOf(opening->sprite);
    ASSERT_GT(openingLength, 2.0f);
    Frame cutscene;
    printed = printedBy([&] {
        // The animation already runs while the cutscene fades in. The 61 frames are those spent in
        // the loop before: the last of the 62 frames of fading out, in which the cutscene came on,
        // and the 60 of its own fade.
        frames = 61 + app.framesUntil([&] { return opening->animator.playState == ANIM_STOPPED; }, 2000,
                                      [&](int frame) {
                                          if (frame == 120) cutscene = AppHarness::readFrame();
                                      });
    });
    // At three quarters speed L seconds of animation take L / 0.75 seconds, which is 80 L frames.
    // A length of 3 seconds would give 240 frames, 61 of them during the fade in.
    EXPECT_NEAR(frames, openingLength * 80, 1) << "at three quarters of its speed";
    ASSERT_FALSE(cutscene.empty());
    AppHarness::screenshot(cutscene, "cutscene-opening");
    EXPECT_GT(AppHarness::pixelsLit(cutscene, Rect(0, 0, 480, 320)), 100000);
    // The destination is already set when the animation stops, before the loading screen comes on.
    EXPECT_EQ(loading(app, MainApp::STATE_GAME_LOADING)->mNextState, MainApp::STATE_GAME);

    printed = printedBy([&] { frames = app.framesUntilOn(MainApp::STATE_GAME, 1000); });
    EXPECT_TRUE(app.isOn(MainApp::STATE_GAME));
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_CUTSCENE) << "the opening's song plays on into the game";
    // The log is replaced at each step, so this covers just the last stretch, from the end of the
    // cutscene through the loading into the game.
    EXPECT_EQ(AppHarness::complaintsIn(printed), "");
}

TEST(FrontEndRun, AReturningPlayerSkipsTheIntroWithAFingerDownIntoASilentMenuLoading) {
    AppHarness app;
    ASSERT_TRUE(app.ok());
    app.start();
    // With flights on record the same tap on the title leads to STATE_INTRO_TO_MENU, where the
    // first run went to STATE_INTRO_TO_GAME. It is set before the title is shown and tapped.
    app.data().flights = 3;
    app.changeState(MainApp::STATE_TITLE_CLASSIC);
    printedBy([&] { app.framesUntilOn(MainApp::STATE_TITLE_CLASSIC, 300); });
    app.tap(400, 280);
    int frames = 0;
    printedBy([&] {
        frames = app.framesUntilOn(MainApp::STATE_INTRO_TO_MENU, 300, [&](int frame) {
            // The title is gone after 62 frames and the cutscene is on at 122, so frame 70 falls
            // inside its fade in. The finger stays down until the cutscene is on, which also shows
            // that a held touch does not count later.
            if (frame == 70) app.touchDown(240, 160);  // the cutscene is still coming on
        });
    });
    EXPECT_EQ(frames, 62 + 60);
    app.touchUp(240, 160);
    printedBy([&] { app.frames(5); });
    ASSERT_TRUE(app.isOn(MainApp::STATE_INTRO_TO_MENU)) << "neither the early touch nor a release skips";
    const Frame playing = AppHarness::readFrame();
    AppHarness::screenshot(playing, "cutscene-intro-to-menu");

    app.touchDown(240, 160);
    // No frame is run between the touch and these checks: the touch itself silences the song and
    // sets where the loading will lead.
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_NONE);
    Loading *menuLoading = loading(app, MainApp::STATE_MENU_LOADING);
    EXPECT_EQ(menuLoading->mNextState, MainApp::STATE_MAIN_MENU);
    const Printed printed = printedBy([&] {
        frames = app.framesUntilOn(MainApp::STATE_MENU_LOADING, 300, [&](int frame) {
            if (frame == 30) AppHarness::screenshot("cutscene-intro-skipped");
        });
    });
    // The loading, registered before the cutscene, comes on in the frame after it has gone.
    EXPECT_EQ(frames, 62 + 61) << "the cutscene fades out for a second as it plays on";
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_NONE);
    printedBy([&] { app.framesUntilOn(MainApp::STATE_MAIN_MENU, 1000); });
    EXPECT_TRUE(app.isOn(MainApp::STATE_MAIN_MENU));
    EXPECT_TRUE(menuLoading->mFastMode);
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_MENU) << "the plain loading look asks for it";
    EXPECT_EQ(AppHarness::complaintsIn(printed), "");
}

TEST(FrontEndRun, TheIntroToTheMenuEndsWithTheMenuSongAndTheMenuLoading) {
    AppHarness app;
    ASSERT_TRUE(app.ok());
    app.start();
    app.changeState(MainApp::STATE_INTRO_TO_MENU);
    auto *intro = static_cast<Cutscene *>(app.states()->findAppState(MainApp::STATE_INTRO_TO_MENU));
    printedBy([&] { app.framesUntil([&] { return intro->animator.playState == ANIM_STOPPED; }, 3000); });
    // Played to its end, the intro asks for the menu song, whereas the skipped one leaves silence
    // until the loading asks for it.
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_MENU);
    EXPECT_EQ(loading(app, MainApp::STATE_MENU_LOADING)->mNextState, MainApp::STATE_MAIN_MENU);
    int frames = 0;
    printedBy([&] { frames = app.framesUntilOn(MainApp::STATE_MENU_LOADING, 300); });
    EXPECT_EQ(frames, 62 + 61);
    printedBy([&] { app.framesUntilOn(MainApp::STATE_MAIN_MENU, 1000); });
    EXPECT_TRUE(app.isOn(MainApp::STATE_MAIN_MENU));
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_MENU);
}

TEST(FrontEndRun, TheEndingLeadsThroughTheEndingDialogueOverBlackToTheCredits) {
    AppHarness app;
    ASSERT_TRUE(app.ok());
    app.start();
    dialogueFontOfTheFlight();
    app.changeState(MainApp::STATE_ENDING);
    auto *ending = static_cast<Cutscene *>(app.states()->findAppState(MainApp::STATE_ENDING));
    Printed printed = printedBy([&] {
        app.framesUntil([&] { return app.tipShown(); }, 3000,
                        [&](int frame) {
                            if (frame == 120) AppHarness::screenshot("cutscene-ending");
                            // Had a tap cut the ending short, the animation would not have to be
                            // stopped when the dialogue appears, as is checked below.
                            if (frame % 30 == 0) app.tap(240, 160);  // taps do not skip the ending
                        });
    });
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_CUTSCENE);
    EXPECT_EQ(ending->animator.playState, ANIM_STOPPED);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // dialogue begins with that line.
    EXPECT_EQ(tipLines().rfind("Grampa: Sonny?\n", 0), 0u) << tipLines();
    EXPECT_EQ(countOf(printed.out, "EndDialog State..."), 1);

    // The dialogue over black; the screens stand still until it has been tapped through.
    printedBy([&] { app.frames(90); });
    const Frame dialogue = AppHarness::readFrame();
    AppHarness::screenshot(dialogue, "end-dialog");
    EXPECT_EQ(AppHarness::pixelAt(dialogue, 240, 300), 0xFF000000u);
    EXPECT_GT(AppHarness::pixelsLit(dialogue, Rect(0, 0, 480, 320)), 50000) << "the speech box";
    AppState *endDialog = app.states()->findAppState(MainApp::STATE_END_DIALOG);
    EXPECT_EQ(endDialog->mStatus, STATUS_ENTERING);
    // Ninety more frames have run, yet the count is still 1: the dialog screen was updated once,
    // opened the tips and has been held in its entering state since.
    EXPECT_EQ(endDialog->mUpdateCount, 1);

    printedBy([&] {
        app.dismissTips(5000);
        app.framesUntil([&] { return endDialog->mStatus == STATUS_LEAVING; }, 300);
    });
    // The count goes on from the 1 it was held at, and the 60 frames of the fade in bring it to
    // 61.
    EXPECT_EQ(endDialog->mUpdateCount, 61) << "a second of fading in after the dialogue, then the credits' loading";
    EXPECT_EQ(loading(app, MainApp::STATE_MENU_LOADING)->mNextState, MainApp::STATE_ABOUT);
    printedBy([&] { app.framesUntilOn(MainApp::STATE_ABOUT, 1000); });
    EXPECT_TRUE(app.isOn(MainApp::STATE_ABOUT));
}

TEST(FrontEndRun, TheUsaTourHasItsTitleArtAndItsEndingSongAndPresenter) {
    AppHarness app;
    ASSERT_TRUE(app.ok());
    app.start();
    dialogueFontOfTheFlight();
    Frame world, usa;
    for (int id : {MainApp::STATE_TITLE_CLASSIC, MainApp::STATE_TITLE_USA}) {
        app.changeState(id);
        // Each title is read only once it is fully on, so a difference in fading cannot pass for a
        // difference in art.
        printedBy([&] { app.framesUntilOn(id, 300); });
        (id == MainApp::STATE_TITLE_USA ? usa : world) = AppHarness::readFrame();
    }
    AppHarness::screenshot(usa, "title-usa");
    EXPECT_GT(AppHarness::pixelsDiffering(world, usa, Rect(0, 0, 480, 320)), 20000);

    printedBy([] {
        // The tour is switched first and the common data rebuilt after it. In the other order the
        // data would be built while the old tour was still the current one.
        SwitchTourData(TOUR_USA);
        CommonData::getInstance()->destroy();
        CommonData::getInstance()->initialize();
    });
    app.changeState(MainApp::STATE_ENDING);
    // The presenter speaks while the ending is still playing, so a limit of 400 frames is enough
    // here, against 3000 for the dialogue that follows the animation.
    printedBy([&] { app.framesUntil([&] { return app.tipShown(); }, 400); });
    EXPECT_EQ(app.app()->mCurrentSong, MainApp::SONG_USA_3);
    EXPECT_EQ(tipLines().rfind("Presenter: And now, our final contestant!\n", 0), 0u) << tipLines();
    printedBy([&] { app.frames(60); });
    AppHarness::screenshot("cutscene-ending-usa");
    printedBy([&] {
        app.dismissTips(5000);
        // The presenter's tips have to be gone before this wait, or it would end at once on them
        // and not on the narrator's dialogue.
        app.framesUntil([&] { return app.tipShown(); }, 3000);
    });
    EXPECT_TRUE(app.states()->findAppState(MainApp::STATE_END_DIALOG)->mStatus >= STATUS_ENTERING);
    EXPECT_EQ(tipLines().rfind("Narrator: ", 0), 0u) << tipLines();
    // The screens stand still under a dialogue, so it has to be tapped through before the wait for
    // the credits can get anywhere.
    printedBy([&] { app.dismissTips(5000); });
    printedBy([&] { app.framesUntilOn(MainApp::STATE_ABOUT, 1000); });
    EXPECT_TRUE(app.isOn(MainApp::STATE_ABOUT));
}
