// The launchers: the power gauge's swing, the props that stay while in sight or held, the catapult
// that holds the bird and throws it at its angle by the power, and the cannon that swings, locks and
// shoots along its barrel; on the generated bird sprite.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Sources/CannonGameplay.h"
#include "Sources/CatapultGameplay.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/PowerBar.h"
#include "Sources/Prop.h"
#include "Sources/World.h"
#include "support/BirdScene.h"
#include "support/Captured.h"
#include "support/MemorySprite.h"
#include "support/SpriteScene.h"

using namespace Framework;

TEST(PowerGauge, SwingsBetweenNoneAndFullThreeAStepUntilStopped) {
    // The gauge moves 3 a step and is cut off at either end, turning in that same step. Step 33
    // gives 99, step 34 would give 102 and is held at 100, already falling; step 67 gives 1, step
    // 68 would give -2 and is held at 0, already rising. A full swing thus takes 68 steps, so 102
    // and 136 repeat the states of 34 and 68.
    const struct {
        int steps;  // from a new gauge
        float power;
        int direction;
    } cases[] = {
        {1, 3, POWER_RISING},    {33, 99, POWER_RISING},    {34, 100, POWER_FALLING},
        {35, 97, POWER_FALLING}, {67, 1, POWER_FALLING},    {68, 0, POWER_RISING},
        {69, 3, POWER_RISING},   {102, 100, POWER_FALLING}, {136, 0, POWER_RISING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        PowerBar bar;
        for (int i = 0; i < c.steps; ++i) bar.update();
        EXPECT_FLOAT_EQ(bar.power, c.power);
        EXPECT_EQ(bar.direction, c.direction);
    }
    // Ten steps bring the gauge to 30. Ten more after stop() would bring it to 60 if it still ran,
    // so 30 shows that updates no longer move it, and its direction is kept as well.
    PowerBar bar;
    for (int i = 0; i < 10; ++i) bar.update();
    bar.stop();
    for (int i = 0; i < 10; ++i) bar.update();
    EXPECT_FLOAT_EQ(bar.power, 30);
    EXPECT_EQ(bar.direction, POWER_RISING);
}

TEST(LauncherProp, GoesWhenOutOfSightAfterItsFirstSecondUnlessHeld) {
    SpriteFL sprite = memorySprite(2);
    sprite.mAnims[1].duration = 1;
    Prop* prop = nullptr;
    // The z order -5.7 is cut toward zero and becomes -5; rounding down would give -6.
    printedBy([&] { prop = new Prop(&sprite, 1, -5.7f, _TPoint<float>(500, 320)); });
    EXPECT_EQ(prop->animator.currentAnim, 1);
    EXPECT_EQ(prop->zOrder, -5);
    EXPECT_EQ(prop->x, 500);
    EXPECT_EQ(prop->y, 320);
    EXPECT_FALSE(prop->touchable);

    // Out of sight from the start: it stays through its first second.
    prop->visible = false;
    // 55 updates fall short of the prop's first second. The 120 that follow take it well past
    // that, so from then on its age no longer protects it and just being seen or held does.
    for (int i = 0; i < 55; ++i) prop->update();
    EXPECT_TRUE(prop->alive);
    // In sight again, it stays however old.
    prop->visible = true;
    for (int i = 0; i < 120; ++i) prop->update();
    EXPECT_TRUE(prop->alive);
    // Held, it stays out of sight too; let go, it goes at its next update.
    prop->visible = false;
    prop->held = true;
    for (int i = 0; i < 10; ++i) prop->update();
    EXPECT_TRUE(prop->alive);
    prop->held = false;
    prop->update();
    EXPECT_FALSE(prop->alive);
    // Going means that alive turns false; the update does not free the prop. The test made it with
    // new and steps it by hand, so it has to delete it.
    delete prop;
}

namespace {

// Starts flights for the launcher tests and reads back which buttons the HUD shows. A reference
// from launchOf belongs to the flight just started, so the tests that loop over cases fetch a new
// one for each.
class Launchers : public BirdScene {
protected:
    // A flight as the owner of launcher level; its launch behaviour as built by the bird.
    template <typename Launch>
    Launch& launchOf(int launcherLevel) {
        // The level must be set before start(), because the bird picks its launch behaviour from
        // it while it is built. Launch has to match the level: CatapultGameplay for 1,
        // CannonGameplay for 2.
        data().launcherLevel = launcherLevel;
        Tolvo& bird = start();
        return *dynamic_cast<Launch*>(bird.entranceBehaviour);
    }
    // Lists the press message of each button in HUD order, so comparing the whole list also
    // catches a button left over from an earlier phase.
    static std::vector<int> hudButtons() {
        std::vector<int> messages;
        for (const HUDButton& b : game()->hud->buttons) messages.push_back(b.msgDown);
        return messages;
    }
};

}  // namespace

TEST_F(Launchers, TheCatapultHoldsTheBirdInItsBucketUnderTheGaugeUntilItsButton) {
    data().gliderLevel = 0;
    auto& catapult = launchOf<CatapultGameplay>(1);
    Tolvo& bird = *catapult.protagonist;
    Prop& prop = *catapult.catapultProp;
    EXPECT_EQ(prop.x, 500);
    EXPECT_EQ(prop.y, World::sCliffY);
    EXPECT_EQ(prop.zOrder, -5);
    EXPECT_EQ(prop.animator.currentAnim, TOLVO_ANIM_CATAPULT);
    EXPECT_EQ(prop.animator.playState, ANIM_PAUSED);
    EXPECT_EQ(prop.animator.fps, 30);
    EXPECT_EQ(prop.transform.scaleX, 0.5f);
    EXPECT_TRUE(prop.transform.applyScale);
    EXPECT_TRUE(prop.held);
    EXPECT_FALSE(bird.released);
    EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_FLY);
    EXPECT_EQ(Game::sCameraFollowOffset.x, 150);
    EXPECT_EQ(Game::sCameraFollowOffsetDest.y, 130);
    EXPECT_EQ(catapult.powerBar.position.x, 150);
    EXPECT_EQ(catapult.powerBar.position.y, 170);
    EXPECT_EQ(hudButtons(), std::vector<int>{MSG_CATAPULT_FIRE}) << "the catapult's button alone";
    EXPECT_EQ(game()->hud->buttons[0].animNormal, 74);

    // Whatever moves it, it is back in the bucket at the next update, the camera zoomed to 0.8.
    bird.x += 40;
    bird.y -= 300;
    Game::sZoom = 1;
    // The flight may already have stepped the gauge while starting, so its power is read here and
    // the checks below are relative: one update adds 3, and the update after the button adds
    // nothing.
    const float power = catapult.powerBar.power;
    catapult.update();
    EXPECT_EQ(bird.x, 480);
    EXPECT_EQ(bird.y, World::sCliffY - 150);
    EXPECT_EQ(Game::sZoom, 0.8f);
    EXPECT_FLOAT_EQ(catapult.powerBar.power, power + 3);

    // The button: the flight buttons, the gauge frozen, the arm swinging.
    tell(bird, MSG_CATAPULT_FIRE);
    EXPECT_EQ(hudButtons(), std::vector<int>{MSG_TOGGLE_GLIDER});
    EXPECT_TRUE(catapult.powerBar.stopped);
    EXPECT_EQ(prop.animator.playState, ANIM_PLAYING);
    catapult.update();
    EXPECT_FLOAT_EQ(catapult.powerBar.power, power + 3);
}

TEST_F(Launchers, TheCatapultThrowsAtItsFixedAngleFasterForMorePower) {
    // The speed is 50 + 2.5 * power: power 40 gives 50 + 100 = 150, and full power gives 300. The
    // direction is the same for all, 0.16 radians (about 9 degrees) above the horizontal, whose
    // cosine and sine are the 0.98723 and 0.15932 below.
    const struct { float power, speed; } cases[] = {{0, 50}, {99, 297.5f}, {100, 300}, {40, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        auto& catapult = launchOf<CatapultGameplay>(1);
        Tolvo& bird = *catapult.protagonist;
        // The power is set before the button message, which stops the gauge; were the gauge still
        // running, the updates below would shift the power before the throw.
        catapult.powerBar.power = c.power;
        tell(bird, MSG_CATAPULT_FIRE);
        // The arm lets go 0.65 s before its end.
        AnimatorFL& arm = catapult.catapultProp->animator;
        const float end = arm.getAnim()->duration;
        // The arm's time is set by hand, so the test need not play the animation. The limit is
        // strict: with 0.65 s left the bird is still held, with 0.64 s left it is thrown.
        arm.animTime = end - 0.65f;
        catapult.update();
        EXPECT_FALSE(bird.released) << "not yet";
        arm.animTime = end - 0.64f;
        catapult.update();
        ASSERT_TRUE(bird.released);
        EXPECT_NEAR(bird.vx, c.speed * 0.98723f, 0.01f);
        EXPECT_NEAR(bird.vy, c.speed * -0.15932f, 0.01f);
        EXPECT_EQ(bird.transform.scaleX, 0.5f);
        // A speed of 1 serves as a marker: a second throw would overwrite it. The launch is still
        // alive at this point, since for the catapult the throw is not the end.
        bird.vx = bird.vy = 1;
        catapult.update();
        EXPECT_EQ(bird.vx, 1) << "thrown once";
        EXPECT_TRUE(catapult.alive);
    }
}

TEST_F(Launchers, TheCatapultEndsWhenTheBirdIsAwayAndNeverReadsACatapultThatHasGone) {
    auto& catapult = launchOf<CatapultGameplay>(1);
    Tolvo& bird = *catapult.protagonist;
    Prop* prop = catapult.catapultProp;
    tell(bird, MSG_CATAPULT_FIRE);
    // The flight runs on with the catapult out of sight from the throw on, as the camera leaves it
    // behind: it stays while the launch reads it.
    int updates = 0;
    // The limit of 600 updates makes a launch that does not end fail at the check below instead of
    // looping forever. A prop that is out of sight and not held goes, so its being alive here
    // shows that the launch still holds it. It is read only while the launch exists, because
    // afterwards it may already be deleted.
    printedBy([&] {
        while (bird.entranceBehaviour && updates < 600) {
            if (bird.released) prop->visible = false;
            game()->update();
            ++updates;
            if (bird.entranceBehaviour) {
                EXPECT_TRUE(prop->alive);
            }
        }
    });
    ASSERT_EQ(bird.entranceBehaviour, nullptr) << "the launch is over";
    // The distance is measured from the catapult's point at (500, cliff top), not from the bucket.
    EXPECT_GT(std::hypot(bird.x - 500, bird.y - World::sCliffY), 500);
    // Let go in the update the launch ended, the catapult went at its own turn in the same one.
    EXPECT_TRUE(entitiesOf<Prop>().empty());
}

TEST_F(Launchers, TheCannonStandsInThreePartsOnTheCliffAndSwingsItsBarrel) {
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        SCOPED_TRACE(tour);
        // The tour is chosen before the flight starts because the cannon's place depends on it.
        // The bird's own place, checked further down, is the same in both tours.
        useTour(tour);
        auto& cannon = launchOf<CannonGameplay>(2);
        Tolvo& bird = *cannon.protagonist;
        const _TPoint<float> place =
            tour == TOUR_CLASSIC ? _TPoint<float>(500, World::sCliffY - 70) : _TPoint<float>(470, World::sCliffY - 30);
        // All three parts share one point and one animation; the z order puts the barrel between
        // the two halves of the base.
        const struct {
            Prop* part;
            int zOrder;
        } parts[] = {{cannon.barrelProp, -5}, {cannon.baseProp1, -6}, {cannon.baseProp2, -4}};
        for (const auto& p : parts) {
            EXPECT_EQ(p.part->x, place.x);
            EXPECT_EQ(p.part->y, place.y);
            EXPECT_EQ(p.part->zOrder, p.zOrder);
            EXPECT_EQ(p.part->animator.currentAnim, TOLVO_ANIM_CANNON);
            EXPECT_EQ(p.part->animator.playState, ANIM_PAUSED);
            EXPECT_EQ(p.part->transform.scaleY, 0.5f);
            EXPECT_TRUE(p.part->held);
        }
        EXPECT_EQ(bird.x, 500);
        EXPECT_EQ(bird.y, World::sCliffY - 100);
        EXPECT_FALSE(bird.released);
        EXPECT_EQ(Game::sCameraFollowOffset.x, 100);
        EXPECT_EQ(Game::sCameraFollowOffsetDest.y, 180);
        EXPECT_EQ(hudButtons(), std::vector<int>{MSG_CANNON_AIM});
        EXPECT_EQ(cannon.phase, CANNON_AIMING);
    }

    // The swing from a new cannon: nose up to about 80 degrees and back.
    Tolvo& bird = *launchOf<CannonGameplay>(2).protagonist;
    // The cannon built by the bird may have been stepped during the start, so a new one takes its
    // place and the updates can be counted from zero. The exchange hands the new one to the bird
    // and deletes the old one; the test must not delete it again.
    CannonGameplay* fresh = nullptr;
    printedBy([&] { fresh = new CannonGameplay(&bird); });
    delete std::exchange(bird.entranceBehaviour, fresh);
    // Negative angles point the nose up. The swing starts slowly and gathers speed: the first
    // update turns the barrel by 0.0511 degrees, the second by about twice that, 0.1023. It is at
    // its highest after 88 updates and level again after 176.
    const struct {
        int updates;
        float rotZ, within;
    } swing[] = {{1, -0.0511f, 1e-4f}, {2, -0.1534f, 1e-4f}, {88, -80.2f, 0.05f}, {176, 0, 0.05f}};
    // The counts in the table are totals for one cannon, so done carries over between rows: 1
    // update, 1 more, then 86, then 88.
    int done = 0;
    for (const auto& s : swing) {
        for (; done < s.updates; ++done) fresh->update();
        EXPECT_NEAR(fresh->barrelProp->transform.rotZ, s.rotZ, s.within) << s.updates;
        EXPECT_TRUE(fresh->barrelProp->transform.applyRotation);
    }
}

TEST_F(Launchers, TheCannonLocksItsAimAndShootsAlongItWhenTheShotHasPlayed) {
    // Both shots have a speed of 500, split along the barrel. Locked after 88 updates at about
    // 80.2 degrees, that is 500 * cos = 85.1 across and 500 * sin = 492.7 up, negative because y
    // grows downward. Locked after 176 the barrel is level and all of it goes across.
    const struct {
        int lockAt;
        float vx, vy;
    } cases[] = {{88, 85.1f, -492.7f}, {176, 500, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lockAt);
        // A new cannon, its swing counted from nothing.
        Tolvo& bird = *launchOf<CannonGameplay>(2).protagonist;
        CannonGameplay* cannon = nullptr;
        printedBy([&] { cannon = new CannonGameplay(&bird); });
        delete std::exchange(bird.entranceBehaviour, cannon);
        for (int i = 0; i < c.lockAt; ++i) cannon->update();
        tell(bird, MSG_CANNON_AIM);
        EXPECT_EQ(cannon->phase, CANNON_LOCKED);
        EXPECT_EQ(hudButtons(), std::vector<int>{MSG_CANNON_FIRE});
        const float aim = cannon->barrelProp->transform.rotZ;
        // Ten updates at 3 each give exactly 30, so the gauge stood at 0 while the barrel was
        // swinging. Had it run from the start, the 98 updates of the first case would have left it
        // at 90.
        for (int i = 0; i < 10; ++i) cannon->update();
        EXPECT_EQ(cannon->barrelProp->transform.rotZ, aim) << "the barrel keeps the locked angle";
        EXPECT_FLOAT_EQ(cannon->powerBar.power, 30) << "the gauge swings once locked";
        tell(bird, MSG_CANNON_AIM);
        EXPECT_EQ(hudButtons(), std::vector<int>{MSG_CANNON_FIRE}) << "a second aim changes nothing";

        tell(bird, MSG_CANNON_FIRE);
        EXPECT_TRUE(hudButtons().empty()) << "the flight buttons of a bird that owns no gear";
        EXPECT_TRUE(cannon->powerBar.stopped);
        Prop* parts[] = {cannon->barrelProp, cannon->baseProp1, cannon->baseProp2};
        for (Prop* part : parts) EXPECT_EQ(part->animator.playState, ANIM_PLAYING);
        cannon->update();
        EXPECT_FALSE(bird.released) << "the shot waits for its animation";
        while (parts[2]->animator.playState != ANIM_ENDED) parts[2]->update();
        // The loop above plays just baseProp2 to its end; the barrel and the other half of the
        // base get no update from the test. The end of that one animation is enough to fire the
        // shot.
        cannon->update();
        ASSERT_TRUE(bird.released);
        // Unlike the catapult, the cannon ends in the very update that shoots. That update is
        // called directly and not through the game, so the cannon can still be read afterwards.
        EXPECT_FALSE(cannon->alive);
        EXPECT_NEAR(bird.vx, c.vx, 0.5f);
        EXPECT_NEAR(bird.vy, c.vy, 0.5f);
        for (Prop* part : parts) EXPECT_FALSE(part->held) << "the cannon stays, let go";
    }
}

TEST_F(Launchers, EachLaunchButtonShowsItsOwnLookInTheLowerRightCorner) {
    const struct {
        const char* what;
        int launcherLevel;
        int messageBefore;  // 0 for none
        int message, anim;
    } cases[] = {
        {"the run-up's jump", -1, 0, MSG_JUMP, 65},
        {"the trampoline owner's jump", 0, 0, MSG_JUMP, 65},
        {"the catapult's", 1, 0, MSG_CATAPULT_FIRE, 74},
        {"the cannon's aim", 2, 0, MSG_CANNON_AIM, 68},
        {"the cannon's fire, once aimed", 2, MSG_CANNON_AIM, MSG_CANNON_FIRE, 71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data().launcherLevel = c.launcherLevel;
        Tolvo& bird = start();
        // The fire button exists only once the aim is locked, so that case first sends the aim
        // message to get past the first phase.
        if (c.messageBefore) tell(bird, c.messageBefore);
        ASSERT_EQ(hudButtons(), std::vector<int>{c.message});
        const HUDButton& button = game()->hud->buttons[0];
        EXPECT_EQ(button.animNormal, c.anim);
        EXPECT_EQ(button.msgUp, 0);
        EXPECT_EQ(button.position.x, 417);
        EXPECT_EQ(button.position.y, 257);
    }
}

TEST_F(Launchers, EachPartOfTheCannonShowsOnlyItsOwnLayers) {
    auto& cannon = launchOf<CannonGameplay>(2);
    const struct {
        const char* what;
        Prop* part;
        std::set<std::string> layers;
    } parts[] = {
        {"the barrel", cannon.barrelProp, {"Body Cannon 1", "Body Cannon 2"}},
        {"the base in front", cannon.baseProp1, {"Base Cannon 1"}},
        {"the base behind", cannon.baseProp2, {"Base Cannon 2"}},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.what);
        const std::vector<Param>& params = p.part->animator.params;
        // This has to stop the test when it fails, because the next line reads the first
        // parameter.
        ASSERT_FALSE(params.empty());
        EXPECT_EQ(params[0].type, Param::PARAM_HIDE_ALL) << "every other layer hidden first";
        std::set<std::string> shown;
        const AnimFL& anim = *p.part->animator.getAnim();
        // The three parts play the same animation and differ only in these parameters. A parameter
        // names its layer by index, so the name is looked up in the animation; comparing sets
        // makes an extra layer fail just as a missing one does.
        for (const Param& param : params)
            if (param.type == Param::PARAM_SHOW_LAYER) shown.insert(anim.layers[size_t(param.layer)].name);
        EXPECT_EQ(shown, p.layers);
    }
    EXPECT_EQ(cannon.powerBar.position.x, 150);
    EXPECT_EQ(cannon.powerBar.position.y, 160);
}

namespace {

// A captions sprite whose power gauge (80) is a white tile moving 100 units a second to the right
// over its 2 s; every other animation is empty.
TtrFile gaugeCaptions() {
    TtrFile file = tileSprite(81, {{80, TILE_WHITE}});
    // With this key the tile is 200 units along at the end of the 2 s, so a power of p percent
    // should put it 2 * p units from the gauge's place: 50 stands for 1 s and 100 units, 97 for
    // 194.
    file.anims[80].layers[0].keys.push_back(keyAt(120, TILE_WHITE + 1, 200, 0));
    return file;
}

class PowerGaugeDrawing : public SpriteScene {
protected:
    void TearDown() override { SPRITE_CAPTIONS = mSavedCaptions; }

    // Saved when the fixture is built, before the test body replaces the global sprite, so that
    // TearDown can put the earlier one back for the tests that follow.
    SpriteFL* mSavedCaptions = SPRITE_CAPTIONS;
};

}  // namespace

TEST_F(PowerGaugeDrawing, IsItsAnimationScrubbedByThePowerAtItsPlaceGreenWhereTheCallerTints) {
    SPRITE_CAPTIONS = loadSprite(gaugeCaptions());
    const struct {
        float power, tileX;  // from the gauge's place
    } powers[] = {{0, 0}, {50, 100}, {97, 194}};
    // The flight draws its launch with colour multiply off: the art's own colour.
    for (bool tinted : {false, true})
        for (const auto& p : powers) {
            SCOPED_TRACE(std::to_string(p.power) + (tinted ? " tinted" : ""));
            PowerBar bar;
            bar.position = _TPoint<float>(150, 170);
            // The power is set directly and the bar is not updated, so the drawing shows exactly
            // this value.
            bar.power = p.power;
            glClear(GL_COLOR_BUFFER_BIT);
            // The colour multiply is switched on inside the pushed state, so that popState drops
            // it and it does not tint the next case.
            renderer.pushState();
            if (tinted) renderer.enableColorMultiply();
            printedBy([&] { bar.render(renderer); });
            renderer.popState();
            std::vector<Probe> probes;
            // Each drawing is probed at all three tile places, 8 units in, which is the middle of
            // the 16-unit tile. Just the place for this power may be lit; the other two must be
            // black, which shows that the tile has moved and is not drawn twice.
            for (const auto& other : powers)
                probes.push_back({150 + other.tileX + 8, 178, other.tileX != p.tileX ? BLACK : tinted ? GREEN : WHITE});
            expectPixels(probes);
        }
}
