/*
 * Fills and empties the shared catalogues of the current tour. The tour object supplies the
 * contents, after which the saved progress is laid over them, so the order inside initialize
 * matters.
 */
#include "Sources/CommonData.h"

#include <utility>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Sources/GameData.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

template <typename T>
void release(std::vector<T>& list) {
    // Swapping with an empty temporary frees the storage, which clear() would keep.
    std::vector<T>().swap(list);
}

}  // namespace

CommonData::ItemData::ItemData(int level, int tag, int price, std::string name, std::string description)
    : level(level), tag(tag), price(price), name(std::move(name)), description(std::move(description)) {}

// Both arrays must hold at least four elements, since four are copied from each. A country starts
// locked.
CommonData::Country::Country(std::string name, float length, const std::string awardNames[4], const int mountains[4],
                             int landmark)
    : name(std::move(name)),
      length(length),
      reserved(0),
      landmark(landmark),
      awardNames(awardNames, awardNames + 4),
      mountains(mountains, mountains + 4),
      locked(true) {}

CommonData* CommonData::getInstance() {
    static CommonData* spInstance = new CommonData();
    return spInstance;
}

void CommonData::initialize() {
    SystemOut::getInstance()->write("-> CommonData Init");
    GetTour()->createGameItems();
    GetTour()->createGameCountries();
    GameData* progress = GameData::getInstance();
    // The award table has to be ready before loadUser, because the progress file finds the flags
    // by position in it.
    progress->resetAwards();
    // Has to follow createGameCountries, as countries are built locked; an empty list is left
    // alone.
    if (!countries.empty()) countries[0].locked = false;  // the first country is always open
    progress->newAwards = 0;
    progress->loadUser();
}

void CommonData::destroy() {
    clearShopLists();
    clearCountries();
    awards.clear();
}

void CommonData::clearShopLists() {
    for (std::vector<ItemData>* list : {&gliders, &rockets, &items, &launchers, &aerodynamicLevels, &maxSpeedLevels,
                                        &cliffHeightLevels, &fuelLevels})
        release(*list);
}

void CommonData::clearCountries() { release(countries); }

}  // namespace Framework
