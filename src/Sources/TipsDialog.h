#pragma once

#include "Framework/Utils.h"

namespace Framework {

class RenderManager;

// The speech-box dialog shown over every screen; modal while shown.
class TipsDialog {
public:
    static TipsDialog* getInstance();
    void update();
    void render(RenderManager& renderer);
    void onTouchBegin(bool inside, int id, _TPoint<float> point);
    void onTouchMove(bool inside, int id, _TPoint<float> point);
    void onTouchEnd(bool inside, int id, _TPoint<float> point);

    bool shown = false;
};

}  // namespace Framework
