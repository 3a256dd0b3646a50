/*
 * Drives the state manager with scripted RecordingState objects and checks the status fields and
 * the order of callbacks. The states of one test append to one shared journal, so a single
 * comparison covers the order across several states. Typically a test registers states by id, asks
 * for a switch or a popup, advances with frame() and compares what was logged. Requests set
 * statuses at once, while initialize, enter, leave and destroy are logged during the frames that
 * follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "support/RecordingState.h"

using namespace Framework;

namespace {

using Journal = std::vector<std::string>;

// Returns what was logged since the last take and leaves the journal empty, so each comparison
// covers only the calls made in between.
Journal take(Journal& journal) {
    Journal out;
    out.swap(journal);
    return out;
}

// One frame is an update followed by a render. The expected journals depend on this order: a state
// destroyed in the update no longer appears in the render of the same frame.
void frame(StateManager& manager) {
    manager.update();
    manager.render(*RenderManager::getInstance());
}

}  // namespace

// Each row puts a state straight into a status and target, gives one command and compares both
// fields. For example, a state that is ON and told to turn off becomes LEAVING with target OFF; a
// later STEP brings it to OFF. The state is not registered, so the commands must work from its two
// fields alone.
TEST(StateManager, TransitionTable) {
    enum Command { TURN_ON, TURN_OFF, SET_INVISIBLE, KILL, STEP };
    struct Case {
        int status, target;
        Command command;
        int newStatus, newTarget;
    } cases[] = {
        {STATUS_DEAD, STATUS_DEAD, TURN_ON, STATUS_ENTERING, STATUS_ON},
        {STATUS_DEAD, STATUS_DEAD, KILL, STATUS_DEAD, STATUS_DEAD},
        {STATUS_DEAD, STATUS_ENTERING, KILL, STATUS_DEAD, STATUS_DEAD},
        {STATUS_WAITING, STATUS_ENTERING, TURN_ON, STATUS_WAITING, STATUS_ENTERING},
        {STATUS_WAITING, STATUS_ENTERING, KILL, STATUS_LEAVING, STATUS_DEAD},
        {STATUS_HIDDEN, STATUS_HIDDEN, TURN_ON, STATUS_ENTERING, STATUS_ON},
        {STATUS_HIDDEN, STATUS_HIDDEN, TURN_OFF, STATUS_HIDDEN, STATUS_HIDDEN},
        {STATUS_HIDDEN, STATUS_HIDDEN, KILL, STATUS_DEAD, STATUS_DEAD},
        {STATUS_OFF, STATUS_OFF, TURN_ON, STATUS_ENTERING, STATUS_ON},
        {STATUS_OFF, STATUS_OFF, SET_INVISIBLE, STATUS_OFF, STATUS_OFF},
        {STATUS_OFF, STATUS_OFF, KILL, STATUS_LEAVING, STATUS_DEAD},
        {STATUS_ENTERING, STATUS_ON, TURN_OFF, STATUS_LEAVING, STATUS_OFF},
        {STATUS_ENTERING, STATUS_ON, SET_INVISIBLE, STATUS_LEAVING, STATUS_HIDDEN},
        {STATUS_ENTERING, STATUS_ON, STEP, STATUS_ON, STATUS_ON},
        {STATUS_ON, STATUS_ON, TURN_ON, STATUS_ON, STATUS_ON},
        {STATUS_ON, STATUS_ON, TURN_OFF, STATUS_LEAVING, STATUS_OFF},
        {STATUS_ON, STATUS_ON, SET_INVISIBLE, STATUS_LEAVING, STATUS_HIDDEN},
        {STATUS_ON, STATUS_ON, KILL, STATUS_LEAVING, STATUS_DEAD},
        {STATUS_LEAVING, STATUS_OFF, TURN_ON, STATUS_ENTERING, STATUS_ON},
        {STATUS_LEAVING, STATUS_OFF, STEP, STATUS_OFF, STATUS_OFF},
        {STATUS_LEAVING, STATUS_HIDDEN, STEP, STATUS_HIDDEN, STATUS_HIDDEN},
        {STATUS_LEAVING, STATUS_DEAD, STEP, STATUS_DEAD, STATUS_DEAD},
    };
    for (const Case& c : cases) {
        StateManager manager;
        RecordingState state("s", nullptr);
        state.mStatus = c.status;
        state.mTargetStatus = c.target;
        AppState* pointer = &state;
        switch (c.command) {
            case TURN_ON: manager.turnOn(&state); break;
            case TURN_OFF: manager.turnOff(&state); break;
            case SET_INVISIBLE: manager.setInvisible(&state); break;
            case KILL: manager.kill(&state); break;
            // STEP advances this one state without a full frame; with no leave frames set, a
            // single step completes entering or leaving.
            case STEP: manager.update(pointer); break;
        }
        // The loop shares one check among the rows, so the message prints the starting pair and
        // the command to identify the row.
        EXPECT_EQ(state.mStatus, c.newStatus) << "from " << c.status << "/" << c.target << " command " << c.command;
        EXPECT_EQ(state.mTargetStatus, c.newTarget) << "from " << c.status << "/" << c.target << " command " << c.command;
    }
}

// A failed initialize leaves the state WAITING: it gets neither enter nor update and does not
// count as on, yet it is still rendered.
TEST(StateManager, FailedInitializeWaitsAndIsDrawnButNotUpdated) {
    Journal journal;
    StateManager manager;
    RecordingState state("a", &journal);
    state.mInitializeResult = false;
    manager.add(1, &state);
    manager.changeState(1);
    frame(manager);
    EXPECT_EQ(state.mStatus, STATUS_WAITING);
    EXPECT_EQ(take(journal), (Journal{"a initialize", "a render"}));
    EXPECT_EQ(manager.getOnCount(), 0);
}

// The first state never gets past initialize. Asking for the second must still take it through
// LEAVING to DEAD, or the second would wait forever for its turn.
TEST(StateManager, KillingAWaitingStateDoesNotBlockLaterSwitches) {
    Journal journal;
    StateManager manager;
    RecordingState broken("a", &journal), next("b", &journal);
    broken.mInitializeResult = false;
    manager.add(1, &broken);
    manager.add(2, &next);
    manager.changeState(1);
    frame(manager);
    manager.changeState(2);
    frame(manager);
    frame(manager);
    EXPECT_EQ(broken.mStatus, STATUS_DEAD);
    EXPECT_EQ(next.mStatus, STATUS_ON);
    EXPECT_EQ(manager.getOnCount(), 1);
    EXPECT_EQ(manager.getActiveState(), &next);
}

// A is on; B is asked for; A takes three frames to leave.
static Journal switchJournal(bool aFirst) {
    Journal journal;
    StateManager manager;
    RecordingState a("a", &journal), b("b", &journal);
    // Registration order is the order in which an update visits the states, which is what the two
    // callers compare.
    if (aFirst) {
        manager.add(1, &a);
        manager.add(2, &b);
    } else {
        manager.add(2, &b);
        manager.add(1, &a);
    }
    manager.changeState(1);
    frame(manager);
    EXPECT_EQ(a.mStatus, STATUS_ON);
    // Drops the calls that brought A on, so the returned journal starts with the switch.
    journal.clear();
    a.mLeaveFrames = 3;
    manager.changeState(2);
    for (int i = 0; i < 5; ++i) {
        frame(manager);
        // Closes the frame, so the expected lists show which calls share a frame and which frames
        // log nothing else.
        journal.push_back("--");
    }
    EXPECT_EQ(b.mStatus, STATUS_ON);
    EXPECT_EQ(manager.getActiveState(), &b);
    return journal;
}

// A is visited first. Its third leave ends in destroy, and B, visited later in the same update,
// can initialize, enter and update at once, so no frame passes without a render.
TEST(StateManager, SwitchFrameByFrameWhenNewStateIsRegisteredLater) {
    EXPECT_EQ(switchJournal(true), (Journal{
        "a leave", "a update", "a render", "--",
        "a leave", "a update", "a render", "--",
        "a leave", "a destroy", "b initialize", "b enter", "b update", "b render", "--",
        "b update", "b render", "--",
        "b update", "b render", "--",
    }));
}

// B is visited before A, so in the third frame it still finds A leaving and has to wait. That
// frame renders nothing, and B comes on in the fourth.
TEST(StateManager, SwitchFrameByFrameWhenNewStateIsRegisteredEarlier) {
    EXPECT_EQ(switchJournal(false), (Journal{
        "a leave", "a update", "a render", "--",
        "a leave", "a update", "a render", "--",
        "a leave", "a destroy", "--",
        "b initialize", "b enter", "b update", "b render", "--",
        "b update", "b render", "--",
    }));
}

// Two silent states registered as 1 and 2.
struct TwoStates : testing::Test {
    TwoStates() {
        manager.add(1, &a);
        manager.add(2, &b);
    }
    StateManager manager;
    RecordingState a{"a", nullptr}, b{"b", nullptr};
};

// Both requests arrive before any update. The later one replaces the earlier, so the first state
// ends DEAD.
TEST_F(TwoStates, OnlyTheLastSwitchOfAFrameComesOn) {
    manager.changeState(1);
    manager.changeState(2);
    frame(manager);
    frame(manager);
    EXPECT_EQ(a.mStatus, STATUS_DEAD);
    EXPECT_EQ(b.mStatus, STATUS_ON);
}

TEST_F(TwoStates, ChangeToTheStateThatIsOnKeepsItOn) {
    manager.changeState(1);
    frame(manager);
    manager.changeState(1);
    frame(manager);
    EXPECT_EQ(a.mStatus, STATUS_ON);
    EXPECT_EQ(b.mStatus, STATUS_DEAD);
}

TEST(StateManager, PopupFreezesStatesBelowAndIsFreedAfterPop) {
    Journal journal;
    StateManager manager;
    RecordingState a("a", &journal);
    manager.add(1, &a);
    manager.changeState(1);
    frame(manager);
    journal.clear();

    // The popup is made on the heap and not deleted here; nothing uses the pointer after "p
    // destroy" is logged.
    auto* popup = new RecordingState("p", &journal);
    popup->mLeaveFrames = 2;
    ASSERT_TRUE(manager.pushState(popup));
    EXPECT_EQ(a.mStatus, STATUS_LEAVING);
    EXPECT_EQ(a.mTargetStatus, STATUS_OFF);
    frame(manager);
    // The screen below is LEAVING but logs no leave or update: it is frozen and only drawn, before
    // the popup, so that the popup lies on top.
    EXPECT_EQ(take(journal), (Journal{"p initialize", "p enter", "p update", "a render", "p render"}));

    // Touches go to the popup while the screen below is leaving.
    manager.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(7, 0));
    EXPECT_EQ(take(journal), (Journal{"p touch 0 7"}));

    manager.popState(0, 0, nullptr);
    EXPECT_EQ(a.mStatus, STATUS_ENTERING);
    // The message reaches the screen below during popState itself, before any frame has run.
    EXPECT_EQ(take(journal), (Journal{"a message 0"}));
    frame(manager);  // the popup leaves for two frames; the screen below stays frozen
    EXPECT_EQ(take(journal), (Journal{"p leave", "p update", "a render", "p render"}));
    manager.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(7, 0));
    // The popup is leaving and the screen below is not on yet, so the touch reaches neither.
    EXPECT_TRUE(journal.empty());
    frame(manager);
    EXPECT_EQ(take(journal), (Journal{"p leave", "p destroy", "a render"}));
    EXPECT_EQ(manager.getPopupCount(), 0);
    frame(manager);
    // There is no second "a initialize": the screen below was on its way to OFF, not DEAD, so it
    // only has to enter again.
    EXPECT_EQ(take(journal), (Journal{"a enter", "a update", "a render"}));
    EXPECT_EQ(a.mStatus, STATUS_ON);
}

// Without an active state there is nothing to cover. The push returns false and leaves the popup
// untouched, still DEAD and not counted.
TEST(StateManager, PushWithoutActiveStateIsRefused) {
    StateManager manager;
    RecordingState popup("p", nullptr);
    EXPECT_FALSE(manager.pushState(&popup));
    EXPECT_EQ(manager.getPopupCount(), 0);
    EXPECT_EQ(popup.mStatus, STATUS_DEAD);
}

TEST(StateManager, TouchesReachOnlyTheActiveStateWhenOn) {
    Journal journal;
    StateManager manager;
    RecordingState a("a", &journal), b("b", &journal);
    a.mStatus = STATUS_ON;  // visible but not active
    manager.add(1, &a);
    manager.add(2, &b);
    manager.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(1, 1));
    EXPECT_TRUE(journal.empty());  // no active state: dropped

    // Undoes the status forced above, so that this state does not stand in the way of the switch
    // to the second.
    a.mStatus = STATUS_DEAD;
    manager.changeState(2);
    manager.update();
    EXPECT_EQ(b.mStatus, STATUS_ON);
    journal.clear();
    manager.translateTouch(TOUCH_ENDED, 0, _TPoint<float>(3, 1));
    // The logged numbers are the kind of touch and its x.
    EXPECT_EQ(take(journal), (Journal{"b touch 2 3"}));
}

TEST(StateManager, LookupsOfUnknownIds) {
    StateManager manager;
    RecordingState a("a", nullptr);
    // The unknown id gives false, -1 or null. After add the same calls succeed although the state
    // was never switched on: a message needs registration, not an active state.
    EXPECT_FALSE(manager.sendMessage(5, 1, 0, nullptr));
    EXPECT_EQ(manager.getAppStateID(&a), -1);
    EXPECT_EQ(manager.findAppState(5), nullptr);
    manager.add(5, &a);
    EXPECT_TRUE(manager.sendMessage(5, 1, 0, nullptr));
    EXPECT_EQ(manager.getAppStateID(&a), 5);
    EXPECT_EQ(manager.findAppState(5), &a);
}

TEST_F(TwoStates, RemovingAStateThatIsOnLetsTheNextComeOn) {
    manager.changeState(1);
    frame(manager);
    // Removal skips the leaving phase, so the next state comes on within a single frame.
    manager.remove(&a, false);
    manager.changeState(2);
    frame(manager);
    EXPECT_EQ(b.mStatus, STATUS_ON);
}

// A state belongs to one manager at a time: adding it to the second takes it out of the first, and
// its back pointer follows.
TEST(StateManager, AddingToAnotherManagerMovesTheState) {
    StateManager first, second;
    RecordingState a("a", nullptr);
    first.add(1, &a);
    second.add(2, &a);
    EXPECT_EQ(first.findAppState(1), nullptr);
    EXPECT_EQ(second.findAppState(2), &a);
    EXPECT_EQ(a.mStateManager, &second);
}
