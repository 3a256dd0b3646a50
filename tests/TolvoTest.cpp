// The protagonist's commands, the launch and flight behaviours it owns and hands over, its stunt and
// award reports and the dressing of the bird's animators, on the generated bird sprite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Sources/AccelTip.h"
#include "Sources/CannonGameplay.h"
#include "Sources/CatapultGameplay.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/GliderGameplay.h"
#include "Sources/JumpEntrance.h"
#include "Sources/RocketGameplay.h"
#include "Sources/StuntsManager.h"
#include "Sources/World.h"
#include "support/BirdScene.h"
#include "support/SpriteScene.h"
#include "support/Steering.h"

using namespace Framework;

namespace {

using Journal = std::vector<std::string>;

// A behaviour that notes what it is told and can end itself.
class RecordingBehaviour : public Entity {
public:
    // The journal is held by reference and written to even from the destructor, so it must outlive
    // the behaviour. A test that keeps the journal as a local has to have its behaviours deleted
    // before that local goes.
    RecordingBehaviour(std::string name, Journal& journal) : mName(std::move(name)), mJournal(journal) {}
    // Noting the deletion lets a test check both that the owner frees a behaviour and when it does
    // so relative to the other calls.
    ~RecordingBehaviour() override { mJournal.push_back(mName + " deleted"); }
    void initialize() override { mJournal.push_back(mName + " initialize"); }
    // "as sent" needs a null sender and a data pointer to this very journal, so the sending test
    // passes &journal as the data. A sender or pointer altered on the way reads "changed" and
    // fails the string comparison.
    void onGetMessage(Entity* sender, int message, int param, void* data) override {
        mJournal.push_back(mName + " message " + std::to_string(message) + " " + std::to_string(param) +
                           (sender == nullptr && data == &mJournal ? " as sent" : " changed"));
    }
    // The update is noted before the behaviour ends itself, so a journal shows "update" ahead of
    // the "deleted" that the owner causes by dropping a behaviour that is no longer alive.
    void update() override {
        mJournal.push_back(mName + " update");
        if (endAtUpdate) alive = false;
    }

    // Set from the test through a pointer it keeps after handing the behaviour over. That pointer
    // dangles once an update with this flag has run, as the owner deletes the behaviour in the
    // same pass.
    bool endAtUpdate = false;

private:
    std::string mName;
    Journal& mJournal;
};

// Tells whether the entity is of the given kind or derived from it. Null gives false, since
// dynamic_cast of a null pointer is null, so a test can pass an empty behaviour slot. Each
// instantiation is a plain function, which lets the case tables store it as a function pointer.
template <typename Kind>
bool is(const Entity* e) {
    return dynamic_cast<const Kind*>(e) != nullptr;
}

}  // namespace

using Protagonist = BirdScene;

// Each row sets the launcher and speed levels in the record, starts a flight and checks what
// initialize() made of them. Launchers -1, 0 and 5 all give the run-up from x -200; 1 gives the
// catapult and 2 the cannon, both with the bird not yet released.
TEST_F(Protagonist, EachFlightStartsOnTheCliffWithTheLaunchOfTheLauncherOwnedAndTheSpeedOfItsLevel) {
    const struct Case {
        int launcher, maxSpeedLevel;
        // Points at one of the is<Kind> instantiations, so the row names the expected launch class
        // without building one.
        bool (*launch)(const Entity*);
        float maxSpeed, speedFactor;
        // Where the bird starts, above the cliff top, and whether it is out of a launcher.
        float x, height;
        bool released;
    } cases[] = {
        {-1, 0, is<JumpEntrance>, 15, 3.0f, -200, 5, true},
        {0, 3, is<JumpEntrance>, 20, 4.5f, -200, 5, true},
        {1, 7, is<CatapultGameplay>, 22, 5.75f, 480, 150, false},
        {2, 4, is<CannonGameplay>, 20.5f, 5.0f, 500, 100, false},
        {5, 1, is<JumpEntrance>, 17, 3.5f, -200, 5, true},
        // A level outside the table flies as level 0 rather than not at all.
        {-1, 8, is<JumpEntrance>, 15, 3.0f, -200, 5, true},
        {-1, -1, is<JumpEntrance>, 15, 3.0f, -200, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("launcher " + std::to_string(c.launcher) + ", max speed level " + std::to_string(c.maxSpeedLevel));
        // The levels go into the record before start(), because the flight takes its launch and
        // speeds from the record when it is prepared.
        data().launcherLevel = c.launcher;
        data().maxSpeedLevel = c.maxSpeedLevel;
        Tolvo& bird = start();
        // Prepared once more, to see the launch before its first update.
        data().itemInUse = ITEM_POGO;
        // The item is put in use just before this call, so the zero checked below shows that
        // initialize() clears it and not that it was already clear.
        printedBy([&] { bird.initialize(); });
        EXPECT_TRUE(c.launch(bird.entranceBehaviour));
        EXPECT_EQ(bird.ingameBehaviour, nullptr);
        EXPECT_EQ(bird.maxSpeed, c.maxSpeed);
        EXPECT_EQ(bird.speedFactor, c.speedFactor);
        // The count is the same in each row although the loop starts seven flights, so start() has
        // to bring it back to one fixed number; this second initialize() then adds the last one.
        EXPECT_EQ(data().flights, 3);
        EXPECT_EQ(data().itemInUse, 0);
        EXPECT_EQ(bird.released, c.released);
        EXPECT_EQ(bird.x, c.x);
        // The y axis points down, so a height is subtracted. With the cliff top at 1500, the
        // catapult's 150 puts the bird at y 1350.
        EXPECT_EQ(bird.y, World::sCliffY - c.height);
        EXPECT_EQ(bird.zOrder, -5);
        EXPECT_EQ(bird.halfWidth, 100);
        EXPECT_TRUE(bird.collides);
    }
}

// For each level, one step from a speed far above the limit checks the clamp, then one from a low
// speed checks the needle's scale.
TEST_F(Protagonist, TheMaxSpeedLevelSetsTheSpeedLimitAndHowFastTheNeedleReadsAStep) {
    const struct {
        int level;
        float maxSpeed, speedFactor;
    } levels[] = {{0, 15, 3.0f},    {1, 17, 3.5f},  {2, 19, 4.0f},    {3, 20, 4.5f},
                  {4, 20.5f, 5.0f}, {5, 21, 5.25f}, {6, 21.5f, 5.5f}, {7, 22, 5.75f}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        data().maxSpeedLevel = l.level;
        // Both components start at 100, well over the highest limit of 22, and with opposite
        // signs, so the clamp is seen on either side of zero.
        Tolvo& bird = airborne(start(), 5000, 2000, 100, -100);
        EXPECT_EQ(bird.maxSpeed, l.maxSpeed);
        EXPECT_EQ(bird.speedFactor, l.speedFactor);
        step(bird);
        // The limit holds each axis by itself, not the length of the velocity. At level 0 the bird
        // ends with 15 and -15, a diagonal of about 21.2.
        EXPECT_EQ(bird.vx, l.maxSpeed) << "held to the limit";
        EXPECT_EQ(bird.vy, -l.maxSpeed);
        // A step below the limit reads its length times the level's scale.
        airborne(bird, 5000, 2000, 2, 0);
        bird.boostTimer = 0;
        step(bird);
        // The length is read from lastStep instead of being taken as 2, so the check holds
        // whatever the update did to the starting velocity. A step of exactly 2 would read 2 x
        // 5.75 = 11.5 at level 7.
        EXPECT_NEAR(bird.displaySpeed, l.speedFactor * std::hypot(bird.lastStep.x, bird.lastStep.y), 1e-3f);
    }
}

// The bird is built directly and not through start(), so what is checked is the work of the
// constructor alone, before any initialize().
TEST_F(Protagonist, ANewBirdStandsOnTheCliffTopWithEverythingAtRest) {
    // A height other than the usual 1500 shows that the constructor reads the current value. It is
    // a static shared by all tests, so it has to be put back at the end; the EXPECT checks in
    // between don't leave the test early.
    World::sCliffY = 1234;
    Tolvo bird;
    EXPECT_EQ(bird.groundY, 1234);
    EXPECT_EQ(bird.groundMargin, 0);
    EXPECT_EQ(bird.maxSpeed, 0);
    EXPECT_EQ(bird.stoppedTimer, 0);
    EXPECT_FALSE(bird.gliderOpen || bird.rocketOn || bird.released || bird.endIngameBehaviour);
    for (Entity* behaviour :
         {bird.entranceBehaviour, bird.ingameBehaviour, bird.pendingEntranceBehaviour, bird.pendingIngameBehaviour})
        EXPECT_EQ(behaviour, nullptr);
    World::sCliffY = 1500;
}

// Two recording behaviours take the launch and flight slots, and each message from 0 to 14 must
// reach both, launch first, with its sender, parameter and data untouched.
TEST_F(Protagonist, EveryCommandGoesToTheLaunchThenTheFlightBehaviourUnchanged) {
    Tolvo& bird = start();
    Journal journal;
    // The slot is a raw owning pointer, so the launch that start() made has to be deleted by hand
    // before the pointer is overwritten.
    delete bird.entranceBehaviour;
    bird.entranceBehaviour = new RecordingBehaviour("launch", journal);
    // Both are written straight into their slots instead of being queued through the setters, so
    // no "initialize" or "update" entry mixes with the messages.
    bird.ingameBehaviour = new RecordingBehaviour("flight", journal);
    printedBy([&] {
        for (int message = 0; message <= 14; ++message) bird.onGetMessage(nullptr, message, 7, &journal);
    });
    // Fifteen messages to two behaviours make 30 entries. This is an ASSERT because the loop below
    // indexes the journal and would run past its end if any were lacking.
    ASSERT_EQ(journal.size(), 30u);
    for (int message = 0; message <= 14; ++message) {
        const std::string told = " message " + std::to_string(message) + " 7 as sent";
        // The entries come in pairs, so message 4 is found at index 8 for the launch and 9 for the
        // flight.
        EXPECT_EQ(journal[2 * message], "launch" + told);
        EXPECT_EQ(journal[2 * message + 1], "flight" + told);
    }
    end();  // while the journal is there for the behaviours' last words
}

// Each row seeds a flying bird and the record, sends one command and checks the outcome. The rows
// come in pairs around a limit where there is one, so moving a limit in the bird's code should
// break exactly one side of the pair.
TEST_F(Protagonist, CommandsActOnTheBirdOnlyWhenTheirConditionsHold) {
    struct Case {
        const char* what;
        // A std::function and not a function pointer, because some seeds capture the cliff height,
        // and a lambda with captures doesn't convert to a plain pointer.
        std::function<void(Tolvo&, GameData&)> seed;
        int message;
        std::function<void(const Tolvo&, const GameData&)> check;
    };
    // Matches the World::sCliffY that the bird compares with; the jump rows at 20 and 21 above the
    // top depend on the two being equal.
    const float cliff = 1500;
    const Case cases[] = {
        {"a jump short of x 550", [&](Tolvo& b, GameData&) { b.x = 549.9f, b.y = cliff; }, MSG_JUMP,
         [](const Tolvo& b, const GameData&) { EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_SHORT_JUMP); }},
        {"a jump at x 550", [&](Tolvo& b, GameData&) { b.x = 550, b.y = cliff; }, MSG_JUMP,
         [](const Tolvo& b, const GameData&) { EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_JUMP); }},
        {"a jump 20 above the cliff top", [&](Tolvo& b, GameData&) { b.x = 100, b.y = cliff - 20; }, MSG_JUMP,
         [](const Tolvo& b, const GameData&) { EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_SHORT_JUMP); }},
        {"no jump further up", [&](Tolvo& b, GameData&) { b.x = 100, b.y = cliff - 21; }, MSG_JUMP,
         [](const Tolvo& b, const GameData&) {
             // The vertical speed is still the 3 that airborne() gave it, so the refused jump left
             // both the pose and the motion alone.
             EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_FLY);
             EXPECT_EQ(b.vy, 3);
         }},
        {"a jump on rollers, high up", [&](Tolvo& b, GameData& d) { b.y = cliff - 500, d.itemInUse = ITEM_ROLLERS; },
         MSG_JUMP,
         [](const Tolvo& b, const GameData&) {
             // At 500 above the cliff a plain jump would be refused. With rollers in use the
             // height doesn't matter, and the bird gets an upward speed while it keeps its flying
             // pose.
             EXPECT_EQ(b.vy, -8);
             EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_FLY);
         }},
        {"the rocket on 5 fuel", [](Tolvo&, GameData& d) { d.fuel = 5; }, MSG_ROCKET_ON,
         [](const Tolvo& b, const GameData&) {
             // Starting needs more than 5 fuel, so exactly 5 is refused and leaves neither the
             // flag, the mark of a used rocket nor a queued behaviour behind.
             EXPECT_FALSE(b.rocketOn || b.usedRocket);
             EXPECT_EQ(b.pendingIngameBehaviour, nullptr);
         }},
        {"the rocket on 5.01 fuel", [](Tolvo&, GameData& d) { d.fuel = 5.01f; }, MSG_ROCKET_ON,
         [](const Tolvo& b, const GameData&) {
             // The flags change with the command itself, while the behaviour is only queued; it
             // takes over at the next behaviour update.
             EXPECT_TRUE(b.rocketOn && b.usedRocket);
             EXPECT_TRUE(is<RocketGameplay>(b.pendingIngameBehaviour));
             EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_ROCKET_START);
             EXPECT_EQ(b.animator.nextAnim, TOLVO_ANIM_FLY);
         }},
        {"the rocket during the launch", [](Tolvo& b, GameData&) { b.entranceBehaviour = new JumpEntrance(&b); },
         MSG_ROCKET_ON, [](const Tolvo& b, const GameData&) { EXPECT_FALSE(b.rocketOn); }},
        {"the rocket off, glider open", [](Tolvo& b, GameData&) { b.rocketOn = b.gliderOpen = true; }, MSG_ROCKET_OFF,
         [](const Tolvo& b, const GameData&) {
             // With the glider still open, the flight goes back to gliding, so a glider behaviour
             // is queued in place of the rocket's.
             EXPECT_FALSE(b.rocketOn);
             EXPECT_TRUE(is<GliderGameplay>(b.pendingIngameBehaviour));
             EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_ROCKET_STOP);
         }},
        {"the rocket off, glider closed", [](Tolvo& b, GameData&) { b.rocketOn = true; }, MSG_ROCKET_OFF,
         [](const Tolvo& b, const GameData&) {
             // With no glider to fall back on, nothing is queued. The flag asks for the running
             // flight behaviour to be ended instead.
             EXPECT_FALSE(b.rocketOn);
             EXPECT_TRUE(b.endIngameBehaviour);
         }},
        {"the glider opened, a spring in use", [](Tolvo&, GameData& d) { d.itemInUse = ITEM_SPRING, d.flights = 5; },
         MSG_TOGGLE_GLIDER,
         [](const Tolvo& b, const GameData& d) {
             // Opening the glider takes the item out of use. The seed sets flights to 5, past the
             // flights that show the tilt tutorial, so the tip doesn't come into this row.
             EXPECT_TRUE(b.gliderOpen);
             EXPECT_EQ(d.itemInUse, 0);
             EXPECT_EQ(d.itemCount[ITEM_SPRING - 1], 0) << "not given back";
             EXPECT_TRUE(is<GliderGameplay>(b.pendingIngameBehaviour));
             EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_GLIDER_OPEN);
         }},
        {"the glider opened during the launch", [](Tolvo& b, GameData&) { b.entranceBehaviour = new JumpEntrance(&b); },
         MSG_TOGGLE_GLIDER, [](const Tolvo& b, const GameData&) { EXPECT_FALSE(b.gliderOpen); }},
        {"the glider closed", [](Tolvo& b, GameData&) { b.gliderOpen = true; }, MSG_TOGGLE_GLIDER,
         [](const Tolvo& b, const GameData&) {
             // Closing ends the gliding behaviour here because no rocket burns. In the row after
             // this one the rocket is on, and the request to end must stay unset or it would cut
             // the thrust short.
             EXPECT_FALSE(b.gliderOpen);
             EXPECT_TRUE(b.endIngameBehaviour);
             EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_GLIDER_CLOSE);
         }},
        {"the glider closed, the rocket burning", [](Tolvo& b, GameData&) { b.gliderOpen = b.rocketOn = true; },
         MSG_TOGGLE_GLIDER, [](const Tolvo& b, const GameData&) { EXPECT_FALSE(b.endIngameBehaviour); }},
        {"a pogo stick", [](Tolvo&, GameData& d) { d.itemCount[ITEM_POGO - 1] = 2; }, MSG_USE_POGO,
         [](const Tolvo& b, const GameData& d) {
             // Taking an item moves one from the stock into use, here from 2 to 1. The counts are
             // indexed by item number less one, since 0 stands for no item in use.
             EXPECT_EQ(d.itemInUse, ITEM_POGO);
             EXPECT_EQ(d.itemCount[ITEM_POGO - 1], 1);
             EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_ITEM_TAKE);
         }},
        {"rollers", [](Tolvo&, GameData& d) { d.itemCount[ITEM_ROLLERS - 1] = 1; }, MSG_USE_ROLLERS,
         [](const Tolvo& b, const GameData& d) {
             EXPECT_EQ(d.itemInUse, ITEM_ROLLERS);
             EXPECT_EQ(d.itemCount[ITEM_ROLLERS - 1], 0);
             EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_ROLL_START);
         }},
        {"a spring with none left", [](Tolvo&, GameData&) {}, MSG_USE_SPRING,
         [](const Tolvo& b, const GameData& d) {
             // An empty stock refuses the command, so the count can't fall below zero.
             EXPECT_EQ(d.itemInUse, 0);
             EXPECT_EQ(b.animator.currentAnim, TOLVO_ANIM_FLY);
         }},
        {"a spring while the pogo stick is in use",
         [](Tolvo&, GameData& d) { d.itemCount[ITEM_SPRING - 1] = 1, d.itemInUse = ITEM_POGO; }, MSG_USE_SPRING,
         [](const Tolvo&, const GameData& d) {
             // Just one item can be in use at a time. The refused spring must also stay in the
             // stock, or the player would lose it for nothing.
             EXPECT_EQ(d.itemInUse, ITEM_POGO);
             EXPECT_EQ(d.itemCount[ITEM_SPRING - 1], 1);
         }},
        {"a fuel can without a rocket", [](Tolvo&, GameData& d) { d.fuel = 0, d.rocketLevel = -1; }, MSG_FUEL_PICKED,
         [](const Tolvo&, const GameData& d) {
             // The can counts as picked even though there is no rocket to fill. With a rocket, the
             // next two rows start from 65 and 66 and both end at 70, so fuel over the top is cut
             // off.
             EXPECT_EQ(d.fuel, 0);
             EXPECT_EQ(d.fuelCansPicked, 1);
         }},
        {"a fuel can at 65", [](Tolvo&, GameData& d) { d.fuel = 65, d.rocketLevel = 0; }, MSG_FUEL_PICKED,
         [](const Tolvo&, const GameData& d) { EXPECT_EQ(d.fuel, 70); }},
        {"a fuel can at 66", [](Tolvo&, GameData& d) { d.fuel = 66, d.rocketLevel = 0; }, MSG_FUEL_PICKED,
         [](const Tolvo&, const GameData& d) { EXPECT_EQ(d.fuel, 70); }},
        {"a money bag", [](Tolvo&, GameData&) {}, MSG_MONEY_PICKED,
         [](const Tolvo&, const GameData& d) {
             // One pick is counted twice: in the record that lasts beyond the flight and in the
             // score panel for this flight alone.
             EXPECT_EQ(d.moneyBagsPicked, 1);
             EXPECT_EQ(Game::getInstance()->scorePanel->bagsCollected, 1);
         }},
        {"a push", [](Tolvo&, GameData&) {}, MSG_PUSH, [](const Tolvo& b, const GameData&) { EXPECT_EQ(b.vx, 3); }},
        {"a push with the glider open", [](Tolvo& b, GameData&) { b.gliderOpen = true; }, MSG_PUSH,
         [](const Tolvo& b, const GameData&) { EXPECT_EQ(b.vx, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeds leave fuel, items and levels behind in the shared record, so it is wiped before
        // each bird is started from it.
        data().reset();
        Tolvo& bird = airborne(start(), 100, cliff - 300, 1, 3);
        // Seeding comes after airborne(), which sets position and speed and would otherwise
        // overwrite what the row asks for.
        c.seed(bird, data());
        // Read after the seed, as one row sets flights itself. The comparison at the end shows
        // that no command is counted as a new flight.
        const int counted = data().flights;
        tell(bird, c.message);
        c.check(bird, data());
        EXPECT_EQ(data().flights, counted);
    }
    // The commands of the launchers change nothing beyond what the launch behaviours make of them.
    for (int message : {int(MSG_CANNON_AIM), int(MSG_CANNON_FIRE), int(MSG_CATAPULT_FIRE), 0, 14}) {
        // A fresh bird for each message, so an effect of one can't hide or pass for an effect of
        // the next.
        Tolvo& bird = airborne(start(), 100, cliff - 300, 1, 3);
        tell(bird, message);
        EXPECT_EQ(bird.vx, 1);
        EXPECT_EQ(bird.animator.currentAnim, TOLVO_ANIM_FLY);
        EXPECT_FALSE(bird.gliderOpen || bird.rocketOn || bird.endIngameBehaviour);
        EXPECT_EQ(bird.pendingIngameBehaviour, nullptr);
    }
}

// A progress file may hold any count up to the most the record holds; a flight raises its counters to
// that most and holds them there instead of wrapping round, with the panel's counts of the flight.
TEST_F(Protagonist, TheCountersAFlightRaisesHoldAtTheMostTheRecordHolds) {
    // One more than this would be signed overflow, which is undefined behaviour in C++, so the
    // counters must test before they add.
    const int32_t most = std::numeric_limits<int32_t>::max();
    const struct {
        const char* what;
        // Returns a reference so the test can both set the counter and read it back. It is looked
        // up at each call, after start() has prepared the record and the panel.
        std::function<int32_t&()> counter;
        // Does the one thing in play that raises the counter, by the same route a flight uses.
        std::function<void(Tolvo&)> raise;
    } cases[] = {
        {"flights", []() -> int32_t& { return data().flights; }, [](Tolvo& b) { printedBy([&] { b.initialize(); }); }},
        {"money bags", []() -> int32_t& { return data().moneyBagsPicked; }, [](Tolvo& b) { tell(b, MSG_MONEY_PICKED); }},
        {"the flight's money bags", []() -> int32_t& { return Game::getInstance()->scorePanel->bagsCollected; },
         [](Tolvo& b) { tell(b, MSG_MONEY_PICKED); }},
        {"fuel cans", []() -> int32_t& { return data().fuelCansPicked; }, [](Tolvo& b) { tell(b, MSG_FUEL_PICKED); }},
        {"new awards", []() -> int32_t& { return data().newAwards; },
         [](Tolvo&) { printedBy([] { GetTour()->setGameAward(AWARD_NO_GEAR_FALL); }); }},
        {"the flight's new awards", []() -> int32_t& { return Game::getInstance()->scorePanel->awardsUnlocked; },
         [](Tolvo&) { printedBy([] { GetTour()->setGameAward(AWARD_NO_GEAR_FALL); }); }},
    };
    for (const auto& c : cases)
        for (const int32_t before : {most - 1, most}) {
            // Starting one below the top must reach it, and starting at the top must stay there.
            // The first catches a counter that stops too early, the second one that wraps to a
            // negative number.
            SCOPED_TRACE(testing::Message() << c.what << " at " << before);
            printedBy([] { data().reset(); });
            Tolvo& bird = airborne(start(), 100, 1200, 1, 3);
            // Set only after the bird is started, because preparing a flight raises the flights
            // count itself, and the raise under test has to be the only one.
            c.counter() = before;
            c.raise(bird);
            EXPECT_EQ(c.counter(), most);
        }
}

// The tip shows up to and including flight 4 and no longer at 5.
TEST_F(Protagonist, OpeningTheGliderInTheFirstFourFlightsShowsOneTiltTutorial) {
    for (const auto& [flights, tips] : {std::pair{4, 1u}, std::pair{5, 0u}, std::pair{1, 1u}}) {
        Tolvo& bird = airborne(start(), 2000, 3000, 5, 0);
        // Set after start(), which counts the flight it prepares and would change the number.
        data().flights = flights;
        // Three toggles open, close and open the glider again. The second opening must not add a
        // second tip, hence a count of 1 and not 2.
        tell(bird, MSG_TOGGLE_GLIDER);
        tell(bird, MSG_TOGGLE_GLIDER);
        tell(bird, MSG_TOGGLE_GLIDER);
        printedBy([] { EntityManager::getInstance()->update(); });
        EXPECT_EQ(entitiesOf<AccelTip>().size(), tips) << "flight " << flights;
    }
    // The tip deleted with its flight lets the next flight show one again.
    Tolvo& bird = airborne(start(), 2000, 3000, 5, 0);
    data().flights = 2;
    tell(bird, MSG_TOGGLE_GLIDER);
    printedBy([] { EntityManager::getInstance()->update(); });
    EXPECT_EQ(entitiesOf<AccelTip>().size(), 1u);
}

// Several commands arrive before any update, so a queued behaviour is replaced before it was ever
// installed. The rocket flag has to match the behaviour that wins, both straight after the
// commands and once it is installed.
TEST_F(Protagonist, QueuedFlightBehavioursAreReplacedWithoutLeaksAndTheRocketKeepsItsFlag) {
    struct Case {
        const char* what;
        bool gliderOpen;
        // Sent without a step in between, which is what makes the later commands meet a behaviour
        // still waiting in the queue.
        std::vector<int> batch;  // commands of one frame
        bool (*current)(const Entity*);
        bool rocketOn;
    };
    const auto none = [](const Entity* e) { return e == nullptr; };
    const Case cases[] = {
        {"rocket, off with the glider open, rocket again",
         true,
         {MSG_ROCKET_ON, MSG_ROCKET_OFF, MSG_ROCKET_ON},
         is<RocketGameplay>,
         true},
        {"glider then rocket", false, {MSG_TOGGLE_GLIDER, MSG_ROCKET_ON}, is<RocketGameplay>, true},
        {"rocket then glider: the rocket keeps its turn",
         false,
         {MSG_ROCKET_ON, MSG_TOGGLE_GLIDER},
         is<RocketGameplay>,
         true},
        {"rocket down and up, glider closed: no thrust is left", false, {MSG_ROCKET_ON, MSG_ROCKET_OFF}, none, false},
        {"rocket down and up, glider open: the glider",
         true,
         {MSG_ROCKET_ON, MSG_ROCKET_OFF},
         is<GliderGameplay>,
         false},
        {"glider open, closed, open",
         false,
         {MSG_TOGGLE_GLIDER, MSG_TOGGLE_GLIDER, MSG_TOGGLE_GLIDER},
         is<GliderGameplay>,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().rocketLevel = 1;
        data().gliderLevel = 0;
        Tolvo& bird = airborne(start(), 2000, 3000, 5, 0);
        data().fuel = 70;
        bird.gliderOpen = c.gliderOpen;
        for (int message : c.batch) tell(bird, message);
        // Checked here and again after the step, because installing the winner and deleting the
        // others must not switch the flag. In the first row a rocket is queued, replaced by the
        // glider and queued again, and the flag must survive that.
        EXPECT_EQ(bird.rocketOn, c.rocketOn) << "after the commands";
        step(bird);
        EXPECT_TRUE(c.current(bird.ingameBehaviour));
        // The behaviour has moved from the queue to the current slot. Were it left in both, the
        // bird would delete it twice.
        EXPECT_EQ(bird.pendingIngameBehaviour, nullptr);
        EXPECT_EQ(bird.rocketOn, c.rocketOn);
    }
    // A flight left with behaviours queued deletes them too (the sanitizer build finds a leak).
    Tolvo& bird = airborne(start(), 2000, 3000, 5, 0);
    data().fuel = 70;
    tell(bird, MSG_TOGGLE_GLIDER);
    // This step installs the glider, so that by end() the bird owns three behaviours at once: the
    // current glider, the queued rocket and the queued launch.
    step(bird);
    tell(bird, MSG_ROCKET_ON);
    bird.pendingEntranceBehaviour = new JumpEntrance(&bird);
    end();
    EXPECT_EQ(Tolvo::spInstance, nullptr);
}

// Follows behaviours through the journal from queueing to deletion. The order of the entries is
// the point: the old one is deleted before its successor is initialized.
TEST_F(Protagonist, BehavioursAreInstalledUpdatedAndDeletedInTheirTurn) {
    Tolvo& bird = airborne(start(), 2000, 3000, 5, 0);
    Journal journal;
    auto* first = new RecordingBehaviour("first", journal);
    // The setter just queues; the journal stays empty until updateBehaviour() installs the
    // behaviour, initializes it and gives it its first update in the same call.
    bird.setIngameBehaviour(first);
    bird.updateBehaviour();
    EXPECT_EQ(journal, (Journal{"first initialize", "first update"}));

    // No flight behaviour acts while a consumable is in use.
    data().itemInUse = ITEM_ROLLERS;
    // The item in use holds the flight behaviour back, so the journal keeps its two entries. The
    // behaviour isn't deleted and can go on once the item is done.
    bird.updateBehaviour();
    data().itemInUse = 0;
    EXPECT_EQ(journal.size(), 2u);

    // A successor replaces it at the next behaviour update; one queued on top deletes the one before.
    journal.clear();
    // Never installed, so its only entry is its deletion, with no "initialize" before it. That
    // happens as soon as the next one is queued, ahead of any update.
    bird.setIngameBehaviour(new RecordingBehaviour("dropped", journal));
    auto* second = new RecordingBehaviour("second", journal);
    bird.setIngameBehaviour(second);
    // The behaviour ends in its very first update and is deleted within the same updateBehaviour()
    // call, leaving the slot null. The pointer must not be used after that.
    second->endAtUpdate = true;
    bird.updateBehaviour();
    EXPECT_EQ(journal,
              (Journal{"dropped deleted", "first deleted", "second initialize", "second update", "second deleted"}));
    EXPECT_EQ(bird.ingameBehaviour, nullptr);

    // The launch behaviour likewise.
    journal.clear();
    auto* launch = new RecordingBehaviour("launch", journal);
    bird.setEntranceBehaviour(launch);
    bird.updateBehaviour();
    // Set after the first update, so the launch is seen living through one update and going at the
    // next.
    launch->endAtUpdate = true;
    bird.updateBehaviour();
    EXPECT_EQ(journal, (Journal{"launch initialize", "launch update", "launch update", "launch deleted"}));
    EXPECT_EQ(bird.entranceBehaviour, nullptr);
}

TEST_F(Protagonist, TheRunUpReleasesTheBirdOffTheCliffAndBringsTheFlightButtonsPastX900) {
    // Owning the kite gives the flight one button, which the count at the end relies on.
    data().gliderLevel = 0;
    Tolvo& bird = start();
    ASSERT_TRUE(is<JumpEntrance>(bird.entranceBehaviour));
    step(bird);
    EXPECT_NEAR(bird.vx, 2.8f, 0.1f) << "standing 5 above the cliff top, it runs at 2.8";
    // Emptied so that the button counted below can only have come from the step past x 900.
    game()->clearHUDFlyingButtons();
    // The bird still has its run-up speed of about 2.8, so the next step carries it beyond 900,
    // where the launch ends and its slot is cleared.
    bird.x = 900;
    step(bird);
    EXPECT_EQ(bird.entranceBehaviour, nullptr);
    EXPECT_EQ(game()->hud->buttons.size(), 1u) << "the kite's button";
}

// ---------------------------------------------------------------- stunts and awards

TEST_F(Protagonist, TheBirdReportsItsMeasuresAndTheFallsOfAStopAsAwardsOfTheFlight) {
    struct Case {
        const char* what;
        // Changes one or two measures from an all-zero state, so an award can be traced to them.
        std::function<void(Tolvo&, GameData&)> seed;
        std::set<std::string> granted;
    };
    // The values sit just past their limits, such as 0.21 s of stillness against 0.2. "Ouch!"
    // needs nothing bought, so the "Kamikaze" row owns a launcher to keep that award out. A
    // strongly negative timer stands for a flight already over and grants neither.
    const Case cases[] = {
        {"at rest on the cliff", [](Tolvo&, GameData&) {}, {}},
        {"fast", [](Tolvo& b, GameData&) { b.displaySpeed = 70.5f; }, {"Penguin"}},
        {"high", [](Tolvo& b, GameData&) { b.altitude = 301; }, {"High Flight!"}},
        {"far on the glider alone", [](Tolvo& b, GameData&) { b.distance = 451; }, {"Good Gliding"}},
        {"far after a rocket", [](Tolvo& b, GameData&) { b.distance = 451, b.usedRocket = true; }, {}},
        {"every fuel can", [](Tolvo&, GameData& d) { d.fuelCansPicked = 20; }, {"Got Fuel?"}},
        {"every money bag", [](Tolvo&, GameData& d) { d.moneyBagsPicked = 70; }, {"Greedy"}},
        {"nothing bought, still for 0.2 s", [](Tolvo& b, GameData&) { b.stoppedTimer = 0.2f; }, {}},
        {"nothing bought, still for longer", [](Tolvo& b, GameData&) { b.stoppedTimer = 0.21f; }, {"Ouch!"}},
        {"a kite bought, still", [](Tolvo& b, GameData& d) { b.stoppedTimer = 0.5f, d.gliderLevel = 0; }, {}},
        {"high without gear, then still",
         [](Tolvo& b, GameData& d) { b.highWithoutGear = true, b.stoppedTimer = 0.5f, d.launcherLevel = 0; },
         {"Kamikaze"}},
        {"after the flight's end", [](Tolvo& b, GameData&) { b.stoppedTimer = -10000, b.highWithoutGear = true; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().reset();
        Tolvo& bird = start();
        freshAwards();
        data().newAwards = 0;
        // start() may leave measures of its own, so they are cleared before the seed sets the ones
        // the row is about.
        bird.displaySpeed = bird.altitude = bird.distance = 0;
        bird.highWithoutGear = false;
        c.seed(bird, data());
        printedBy([&] { bird.checkAchievements(); });
        EXPECT_EQ(awardsGranted(), c.granted);
        // Every award won in a flight counts for its score panel and as new.
        EXPECT_EQ(data().newAwards, int(c.granted.size()));
        EXPECT_EQ(game()->scorePanel->awardsUnlocked, int(c.granted.size()));
    }
}

// The flag is a latch. Without gear, 100 or higher sets it; with gear open, anything lower clears
// it; in the other cases it keeps its value. So at 50 without gear it stays true, and at 100 with
// gear open it stays true as well.
TEST_F(Protagonist, HighWithoutGearHoldsFromTheCrashHeightUntilGearOpensBelowIt) {
    const struct Case {
        float altitude;
        bool geared, before, after;
    } cases[] = {
        {100, false, false, true}, {99.9f, false, false, false}, {99.9f, true, true, false},
        {100, true, true, true},   {50, false, true, true},
    };
    // One bird serves all rows, since each row writes all three inputs of the rule before the
    // check.
    Tolvo& bird = start();
    for (const Case& c : cases) {
        bird.altitude = c.altitude;
        bird.gliderOpen = c.geared;
        bird.highWithoutGear = c.before;
        printedBy([&] { bird.checkAchievements(); });
        EXPECT_EQ(bird.highWithoutGear, c.after) << c.altitude << " " << c.geared << " " << c.before;
    }
}

// checkStunts() is called directly on a posed bird, with the stunt written into the manager by
// hand, so the limits can be met exactly without flying there.
TEST_F(Protagonist, NearFloorAndHammerheadReportTheShownStuntsLengthForTheirAwards) {
    struct Case {
        const char* what;
        float y, vx, fall;  // y above the ground line, the fall of the last step
        bool gliderOpen;
        const char* shown;
        float length;
        std::set<std::string> granted;
    };
    // "Near Floor" counts strictly between 5 and 300 above the ground and at a speed over 2, with
    // 3 enough. "Hammerhead" needs a fall above maxSpeed - 10 with the glider closed: at a limit
    // of 15 that is 5, so 5.01 passes and 5 doesn't.
    const Case cases[] = {
        {"skimming the ground", 100, 3, 0, false, "Near Floor", 100, {"Snail"}},
        {"300 above", 300, 3, 0, false, "Near Floor", 100, {}},
        {"5 above", 5, 3, 0, false, "Near Floor", 100, {}},
        {"too slow", 100, 2, 0, false, "Near Floor", 100, {}},
        {"another stunt shown", 100, 3, 0, false, "Attack Angle", 100, {}},
        {"a steep fall", 1000, 0, 5.01f, false, "Hammerhead", 401, {"Bungee Jumper", "Suicidal Tolvo!"}},
        {"a fall of maxSpeed - 10", 1000, 0, 5, false, "Hammerhead", 401, {}},
        {"a fall with the glider open", 1000, 0, 14, true, "Hammerhead", 401, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tolvo& bird = airborne(start(), 2000, 0, c.vx, c.fall);
        freshAwards();
        bird.groundY = 4980;
        // Height is measured up from the ground line while y grows downwards, so 100 above 4980 is
        // y 4880.
        bird.y = bird.groundY - c.y;
        // No update runs here to record a step, so the last one is filled in by hand; the fall is
        // read from it.
        bird.lastStep = _TPoint<float>(c.vx, c.fall);
        bird.gliderOpen = c.gliderOpen;
        // A reference into the manager itself, so the name, length and active flag written next
        // are what the bird finds there.
        Stunt& shown = StuntsManager::getInstance()->currentStunt;
        shown.name = c.shown;
        shown.value = c.length;
        shown.active = true;
        printedBy([&] { bird.checkStunts(); });
        EXPECT_EQ(awardsGranted(), c.granted);
        // The manager is shared by all flights, and a stunt left active would still be showing in
        // the next row.
        StuntsManager::getInstance()->reset();
    }
}

// ---------------------------------------------------------------- dressing

namespace {

// The names of the layers an animator's parameters show.
std::set<std::string> shownLayers(AnimatorFL& animator) {
    // Collected as a set, so neither the order of the parameters nor a layer shown twice affects
    // the comparison.
    std::set<std::string> shown;
    const AnimFL& anim = *animator.getAnim();
    // A parameter holds the layer's index in the animator's current animation, so the names must
    // be read from that same animation.
    for (const Param& p : animator.params)
        if (p.type == Param::PARAM_SHOW_LAYER) shown.insert(anim.layers[size_t(p.layer)].name);
    return shown;
}

// The visible flags of the costume layers nested under the container, "White Vorlak Cannon".
std::string nestedCostumes(const SpriteFL& bird, int anim) {
    // Poses of the USA tour hold their costume in a nested animation. The container layer's first
    // frame gives its index in the sprite's own animation list, and the flags are read there.
    const AnimFL& pose = bird.mAnims[size_t(anim)];
    const int container = pose.getLayerIDByName("LayerContainer");
    // A negative id means the pose has no such layer, which the table writes as "none" to tell it
    // from a container with all costumes hidden, "000".
    if (container < 0) return "none";
    const AnimFL& nested = bird.mAnims[size_t(pose.layers[size_t(container)].frames[0].index)];
    std::string flags;
    // The order fixes the meaning of the digits, so "001" shows the cannon costume alone. All
    // three names must exist in the nested animation, since each id is used straight as an index.
    for (const char* name : {"White 0", "Vorlak Costume 0", "Cannon Costume 0"})
        flags += nested.layers[size_t(nested.getLayerIDByName(name))].visible ? '1' : '0';
    return flags;
}

}  // namespace

// updateLayers() is tried on a bare animator with no bird, as the static form takes all it needs
// as arguments. Each row checks three things: the layers shown, the costume inside the container,
// and that the remaining dress layers are hidden.
TEST_F(Protagonist, AnyBirdAnimatorIsDressedInExactlyTheGearCostumeAndItemOfItsLevels) {
    struct Case {
        const char* what;
        TourType tour;
        int anim;
        bool glider, rocket;
        // Levels count from 0, and -1 means not owned. Values beyond the table, such as 3, dress
        // the bird in nothing, as the row with all of them past the top shows.
        int gliderLevel, rocketLevel, launcherLevel, item;
        std::set<std::string> shown;
        const char* nested;  // the USA tour's costume flags inside the container
    };
    // In the classic tour the launcher level picks the costume, so 1 shows Vorlak and 2 the
    // cannon. In the USA tour the glider level picks it: 2 gives "001", 0 gives "100" and -1 gives
    // "000", whatever the launcher.
    const Case cases[] = {
        {"propeller open, catapult",
         TOUR_CLASSIC,
         TOLVO_ANIM_FLY,
         true,
         false,
         2,
         1,
         1,
         0,
         {"Jetpack 0", "Jetpack 1", "Vorlak Costume 0", "Vorlak Costume 1"},
         "none"},
        {"kite and missile, cannon",
         TOUR_CLASSIC,
         TOLVO_ANIM_FLY,
         true,
         true,
         0,
         1,
         2,
         0,
         {"Kite 0", "Rocket 0", "Rocket 1", "Cannon Costume 0", "Cannon Costume 1"},
         "none"},
        {"fireworks burning, gear closed, trampoline",
         TOUR_CLASSIC,
         TOLVO_ANIM_FALL,
         false,
         true,
         1,
         0,
         0,
         0,
         {"Fireworks 0", "Fireworks 1"},
         "none"},
        {"the pogo stick in use", TOUR_CLASSIC, TOLVO_ANIM_HOP, false, false, 0, 0, -1, ITEM_POGO, {"Pogo 0"}, "none"},
        {"rollers in use show the spring's layers",
         TOUR_CLASSIC,
         TOLVO_ANIM_ROLL,
         false,
         false,
         0,
         0,
         -1,
         ITEM_ROLLERS,
         {"Spring 0"},
         "none"},
        {"nothing owned", TOUR_CLASSIC, TOLVO_ANIM_FLY, true, true, -1, -1, -1, -1, {}, "none"},
        {"levels past the top", TOUR_CLASSIC, TOLVO_ANIM_FLY, true, true, 3, 3, 3, 4, {}, "none"},
        {"USA: the costume of the propeller",
         TOUR_USA,
         TOLVO_ANIM_FLY,
         true,
         false,
         2,
         0,
         1,
         0,
         {"Jetpack 0", "Jetpack 1"},
         "001"},
        {"USA: the costume of the kite", TOUR_USA, TOLVO_ANIM_CRASH, false, false, 0, 0, 2, 0, {}, "100"},
        {"USA: no glider-class gear, no costume", TOUR_USA, TOLVO_ANIM_FLY, false, false, -1, 0, 2, 0, {}, "000"},
        {"USA: a pose without a container", TOUR_USA, TOLVO_ANIM_MONEY_BAG, true, true, 2, 2, 2, ITEM_POGO, {}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useTour(c.tour);
        // The nested costume flags live in the sprite and not in the animator, so one row's result
        // would carry over to the next. Starting from all visible also means that a 0 can only
        // come from updateLayers() hiding the layer.
        for (AnimFL& anim : mBird.mAnims)
            for (LayerFL& layer : anim.layers) layer.visible = true;
        AnimatorFL animator(&mBird, c.anim, 60);
        Tolvo::updateLayers(animator, c.glider, c.rocket, c.gliderLevel, c.rocketLevel, c.launcherLevel, c.item);
        EXPECT_EQ(shownLayers(animator), c.shown);
        EXPECT_EQ(nestedCostumes(mBird, c.anim), c.nested);
        // Every other gear, costume and item layer is hidden.
        const AnimFL& pose = *animator.getAnim();
        for (const LayerFL& layer : pose.layers) {
            // Dress layers carry a number in their name, like "Kite 0", while body layers and the
            // container don't. The digit is what tells them apart here.
            const bool dress = layer.name.find_first_of("0123456789") != std::string::npos;
            if (!dress || c.shown.count(layer.name)) continue;
            const int id = pose.getLayerIDByName(layer.name);
            bool hidden = false;
            // One hide parameter for the layer's index is enough, wherever it stands in the list.
            for (const Param& p : animator.params) hidden |= p.type == Param::PARAM_HIDE_LAYER && p.layer == id;
            EXPECT_TRUE(hidden) << layer.name;
        }
    }
}

// Here the dressing comes from the bird's own flags and the record, through a normal step.
TEST_F(Protagonist, TheBirdIsDressedFromItsFlagsAndTheRecordAfterEachNewPose) {
    data().gliderLevel = 1;
    data().rocketLevel = 2;
    data().launcherLevel = 2;
    Tolvo& bird = airborne(start(), 2000, 3000, 5, 0);
    // The flag is set directly and not by a command, so no opening pose or behaviour is brought
    // in.
    bird.gliderOpen = true;
    step(bird);
    // The rocket is owned at level 2 but not burning, so its "Turbo 0" must be absent until the
    // flag is set further down.
    EXPECT_EQ(shownLayers(bird.animator), (std::set<std::string>{"Glider 0", "Cannon Costume 0", "Cannon Costume 1"}));
    // Dressing adds parameters to the animator. Doing it in each update would make the list grow,
    // so an unchanged size after three more steps shows it was done once for the pose.
    const size_t dressed = bird.animator.params.size();
    step(bird, 3);
    EXPECT_EQ(bird.animator.params.size(), dressed) << "dressed once a pose, not once an update";
    // Setting the flag alone doesn't redress the bird within a pose; the explicit updateLayers()
    // call brings the new layer in.
    bird.rocketOn = true;
    bird.updateLayers();
    EXPECT_EQ(shownLayers(bird.animator).count("Turbo 0"), 1u);
}

// ---------------------------------------------------------------- the fly guide

namespace {

// A bird drawn at (240, 160) with a world sprite whose guide (11) is a white tile 20 units ahead of
// its drawing point.
class FlyGuide : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        // The global world sprite is swapped for a small one, in which a white tile on black makes
        // the guide's place readable from single pixels.
        SPRITE_WORLD = loadSprite(tileSprite(12, {{11, TILE_WHITE, 20, 0}}));
        printedBy([] { GameSettings::getInstance()->reset(); });
        // With no offset, the steering the guide sees is just the aim that the test sets.
        Game::sAccelForceOffset = 0;
        bird.transform.posX = 240;
        bird.transform.posY = 160;
        bird.transform.applyTranslation = true;
    }
    // The sprite, the aim and the settings are globals that outlast the fixture, so they are put
    // back for the tests that follow.
    void TearDown() override {
        SPRITE_WORLD = mSavedWorld;
        Game::sAccelAim = _TPoint<float>();
        printedBy([] { GameSettings::getInstance()->reset(); });
    }

    // Initialized when the fixture is constructed, before SetUp() replaces the global, so it holds
    // the sprite to restore.
    SpriteFL* mSavedWorld = SPRITE_WORLD;
    Tolvo bird;
};

}  // namespace

TEST_F(FlyGuide, IsDrawnAtTheBirdWhileItsGearIsOutTurnedThreeTimesTheSteering) {
    // The values index the table of spots below, so their order must match it. NONE comes first
    // and has a dummy entry that is never probed.
    enum Spot { NONE, AHEAD, BELOW, ABOVE };
    const struct {
        const char* what;
        bool setting, glider, rocket;
        float aim;
        Spot spot;
    } cases[] = {
        {"glider open, level", true, true, false, 0, AHEAD},
        {"rocket burning, level", true, false, true, 0, AHEAD},
        {"steered fully down: about 86 degrees", true, true, false, 0.5f, BELOW},
        {"steered fully up", true, false, true, -0.5f, ABOVE},
        {"no gear out", true, false, false, 0, NONE},
        {"the setting off", false, true, true, 0, NONE},
    };
    // The tile's middle, 28 ahead and 8 across, turned by 3 x 0.5 radians either way.
    const _TPoint<float> spots[] = {{0, 0}, {268, 168}, {234, 188.5f}, {250, 132.6f}};
    // The turned spots come from the offset (28, 8) at 1.5 radians, with cosine 0.071 and sine
    // 0.997. Downwards that is (2 - 8, 27.9 + 0.6), about (-6, 28.5), which added to (240, 160)
    // gives (234, 188.5).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameSettings::getInstance()->flyGuide = c.setting;
        bird.gliderOpen = c.glider;
        bird.rocketOn = c.rocket;
        steerAt(c.aim);
        // All rows draw into the same frame, so without clearing it a guide from the row before
        // would turn up at a spot that must be black.
        glClear(GL_COLOR_BUFFER_BIT);
        printedBy([&] { bird.render(renderer); });
        std::vector<Probe> probes;
        // All three spots are probed in each row: the expected one must be white and the others
        // black. With NONE no index matches, so all must be black.
        for (int s = AHEAD; s <= ABOVE; ++s) probes.push_back({spots[s].x, spots[s].y, s == c.spot ? WHITE : BLACK});
        expectPixels(probes);
    }
}
