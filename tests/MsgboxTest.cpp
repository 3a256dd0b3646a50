/*
 * Runs message boxes through the game's state manager one frame at a time: a box opens over an
 * active screen, is tapped at fixed points, plays its opening backwards, pops itself and is freed
 * an update later. One fixture follows this through statuses, counters and a journal kept by the
 * screen below; the other draws and compares pixels. The callback tally, the message font and the
 * sprite registry outlive a box, so much of the checking is that line height and sprite copies
 * return to where they were. Both fixtures close the boxes still open before they take the screen
 * away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/Button.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/Game_States/Msgbox.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"
#include "support/ActiveState.h"
#include "support/AssetFiles.h"
#include "support/Captured.h"
#include "support/GuiJournal.h"
#include "support/RecordingState.h"
#include "support/Registry.h"
#include "support/RunFolder.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

StateManager* manager() { return MainApp::getInstance()->getStateManager(); }

// The centres of the buttons. Yes spans x 140 to 240 and No 250 to 350, so OK_AT, at x 240, also
// lies on the right edge of Yes.
const _TPoint<float> OK_AT(240, 210), YES_AT(190, 210), NO_AT(300, 210);

// Box art: animations 0 (the OK box) and 1 (the Yes/No box) both show the red atlas cell centred on
// the box's position and open in 0.25 s.
TtrFile boxSprite() {
    TtrFile file;
    file.tiles = {{0, 0, 16, 16, 8, 8}};
    TtrKey first = keyAt(0, 1), last = keyAt(15, 1);
    // The two keys show the same picture, so opening moves the animation's time but not its look.
    // Fifteen frames at 60 a second make the 0.25 s.
    for (int anim = 0; anim < 2; ++anim) file.anims.push_back(TtrAnim{false, {{"Box", {first, last}}}});
    return file;
}

// What the callbacks saw: how often each ran, and whether the box was already closing then.
struct Calls {
    int yes = 0, no = 0;
    // Has to be null or point at a living box, because seeCall() reads through it.
    Msgbox* box = nullptr;
    bool closingAtCall = false;
};
Calls gCalls;

void seeCall(int& count) {
    ++count;
    // Read from inside the box's own callback, which is how a test learns whether closing is set
    // before or after the callback runs. A later call overwrites what an earlier one saw.
    if (gCalls.box) gCalls.closingAtCall = gCalls.box->closing != 0;
}
void onYes() { seeCall(gCalls.yes); }
void onNo() { seeCall(gCalls.no); }

// One frame of the state manager (a follow-up box loads its sprite in it).
void frame() {
    printedBy([] { manager()->update(); });
}

void tap(_TPoint<float> at) {
    // Both halves arrive without an update between them, so a click has taken effect, callback
    // included, when this returns.
    manager()->translateTouch(TOUCH_BEGAN, 0, at);
    manager()->translateTouch(TOUCH_ENDED, 0, at);
}

// The copies of the box sprite that the registry keeps.
int boxCopies() { return registeredCopies("Common/Box_generic", "SPRITE"); }

// Answers every box left ("No", then "OK") until none is left; false when some stay.
bool closeAll() {
    gCalls.box = nullptr;  // the boxes die here
    // No goes first: a Yes/No box is then closing and ignores the second tap, which would
    // otherwise touch the edge of Yes and could confirm a reset, bringing up one more box.
    // Follow-up boxes are met by later rounds, and 200 frames, over 3 s, leave time for several.
    for (int i = 0; i < 200 && manager()->getPopupCount() > 0; ++i) {
        tap(NO_AT);
        tap(OK_AT);
        frame();
    }
    return manager()->getPopupCount() == 0;
}

// Boxes over a recording screen, the active state of the game's state manager, with stand-ins for
// the two title screens. A box sprite without picture; the message font as the registry has it.
class MessageBox : public testing::Test {
protected:
    // The font is the registry's own object, so its line height is noted before a box can cut it.
    // The two titles are registered because dismissing the box that follows a reset leads to one
    // of them.
    void SetUp() override {
        RenderManager::getInstance();  // serves the box's font and sprite
        writeAsset("Common/Box_generic.ttr", boxSprite().text());
        printedBy([this] { fon3 = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/FON3")); });
        ownLineHeight = fon3->mLineHeight;
        gCalls = Calls();
        manager()->add(MainApp::STATE_TITLE_CLASSIC, &classicTitle);
        manager()->add(MainApp::STATE_TITLE_USA, &usaTitle);
        activate();
    }
    // Boxes go first, while there is still a screen below them. A test may have left a title
    // entering, so both are killed and given up to 10 frames to die. They are members of the
    // fixture and have to be out of the manager before it is destroyed.
    void TearDown() override {
        EXPECT_TRUE(closeAll());
        active.reset();
        for (AppState* title : {static_cast<AppState*>(&classicTitle), static_cast<AppState*>(&usaTitle)}) {
            manager()->kill(title);
            for (int i = 0; i < 10 && title->mStatus != STATUS_DEAD; ++i) frame();
            manager()->remove(title, false);
        }
        printedBy([] { SwitchTourData(TOUR_CLASSIC); });
    }

    // Makes the screen the active state again, its journal empty.
    void activate() {
        // Released before the new one is made. Assignment alone would build the new ActiveState
        // first and run the old one's destructor after it, with both on the same screen for a
        // moment.
        active.reset();
        active = std::make_unique<ActiveState>(&screen);
        ASSERT_TRUE(active->ok());
        journal.clear();
    }
    static Msgbox* ok(const std::string& title, Msgbox::Callback callback) {
        Msgbox* box = nullptr;
        printedBy([&] { box = Msgbox::Ok(title, "Message", callback); });
        return box;
    }
    static Msgbox* yesNo(const std::string& title) {
        Msgbox* box = nullptr;
        printedBy([&] { box = Msgbox::YesNo(title, "Question?", onYes, onNo); });
        return box;
    }
    // Updates until the box has popped itself and turned the screen on again (at most 2 s).
    void untilPopped() {
        // The pop is watched from below, by the screen's status, so no pointer to the box is
        // needed while it is about to be freed.
        for (int i = 0; i < 120 && screen.mStatus != STATUS_ENTERING; ++i) frame();
        ASSERT_EQ(screen.mStatus, STATUS_ENTERING);
    }

    RunFolder folder;
    // Declared before the screen, which is given its address. The active state comes after both
    // and is therefore destroyed before them.
    Journal journal;
    RecordingState screen{"screen", &journal};
    RecordingState classicTitle{"classic", nullptr}, usaTitle{"usa", nullptr};
    std::unique_ptr<ActiveState> active;
    Font* fon3 = nullptr;
    int ownLineHeight = 0;
};

}  // namespace

TEST_F(MessageBox, DarkensWhileItOpensAndAfterTheClickClosesBackwardsOverAFrozenScreen) {
    Msgbox* box = ok("Title", onYes);
    ASSERT_NE(box, nullptr);
    gCalls.box = box;
    EXPECT_EQ(manager()->getPopupCount(), 1);
    EXPECT_EQ(box->mStatus, STATUS_ENTERING) << "initialised at once";
    EXPECT_EQ(screen.mStatus, STATUS_LEAVING);
    EXPECT_EQ(screen.mTargetStatus, STATUS_OFF);
    EXPECT_EQ(box->boxAnimator.currentAnim, 0);
    EXPECT_EQ(box->boxAnimator.defaultTransform.posX, 240);
    EXPECT_EQ(box->boxAnimator.defaultTransform.posY, 160);
    EXPECT_TRUE(box->boxAnimator.defaultTransform.applyTranslation);
    // The cut is made in the shared font, so it has to be undone when the box goes, or other text
    // in this font would stay tighter.
    EXPECT_EQ(fon3->mLineHeight, ownLineHeight - 4);

    std::vector<int> alphas, expected;
    // One entry per update: 10, 20 and so on to 100 in the tenth, then 100 until the opening ends.
    // The limit of 60 stops the loop for a box that does not finish, and more than ten entries are
    // needed to see the whole ramp.
    while (box->boxAnimator.playState != ANIM_ENDED && alphas.size() < 60) {
        frame();
        alphas.push_back(box->overlayAlpha);
    }
    ASSERT_GT(alphas.size(), 10u) << "the box opens in 0.25 s";
    ASSERT_LT(alphas.size(), 60u);
    for (size_t i = 0; i < alphas.size(); ++i) expected.push_back(i < 10 ? 10 * static_cast<int>(i + 1) : 100);
    EXPECT_EQ(alphas, expected);

    const float openTime = box->boxAnimator.animTime;
    tap(OK_AT);
    EXPECT_EQ(gCalls.yes, 1);
    EXPECT_FALSE(gCalls.closingAtCall) << "the callback runs before the box starts closing";
    EXPECT_EQ(box->answer, "OK");
    EXPECT_EQ(box->closing, 1);
    EXPECT_TRUE(journal.empty()) << "the screen below gets no update, transition or touch";

    std::vector<float> times;
    alphas.clear();
    // The screen's first journal entry marks the pop. The box still exists in that update, so its
    // fields can be read once more; the next frame() frees it and the pointer must not be used
    // after that.
    while (journal.empty() && times.size() < 120) {
        frame();
        alphas.push_back(box->overlayAlpha);
        times.push_back(box->boxAnimator.animTime);
    }
    ASSERT_EQ(journal, (Journal{"screen message 0"})) << "popped: the screen gets the message and comes back on";
    EXPECT_EQ(screen.mStatus, STATUS_ENTERING);
    EXPECT_EQ(box->mTargetStatus, STATUS_DEAD);
    for (size_t i = 0; i < times.size(); ++i) {
        // Each update takes 1/60 s off, so about 0.25 s lasts some fifteen updates. The overlay is
        // gone sooner: 90 after the first, 10 after the ninth and 0 from the tenth on.
        EXPECT_NEAR(times[i], openTime - static_cast<float>(i + 1) / 60, 1e-4) << i;
        EXPECT_EQ(alphas[i], i < 9 ? 90 - 10 * static_cast<int>(i) : 0) << i;
    }
    EXPECT_LE(times.back(), 0);
    EXPECT_GT(times[times.size() - 2], 0) << "popped in the first update that took the time to 0";

    frame();
    EXPECT_EQ(manager()->getPopupCount(), 0) << "freed by the state manager";
    EXPECT_EQ(fon3->mLineHeight, ownLineHeight);
    frame();
    EXPECT_EQ(journal, (Journal{"screen message 0", "screen enter", "screen update"}));
    EXPECT_EQ(screen.mStatus, STATUS_ON);
}

TEST_F(MessageBox, TheFirstClickOfAButtonRunsItsCallbackAndLaterClicksAreIgnored) {
    Msgbox* box = yesNo("Question");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->commands.size(), 2u);
    EXPECT_EQ(box->boxAnimator.currentAnim, 1);
    const struct {
        const char* title;
        Rect rect;
    } buttons[] = {{"Yes", Rect(140, 195, 100, 30)}, {"No", Rect(250, 195, 100, 30)}};
    for (size_t i = 0; i < 2; ++i) {
        auto* button = static_cast<Button*>(box->commands[i].button);
        EXPECT_EQ(button->getTitle(), buttons[i].title);
        EXPECT_EQ(button->getParent(), box);
        EXPECT_EQ(button->textColor, 0xFFB16A01u);
        const Rect r = button->getRect();
        EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}),
                  (std::vector<float>{buttons[i].rect.x, buttons[i].rect.y, buttons[i].rect.w, buttons[i].rect.h}));
    }
    ASSERT_TRUE(closeAll());
    // closeAll() answered that box with No, which was counted, so the tally starts again.
    gCalls = Calls();

    const struct {
        const char* name;
        _TPoint<float> at, other;
        int yes, no;
    } cases[] = {
        {"Yes", YES_AT, NO_AT, 1, 0},
        {"No", NO_AT, YES_AT, 0, 1},
    };
    for (const auto& c : cases) {
        activate();
        gCalls = Calls();
        gCalls.box = box = yesNo("Question");
        frame();
        ASSERT_EQ(box->boxAnimator.playState, ANIM_PLAYING) << "clicks count before the box has opened";
        tap(c.at);
        EXPECT_EQ(gCalls.yes, c.yes) << c.name;
        EXPECT_EQ(gCalls.no, c.no) << c.name;
        EXPECT_EQ(box->answer, c.name);
        EXPECT_EQ(box->closing, 1) << c.name;
        tap(c.other);  // while closing: ignored
        EXPECT_EQ(gCalls.yes, c.yes) << c.name;
        EXPECT_EQ(gCalls.no, c.no) << c.name;
        EXPECT_EQ(box->answer, c.name);
        ASSERT_TRUE(closeAll());
    }

    activate();
    box = yesNo("Question");
    frame();
    tap(_TPoint<float>(245, 210));  // between the buttons
    EXPECT_EQ(box->closing, 0);
    // The 1 is left from the last case, whose No was counted once. The tap at x 245 falls between
    // Yes, which ends at 240, and No, which starts at 250, and adds nothing.
    EXPECT_EQ(gCalls.yes + gCalls.no, 1);
    ASSERT_TRUE(closeAll());

    // A click of an item that has no command closes the box all the same; other messages do nothing.
    activate();
    box = ok("Title", nullptr);
    ASSERT_NE(box, nullptr);
    // The handler is called directly with an item the box does not own. A press returns 0 and
    // changes nothing; a click returns 1 and starts the closing with the answer left empty. After
    // that, even a click of the box's own button returns 0.
    RecordingItem stranger("stranger", &journal);
    EXPECT_EQ(box->onGetMessage(&stranger, GUI_MSG_PRESS, 0, nullptr), 0);
    EXPECT_EQ(box->closing, 0);
    EXPECT_EQ(box->onGetMessage(&stranger, GUI_MSG_CLICK, 0, nullptr), 1);
    EXPECT_EQ(box->closing, 1);
    EXPECT_EQ(box->answer, "");
    EXPECT_EQ(box->onGetMessage(box->commands[0].button, GUI_MSG_CLICK, 0, nullptr), 0);
    EXPECT_EQ(box->answer, "");
}

TEST_F(MessageBox, AConfirmedResetOrCalibrationIsAnsweredByASecondBoxWhenTheFirstHasDied) {
    // A second box needs the exact title, the right kind of box and the confirming button: RESET
    // DATA with Yes, or CALIBRATION on a box with a lone OK. A swapped kind, other capitals or a
    // trailing space bring none.
    const struct {
        const char* title;
        bool yesNo;
        _TPoint<float> at;
        bool followUp;
    } cases[] = {
        {"RESET DATA", true, YES_AT, true},     {"RESET DATA", true, NO_AT, false},
        {"CALIBRATION", false, OK_AT, true},    {"CALIBRATION", true, YES_AT, false},
        {"RESET DATA", false, OK_AT, false},    {"Reset Data", true, YES_AT, false},
        {"CALIBRATION ", false, OK_AT, false},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.title) + (c.yesNo ? " yes/no" : " ok");
        activate();
        ASSERT_NE(c.yesNo ? yesNo(c.title) : ok(c.title, onYes), nullptr) << name;
        frame();
        tap(c.at);
        untilPopped();
        EXPECT_EQ(manager()->getPopupCount(), 1) << name << ": the first box is still dying";
        // Within this one update the first box is freed and a second may take its place: the count
        // stays at 1 with a follow-up and drops to 0 without.
        frame();
        ASSERT_EQ(manager()->getPopupCount(), c.followUp ? 1 : 0) << name;
        EXPECT_EQ(fon3->mLineHeight, ownLineHeight - (c.followUp ? 4 : 0)) << name << ": cut once while a box is up";
        ASSERT_TRUE(closeAll());
        EXPECT_EQ(fon3->mLineHeight, ownLineHeight) << name;
    }
}

TEST_F(MessageBox, DismissingTheDeletedDataBoxLeadsToTheTitleScreenOfTheCurrentTour) {
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        printedBy([tour] { SwitchTourData(tour); });
        activate();
        yesNo("RESET DATA");
        frame();
        tap(YES_AT);
        EXPECT_EQ(gCalls.yes, 1);
        untilPopped();
        frame();
        ASSERT_EQ(manager()->getPopupCount(), 1);
        EXPECT_EQ(screen.mTargetStatus, STATUS_ON) << "no switch yet";
        frame();
        tap(OK_AT);
        // The click only starts the second box closing, so the switch is waited for, at most 120
        // updates or 2 s.
        for (int i = 0; i < 120 && screen.mTargetStatus != STATUS_DEAD; ++i) frame();
        EXPECT_EQ(screen.mTargetStatus, STATUS_DEAD) << tour;
        RecordingState& wanted = tour == TOUR_USA ? usaTitle : classicTitle;
        RecordingState& other = tour == TOUR_USA ? classicTitle : usaTitle;
        EXPECT_EQ(wanted.mTargetStatus, STATUS_ENTERING) << tour;
        EXPECT_EQ(other.mTargetStatus, STATUS_DEAD) << tour;
        frame();
        EXPECT_EQ(manager()->getPopupCount(), 0);
        EXPECT_EQ(fon3->mLineHeight, ownLineHeight);
        gCalls = Calls();
    }
}

// Every box reads its sprite anew and deletes its copy when it goes: no number of boxes, answered,
// answering one another or stacked, leaves a copy behind.
TEST_F(MessageBox, EveryBoxReadsItsSpriteAnewAndItsCopyGoesWithIt) {
    // The counts below are relative to this, so copies the registry already holds do not matter.
    const int before = boxCopies();
    const struct {
        const char* title;
        bool yesNo;
        _TPoint<float> at;
        int answeringBoxes;
    } cases[] = {
        {"Title", false, OK_AT, 0},
        {"Question", true, NO_AT, 0},
        {"RESET DATA", true, YES_AT, 1},
        {"CALIBRATION", false, OK_AT, 1},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(c.title) + ", round " + std::to_string(round));
            activate();
            Msgbox* box = c.yesNo ? yesNo(c.title) : ok(c.title, onYes);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->boxAnimator.sprite, box->boxSprite);
            EXPECT_EQ(boxCopies(), before + 1);
            frame();
            tap(c.at);
            untilPopped();
            frame();
            // By now the answered box is freed and a follow-up has read its own copy: RESET DATA
            // stands at before + 1, Title at before.
            ASSERT_EQ(manager()->getPopupCount(), c.answeringBoxes);
            EXPECT_EQ(boxCopies(), before + c.answeringBoxes) << "the answered box's copy went with it";
            ASSERT_TRUE(closeAll());
            EXPECT_EQ(boxCopies(), before);
        }
    }
    activate();
    Msgbox* under = ok("Under", nullptr);
    Msgbox* over = yesNo("Over");
    ASSERT_NE(under, nullptr);
    ASSERT_NE(over, nullptr);
    EXPECT_NE(under->boxSprite, over->boxSprite) << "each box reads its own";
    EXPECT_EQ(boxCopies(), before + 2);
    ASSERT_TRUE(closeAll());
    EXPECT_EQ(boxCopies(), before);
}

TEST_F(MessageBox, ABoxWithNoScreenToShowItOverIsDroppedWhole) {
    active.reset();
    ASSERT_EQ(manager()->getActiveState(), nullptr);
    const int copies = boxCopies();
    for (bool yesNoBox : {false, true}) {
        Msgbox* box = nullptr;
        const Printed printed =
            printedBy([&] { box = yesNoBox ? Msgbox::YesNo("RESET DATA", "Sure?", onYes, onNo) : Msgbox::Ok("T", "Hi", onYes); });
        EXPECT_EQ(box, nullptr);
        EXPECT_EQ(manager()->getPopupCount(), 0);
        EXPECT_EQ(fon3->mLineHeight, ownLineHeight) << "the line height is not left cut";
        EXPECT_EQ(countOf(printed.out, "Msgbox -> no active screen"), 1) << printed.out;
        EXPECT_EQ(boxCopies(), copies) << "its sprite's copy with it";
    }
    EXPECT_EQ(gCalls.yes + gCalls.no, 0);
}

namespace {

// A drawn box over a white screen, with a font whose every printable character is an opaque 4 x 8
// box (line height 8), lent to the message font and the title font for the test.
class MessageBoxDrawing : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        writeAsset("Common/Box_generic.ttr", boxSprite().text());
        writePicture("Common/Box_generic", PngPicture{64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, atlasTexel});
        printedBy([this] {
            // The picture may have been loaded before, under another context or none.
            static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", "Common/Box_generic"))->load();
            fon3 = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/FON3"));
        });
        // All characters from 32 to 126 share one cell of 8 x 16 texels, drawn at half size. Text
        // is then 4 units wide per character, which the probe positions rely on.
        std::vector<GlyphRecord> glyphs;
        for (int code = 32; code < 127; ++code) glyphs.push_back({code, 0, 0, 8, 16});
        Font* boxes =
            loadFont(glyphs, PngPicture{16, 16, PNG_COLOR_TYPE_RGB_ALPHA, 8, [](int, int) { return 0xFFFFFFFFu; }});
        ASSERT_EQ(boxes->mLineHeight, 8);
        saved = Looks::of(*fon3);
        // The registry's font object stays and only its contents are exchanged, so whoever fetches
        // it draws the opaque boxes. FONT_COMICANDY is a global pointer and is simply redirected.
        Looks::of(*boxes).lendTo(*fon3);
        savedTitleFont = FONT_COMICANDY;
        FONT_COMICANDY = boxes;
        active = std::make_unique<ActiveState>();
        ASSERT_TRUE(active->ok());
    }
    // The boxes close before the font gets its look back. A box changes the font's line height
    // when it goes, and after lendTo() that would alter the restored value.
    void TearDown() override {
        EXPECT_TRUE(closeAll());
        active.reset();
        saved.lendTo(*fon3);
        FONT_COMICANDY = savedTitleFont;
    }
    // Blending may round either way.
    void expectNear(const std::vector<Probe>& probes, const std::string& what) {
        for (const Probe& p : probes)
            EXPECT_TRUE(gl.at(p.x, p.y).near(p.expected, 1))
                << what << " at " << p.x << ", " << p.y << ": " << gl.at(p.x, p.y) << " for " << p.expected;
    }
    // The box, or every state, over a white screen.
    void draw(Msgbox* box) {
        renderer.clearScreen();
        renderer.pushState();
        renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        renderer.popState();
        renderer.pushState();
        // Given a box, only that box is drawn. Null draws what the manager holds, for a follow-up
        // box to which the test has no pointer.
        if (box)
            box->render(renderer);
        else
            manager()->render(renderer);
        renderer.popState();
    }

    // What a font draws with; a loaded font is not read again at the next request.
    struct Looks {
        std::vector<Quad> glyphs;
        Image* image;
        int lineHeight, spacing;
        Color color;
        bool loaded;
        static Looks of(const Font& f) {
            return {f.mGlyphs, f.mImage, f.mLineHeight, f.mSpacing, f.mColor, f.mLoaded};
        }
        void lendTo(Font& f) const {
            f.mLoaded = loaded;
            f.mGlyphs = glyphs;
            f.mImage = image;
            f.mLineHeight = lineHeight;
            f.mSpacing = spacing;
            f.mColor = color;
        }
    };

    Font* fon3 = nullptr;
    Looks saved;
    Font* savedTitleFont = nullptr;
    std::unique_ptr<ActiveState> active;
};

const Pixel TEXT{0x20, 0x47, 0x82, 255}, BUTTON_TEXT{0xB1, 0x6A, 0x01, 255};

// White under the black overlay; the frame buffer's alpha is blended the same way.
Pixel grey(int overlayAlpha) {
    // Black of alpha a over opaque white leaves 255 - a in each colour. The alpha channel gets a *
    // a / 255 from the overlay and 255 - a from the ground: for a = 100 the colour is 155 and the
    // alpha 194.2, rounded to 194.
    const int a = overlayAlpha, alpha = static_cast<int>(255 - a + a * a / 255.0 + 0.5);
    return Pixel{255 - a, 255 - a, 255 - a, alpha};
}

}  // namespace

TEST_F(MessageBoxDrawing, OverlayAndBoxFirstThenTitleMessageAndButtonsOnceTheBoxHasOpened) {
    Msgbox* box = nullptr;
    printedBy([&] { box = Msgbox::Ok("IIII", "II", nullptr); });
    ASSERT_NE(box, nullptr);
    // Title 16 units wide at y 100, message 8 wide at y 150, "OK" 8 wide at (240, 210).
    auto shown = [](int alpha, bool text) {
        const Pixel under = grey(alpha);
        // Each text is probed inside and just outside. The title spans x 232 to 248, so 233 is in
        // and 250 out; the message and the button text span 236 to 244, so 237 and 238 are in and
        // 246 is out.
        return std::vector<Probe>{{20, 20, under},
                                  {240, 160, RED},
                                  {233, 100, text ? TEXT : under},
                                  {250, 100, under},
                                  {237, 150, text ? TEXT : under},
                                  {246, 150, under},
                                  {238, 210, text ? BUTTON_TEXT : under},
                                  {246, 210, under}};
    };
    draw(box);
    expectNear(shown(0, false), "pushed");
    frame();
    draw(box);
    expectNear(shown(10, false), "first update");
    // One update has already run, so the loop first repeats the picture for alpha 10. From the
    // tenth update on, min() holds the expected value at 100.
    int updates = 1;
    for (; box->boxAnimator.playState != ANIM_ENDED && updates < 60; ++updates) {
        draw(box);
        expectNear(shown(std::min(100, 10 * updates), false), "opening " + std::to_string(updates));
        frame();
    }
    draw(box);
    expectNear(shown(100, true), "opened");

    // The texts vanish with the click itself, before any update, while the overlay still stands at
    // 100. It starts to fade with the next frame.
    tap(OK_AT);
    draw(box);
    expectNear(shown(100, false), "closing");
    frame();
    draw(box);
    expectNear(shown(90, false), "closing, one update");
}

TEST_F(MessageBoxDrawing, TheCalibrationBoxIsAnsweredByCalibrationCompleted) {
    printedBy([] { Msgbox::Ok("CALIBRATION", "Keep the device level", nullptr); });
    // 30 updates are twice what the box needs to open. The 60 after the tap cover its closing and
    // the opening of the second box, whose text shows only once it is open.
    for (int i = 0; i < 30; ++i) frame();
    tap(OK_AT);
    for (int i = 0; i < 60; ++i) frame();
    ASSERT_EQ(manager()->getPopupCount(), 1);
    // "Calibration Completed!": 22 characters, 88 units centred on x 240.
    draw(nullptr);
    // The text spans x 196 to 284, so 197 and 283 are just inside and 194 and 286 outside. At y
    // 100, where the other test finds a title, there is only the overlay.
    expectNear({{197, 150, TEXT}, {283, 150, TEXT}, {194, 150, grey(100)}, {286, 150, grey(100)},
                  {233, 100, grey(100)}},
               "answer");
}
