#pragma once

#include "Sources/Game_States/ToolBar.h"

namespace Framework {

// The overlay of a flight: the flight buttons and, while showGauges is set, the gauge cluster of
// distance, altitude, speed and fuel.
class HUD : public ToolBar {
public:
    // Gauges only for a player who owns some gear.
    HUD();

    bool showGauges = true;
};

}  // namespace Framework
