#pragma once

#include <memory>
#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/State_Manager/AppState.h"

namespace Framework {

class Loader;

// Whether the first loading of each look in the run is still to finish; those are paced slower.
extern bool gIsFirstFastLoading;
extern bool gIsFirstCoolLoading;

// The loading screen: runs a load list one step per update, then changes to the state the list
// was set up for. Until the bird and the in-game sprite are loaded it is fast loading, a black
// screen with a small loader animation; after that cool loading, the bird flying on a needle over
// the percentage and a quote, which waits for a tap at the end.
class Loading : public AppState {
public:
    Loading();
    ~Loading() override;

    bool initialize() override;
    bool updateTransition(int status, int target) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void destroy() override;
    void pause() override;
    void unpause() override;
    // A touch that begins releases the wait at the end of the list.
    void onTouch(int type, int id, _TPoint<float> point) override;

    // The state to change to once the list has run; the next visit starts as fast loading.
    void setNextState(int state);

    std::unique_ptr<Loader> mLoader;
    int mNextState = 0;
    float fade = 0;        // the transitions' counter; not drawn
    float mStepTimer = 0;  // seconds since the last paced step
    bool mFastMode = true;
    bool mSongStarted = false;  // this visit has started the menu song
    AnimatorFL animator;        // the loader animation, or the bird
    float mNeedleAngle = 0;     // degrees
    float mNeedleTarget = 0;
    std::string mPhrase;  // the tour's quote of this visit

private:
    // One step each time the timer passes the interval while the look's first loading runs, else
    // one step per update.
    void pace(bool first, float interval);
    void updateFast();
    void updateCool();
    void renderFast(RenderManager& renderer);
    void renderCool(RenderManager& renderer);
};

}  // namespace Framework
