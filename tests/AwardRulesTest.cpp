/*
 * Checks which awards each tour's rules request for a measured value or a game event, and the
 * texts that count down what is left to gather. Each case rebuilds the award table, opens the
 * countries, reports to the current tour and compares the names left pending with a table of
 * expected ones. The tour, the award table and the game record are shared singletons, so a tour is
 * started before its cases run, and counters are reset before they are checked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/TourData.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

using Names = std::set<std::string>;

// Every country open, so that the award manager grants whatever the rules ask for.
class AwardRules : public testing::Test {
protected:
    void SetUp() override { start(TOUR_CLASSIC); }
    void TearDown() override {
        // The game record outlives the fixture, so counts set by a test would otherwise reach the
        // next one.
        GameData::getInstance()->moneyBagsPicked = GameData::getInstance()->fuelCansPicked = 0;
        start(TOUR_CLASSIC);
    }

    // The tour is switched first, so that initialize() runs with the new tour current. What it
    // prints is captured and dropped; each capture must be ended, because gtest allows one per
    // stream at a time.
    static void start(TourType tour) {
        SwitchTourData(tour);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        CommonData::getInstance()->initialize();
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
    }

    // The awards a report requests, from a table with nothing granted yet.
    template <typename Report>
    static Names requested(Report report) {
        // Rebuilt for each report, because an award still pending from the case before would show
        // up in this one's names.
        GetTour()->createGameAwards();
        for (CommonData::Country& country : CommonData::getInstance()->countries) country.locked = false;
        report(GetTour());
        Names names;
        for (const auto& [name, award] : CommonData::getInstance()->awards)
            if (award.pending) names.insert(name);
        return names;
    }

    RunFolder mFolder;
};

struct MeasuredCase {
    AwardType type;
    float value;
    Names world, usa;
};

// Many rows sit on either side of a limit: a speed of 70 wins nothing and 70.5 wins the first
// award, while 50 flights are already enough. Higher speeds add to the lower awards, but daps do
// not: 6 wins only the first name and 10 only the second.
const MeasuredCase MEASURED[] = {
    {AWARD_SPEED, 70, {}, {}},
    {AWARD_SPEED, 70.5f, {"Penguin"}, {"Fleetwood"}},
    {AWARD_SPEED, 250, {"Penguin", "Chicken", "Gull", "Spine-Tailed Swift"}, {"Fleetwood", "Firebird", "Charger", "Corvette"}},
    {AWARD_SPEED, 301,
     {"Penguin", "Chicken", "Gull", "Spine-Tailed Swift", "Frigate Bird", "Canvasback duck"},
     {"Fleetwood", "Firebird", "Charger", "Corvette", "Mustang", "DeLorean"}},
    {AWARD_FREEFALL, 100, {}, {}},
    {AWARD_FREEFALL, 401, {"Bungee Jumper", "Suicidal Tolvo!"}, {"Living on the Edge", "Don't Be Cruel"}},
    {AWARD_ALTITUDE, 800, {"High Flight!", "Estratosphere"}, {"A small step!", "Up, up, and away"}},
    {AWARD_ALTITUDE, 801, {"High Flight!", "Estratosphere", "Space Ace"}, {"A small step!", "Up, up, and away", "Space Race"}},
    {AWARD_NEAR_FLOOR, 100, {"Snail"}, {"Creepy Crawler"}},
    {AWARD_ATTACK_ANGLE, 500.5f, {"Nice And Steady", "Got It Right!", "Adoctrinated"},
     {"No Turbulence", "Smooth Sailing", "All Systems Nominal"}},
    {AWARD_DIVE_CHAIN, 4, {}, {}},
    {AWARD_DIVE_CHAIN, 10, {"Air Surfer", "Wave Master!"}, {"In and Out", "Surfing USA"}},
    {AWARD_DAPS, 4, {}, {}},
    {AWARD_DAPS, 6, {"Dapping Scholar"}, {"Dap Afficionado"}},
    {AWARD_DAPS, 10, {"Dapping Master"}, {"Professional Dapper"}},
    {AWARD_FLIGHTS, 49, {}, {}},
    {AWARD_FLIGHTS, 50, {"Persistence"}, {"Never Give Up"}},
    {AWARD_GLIDER_DISTANCE, 450, {}, {}},
    {AWARD_GLIDER_DISTANCE, 451, {"Good Gliding"}, {"Blue Angel"}},
    {AWARD_FUEL_CANS, 19, {}, {}},
    {AWARD_FUEL_CANS, 20, {"Got Fuel?"}, {"Fueltastic"}},
    {AWARD_MONEY_BAGS, 70, {"Greedy"}, {"Capitalist"}},
    {AWARD_NO_GEAR_FALL, 1000, {}, {}},  // events are not measured
    {AWARD_HIGH_CRASH, 1000, {}, {}},
};

struct EventCase {
    AwardType type;
    const char* world;
    const char* usa;
    bool counted;  // won in a flight: counted as new
};

// A null name means that nothing is requested, as for AWARD_SPEED, which is won by measured value
// and not as an event.
const EventCase EVENTS[] = {
    {AWARD_EVERYTHING, "Get a Life!", "Seriously!", false},
    {AWARD_PROPELLER_TURBO, "Max Power!", "Shock & Awe", false},
    {AWARD_TOUR_WRAP, nullptr, nullptr, false},
    {AWARD_NO_GEAR_FALL, "Ouch!", "Oops, I did it again!", true},
    {AWARD_HIGH_CRASH, "Kamikaze", "Sub Prime", true},
    {AWARD_SPEED, nullptr, nullptr, false},
};

}  // namespace

TEST_F(AwardRules, MeasuredValuesRequestEveryAwardWhoseTestPasses) {
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        start(tour);
        for (const MeasuredCase& c : MEASURED) {
            // Reset for each case, so that the count can be compared with this report's names
            // alone.
            GameData::getInstance()->newAwards = 0;
            const Names names = requested([&](TourData* t) { t->checkAndSetAward(c.type, c.value); });
            // Sets are compared whole, so an extra award fails the case just as a missing one
            // does.
            EXPECT_EQ(names, tour == TOUR_USA ? c.usa : c.world) << "tour " << tour << ", type " << c.type << ", value " << c.value;
            // Measured awards count as new for the traveler case.
            EXPECT_EQ(GameData::getInstance()->newAwards, static_cast<int>(names.size()));
        }
    }
}

TEST_F(AwardRules, EventsRequestTheirOneAwardCountedOnlyWhenWonInAFlight) {
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        start(tour);
        for (const EventCase& c : EVENTS) {
            GameData::getInstance()->newAwards = 0;
            const Names names = requested([&](TourData* t) { t->setGameAward(c.type); });
            const char* expected = tour == TOUR_USA ? c.usa : c.world;
            // The null check comes first because a std::string cannot be built from a null
            // pointer; such a case expects an empty set.
            EXPECT_EQ(names, expected ? Names{expected} : Names{}) << "tour " << tour << ", type " << c.type;
            EXPECT_EQ(GameData::getInstance()->newAwards, c.counted ? 1 : 0) << "tour " << tour << ", type " << c.type;
        }
    }
}

// The remainder is the goal less what was picked, held at zero: 70 - 12 leaves 58 bags and 20 - 3
// leaves 17 cans, while 90 bags against 70 still read 0 remaining.
TEST_F(AwardRules, GatheringDescriptionsCountWhatRemainsAndNeverBelowZero) {
    struct Case {
        TourType tour;
        const char* bagsAward;
        const char* cansAward;
        int bags, cans;
        const char* bagsText;
        const char* cansText;
    } cases[] = {
        {TOUR_CLASSIC, "Greedy", "Got Fuel?", 12, 20, "Gather 70 money bags\n(58 remaining)",
         "Gather 20 fuel jerrycans\n(0 remaining)"},
        {TOUR_USA, "Capitalist", "Fueltastic", 90, 3, "Gather 70 money bags\n(0 remaining)",
         "Gather 20 fuel jerrycans\n(17 remaining)"},
    };
    for (const Case& c : cases) {
        start(c.tour);
        GameData::getInstance()->moneyBagsPicked = c.bags;
        GameData::getInstance()->fuelCansPicked = c.cans;
        // Descriptions are stored text, so they are rewritten once both counters are set and
        // before they are read.
        GameData::getInstance()->updateAwardStrings();
        EXPECT_EQ(CommonData::getInstance()->awards.at(c.bagsAward).description, c.bagsText);
        EXPECT_EQ(CommonData::getInstance()->awards.at(c.cansAward).description, c.cansText);
    }
}
