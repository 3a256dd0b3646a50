/*
 * Holds the current tour and the table-driven rules that the concrete tours share. GetTour and
 * SwitchTourData manage one heap object, while the static helpers copy shop, country and award
 * rows into CommonData and AwardsManager, clearing the old entries before adding new ones.
 * Gameplay reports take one of two paths by AwardType: measured values run through a threshold
 * table, events through a name lookup. Both end in a setAward call with a name supplied by the
 * tour. Dialogue scripts all reach the tips dialog through playScript.
 */
#include "Sources/TourData.h"

#include <algorithm>
#include <vector>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Utils.h"
#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/TipsDialog.h"
#include "Sources/TourClassic.h"
#include "Sources/TourUSA.h"

using Framework::CommonData;

namespace {

// The current tour; only GetTour and SwitchTourData touch it.
TourData* gpTourData = nullptr;

using ShopList = std::vector<CommonData::ItemData> CommonData::*;

// Pointers to members rather than to vectors: a row can name its list at compile time, and the
// list is resolved only when fillShopItems applies the pointer to the CommonData instance.
constexpr ShopList GLIDERS = &CommonData::gliders;
constexpr ShopList ROCKETS = &CommonData::rockets;
constexpr ShopList ITEMS = &CommonData::items;
constexpr ShopList LAUNCHERS = &CommonData::launchers;
constexpr ShopList AERODYNAMIC = &CommonData::aerodynamicLevels;
constexpr ShopList MAX_SPEED = &CommonData::maxSpeedLevels;
constexpr ShopList CLIFF_HEIGHT = &CommonData::cliffHeightLevels;
constexpr ShopList FUEL = &CommonData::fuelLevels;

// One catalogue entry with both tours' prices side by side. Rows are appended in table order, so
// moving a row within its list changes its index there.
struct ShopRow {
    ShopList list;
    // Counts from 0 for gliders, rockets and launchers. The four upgrade lists hold -1 in every
    // row, so their step shows only in the row's position.
    int level;  // for the consumables the kind: 1 spring, 2 pogo, 3 rollers
    int tag;
    const char* name;
    const char* description;
    int worldPrice;
    int usaPrice;
};

// Every list in its order, each list from its first entry.
const ShopRow SHOP_ROWS[] = {
    {GLIDERS, 0, 0, "Kite", "Glider lvl 1", 500, 500},
    {GLIDERS, 1, 1, "Glider", "Glider lvl 2", 25000, 25000},
    {GLIDERS, 2, 2, "Propeller", "Glider lvl 3", 120000, 120000},
    {ROCKETS, 0, 3, "Fireworks", "Rocket lvl 1", 15000, 15000},
    {ROCKETS, 1, 4, "Missile", "Rocket lvl 2", 60000, 60000},
    {ROCKETS, 2, 5, "Turbo", "Rocket lvl 3", 150000, 150000},
    {ITEMS, 1, 7, "Spring", "Spring...", 2000, 1000},
    {ITEMS, 2, 6, "Pogo", "Pogo...", 4000, 2000},
    {ITEMS, 3, 7, "Rollers", "Rollers...", 8000, 5000},
    {LAUNCHERS, 0, 8, "Trampoline", "Launcher lvl 1", 7000, 8000},
    {LAUNCHERS, 1, 9, "Catapult", "Launcher lvl 2", 30000, 35000},
    {LAUNCHERS, 2, 10, "Cannon", "Launcher lvl 3", 80000, 80000},
    {AERODYNAMIC, -1, 11, "Aerodynamic", "Aerodynamic level 0", 1000, 1000},
    {AERODYNAMIC, -1, 11, "Aerodynamic", "Aerodynamic level 1", 3000, 3000},
    {AERODYNAMIC, -1, 12, "Aerodynamic", "Aerodynamic level 2", 9000, 9000},
    {AERODYNAMIC, -1, 12, "Aerodynamic", "Aerodynamic level 3", 15000, 15000},
    {AERODYNAMIC, -1, 12, "Aerodynamic", "Aerodynamic level 4", 32000, 32000},
    {AERODYNAMIC, -1, 12, "Aerodynamic", "Aerodynamic level 5", 75000, 75000},
    {AERODYNAMIC, -1, 12, "Aerodynamic", "Aerodynamic level 6", 300000, 300000},
    {MAX_SPEED, -1, 11, "Determination", "Max Speed - 50 Mph", 4000, 4000},
    {MAX_SPEED, -1, 11, "Determination", "Max Speed - 100 Mph", 8000, 8000},
    {MAX_SPEED, -1, 12, "Determination", "Max Speed - 150 Mph", 10000, 10000},
    {MAX_SPEED, -1, 12, "Determination", "Max Speed - 200 Mph", 20000, 20000},
    {MAX_SPEED, -1, 12, "Determination", "Max Speed - 250 Mph", 30000, 30000},
    {MAX_SPEED, -1, 12, "Determination", "Max Speed - 300 Mph", 60000, 60000},
    {MAX_SPEED, -1, 12, "Determination", "Max Speed - 350 Mph", 200000, 200000},
    {CLIFF_HEIGHT, -1, 11, "Cliff Height", "Cliff Height lvl 1", 3000, 3000},
    {CLIFF_HEIGHT, -1, 11, "Cliff Height", "Cliff Height lvl 2", 6000, 6000},
    {CLIFF_HEIGHT, -1, 12, "Cliff Height", "Cliff Height lvl 3", 10000, 10000},
    {CLIFF_HEIGHT, -1, 12, "Cliff Height", "Cliff Height lvl 4", 15000, 15000},
    {CLIFF_HEIGHT, -1, 12, "Cliff Height", "Cliff Height lvl 5", 25000, 25000},
    {CLIFF_HEIGHT, -1, 12, "Cliff Height", "Cliff Height lvl 6", 65000, 65000},
    {CLIFF_HEIGHT, -1, 12, "Cliff Height", "Cliff Height lvl 7", 150000, 150000},
    {FUEL, -1, 11, "Fuel Efficiency", "Fuel level 1", 10000, 10000},
    {FUEL, -1, 11, "Fuel Efficiency", "Fuel level 2", 20000, 20000},
    {FUEL, -1, 12, "Fuel Efficiency", "Fuel level 3", 40000, 40000},
    {FUEL, -1, 12, "Fuel Efficiency", "Fuel level 4", 90000, 90000},
    {FUEL, -1, 12, "Fuel Efficiency", "Fuel level 5", 110000, 110000},
    {FUEL, -1, 12, "Fuel Efficiency", "Fuel level 6", 140000, 140000},
    {FUEL, -1, 12, "Fuel Efficiency", "Fuel level 7", 300000, 300000},
};

// The comparison matters at the threshold itself: a speed of exactly 70 fails ABOVE, while a dive
// chain of exactly 5 passes AT_LEAST.
enum class Test { ABOVE, AT_LEAST, EQUAL };

// The tests of each measured type, in order; each test that passes requests its award.
const struct {
    // One comparison serves the whole row, so a type can't mix, say, ABOVE and EQUAL thresholds.
    Test test;
    // Number of thresholds in use. The remaining slots are zero-initialised and must not be
    // tested, since nearly any value would pass against 0.
    int count;
    // Slot i pairs with slot i of the tour's measured names for the same type, so thresholds and
    // names must be reordered together. The 6 matches the second dimension of
    // AwardRuleNames::measured.
    float thresholds[6];
} MEASURED_TESTS[AWARD_MONEY_BAGS + 1] = {
    {Test::ABOVE, 6, {70, 120, 170, 220, 270, 300}},  // AWARD_SPEED
    {Test::ABOVE, 3, {200, 400, 600}},                // AWARD_FREEFALL
    {Test::ABOVE, 3, {300, 500, 800}},                // AWARD_ALTITUDE
    {Test::ABOVE, 3, {50, 280, 400}},                 // AWARD_NEAR_FLOOR
    {Test::ABOVE, 3, {150, 300, 500}},                // AWARD_ATTACK_ANGLE
    {Test::AT_LEAST, 2, {5, 10}},                     // AWARD_DIVE_CHAIN
    {Test::EQUAL, 3, {3, 6, 10}},                     // AWARD_DAPS
    {Test::AT_LEAST, 1, {50}},                        // AWARD_FLIGHTS
    {Test::ABOVE, 1, {450}},                          // AWARD_GLIDER_DISTANCE
    {Test::AT_LEAST, 1, {20}},                        // AWARD_FUEL_CANS
    {Test::AT_LEAST, 1, {70}},                        // AWARD_MONEY_BAGS
};

// Exact float equality is dependable for EQUAL because its thresholds are small whole numbers,
// which a float represents exactly.
bool passes(Test test, float value, float threshold) {
    switch (test) {
        case Test::ABOVE: return value > threshold;
        case Test::AT_LEAST: return value >= threshold;
        case Test::EQUAL: return value == threshold;
    }
    // Reached only by a value outside the enum, as each enumerator returns from the switch.
    return false;
}

// Looks the award up with find, so an unknown name changes nothing and adds no entry.
void describe(const char* awardName, const std::string& description) {
    auto& awards = CommonData::getInstance()->awards;
    auto found = awards.find(awardName);
    if (found != awards.end()) found->second.description = description;
}

// The format must take two integers, the target first and the remainder second. With a target of
// 70, 64 gathered leaves 6 remaining, and 75 gathered gives 0 instead of -5.
std::string gatherDescription(const char* format, int target, int gathered) {
    return strFormat(format, target, std::max(0, target - gathered));
}

}  // namespace

TourData* GetTour() {
    if (!gpTourData) gpTourData = new TourClassic();
    return gpTourData;
}

void SwitchTourData(TourType type) {
    // Checked before anything is deleted, so a rejected type leaves the current tour object
    // intact.
    if (type != TOUR_CLASSIC && type != TOUR_USA) {
        Framework::SystemOut::getInstance()->write(strFormat("Unknown tour %i: the current tour stays", type));
        return;
    }
    // A tour that was never created would have been the world tour.
    const int previousType = gpTourData ? gpTourData->getType() : TOUR_CLASSIC;
    // Pointers obtained earlier from GetTour dangle from here on, so callers should ask again
    // after a switch. Selecting the same type also replaces the object. Deleting null, when no
    // tour exists yet, does nothing.
    delete gpTourData;
    if (type == TOUR_CLASSIC) {
        Framework::SystemOut::getInstance()->write("CLASSIC TOUR SELECTED!!!");
        gpTourData = new TourClassic();
    } else {
        Framework::SystemOut::getInstance()->write("USA TOUR SELECTED!!!");
        gpTourData = new TourUSA();
    }
    // The banner carries the art of the tour it was read under.
    if (gpTourData->getType() != previousType && Framework::SPRITE_ACHIEVE)
        Framework::AwardsManager::getInstance()->reloadAwardsSprite();
}

std::string TourData::nameWithPrefix(const std::string& name) { return getFilePrefix() + name; }

TourData::TableSizes TourData::tableSizesOf(TourType type) {
    // Every type other than TOUR_USA gets the world tour's sizes.
    return type == TOUR_USA ? TourUSA::tableSizes() : TourClassic::tableSizes();
}

void TourData::fillShopItems(TourType pricesOf) {
    CommonData* data = CommonData::getInstance();
    data->clearShopLists();
    for (const ShopRow& row : SHOP_ROWS) {
        // Only the price depends on the tour: the Spring costs 1000 on the USA tour and 2000
        // otherwise, while the Kite costs 500 on both.
        const int price = pricesOf == TOUR_USA ? row.usaPrice : row.worldPrice;
        (data->*row.list).emplace_back(row.level, row.tag, price, row.name, row.description);
    }
}

void TourData::fillCountries(const CountryRow* rows, std::size_t count) {
    CommonData* data = CommonData::getInstance();
    data->clearCountries();
    for (const CountryRow* row = rows; row != rows + count; ++row) {
        // All four names must be non-null, because a std::string can't be built from a null
        // pointer.
        const std::string awardNames[4] = {row->awardNames[0], row->awardNames[1], row->awardNames[2],
                                           row->awardNames[3]};
        data->countries.emplace_back(row->name, row->length, awardNames, row->mountains, row->landmark);
    }
}

void TourData::fillAwards(const AwardRow* rows, std::size_t count) {
    Framework::AwardsManager* manager = Framework::AwardsManager::getInstance();
    manager->clearAwards();
    for (const AwardRow* row = rows; row != rows + count; ++row)
        manager->addAward(row->name, row->description, row->reward, row->serviceId, row->countryIndex);
}

float TourData::sumOfLengths(const CountryRow* rows, std::size_t count) {
    float sum = 0.0f;
    for (const CountryRow* row = rows; row != rows + count; ++row) sum += row->length;
    return sum;
}

std::string TourData::moneyBagsDescription() {
    return gatherDescription("Gather %i money bags\n(%i remaining)", 70,
                             Framework::GameData::getInstance()->moneyBagsPicked);
}

std::string TourData::fuelCansDescription() {
    return gatherDescription("Gather %i fuel jerrycans\n(%i remaining)", 20,
                             Framework::GameData::getInstance()->fuelCansPicked);
}

void TourData::checkMeasuredAwards(const AwardRuleNames& names, AwardType type, float value) {
    // Events start at 11, past the last row of MEASURED_TESTS, so this check must come before the
    // lookup.
    if (type > AWARD_MONEY_BAGS) return;  // an event
    const auto& tests = MEASURED_TESTS[type];
    // Doesn't stop at the first match: a speed of 130 passes 70 and 120 and requests the first two
    // awards. With EQUAL at most one passes, so 6 daps request only the second.
    for (int i = 0; i < tests.count; ++i)
        if (passes(tests.test, value, tests.thresholds[i]))
            Framework::Game::getInstance()->setAward(names.measured[type][i]);
}

void TourData::setEventAward(const AwardRuleNames& names, AwardType type) {
    if (type < AWARD_EVERYTHING) return;  // a measured value
    // Events are numbered from 11 but stored from 0: AWARD_TOUR_WRAP, 13, reads slot 2.
    const char* name = names.events[type - AWARD_EVERYTHING];
    if (!name) return;
    // The falls are won in a flight and count for its score panel and as new; the others are not.
    if (type == AWARD_NO_GEAR_FALL || type == AWARD_HIGH_CRASH)
        Framework::Game::getInstance()->setAward(name);
    else
        Framework::AwardsManager::getInstance()->setAward(name);
}

void TourData::updateGatheringAwards(const AwardRuleNames& names) {
    // Slot 0 is the only one in use for these two types, as each has a single threshold. The
    // awards must already be registered, or describe finds nothing to rewrite.
    describe(names.measured[AWARD_MONEY_BAGS][0], moneyBagsDescription());
    describe(names.measured[AWARD_FUEL_CANS][0], fuelCansDescription());
}

void TourData::playScript(const Script& script) {
    Framework::TipsDialog* tips = Framework::TipsDialog::getInstance();
    // Drops lines left from an earlier script, so a new script replaces the old one instead of
    // following it.
    tips->clearTips();
    for (const ScriptLine& line : script) {
        // The flags belong to the dialog, not to pushTip's arguments, so all four are set before
        // each push.
        tips->mentorSpeaks = line.mentorSpeaks;
        tips->tolvoSpeaks = line.tolvoSpeaks;
        tips->textOnRight = line.textOnRight;
        tips->boxAtBottom = line.boxAtBottom;
        tips->pushTip(line.text);
    }
    tips->showTips();
}

void TourData::playFlightScript(const FlightScript* scripts, std::size_t count) {
    // The scan doesn't stop at a match, so flight numbers should be unique: a second script for
    // the same flight would clear the first. With no match the dialog is left untouched.
    const int flight = Framework::GameData::getInstance()->flights;
    for (const FlightScript* script = scripts; script != scripts + count; ++script)
        if (script->flight == flight) playScript(script->lines);
}

// The result tells whether the script played. In a run of calls for successive stages, stop at the
// first true: the stage has already moved on, so the next call would match too and replace the
// script just shown.
bool TourData::playAtStage(int32_t& stage, int at, const Script& script) {
    if (stage != at) return false;
    playScript(script);
    stage = at + 1;
    return true;
}
