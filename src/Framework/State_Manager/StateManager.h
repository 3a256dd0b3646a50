#pragma once

#include <list>
#include <set>

#include "Framework/State_Manager/AppState.h"
#include "Framework/State_Manager/AppStateElement.h"

namespace Framework {

// Registry of screen states by id, their status machine, touch routing and one popup stack.
class StateManager {
public:
    StateManager() = default;
    ~StateManager();
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    void add(int const& id, AppState* state);
    void changeState(int const& id);
    // Returns false when the popup was not kept (no active state); the caller still owns it then.
    bool pushState(AppState* state, bool const& flag = false);
    void popState(int message, int param, void* data);

    void turnOn(AppState* state);
    void turnOff(AppState* state);
    void setInvisible(AppState* state);
    void kill(AppState* state);
    void kill(int const& id);

    bool sendMessage(int const& id, int const& message, int param, void* data);
    AppState* findAppState(int const& id) const;
    int getAppStateID(AppState const* state) const;
    AppState* getActiveState() const;

    void update();
    void update(AppState*& state);
    void render(RenderManager& renderer);
    void translateTouch(int type, int id, _TPoint<float> point);
    void pause();
    void unpause();

    void remove(AppStateElement* entry, bool const& destroy);
    void remove(AppState const* state, bool const& destroy);
    void remove(int const& id, bool const& destroy);
    void removeAll(bool const& destroy);
    void removeDeads();

    // States, registered or pushed, that went on and have not yet gone hidden or dead.
    int getOnCount() const { return static_cast<int>(mCounted.size()); }
    int getPopupCount() const { return static_cast<int>(mPopups.size()); }

private:
    AppStateElement* findEntry(int id) const;
    AppStateElement* findEntry(AppState const* state) const;
    void count(AppState* state) { mCounted.insert(state); }
    void uncount(AppState* state) { mCounted.erase(state); }

    std::list<AppStateElement*> mStates;
    std::list<AppState*> mPopups;
    AppStateElement* mActive = nullptr;
    // Only states that were counted in are counted out: a state whose initialize() failed never is.
    std::set<AppState const*> mCounted;
};

}  // namespace Framework
