/*
 * Runs the status machine of the registered screens and of the popups above them. The request
 * methods set a status and a target, and update moves a state from one to the other when its
 * updateTransition agrees. changeState only marks the wanted state and kills the others; update
 * turns the marked one on when getOnCount gives 0. While a popup exists the registered states are
 * drawn but not updated, so a transition of the active state stands still until the last popup is
 * gone.
 */
#include "Framework/State_Manager/StateManager.h"

#include <algorithm>

namespace Framework {

// Frees the registry entries, not the states they point to.
StateManager::~StateManager() {
    for (AppStateElement* entry : mStates) delete entry;
}

void StateManager::add(int const& id, AppState* state) {
    // The old entry goes first, also when the state is already in this manager; false keeps the
    // state itself alive.
    if (state && state->mStateManager) {
        state->mStateManager->remove(state, false);
    }
    mStates.push_back(new AppStateElement{id, state});
    if (state) state->mStateManager = this;
}

// An id that matches no entry kills every registered state and marks none.
void StateManager::changeState(int const& id) {
    for (AppStateElement* entry : mStates) {
        if (entry->id == id) {
            entry->state->mTargetStatus = STATUS_ENTERING;
        } else {
            kill(entry->state);
        }
    }
}

bool StateManager::pushState(AppState* state, bool const&) {
    // On false the popup was not taken and stays with the caller. Once taken it belongs to this
    // manager, and update deletes it when it is dead.
    if (!mActive) return false;
    AppState* active = mActive->state;
    // Leaving STATUS_ON is also what sends touches to the popups, as translateTouch prefers an
    // active state that is on.
    if (active->mStatus == STATUS_ON) {
        active->mStatus = STATUS_LEAVING;
        active->mTargetStatus = STATUS_OFF;
    }
    mPopups.push_back(state);
    if (state->mStateManager) state->mStateManager->remove(state, false);
    state->mStateManager = this;
    turnOn(state);
    return true;
}

void StateManager::popState(int message, int param, void* data) {
    if (!mActive || mPopups.empty()) return;
    for (auto it = mPopups.rbegin(); it != mPopups.rend(); ++it) {
        // Skips popups already on their way out, so two pops in one frame close two popups. With A
        // below B, the first kills B and turns A on; the second passes B, kills A and turns the
        // active state on.
        if ((*it)->mTargetStatus <= STATUS_OFF) continue;
        kill(*it);
        auto below = std::next(it);
        AppState* under = below == mPopups.rend() ? mActive->state : *below;
        turnOn(under);
        under->processMessages(message, param, data);
        return;
    }
}

void StateManager::turnOn(AppState* state) {
    switch (state->mStatus) {
        case STATUS_DEAD:
            // initialize is called from the dead status alone; a hidden or off state has not been
            // destroyed and comes back without it.
            if (state->initialize()) {
                state->mStatus = STATUS_ENTERING;
                state->mTargetStatus = STATUS_ON;
                count(state);
            } else {
                state->mStatus = STATUS_WAITING;
                state->mTargetStatus = STATUS_ENTERING;
            }
            break;
        case STATUS_HIDDEN:
            count(state);
            state->mStatus = STATUS_ENTERING;
            state->mTargetStatus = STATUS_ON;
            break;
        // These states were counted when they came on and are uncounted only on reaching hidden or
        // dead, so no new count is made.
        case STATUS_OFF:
        case STATUS_ENTERING:
        case STATUS_LEAVING:
            state->mStatus = STATUS_ENTERING;
            state->mTargetStatus = STATUS_ON;
            break;
        default:  // waiting and on: nothing to do
            break;
    }
}

void StateManager::turnOff(AppState* state) {
    if (state->mStatus >= STATUS_ENTERING) {
        state->mStatus = STATUS_LEAVING;
        state->mTargetStatus = STATUS_OFF;
    }
}

// Unlike an off state, a hidden one is uncounted, so another state can come on, and it is neither
// updated nor drawn.
void StateManager::setInvisible(AppState* state) {
    if (state->mStatus >= STATUS_ENTERING) {
        state->mStatus = STATUS_LEAVING;
        state->mTargetStatus = STATUS_HIDDEN;
    }
}

void StateManager::kill(AppState* state) {
    switch (state->mStatus) {
        case STATUS_DEAD:
            // A switch asked for earlier and overridden before it came on must not linger.
            state->mTargetStatus = STATUS_DEAD;
            break;
        // A hidden state is already out of sight and uncounted, so it dies here without a
        // transition. The default case leaves first, and update calls destroy when that transition
        // ends.
        case STATUS_HIDDEN:
            state->mStatus = STATUS_DEAD;
            state->mTargetStatus = STATUS_DEAD;
            state->destroy();
            break;
        default:
            state->mStatus = STATUS_LEAVING;
            state->mTargetStatus = STATUS_DEAD;
            break;
    }
}

void StateManager::kill(int const& id) {
    if (AppStateElement* entry = findEntry(id)) kill(entry->state);
}

bool StateManager::sendMessage(int const& id, int const& message, int param, void* data) {
    AppStateElement* entry = findEntry(id);
    if (!entry || !entry->state) return false;
    return entry->state->processMessages(message, param, data);
}

AppState* StateManager::findAppState(int const& id) const {
    AppStateElement* entry = findEntry(id);
    return entry ? entry->state : nullptr;
}

int StateManager::getAppStateID(AppState const* state) const {
    AppStateElement* entry = findEntry(state);
    return entry ? entry->id : -1;
}

AppState* StateManager::getActiveState() const { return mActive ? mActive->state : nullptr; }

void StateManager::update() {
    if (mStates.empty()) return;
    for (AppStateElement* entry : mStates) {
        // Holds the new state back until the old one has left. If the old entry comes earlier in
        // the list, both happen in the same pass; otherwise the new state comes on in the next
        // update.
        if (getOnCount() == 0 && entry->state->mTargetStatus == STATUS_ENTERING) {
            mActive = entry;
            turnOn(entry->state);
        }
        if (mPopups.empty()) update(entry->state);
        // A state that has gone dead or hidden is no longer active, so pushState and
        // translateTouch are refused until another comes on.
        if (mActive == entry && entry->state->mStatus <= STATUS_HIDDEN) mActive = nullptr;
    }
    for (auto it = mPopups.begin(); it != mPopups.end();) {
        AppState* popup = *it;
        update(popup);
        if (popup->mStatus == STATUS_DEAD) {
            // Erased before it is deleted, with the iterator taken from erase. destroy has already
            // run by then, in the update of the state or in kill.
            it = mPopups.erase(it);
            delete popup;
        } else {
            ++it;
        }
    }
}

void StateManager::update(AppState*& state) {
    if (state->mStatus == STATUS_ENTERING || state->mStatus == STATUS_LEAVING) {
        if (state->updateTransition(state->mStatus, state->mTargetStatus)) {
            int previous = state->mStatus;
            state->mStatus = state->mTargetStatus;
            // Runs before destroy. A state that ends up off stays counted.
            if (previous >= STATUS_OFF && state->mStatus <= STATUS_HIDDEN) uncount(state);
            if (state->mStatus == STATUS_DEAD) state->destroy();
        }
    }
    // An off state still gets its update and its time; one that died just above gets neither after
    // its destroy.
    if (state->mStatus > STATUS_HIDDEN) {
        state->mTime += FRAME_TIME;
        state->mUpdateCount += 1;
        state->update();
    }
}

void StateManager::render(RenderManager& renderer) {
    auto draw = [&renderer](AppState* state) {
        if (state->mStatus == STATUS_DEAD || state->mStatus == STATUS_HIDDEN) return;
        state->mRenderCount += 1;
        state->render(renderer);
    };
    for (AppStateElement* entry : mStates) draw(entry->state);
    // Popups are drawn last and in the order they were pushed, so the newest lies on top.
    for (AppState* popup : mPopups) draw(popup);
}

void StateManager::translateTouch(int type, int id, _TPoint<float> point) {
    if (!mActive) return;
    if (mActive->state->mStatus == STATUS_ON) {
        mActive->state->onTouch(type, id, point);
        return;
    }
    for (AppState* popup : mPopups) {
        if (popup->mStatus == STATUS_ON) popup->onTouch(type, id, point);
    }
}

// Reaches every state and popup whatever its status, so a screen must accept the call even while
// dead.
void StateManager::pause() {
    if (mStates.empty()) return;
    for (AppStateElement* entry : mStates) entry->state->pause();
    for (AppState* popup : mPopups) popup->pause();
}

void StateManager::unpause() {
    if (mStates.empty()) return;
    for (AppStateElement* entry : mStates) entry->state->unpause();
    for (AppState* popup : mPopups) popup->unpause();
}

void StateManager::remove(AppStateElement* entry, bool const& destroy) {
    AppState* state = entry->state;
    if (state) {
        // A state that leaves the registry no longer holds back this manager's switches.
        uncount(state);
        state->mStateManager = nullptr;
        if (destroy) {
            // A dead state was either not initialized or has already been destroyed, so destroy is
            // called for the other statuses only.
            if (state->mStatus != STATUS_DEAD) state->destroy();
            delete state;
        }
    }
    // The active pointer refers to the entry, not the state, and would dangle after the delete
    // below.
    if (mActive == entry) mActive = nullptr;
    mStates.remove(entry);
    delete entry;
}

void StateManager::remove(AppState const* state, bool const& destroy) {
    if (AppStateElement* entry = findEntry(state)) remove(entry, destroy);
}

void StateManager::remove(int const& id, bool const& destroy) {
    if (AppStateElement* entry = findEntry(id)) remove(entry, destroy);
}

// Takes the front entry each time, because remove erases from the list and would spoil an iterator
// over it.
void StateManager::removeAll(bool const& destroy) {
    while (!mStates.empty()) remove(mStates.front(), destroy);
}

// Deletes entries but not their states. A state marked by changeState and not yet turned on still
// has the dead status, so its entry goes too.
void StateManager::removeDeads() {
    mStates.remove_if([this](AppStateElement* entry) {
        if (entry->state->mStatus != STATUS_DEAD) return false;
        if (mActive == entry) mActive = nullptr;
        delete entry;
        return true;
    });
}

// With duplicate ids the entry added first is found.
AppStateElement* StateManager::findEntry(int id) const {
    auto it = std::find_if(mStates.begin(), mStates.end(), [id](AppStateElement* e) { return e->id == id; });
    return it == mStates.end() ? nullptr : *it;
}

AppStateElement* StateManager::findEntry(AppState const* state) const {
    auto it = std::find_if(mStates.begin(), mStates.end(), [state](AppStateElement* e) { return e->state == state; });
    return it == mStates.end() ? nullptr : *it;
}

}  // namespace Framework
