// The run-up launch and the trampoline: the jump button in place of the flight buttons, the running
// speeds on and above the cliff top, the full jump's stand at its top, the camera coming in, the end
// of the run at x 900 with the flight buttons (once), the jump chosen by the frame the button comes,
// and the trampoline's one bounce.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Sources/Game_States/HUD.h"
#include "Sources/JumpEntrance.h"
#include "Sources/Trampoline.h"
#include "Sources/World.h"
#include "support/BirdScene.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

class RunUp : public BirdScene {
protected:
    // A flight under way with the run-up's own behaviour taken off the bird, so that each test
    // steps a run-up of its own.
    Tolvo& startWithout() {
        Tolvo& bird = start();
        delete std::exchange(bird.entranceBehaviour, nullptr);
        return bird;
    }
    static std::vector<int> buttonMessages() {
        std::vector<int> messages;
        for (const HUDButton& b : game()->hud->buttons) messages.push_back(b.msgDown);
        return messages;
    }
    static void pose(Tolvo& bird, int anim) { bird.animator.setAnim(anim, -1); }
    // Runs the flight until the bird stands at or past x; false when it does not within 1000 frames.
    static bool runTo(const Tolvo& bird, float x) {
        for (int frame = 0; frame < 1000 && bird.x < x; ++frame) printedBy([] { game()->update(); });
        return bird.x >= x;
    }
};

}  // namespace

TEST_F(RunUp, TheJumpButtonTakesThePlaceOfTheFlightButtonsAndTheCameraComesIn) {
    data().gliderLevel = 0;
    data().itemCount[ITEM_POGO - 1] = 1;
    Tolvo& bird = startWithout();
    game()->initHUDFlyingButtons();
    Game::sZoom = 1;
    Game::sCameraFollowOffsetDest = _TPoint<float>(200, 230);
    JumpEntrance run(&bird);
    EXPECT_EQ(run.protagonist, &bird);
    ASSERT_EQ(game()->hud->buttons.size(), 1u);
    const HUDButton& jump = game()->hud->buttons[0];
    EXPECT_EQ(jump.msgDown, MSG_JUMP);
    EXPECT_EQ(jump.msgUp, 0);
    EXPECT_EQ(jump.animNormal, 65);
    EXPECT_EQ(jump.counter, nullptr);
    EXPECT_EQ(jump.position.x, 417);
    EXPECT_EQ(jump.position.y, 257);
    EXPECT_EQ(Game::sCameraFollowOffsetDest.x, 80);
    EXPECT_EQ(Game::sCameraFollowOffsetDest.y, 160);
    EXPECT_EQ(Game::sZoom, 0.8f);
}

TEST_F(RunUp, TheBirdRunsAtFourOnTheCliffTopSlowerAboveItAndStandsAtTheTopOfAFullJump) {
    Tolvo& bird = startWithout();
    const float cliff = World::sCliffY;
    const struct Case {
        const char* what;
        float x, y;
        int anim;
        float vy;
        float vx;  // after the update, from 5
        bool running;
    } cases[] = {
        {"on the cliff top", 300, cliff, TOLVO_ANIM_RUN, 0, 4, true},
        {"below it", 300, cliff + 40, TOLVO_ANIM_RUN, 3, 4, true},
        {"standing 5 above it", -200, cliff - 5, TOLVO_ANIM_RUN, 0, 2.8f, true},
        {"at the top of a full jump", 600, cliff - 300, TOLVO_ANIM_JUMP, -0.5f, 0, true},
        {"falling slowly from it", 600, cliff - 300, TOLVO_ANIM_JUMP, 0.99f, 0, true},
        {"rising in a full jump", 600, cliff - 300, TOLVO_ANIM_JUMP, -1, 6, true},
        {"crouching for a full jump", 560, cliff, TOLVO_ANIM_JUMP, 0, 0, true},
        {"in a short jump", 400, cliff - 50, TOLVO_ANIM_SHORT_JUMP, -5, 2.8f, true},
        {"just before the end", 899.9f, cliff + 300, TOLVO_ANIM_FLY, 10, 4, true},
        // The rest of the last update still runs: nothing sets the speed, but above the cliff it slows.
        {"at the end, below the cliff top", 900, cliff + 300, TOLVO_ANIM_FLY, 10, 5, false},
        {"at the end, above it", 900, cliff - 10, TOLVO_ANIM_FLY, 0, 3.5f, false},
        {"at the end in a full jump", 950, cliff - 100, TOLVO_ANIM_JUMP, -4, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JumpEntrance run(&bird);
        bird.x = c.x;
        bird.y = c.y;
        bird.vx = 5;
        bird.vy = c.vy;
        pose(bird, c.anim);
        run.update();
        EXPECT_FLOAT_EQ(bird.vx, c.vx);
        EXPECT_EQ(run.alive, c.running);
    }
}

TEST_F(RunUp, TheCameraEasesOutPastX400OrFromTheStartForTheTrampolinesOwner) {
    const struct Case {
        int launcher;
        float x;
        std::vector<float> zooms;  // after each update, from 0.8
    } cases[] = {
        {-1, 300, {0.8f, 0.8f}},
        {-1, 400, {0.8f}},
        {-1, 401, {0.8f + (0.7f - 0.8f) / 30, 0.79667f + (0.7f - 0.79667f) / 30}},
        {0, 300, {0.79667f, 0.79344f}},
        {0, -200, {0.79667f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("launcher " + std::to_string(c.launcher) + " at " + std::to_string(c.x));
        data().launcherLevel = c.launcher;
        Tolvo& bird = startWithout();
        JumpEntrance run(&bird);
        bird.x = c.x;
        bird.y = World::sCliffY;
        for (float zoom : c.zooms) {
            run.update();
            EXPECT_NEAR(Game::sZoom, zoom, 1e-5f);
        }
    }
    // It eases toward 0.7 and never past it.
    data().launcherLevel = 0;
    Tolvo& bird = startWithout();
    JumpEntrance run(&bird);
    for (int i = 0; i < 2000; ++i) run.update();
    EXPECT_NEAR(Game::sZoom, 0.7f, 1e-4f);
    Game::sZoom = 0.65f;
    run.update();
    EXPECT_EQ(Game::sZoom, 0.65f);
}

TEST_F(RunUp, TheFlightButtonsComeOnceAtTheRunsEndOrHighAboveTheCliffForTheTrampolinesOwner) {
    data().gliderLevel = 0;
    data().itemCount[ITEM_SPRING - 1] = 2;
    const std::vector<int> flightButtons{MSG_TOGGLE_GLIDER, MSG_USE_SPRING};

    // Without the trampoline, only the end of the run brings them, however high the bird is.
    data().launcherLevel = -1;
    Tolvo& bird = startWithout();
    const float cliff = World::sCliffY;
    JumpEntrance run(&bird);
    bird.x = 600;
    bird.y = cliff - 2000;
    run.update();
    EXPECT_EQ(buttonMessages(), (std::vector<int>{MSG_JUMP}));
    bird.x = 900;
    run.update();
    EXPECT_EQ(buttonMessages(), flightButtons);

    // With it they come as the bounce throws the bird 300 above the cliff top, and stay as the
    // protagonist keeps them: the run neither rebuilds them on each frame up there nor at its end.
    data().launcherLevel = 0;
    Tolvo& bounced = startWithout();
    JumpEntrance trampolineRun(&bounced);
    bounced.x = 600;
    bounced.y = cliff - 300;
    trampolineRun.update();
    EXPECT_EQ(buttonMessages(), (std::vector<int>{MSG_JUMP})) << "300 above is not yet high enough";
    bounced.y = cliff - 301;
    trampolineRun.update();
    EXPECT_EQ(buttonMessages(), flightButtons);
    game()->hud->disableButton(MSG_TOGGLE_GLIDER);
    game()->hud->toggleButton(MSG_USE_SPRING, true);
    for (float y : {cliff - 800, cliff - 1500}) {
        bounced.y = y;
        trampolineRun.update();
    }
    bounced.x = 900;
    trampolineRun.update();
    EXPECT_FALSE(trampolineRun.alive);
    EXPECT_EQ(buttonMessages(), flightButtons);
    EXPECT_FALSE(game()->hud->buttons[0].enabled) << "not rebuilt";
    EXPECT_TRUE(game()->hud->buttons[1].toggled) << "not rebuilt";
}

TEST_F(RunUp, TheJumpButtonGivesAShortJumpBeforeX550AndAFullOneFrom550) {
    // The frames of a bird that runs from the cliff's start, pressing the jump button at the first
    // frame it stands at or past x.
    struct Run {
        float pressX;
        int anim;
        float vyOnLeaving;  // its first upward speed
        float vxInTheAir;
    };
    for (const Run& r : {Run{500, TOLVO_ANIM_SHORT_JUMP, -8, 2.8f}, Run{550, TOLVO_ANIM_JUMP, -12, 6}}) {
        SCOPED_TRACE(r.pressX);
        Tolvo& bird = start();
        ASSERT_TRUE(runTo(bird, r.pressX));
        ASSERT_LT(bird.x, r.pressX + 4) << "the bird runs at 4 units a frame";
        ASSERT_EQ(buttonMessages(), (std::vector<int>{MSG_JUMP}));
        printedBy([] {
            game()->onTouch(TOUCH_BEGAN, 0, _TPoint<float>(437, 277));
            game()->onTouch(TOUCH_ENDED, 0, _TPoint<float>(437, 277));
        });
        EXPECT_EQ(bird.animator.currentAnim, r.anim);
        float vy = 0;
        for (int i = 0; i < 60 && bird.vy >= 0; ++i) {
            printedBy([] { game()->update(); });
            vy = bird.lastStep.y;
        }
        EXPECT_FLOAT_EQ(vy, r.vyOnLeaving);
        printedBy([] { game()->update(); });
        EXPECT_NEAR(bird.lastStep.x, r.vxInTheAir, 0.02f);
    }

    // The full jump clears the cliff edge high in the air.
    Tolvo& bird = start();
    ASSERT_TRUE(runTo(bird, 550));
    printedBy([&] { bird.onGetMessage(nullptr, MSG_JUMP, 0, nullptr); });
    ASSERT_TRUE(runTo(bird, 800));
    EXPECT_LT(bird.y, World::sCliffY - 100);
}

TEST_F(RunUp, TheTrampolineThrowsAFallingBirdHighOnce) {
    Tolvo& bird = startWithout();
    const float cliff = World::sCliffY;
    const struct Case {
        const char* what;
        float vy, y;
        bool bounced;
    } cases[] = {
        {"rising", -3, cliff - 60, false},
        {"falling at 1", 1, cliff - 60, false},
        {"falling from below its point", 5, cliff - 50, false},
        {"falling onto it from above", 5, cliff - 60, true},
    };
    Trampoline trampoline(_TPoint<float>(580, cliff - 50));
    EXPECT_EQ(trampoline.halfWidth, 100);
    EXPECT_EQ(trampoline.halfHeight, 10);
    EXPECT_TRUE(trampoline.collides);
    EXPECT_FALSE(trampoline.touchable);
    EXPECT_EQ(trampoline.zOrder, -5);
    EXPECT_EQ(trampoline.transform.scaleX, 0.5f);
    EXPECT_TRUE(trampoline.transform.applyScale);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bird.x = 600;
        bird.y = c.y;
        bird.vx = 6;
        bird.vy = c.vy;
        bird.transform.rotZ = 0;
        pose(bird, TOLVO_ANIM_SHORT_JUMP);
        printedBy([&] { trampoline.onCollision(&bird); });
        EXPECT_EQ(trampoline.collides, !c.bounced);
        if (!c.bounced) {
            EXPECT_EQ(bird.vy, c.vy);
            EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_SHORT_JUMP);
            continue;
        }
        EXPECT_EQ(bird.vy, -100);
        EXPECT_EQ(bird.vx, 27);
        EXPECT_EQ(bird.y, cliff - 52);
        EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_FALL_CATAPULT);
        EXPECT_EQ(bird.animator.nextAnim, -1);
        EXPECT_EQ(bird.transform.rotZ, 45);
        EXPECT_TRUE(bird.transform.applyRotation);
    }

    // In a flight the world's trampoline meets the falling bird through the entity manager, once.
    data().launcherLevel = 0;
    Tolvo& flying = start();
    ASSERT_EQ(entitiesOf<Trampoline>().size(), 1u);
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "first contact" : "second contact");
        flying.x = 600;
        flying.y = cliff - 60;
        flying.vy = 5;
        printedBy([] { EntityManager::getInstance()->update(); });
        if (first) {
            EXPECT_LE(flying.vy, -flying.maxSpeed) << "thrown up, held to the speed limit at the bird's next step";
            EXPECT_FALSE(entitiesOf<Trampoline>()[0]->collides);
        } else {
            EXPECT_GT(flying.vy, 5);
        }
    }

    // Only the protagonist bounces.
    Trampoline fresh(_TPoint<float>(580, cliff - 50));
    Entity other;
    other.y = cliff - 60;
    printedBy([&] { fresh.onCollision(&other); });
    EXPECT_TRUE(fresh.collides);
}

namespace {

// A bird's sprite whose trampoline pad (9) is a white tile from its drawing point; every other
// animation is empty.
class TrampolineDrawing : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        SPRITE_TOLVO = loadSprite(tileSprite(10, {{9, TILE_WHITE}}));
    }
    void TearDown() override { SPRITE_TOLVO = mSavedBird; }

    SpriteFL* mSavedBird = SPRITE_TOLVO;
};

}  // namespace

TEST_F(TrampolineDrawing, ThePadIsDrawnAtHalfSize35UnitsBelowTheTrampolinesPoint) {
    Trampoline trampoline(_TPoint<float>(580, 1450));
    // The entity manager moves the drawing to the trampoline's point on the screen: here (200, 100).
    renderer.pushState();
    renderer.translate(200, 100, 0);
    printedBy([&] { trampoline.render(renderer); });
    renderer.popState();
    EXPECT_EQ(trampoline.animator.currentAnim, TOLVO_ANIM_TRAMPOLINE);
    // The 16-unit tile at half size: 8 units from (200, 135).
    expectPixels({{204, 139, WHITE}, {204, 131, BLACK}, {204, 147, BLACK}, {212, 139, BLACK}, {204, 104, BLACK}});
}
