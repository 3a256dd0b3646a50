// The sound effects of a flight, heard through a sound spy: what each launcher, gear, consumable and
// pick-up starts, that the loops loop, and that every loop is stopped again when its cause ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/State_Manager/StateManager.h"
#include "Sources/CannonGameplay.h"
#include "Sources/MainApp.h"
#include "Sources/Prop.h"
#include "Sources/Trampoline.h"
#include "Sources/World.h"
#include "support/BirdScene.h"
#include "support/RecordingState.h"
#include "support/SoundSpy.h"

using namespace Framework;

namespace {

class FlightSounds : public BirdScene {
protected:
    void SetUp() override {
        BirdScene::SetUp();
        ASSERT_TRUE(sounds.ok());
        states->add(MainApp::STATE_ENDING, &ending);
    }
    void TearDown() override {
        states->remove(&ending, false);
        BirdScene::TearDown();
    }

    // A flight of the launcher owned, the bird on the cliff top as the launch holds it.
    Tolvo& launchedBy(int launcherLevel) {
        data().launcherLevel = launcherLevel;
        return start();
    }
    // A flight past its launch, the bird high in the flight pose.
    Tolvo& flying() {
        Tolvo& bird = airborne(start(), 5000, 2000, 5, 1);
        bird.groundY = 4980;
        data().fuel = 20;
        return bird;
    }
    // The bird of a flight, its rocket-class gear of that level burning.
    Tolvo& burning(int rocketLevel) {
        data().rocketLevel = rocketLevel;
        Tolvo& bird = flying();
        tell(bird, MSG_ROCKET_ON);
        step(bird);
        return bird;
    }
    // The bird touching the ground of the flight strip, still moving.
    static void touchdown(Tolvo& bird, float vx = 3, float vy = 2) {
        airborne(bird, 5000, 4981, vx, vy);
        bird.groundY = 4980;
        printedBy([&] { bird.updateLandHit(); });
    }
    static Tolvo& bird() { return *Tolvo::spInstance; }
    static CannonGameplay& cannon() { return *dynamic_cast<CannonGameplay*>(bird().entranceBehaviour); }

    SoundSpy sounds;
    StateManager* states = MainApp::getInstance()->getStateManager();
    RecordingState ending{"ending", nullptr};
};

}  // namespace

TEST_F(FlightSounds, EachLauncherGearItemAndPickUpStartsItsOwnEffectAndEveryLoopStopsWithItsCause) {
    struct Case {
        std::string what;
        std::function<void()> before;
        const char* heardBefore;
        std::function<void()> action;
        const char* heardAfter;
    };
    std::vector<Case> cases = {
        // The run-up and the trampoline.
        {"the jump on the cliff top", [&] { launchedBy(-1); }, "", [&] { tell(bird(), MSG_JUMP); }, "Jump"},
        {"no jump more than 20 above the cliff top",
         [&] { launchedBy(-1).y = World::sCliffY - 21; }, "", [&] { tell(bird(), MSG_JUMP); }, ""},
        {"the trampoline's throw is silent", [&] { airborne(launchedBy(0), 600, World::sCliffY - 60, 2, 5); }, "",
         [&] {
             const std::vector<Trampoline*> pads = entitiesOf<Trampoline>();
             ASSERT_EQ(pads.size(), 1u);
             pads[0]->onCollision(&bird());
             EXPECT_LT(bird().vy, 0) << "thrown";
         },
         ""},
        // The catapult: its button, then the throw.
        {"the catapult's button", [&] { launchedBy(1); }, "", [&] { tell(bird(), MSG_CATAPULT_FIRE); }, "Catapult"},
        {"the catapult's throw adds nothing",
         [&] { tell(launchedBy(1), MSG_CATAPULT_FIRE); }, "Catapult",
         [&] {
             printedBy([] {
                 for (int i = 0; i < 600 && !bird().released; ++i) game()->update();
             });
             EXPECT_TRUE(bird().released);
         },
         "Catapult"},
        // The cannon: the aim, the fire button and the shot.
        {"the cannon's aim is silent", [&] { launchedBy(2); }, "", [&] { tell(bird(), MSG_CANNON_AIM); }, ""},
        {"the cannon's shot", [&] { tell(launchedBy(2), MSG_CANNON_AIM); }, "",
         [&] { tell(bird(), MSG_CANNON_FIRE); }, "Cannon"},
        {"no shot before the aim is locked", [&] { launchedBy(2); }, "", [&] { tell(bird(), MSG_CANNON_FIRE); }, ""},
        {"the bird leaving the barrel adds nothing",
         [&] {
             tell(launchedBy(2), MSG_CANNON_AIM);
             tell(bird(), MSG_CANNON_FIRE);
         },
         "Cannon",
         [&] {
             Prop& base = *cannon().baseProp2;
             while (base.animator.playState != ANIM_ENDED) base.update();
             step(bird());
             EXPECT_TRUE(bird().released);
         },
         "Cannon"},
        // The rocket-class gear's button with no more than 5 fuel, and a burnout that hands the flight
        // to the glider; each engine's start and stops are added below.
        {"no engine with 5 fuel", [&] { data().rocketLevel = 1, flying(); data().fuel = 5; }, "",
         [&] { tell(bird(), MSG_ROCKET_ON); }, ""},
        {"the turbo burns out with the glider open",
         [&] {
             data().gliderLevel = 0;
             burning(2);
             tell(bird(), MSG_TOGGLE_GLIDER);
         },
         "Missile looped",
         [&] {
             data().fuel = 0.1f;
             step(bird());
         },
         ""},
        // The glider-class gear makes no sound.
        {"the glider opens and closes silently", [&] { data().gliderLevel = 2, flying(); }, "",
         [&] {
             tell(bird(), MSG_TOGGLE_GLIDER);
             step(bird());
             tell(bird(), MSG_TOGGLE_GLIDER);
         },
         ""},
        // Pick-ups.
        {"a fuel can", [&] { flying(); }, "", [&] { tell(bird(), MSG_FUEL_PICKED); }, "Pick up"},
        {"a money bag", [&] { flying(); }, "", [&] { tell(bird(), MSG_MONEY_PICKED); }, "Buy"},
        // The consumables: taken into use silently but for the rollers, heard at the ground.
        {"the spring's hop",
         [&] {
             data().itemCount[ITEM_SPRING - 1] = 1;
             tell(flying(), MSG_USE_SPRING);
         },
         "", [&] { touchdown(bird()); }, "Spring"},
        {"a pogo stick's hop",
         [&] {
             data().itemCount[ITEM_POGO - 1] = 1;
             tell(flying(), MSG_USE_POGO);
         },
         "", [&] { touchdown(bird()); }, "Pogo Stick"},
        {"the rollers taken into use",
         [&] { data().itemCount[ITEM_ROLLERS - 1] = 1, flying(); }, "",
         [&] { tell(bird(), MSG_USE_ROLLERS); }, "Missile"},
        {"the rollers' run ends",
         [&] {
             data().itemCount[ITEM_ROLLERS - 1] = 1;
             tell(flying(), MSG_USE_ROLLERS);
             bird().rollersTimer = 1.5f;
         },
         "Missile",
         [&] {
             touchdown(bird());
             EXPECT_EQ(data().itemInUse, 0);
         },
         ""},
        // Landings make no sound.
        {"a crash landing is silent", [&] { flying(); }, "",
         [&] {
             touchdown(bird(), 12, 6);
             EXPECT_EQ(bird().animator.currentAnim, TOLVO_ANIM_CRASH);
         },
         ""},
        // The tour's end stops every engine once the screen is white.
        {"the tour-end fade keeps the engines until it is white",
         [&] {
             flying();
             for (Sound* loop : {SOUND_FIREWORK, SOUND_JETPACK, SOUND_MISSILE}) loop->play(true);
             game()->setState(GAME_ENDING_FADE);
         },
         "Firework looped, Jet Pack looped, Missile looped",
         [&] { printedBy([] { for (int i = 0; i < 100; ++i) game()->update(); }); },
         "Firework looped, Jet Pack looped, Missile looped"},
        {"the tour-end fade stops every engine at white",
         [&] {
             flying();
             for (Sound* loop : {SOUND_FIREWORK, SOUND_JETPACK, SOUND_MISSILE}) loop->play(true);
             game()->setState(GAME_ENDING_FADE);
             printedBy([] { for (int i = 0; i < 100; ++i) game()->update(); });
         },
         "Firework looped, Jet Pack looped, Missile looped", [&] { printedBy([] { game()->update(); }); }, ""},
    };
    // Each engine of the rocket-class gear loops from its button until the button is let go or the
    // tank is empty.
    const struct {
        int level;
        const char* gear;
        const char* loop;
    } engines[] = {{0, "the fireworks", "Firework looped"}, {1, "the missile", "Jet Pack looped"},
                   {2, "the turbo", "Missile looped"}};
    for (const auto& e : engines) {
        cases.push_back({std::string(e.gear) + " started", [&, e] { data().rocketLevel = e.level, flying(); }, "",
                         [&] { tell(bird(), MSG_ROCKET_ON); }, e.loop});
        cases.push_back({std::string(e.gear) + " let go", [&, e] { burning(e.level); }, e.loop,
                         [&] { tell(bird(), MSG_ROCKET_OFF); }, ""});
        cases.push_back({std::string(e.gear) + " burnt out", [&, e] { burning(e.level); }, e.loop,
                         [&] {
                             data().fuel = 0.1f;
                             step(bird());
                             EXPECT_FALSE(bird().rocketOn);
                         },
                         ""});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        end();
        printedBy([] { GameData::getInstance()->reset(); });
        sounds.silence();
        c.before();
        EXPECT_EQ(sounds.playing(), c.heardBefore);
        c.action();
        EXPECT_EQ(sounds.playing(), c.heardAfter);
    }
}
