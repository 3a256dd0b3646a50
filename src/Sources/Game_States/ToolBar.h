#pragma once

#include <vector>

#include "Framework/Utils.h"
#include "Sources/Game_States/HUDButton.h"

namespace Framework {

class RenderManager;

// The flight's buttons in the order they were added, which is the order of touches and drawing.
class ToolBar {
public:
    ToolBar() = default;

    // A button at pos playing animBase, animBase + 1 while pressed and animBase + 2 while disabled.
    void addButton(const char* name, _TPoint<float> pos, const int& animBase, const int& msgDown, const int& msgUp,
                   int* counter);
    // Takes off the buttons that are no longer present, then steps the others.
    void update();
    void render(RenderManager& renderer);
    // Every enabled button under the point is pressed and sends its msgDown; overlapping ones all do.
    void onTouchBegin(bool inside, int id, _TPoint<float> point);
    void onTouchMove(bool inside, int id, _TPoint<float> point);
    // Every button is let go; every enabled one with a msgUp sends it, wherever the touch began.
    void onTouchEnd(bool inside, int id, _TPoint<float> point);

    std::vector<HUDButton> buttons;
};

}  // namespace Framework
