/*
 * Runs a list of load steps, at most one per call of doLoading, so that a screen can be drawn
 * between them. One index drives everything: it picks the step to run, gives the percentage and
 * tells which pause step may be holding. Reading the hold and running the steps are separate, so
 * the caller has to ask isPaused itself.
 */
#include "Sources/Game_States/Loader.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Utils.h"
#include "Sources/Game_States/LoadFontEvent.h"
#include "Sources/Game_States/LoadImageEvent.h"
#include "Sources/Game_States/LoadMusicEvent.h"
#include "Sources/Game_States/LoadSoundEvent.h"
#include "Sources/Game_States/LoadSpriteFLEvent.h"
#include "Sources/Game_States/PauseEvent.h"

namespace Framework {

Loader::Loader() = default;

// Defined here because deleting the steps needs the full LoadEvent type, which the header only
// declares.
Loader::~Loader() = default;

void Loader::addLoadEvent(Font** target, std::string name) {
    mLoadEvents.push_back(std::make_unique<LoadFontEvent>(target, std::move(name)));
}

void Loader::addLoadEvent(Image** target, std::string name) {
    mLoadEvents.push_back(std::make_unique<LoadImageEvent>(target, std::move(name)));
}

void Loader::addLoadEvent(SpriteFL** target, std::string name) {
    mLoadEvents.push_back(std::make_unique<LoadSpriteFLEvent>(target, std::move(name)));
}

void Loader::addLoadEvent(Sound** target, std::string name) {
    mLoadEvents.push_back(std::make_unique<LoadSoundEvent>(target, std::move(name)));
}

void Loader::addLoadEvent(Music** target, std::string name) {
    mLoadEvents.push_back(std::make_unique<LoadMusicEvent>(target, std::move(name)));
}

void Loader::addPauseEvent() { mLoadEvents.push_back(std::make_unique<PauseEvent>()); }

void Loader::doLoading() {
    if (mLoadIndex >= getLoadEventsCount()) return;
    SystemOut::getInstance()->write(
        strFormat("LOADER --- mLoadIndex = %i :: mPercent = %i", mLoadIndex, getLoadingRatio()));
    // A step that returns false keeps the index where it is and runs again at the next call.
    if (mLoadEvents[mLoadIndex]->execute(this)) ++mLoadIndex;
}

int Loader::getLoadingRatio() {
    const int count = getLoadEventsCount();
    // Four steps read 25, 50, 75 and 100 for index 0 to 3. An empty list also leaves here, before
    // the division by its count.
    if (mLoadIndex >= count - 1) return 100;
    return static_cast<int>(static_cast<float>(mLoadIndex + 1) * 100.0f / static_cast<float>(count));
}

int Loader::getLoadIndex() { return mLoadIndex; }

int Loader::getLoadEventsCount() { return static_cast<int>(mLoadEvents.size()); }

PauseEvent* Loader::holdingStep() {
    const int count = getLoadEventsCount();
    // The list must not be empty, or the index would be -1; both callers check that first.
    LoadEvent* step = mLoadEvents[mLoadIndex < count ? mLoadIndex : count - 1].get();
    return dynamic_cast<PauseEvent*>(step);
}

bool Loader::isPaused() {
    if (mLoadEvents.empty()) {
        SystemOut::getInstance()->write("-> {{{Unexpected error}}} Loader events list empty @ isPaused() method call");
        return false;
    }
    PauseEvent* pause = holdingStep();
    return pause && pause->mHold;
}

void Loader::resume() {
    if (mLoadEvents.empty()) return;
    // Only the flag changes; the index stays on the step.
    if (PauseEvent* pause = holdingStep()) pause->mHold = false;
}

void Loader::clearAndUnloadEvents() {
    SystemOut::getInstance()->write("-> Loader @ clearAndUnloadEvents(): Clear and unload events");
    if (mLoadEvents.empty())
        SystemOut::getInstance()->write("-> Loader @ clearAndUnloadEvents(): Events list was empty!");
    mLoadEvents.clear();
    // An old index of 5 would make a new list of four steps count as already run.
    mLoadIndex = 0;
}

}  // namespace Framework
