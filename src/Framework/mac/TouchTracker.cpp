/*
 * Collects touch reports in slots and passes them on once per update. announceTouch only records
 * the newest position and phase, so of several reports for one touch between two updates only the
 * last is delivered. update then makes the calls and frees the ended slots.
 */
#include "Framework/mac/TouchTracker.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Sources/MainApp.h"

namespace Framework {

TouchTracker* TouchTracker::getInstance() {
    static TouchTracker* spInstance = new TouchTracker();
    return spInstance;
}

void TouchTracker::announceTouch(_TPoint<float> position, _TPoint<float> previous, int phase) {
    static char const* const missed[] = {"Sali de began", "Sali de moved", "Sali de ended"};
    for (Touch& touch : mTouches) {
        // Reports carry no id, so a touch is recognised by where it was last: previous must equal
        // the stored position exactly.
        const bool taken = (phase == 0 && touch.free) ||
                           (phase == 1 && !touch.free && touch.position == previous) ||
                           (phase == 2 && !touch.free && (touch.position == previous || touch.position == position));
        if (!taken) continue;
        // An ending touch keeps its stored position, and that is the one touchEnded receives.
        if (phase != 2) touch.position = position;
        touch.free = false;
        touch.phase = phase;
        return;
    }
    if (phase >= 0 && phase <= 2) SystemOut::getInstance()->write(missed[phase]);
    SystemOut::getInstance()->write(strFormat("Warning: Touch Limit [%i] Exceeded", TOUCH_SLOTS));
}

void TouchTracker::update() {
    MainApp* app = MainApp::getInstance();
    for (int id = 0; id < TOUCH_SLOTS; ++id) {
        Touch& touch = mTouches[id];
        // A slot in use is handed over at every update, with the same phase until a new report
        // changes it.
        if (touch.free) continue;
        if (touch.phase == 0) app->touchBegan(id, touch.position, touch.position);
        if (touch.phase == 1) app->touchMoved(id, touch.position, touch.position);
        if (touch.phase == 2) {
            app->touchEnded(id, touch.position, touch.position);
            touch.free = true;
        }
    }
}

void TouchTracker::cleanTouches() {
    // Free slots are marked too, which is harmless because update skips them.
    for (Touch& touch : mTouches) touch.phase = 2;
}

}  // namespace Framework
