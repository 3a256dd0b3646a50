#pragma once

#include <vector>

#include "Framework/Utils.h"
#include "Sources/Game_States/HUDButton.h"

namespace Framework {

class RenderManager;

// The flight's buttons in the order they were added, which is the order of touches and drawing.
// Buttons are found by their press message. A button's message may have the bar's list emptied and
// filled again (a launcher swapping its button for the flight buttons): while a touch is being
// handed out, such changes wait until every button has had it, so the pass never reads a button
// that is gone and a new button under the finger is not pressed by the touch that made it.
class ToolBar {
public:
    ToolBar() = default;

    // A button at pos playing animBase, animBase + 1 while pressed and animBase + 2 while disabled.
    void addButton(const char* name, _TPoint<float> pos, const int& animBase, const int& msgDown, const int& msgUp,
                   int* counter);
    // Takes every button off the bar.
    void clearButtons();
    // The first button with that press message; nothing happens when there is none.
    void enableButton(const int& id);
    void disableButton(const int& id);
    void toggleButton(const int& id, bool on);
    // Taken off at the next update.
    void removeButton(const int& id);
    // The first button on the bar with that press message, or null.
    HUDButton* findButton(int id);

    // Takes off the buttons that are no longer present, then steps the others.
    void update();
    void render(RenderManager& renderer);
    // Every enabled button under the point is pressed and sends its msgDown; overlapping ones all do.
    void onTouchBegin(bool inside, int id, _TPoint<float> point);
    void onTouchMove(bool inside, int id, _TPoint<float> point);
    // Every button is let go; every enabled one with a msgUp sends it, wherever the touch began.
    void onTouchEnd(bool inside, int id, _TPoint<float> point);
    void updatePos();

    std::vector<HUDButton> buttons;

private:
    // Applies the changes that waited for the touch pass.
    void endTouchPass();

    bool mTouching = false;           // a touch is being handed to the buttons
    std::vector<HUDButton> mJoining;  // added during the touch pass, in order
};

}  // namespace Framework
