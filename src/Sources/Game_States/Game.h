#pragma once

#include <string>

#include "Framework/State_Manager/AppState.h"

namespace Framework {

// The states of a flight.
enum GameFlightState {
    GAME_ENDING_FADE = 6,  // the white fade after the tour's last border, leading to the ending
};

// The in-game state.
class Game : public AppState {
public:
    static Game* getInstance();

    // Grants an award won in the flight; a granted award counts as new for the traveler case.
    void setAward(std::string name);
    // Switches the flight state.
    void setState(int s);
    // Takes the present tilt as the neutral one.
    static void calibrateAccel();

    int state = 0;
};

}  // namespace Framework
