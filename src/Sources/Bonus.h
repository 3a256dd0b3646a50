#pragma once

#include <string>

namespace Framework {

// One stunt kind's line of the score panel: its counter is paid at its money rate.
struct Bonus {
    std::string text;  // the unit shown after the counter
    float value = 0;
    float moneyRate = 0;
};

}  // namespace Framework
