#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Sources/Award.h"

namespace Framework {

// The current tour's catalogues: the eight shop lists, the countries and the award table.
class CommonData {
public:
    // One shop entry.
    struct ItemData {
        ItemData(int level, int tag, int price, std::string name, std::string description);

        int32_t level;  // gear level 0..2, consumable kind 1..3, or -1 for a skill level
        int32_t tag;    // carried, never read
        int32_t price;
        std::string name;
        std::string description;
    };

    // One country (or state) of the tour's strip, in flight order.
    struct Country {
        Country(std::string name, float length, const std::string awardNames[4], const int mountains[4], int landmark);

        std::string name;
        float length;  // world units along the flight
        int32_t reserved;
        int32_t landmark;
        std::vector<std::string> awardNames;  // four; the first is granted on entering, empty ones are not shown
        std::vector<int32_t> mountains;       // four mountain kinds for the world
        bool locked;
    };

    static CommonData* getInstance();

    // Builds the current tour's catalogues and loads its progress file.
    void initialize();
    // Empties every list and the award table; the holder stays.
    void destroy();

    // Empty the lists and release their storage, for the tours' refills.
    void clearShopLists();
    void clearCountries();

    std::vector<ItemData> gliders;
    std::vector<ItemData> rockets;
    std::vector<ItemData> items;
    std::vector<ItemData> launchers;
    std::vector<ItemData> aerodynamicLevels;
    std::vector<ItemData> maxSpeedLevels;
    std::vector<ItemData> cliffHeightLevels;
    std::vector<ItemData> fuelLevels;
    std::vector<Country> countries;
    // By name in ascending byte order: the progress file keeps the award flags by position in it.
    std::map<std::string, Award> awards;
    std::string reservedText;
    std::string playerRankingName;

private:
    CommonData() = default;
};

}  // namespace Framework
