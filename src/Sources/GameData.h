#pragma once

#include <cstdint>

namespace Framework {

// The player's progress record of the current tour.
class GameData {
public:
    static GameData* getInstance();
    void resetAwards();
    void loadUser();
    void saveUser();

    int32_t newAwards = 0;
    int32_t fuelCansPicked = 0;
    int32_t moneyBagsPicked = 0;
};

}  // namespace Framework
