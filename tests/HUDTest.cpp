// The flight's HUD: the gauge skin by gear, the buttons found by their press message, touches and
// the messages they send to the protagonist, list rebuilds asked for while a touch is handed out,
// the buttons' looks and counters, and the gauges over their ranges.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Font.h"
#include "Framework/ResourceHUB.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/MemorySprite.h"
#include "support/RunFolder.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// What the protagonist was told, as "message@button"; a button is named by its press message.
using Told = std::vector<std::string>;

// Sits in the protagonist's launch-behaviour slot, where every message reaches it, and notes it;
// a reaction can be given for a message.
class Listener : public Entity {
public:
    Listener(Told& told) : mTold(told) {}
    void onGetMessage(Entity*, int message, int, void* data) override {
        const auto* button = static_cast<HUDButton*>(data);
        mTold.push_back(std::to_string(message) + "@" + (button ? std::to_string(button->msgDown) : "none"));
        if (reaction) reaction(message);
    }
    std::function<void(int)> reaction;

private:
    Told& mTold;
};

// A new game of the world tour and a protagonist that reports what it is told. The messages used
// are those only the launchers act on, so the protagonist itself does nothing with them.
class HudSetUp {
protected:
    void setUpHud() {
        printedBy([] {
            SwitchTourData(TOUR_CLASSIC);
            CommonData::getInstance()->initialize();
        });
        SPRITE_CAPTIONS = &mCaptions;
        listener = new Listener(told);
        Tolvo::getInstance()->entranceBehaviour = listener;
    }
    void tearDownHud() {
        delete Tolvo::spInstance;
        SPRITE_CAPTIONS = nullptr;
        Game::getInstance()->hud = nullptr;
        printedBy([] { SwitchTourData(TOUR_CLASSIC); });
    }
    static GameData& data() { return *GameData::getInstance(); }

    SpriteFL mCaptions = memorySprite(90);
    Told told;
    Listener* listener = nullptr;
};

class HudButtons : public testing::Test, protected HudSetUp {
protected:
    void SetUp() override { setUpHud(); }
    void TearDown() override { tearDownHud(); }

    RunFolder mFolder;
};

}  // namespace

TEST_F(HudButtons, TheGaugeSkinFollowsTheGearOwnedWhenTheFlightBegins) {
    struct Case {
        int rocket, glider, launcher;
        bool gauges;
        int skin;
    };
    const Case cases[] = {
        {-1, -1, -1, false, HUD_SKIN_BASIC},  {2, 2, -1, true, HUD_SKIN_FUTURE},  {2, 1, -1, true, HUD_SKIN_ADVANCED},
        {2, 2, 2, true, HUD_SKIN_FUTURE},     {1, 2, 0, true, HUD_SKIN_BASIC},    {-1, -1, 0, true, HUD_SKIN_BASIC},
        {-1, 1, -1, true, HUD_SKIN_ADVANCED}, {-1, -1, 2, true, HUD_SKIN_FUTURE},
    };
    for (const Case& c : cases) {
        data().rocketLevel = c.rocket;
        data().gliderLevel = c.glider;
        data().launcherLevel = c.launcher;
        HUD hud;
        EXPECT_EQ(hud.showGauges, c.gauges) << c.rocket << " " << c.glider << " " << c.launcher;
        EXPECT_EQ(gSkin.currentAnim, c.skin) << c.rocket << " " << c.glider << " " << c.launcher;
        EXPECT_EQ(gSkin.sprite, &mCaptions);
        EXPECT_TRUE(hud.buttons.empty());
    }

    // The skin plays on with each update of the HUD.
    mCaptions.mAnims[HUD_SKIN_BASIC].duration = 10;
    data().launcherLevel = 0;
    HUD hud;
    hud.update();
    hud.update();
    EXPECT_FLOAT_EQ(gSkin.animTime, 2 * FRAME_TIME);
}

TEST_F(HudButtons, ButtonsAreFoundByTheirPressMessageAndOnlyTheFirstOfTwoAnswers) {
    mCaptions.mAnims[71].duration = 10;
    ToolBar bar;
    int count = 3;
    bar.addButton("first", _TPoint<float>(10, 20), 65, MSG_CANNON_AIM, MSG_CANNON_FIRE, &count);
    bar.addButton("", _TPoint<float>(100, 20), 68, MSG_CANNON_AIM, 0, nullptr);
    bar.addButton("", _TPoint<float>(200, 20), 71, MSG_CATAPULT_FIRE, 0, nullptr);
    ASSERT_EQ(bar.buttons.size(), 3u);
    const HUDButton& made = bar.buttons[0];
    EXPECT_EQ(made.name, "first");
    EXPECT_EQ(made.animator.sprite, &mCaptions);
    EXPECT_EQ(made.animator.currentAnim, 65);
    EXPECT_EQ(made.animNormal, 65);
    EXPECT_EQ(made.animPressed, 66);
    EXPECT_EQ(made.animDisabled, 67);
    EXPECT_EQ(made.msgDown, MSG_CANNON_AIM);
    EXPECT_EQ(made.msgUp, MSG_CANNON_FIRE);
    EXPECT_EQ(made.counter, &count);
    EXPECT_EQ(made.size.x, 40);
    EXPECT_EQ(made.size.y, 40);
    EXPECT_EQ(made.target.x, 10);
    EXPECT_EQ(made.target.y, 20);
    EXPECT_TRUE(made.present && made.enabled && !made.pressed && !made.toggled);

    bar.disableButton(MSG_CANNON_AIM);
    bar.toggleButton(MSG_CANNON_AIM, true);
    EXPECT_FALSE(bar.buttons[0].enabled);
    EXPECT_TRUE(bar.buttons[0].toggled);
    EXPECT_TRUE(bar.buttons[1].enabled && !bar.buttons[1].toggled) << "only the first answers";
    bar.enableButton(MSG_CANNON_AIM);
    bar.toggleButton(MSG_CANNON_AIM, false);
    EXPECT_TRUE(bar.buttons[0].enabled);
    EXPECT_FALSE(bar.buttons[0].toggled);
    for (int unknown : {int(MSG_JUMP), 0, 99}) {
        bar.disableButton(unknown);
        bar.toggleButton(unknown, true);
        bar.removeButton(unknown);
    }
    for (const HUDButton& b : bar.buttons) EXPECT_TRUE(b.enabled && !b.toggled && b.present);

    // A removed button stays until the next update, and is no longer found meanwhile.
    bar.removeButton(MSG_CANNON_AIM);
    EXPECT_EQ(bar.buttons.size(), 3u);
    bar.disableButton(MSG_CANNON_AIM);
    EXPECT_FALSE(bar.buttons[1].enabled) << "the second button is now the first of its message";
    bar.update();
    ASSERT_EQ(bar.buttons.size(), 2u);
    EXPECT_EQ(bar.buttons[0].animNormal, 68);

    // Buttons glide a tenth of the way to their target and play on.
    HUDButton& gliding = bar.buttons[1];
    gliding.target = _TPoint<float>(300, 120);
    bar.update();
    EXPECT_FLOAT_EQ(gliding.position.x, 210);
    EXPECT_FLOAT_EQ(gliding.position.y, 30);
    EXPECT_FLOAT_EQ(gliding.animator.animTime, 2 * FRAME_TIME);
}

TEST_F(HudButtons, ATouchPressesEveryEnabledButtonUnderItAndItsEndLetsEveryButtonGo) {
    ToolBar bar;
    bar.addButton("", _TPoint<float>(100, 100), 65, MSG_CANNON_AIM, MSG_CANNON_FIRE, nullptr);
    bar.addButton("", _TPoint<float>(130, 100), 68, MSG_CATAPULT_FIRE, 0, nullptr);  // overlaps the first
    bar.addButton("", _TPoint<float>(300, 100), 71, MSG_PUSH, MSG_CATAPULT_FIRE, nullptr);
    bar.addButton("", _TPoint<float>(100, 100), 74, MSG_ROCKET_ON, MSG_ROCKET_OFF, nullptr);
    bar.disableButton(MSG_ROCKET_ON);
    struct Case {
        _TPoint<float> point;
        Told told;
        std::vector<bool> pressed;
    };
    const Case cases[] = {
        {{145, 120}, {"4@4", "6@6"}, {true, true, false, false}},
        {{90, 90}, {"4@4"}, {true, false, false, false}},          // the corner of the grown area
        {{150, 150}, {"4@4", "6@6"}, {true, true, false, false}},  // the far corner, edges included
        {{89.9f, 120}, {}, {false, false, false, false}},
        {{350, 150}, {"13@13"}, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        told.clear();
        bar.onTouchBegin(true, 0, c.point);
        EXPECT_EQ(told, c.told) << c.point.x << ", " << c.point.y;
        std::vector<bool> pressed;
        for (const HUDButton& b : bar.buttons) pressed.push_back(b.pressed);
        EXPECT_EQ(pressed, c.pressed) << c.point.x << ", " << c.point.y;

        // Wherever it ends, every enabled button with a release message sends it; the disabled
        // rocket button does not.
        told.clear();
        bar.onTouchEnd(true, 0, _TPoint<float>(470, 10));
        EXPECT_EQ(told, (Told{"5@4", "6@13"})) << c.point.x << ", " << c.point.y;
        for (const HUDButton& b : bar.buttons) EXPECT_FALSE(b.pressed);
    }
    told.clear();
    bar.onTouchMove(true, 0, _TPoint<float>(145, 120));
    EXPECT_TRUE(told.empty());
}

TEST_F(HudButtons, ARebuildAskedForWhileATouchIsHandedOutWaitsUntilEveryButtonHasHadIt) {
    // A launcher's button at the spot of the flight buttons, which its message swaps in.
    ToolBar bar;
    bar.addButton("", _TPoint<float>(417, 257), 74, MSG_CATAPULT_FIRE, 0, nullptr);
    bar.addButton("", _TPoint<float>(417, 257), 65, MSG_CANNON_AIM, MSG_CANNON_FIRE, nullptr);
    listener->reaction = [&bar](int message) {
        if (message != MSG_CATAPULT_FIRE) return;
        bar.clearButtons();
        bar.addButton("", _TPoint<float>(417, 257), 24, MSG_PUSH, MSG_CANNON_FIRE, nullptr);
        bar.addButton("", _TPoint<float>(417, 257), 30, MSG_CANNON_AIM, 0, nullptr);
        // The new buttons answer at once to what is done to them by their messages.
        bar.toggleButton(MSG_PUSH, true);
    };
    bar.onTouchBegin(true, 0, _TPoint<float>(430, 270));
    EXPECT_EQ(told, (Told{"6@6"})) << "neither the old second button nor a new one takes the same touch";
    bar.update();
    ASSERT_EQ(bar.buttons.size(), 2u);
    EXPECT_EQ(bar.buttons[0].animNormal, 24);
    EXPECT_TRUE(bar.buttons[0].toggled);
    for (const HUDButton& b : bar.buttons) EXPECT_FALSE(b.pressed);
    bar.disableButton(MSG_CANNON_AIM);

    // Only the new buttons get the touch's end, and the next touch.
    told.clear();
    bar.onTouchEnd(true, 0, _TPoint<float>(430, 270));
    EXPECT_EQ(told, (Told{"5@13"}));
    told.clear();
    bar.onTouchBegin(true, 0, _TPoint<float>(430, 270));
    EXPECT_EQ(told, (Told{"13@13"}));

    // A rebuild while a touch ends waits as well.
    listener->reaction = [&bar](int message) {
        if (message != MSG_CANNON_FIRE) return;
        bar.clearButtons();
        bar.addButton("", _TPoint<float>(10, 10), 12, MSG_CANNON_AIM, MSG_CANNON_FIRE, nullptr);
    };
    told.clear();
    bar.onTouchEnd(true, 0, _TPoint<float>(0, 0));
    EXPECT_EQ(told, (Told{"5@13"}));
    ASSERT_EQ(bar.buttons.size(), 3u) << "the old ones go at the next update";
    bar.update();
    ASSERT_EQ(bar.buttons.size(), 1u);
    EXPECT_EQ(bar.buttons[0].animNormal, 12);
}

TEST_F(HudButtons, TheFlightButtonsRebuiltFromAButtonsMessageComeAfterTheTouch) {
    data().gliderLevel = 1;
    data().rocketLevel = 0;
    HUD hud;
    Game::getInstance()->hud = &hud;
    hud.addButton("", _TPoint<float>(417, 257), 74, MSG_CATAPULT_FIRE, 0, nullptr);
    listener->reaction = [](int message) {
        if (message == MSG_CATAPULT_FIRE) Game::getInstance()->initHUDFlyingButtons();
    };
    // The new glider button reaches (368..428, 268..328): the point lies on both.
    hud.onTouchBegin(true, 0, _TPoint<float>(420, 270));
    EXPECT_EQ(told, (Told{"6@6"}));
    hud.update();
    ASSERT_EQ(hud.buttons.size(), 2u);
    EXPECT_EQ(hud.buttons[0].msgDown, MSG_TOGGLE_GLIDER);
    EXPECT_EQ(hud.buttons[1].msgDown, MSG_ROCKET_ON);
    for (const HUDButton& b : hud.buttons) EXPECT_FALSE(b.pressed);
}

namespace {

// The HUD drawn: a GL buffer and the renderer.
class HudDrawing : public SpriteScene, protected HudSetUp {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        setUpHud();
    }
    void TearDown() override { tearDownHud(); }
};

}  // namespace

TEST_F(HudDrawing, AButtonShowsTheLookOfItsState) {
    struct Case {
        bool toggled, enabled, pressed;
        int anim;
    };
    const Case cases[] = {
        {false, true, false, 21}, {false, true, true, 22},  {false, false, false, 23},
        {false, false, true, 23}, {true, false, false, 22}, {true, true, false, 22},
    };
    for (const Case& c : cases) {
        ToolBar bar;
        bar.addButton("", _TPoint<float>(0, 0), 21, MSG_PUSH, 0, nullptr);
        HUDButton& b = bar.buttons[0];
        b.toggled = c.toggled;
        b.enabled = c.enabled;
        b.pressed = c.pressed;
        printedBy([&] { bar.render(renderer); });
        EXPECT_EQ(b.animator.currentAnim, c.anim) << c.toggled << c.enabled << c.pressed;
    }
}

namespace {

// A captions sprite whose gauges move a white tile by their time: fuel (40) and the needle (41)
// 100 units a second to the right from (0, 120) and (0, 150); altitude (46) upward from (0, 80),
// 40 a second; the distance digits (47..52) 100 a second to the right from (0, 180 + 17 i) over
// one second; the future skin's fuel (63) as the fuel, from (0, 60); the USA advanced skin's (81)
// from (0, 40). Every other animation is empty.
TtrFile gaugeSprite() {
    TtrFile file;
    file.tiles = atlasTiles();
    file.anims.resize(90);
    const int white = TILE_WHITE + 1;
    auto moving = [&](int anim, TtrKey from, TtrKey to) { file.anims[anim].layers = {{"Gauge", {from, to}}}; };
    moving(40, keyAt(0, white, 0, 120), keyAt(120, white, 200, 120));
    moving(41, keyAt(0, white, 0, 150), keyAt(120, white, 200, 150));
    moving(46, keyAt(0, white, 0, 80), keyAt(120, white, 0, 0));
    for (int i = 0; i < 6; ++i) moving(47 + i, keyAt(0, white, 0, 180 + 17 * i), keyAt(60, white, 100, 180 + 17 * i));
    moving(63, keyAt(0, white, 0, 60), keyAt(120, white, 200, 60));
    moving(81, keyAt(0, white, 0, 40), keyAt(120, white, 200, 40));
    return file;
}

}  // namespace

class HudGauges : public HudDrawing {
protected:
    void SetUp() override {
        HudDrawing::SetUp();
        SPRITE_CAPTIONS = loadSprite(gaugeSprite());
        data().rocketLevel = 0;
        data().gliderLevel = data().launcherLevel = -1;
    }
    void draw(HUD& hud) {
        glClear(GL_COLOR_BUFFER_BIT);
        printedBy([&] { hud.render(renderer); });
    }
    // The leftmost lit pixel of a logical row, in logical units; -1 when the row is dark.
    float leftmostLit(float y) const {
        const int row = static_cast<int>(y * GlContext::HEIGHT / 320);
        for (int x = 0; x < GlContext::WIDTH; ++x)
            if (gl.pixel(x, row) != BLACK) return x * 480.0f / GlContext::WIDTH;
        return -1;
    }
    float topmostLit(float x) const {
        const int column = static_cast<int>(x * GlContext::WIDTH / 480);
        for (int y = 0; y < GlContext::HEIGHT; ++y)
            if (gl.pixel(column, y) != BLACK) return y * 320.0f / GlContext::HEIGHT;
        return -1;
    }
    // Rows are drawn 10 % larger than laid out; a tile is 16 units high.
    static float row(float laidOut) { return 1.1f * (laidOut + 8); }
};

TEST_F(HudGauges, FuelAndAltitudeShowOverTheirRangesAndHoldAtBothEnds) {
    HUD hud;
    struct Fuel {
        float fuel, x;
    };
    for (const Fuel& c : {Fuel{-5, 0}, Fuel{0, 0}, Fuel{35, 100}, Fuel{70, 200}, Fuel{90, 200}}) {
        data().fuel = c.fuel;
        draw(hud);
        EXPECT_NEAR(leftmostLit(row(120)), 1.1f * c.x, 1.0f) << c.fuel;
    }
    struct Altitude {
        float altitude, top;
    };
    // Clipped to the bar's window from y 13.2 down.
    for (const Altitude& c : {Altitude{-40, 88}, Altitude{500, 44}, Altitude{1000, 13.2f}, Altitude{3000, 13.2f}}) {
        Tolvo::getInstance()->altitude = c.altitude;
        draw(hud);
        EXPECT_NEAR(topmostLit(4), c.top, 1.0f) << c.altitude;
    }
}

TEST_F(HudGauges, TheNeedleClosesAOneTwentiethOfItsGapEachDrawingAndKeepsItsPlaceForTheNextFlight) {
    gSpeedTime = 0;
    Tolvo::getInstance()->displaySpeed = 300;  // beyond the dial: held at its end, time 2
    {
        HUD hud;
        draw(hud);
        EXPECT_FLOAT_EQ(gSpeedTime, 0.1f);
        EXPECT_NEAR(leftmostLit(row(150)), 1.1f * 10, 1.0f);
        draw(hud);
        EXPECT_FLOAT_EQ(gSpeedTime, 0.1f + 1.9f / 20);
        for (int i = 0; i < 400; ++i) draw(hud);
        EXPECT_NEAR(gSpeedTime, 2, 1e-4);
    }
    HUD next;
    EXPECT_NEAR(gSpeedTime, 2, 1e-4) << "a new flight starts where the last left it";
    Tolvo::getInstance()->displaySpeed = -50;
    draw(next);
    EXPECT_NEAR(gSpeedTime, 1.9f, 1e-4) << "toward the start of the dial";
}

TEST_F(HudGauges, TheDistanceShowsAsSixDigitsLeadingZerosFirst) {
    HUD hud;
    struct Case {
        float distance;
        int digits[6];
    };
    for (const Case& c :
         {Case{123456.7f, {1, 2, 3, 4, 5, 6}}, Case{42.9f, {0, 0, 0, 0, 4, 2}}, Case{1234567, {1, 2, 3, 4, 5, 6}}}) {
        Tolvo::getInstance()->distance = c.distance;
        draw(hud);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(leftmostLit(row(180 + 17.0f * i)), 1.1f * 10 * (c.digits[i] + 1), 1.0f)
                << c.distance << " digit " << i;
    }
}

TEST_F(HudGauges, EachSkinDrawsItsOwnGaugesAndAPlayerWithoutGearNone) {
    struct Case {
        TourType tour;
        int rocket, glider;
        float fuelRow;  // the row of the fuel gauge drawn, -1 none
    };
    const Case cases[] = {
        {TOUR_CLASSIC, 0, -1, 120}, {TOUR_CLASSIC, 1, 1, 120}, {TOUR_CLASSIC, 2, 2, 60},
        {TOUR_USA, 0, -1, 120},     {TOUR_USA, 1, -1, 40},     {TOUR_CLASSIC, -1, -1, -1},
    };
    data().fuel = 35;
    for (const Case& c : cases) {
        printedBy([&c] {
            SwitchTourData(c.tour);
            CommonData::getInstance()->initialize();
        });
        data().fuel = 35;
        data().rocketLevel = c.rocket;
        data().gliderLevel = c.glider;
        data().launcherLevel = -1;
        HUD hud;
        draw(hud);
        for (float fuelRow : {120.0f, 60.0f, 40.0f})
            EXPECT_EQ(leftmostLit(row(fuelRow)) >= 0, fuelRow == c.fuelRow)
                << c.tour << " " << c.rocket << " " << c.glider << " row " << fuelRow;
    }
}

TEST(HudCounters, AButtonWithACounterShowsTheLiveCountAndOneWithoutShowsNone) {
    RunFolder folder(true);
    GlContext gl;
    ASSERT_TRUE(gl.ok());
    RenderManager& renderer = readyRenderer();
    printedBy([] {
        SPRITE_CAPTIONS =
            static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", "Common/Captions"));
        FONT_COMICANDY = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/FON2"));
    });
    int count = 0;
    auto frameOf = [&](int* counter) {
        ToolBar bar;
        bar.addButton("", _TPoint<float>(100, 100), 15, MSG_USE_POGO, 0, counter);
        glClear(GL_COLOR_BUFFER_BIT);
        printedBy([&] { bar.render(renderer); });
        std::vector<Pixel> pixels;
        for (float y = 104; y < 136; y += 0.5f)
            for (float x = 100; x < 120; x += 0.5f) pixels.push_back(gl.at(x, y));
        return pixels;
    };
    const std::vector<Pixel> none = frameOf(nullptr);
    const std::vector<Pixel> zero = frameOf(&count);
    count = 7;
    const std::vector<Pixel> seven = frameOf(&count);
    EXPECT_NE(none, zero) << "a count of 0 is written";
    EXPECT_NE(zero, seven);
    count = 0;
    EXPECT_EQ(frameOf(&count), zero);
    SPRITE_CAPTIONS = nullptr;
    FONT_COMICANDY = nullptr;
}
