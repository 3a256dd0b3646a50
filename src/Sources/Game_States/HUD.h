#pragma once

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Sources/Game_States/ToolBar.h"

namespace Framework {

// Gauge skins: animations of the captions sprite.
enum HUDSkin {
    HUD_SKIN_BASIC = 43,
    HUD_SKIN_ADVANCED = 44,
    HUD_SKIN_FUTURE = 45,
};

// The overlay of a flight: the flight buttons and, while showGauges is set, the gauge cluster of
// distance, altitude, speed and fuel in the skin of the gear owned when the flight began.
class HUD : public ToolBar {
public:
    // Picks the skin from the gear owned; a player without gear gets no gauges.
    HUD();

    // The buttons, then one frame of the skin.
    void update();
    // The buttons, then the gauges 10 % larger than laid out, from the top-left corner.
    void render(RenderManager& renderer);

    bool showGauges = true;
};

// The gauge cluster of the basic and advanced skins, from its animations of the captions sprite.
void drawNormalHUD(int speedAnim, int fuelAnim, int frontAnim, int digitBase, int altitudeAnim,
                   RenderManager& renderer);
// The gauge cluster of the future skin.
void drawFutureHUD(RenderManager& renderer);

// One skin animation and one speed needle for the whole program: the needle starts each flight
// where the last one left it.
extern AnimatorFL gSkin;
extern float gSpeedTime;

}  // namespace Framework
