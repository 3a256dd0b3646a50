/*
 * Holds the two tours to written-out values: constants, shop prices, countries, award tables, file
 * prefixes and loading phrases. SwitchTourData puts a tour in place and refills the shop and the
 * countries inside the CommonData singleton, but the award table changes only when a test calls
 * createGameAwards on the current tour. The tests therefore switch first, build the awards if they
 * need them, and then read through data(). Singletons, the SPRITE_ACHIEVE global and the rand()
 * generator outlive each test, so whatever a test changes there has to be put back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Framework/ResourceHUB.h"
#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/TourData.h"
#include "support/CatalogueText.h"

using namespace Framework;

namespace {

// Every test starts and ends on a freshly built world tour.
class Tours : public testing::Test {
protected:
    // Refills the shop and the countries but not the awards, so a test that reads awards must call
    // createGameAwards itself after the switch.
    void SetUp() override { SwitchTourData(TOUR_CLASSIC); }
    void TearDown() override {
        // Award descriptions are written from these counters when the table is built, so a
        // leftover value would change the "remaining" text in a later test.
        GameData::getInstance()->moneyBagsPicked = 0;
        GameData::getInstance()->fuelCansPicked = 0;
        SwitchTourData(TOUR_CLASSIC);
    }

    static CommonData* data() { return CommonData::getInstance(); }
};

// Returns what a single switch prints. GoogleTest allows one stdout capture at a time, and
// GetCapturedStdout ends it, so the two calls must stay paired and a caller must not already be
// capturing.
std::string capturedSwitch(TourType type) {
    testing::internal::CaptureStdout();
    SwitchTourData(type);
    return testing::internal::GetCapturedStdout();
}

// The award names that the award rules of each tour grant.
const std::vector<std::string> RULE_AWARDS[] = {
    {"Penguin", "Chicken", "Gull", "Spine-Tailed Swift", "Frigate Bird", "Canvasback duck", "Bungee Jumper",
     "Suicidal Tolvo!", "Geronimo!!!!!!", "High Flight!", "Estratosphere", "Space Ace", "Snail", "Persistent Snail",
     "Master Snail", "Nice And Steady", "Got It Right!", "Adoctrinated", "Air Surfer", "Wave Master!",
     "Dapping Apprentice", "Dapping Scholar", "Dapping Master", "Persistence", "Good Gliding", "Got Fuel?", "Greedy",
     "Get a Life!", "Max Power!", "Ouch!", "Kamikaze"},
    {"Fleetwood", "Firebird", "Charger", "Corvette", "Mustang", "DeLorean", "Living on the Edge", "Don't Be Cruel",
     "Free Falling", "A small step!", "Up, up, and away", "Space Race", "Creepy Crawler", "Grass roots",
     "Grounded for Life", "No Turbulence", "Smooth Sailing", "All Systems Nominal", "In and Out", "Surfing USA",
     "Dap Enthusiast", "Dap Afficionado", "Professional Dapper", "Never Give Up", "Blue Angel", "Fueltastic",
     "Capitalist", "Seriously!", "Shock & Awe", "Oops, I did it again!", "Sub Prime"},
};

}  // namespace

TEST_F(Tours, ConstantsOfEachTour) {
    struct Case {
        TourType type;
        const char* progressFile;
        int countries;
        float length;
    } cases[] = {{TOUR_CLASSIC, "GameData.dat", 11, 292500.0f}, {TOUR_USA, "usGameData.dat", 12, 340500.0f}};
    for (const Case& c : cases) {
        SwitchTourData(c.type);
        TourData* tour = GetTour();
        EXPECT_EQ(tour->getType(), c.type);
        // The classic tour leaves the name as it is, while the USA tour puts "us" in front, which
        // keeps the progress of the two tours in separate files.
        EXPECT_EQ(tour->nameWithPrefix("GameData.dat"), c.progressFile);
        EXPECT_EQ(tour->getCountriesQuantity(), c.countries);
        EXPECT_EQ(static_cast<int>(data()->countries.size()), c.countries);
        EXPECT_EQ(tour->getTourVar(TOUR_LENGTH), c.length);
        // Selectors outside the enum, here 7 and -1, fall back to the tour length, so the classic
        // tour answers 292500 for both.
        EXPECT_EQ(tour->getTourVar(static_cast<TourVar>(7)), c.length);
        EXPECT_EQ(tour->getTourVar(static_cast<TourVar>(-1)), c.length);
        EXPECT_EQ(tour->getTourVar(CRASH_HEIGHT), 100.0f);
        // Ties the separately stated tour length to the country table: a change to one country's
        // length must be matched in TOUR_LENGTH. Whole numbers of this size add up exactly in
        // float, so the sum can be compared with EXPECT_EQ.
        float sum = 0;
        for (const CommonData::Country& country : data()->countries) sum += country.length;
        EXPECT_EQ(sum, c.length) << c.type;
    }
}

TEST_F(Tours, SwitchReplacesTheTourAndRefillsOnlyTheShopAndCountries) {
    // No banner to read again (an earlier test in the process may have loaded one), so a switch
    // prints only its own line.
    struct NoBanner {
        // Initialised before the constructor body runs, so it holds the old pointer by the time
        // the global is cleared. The destructor puts it back even when a failed ASSERT leaves the
        // test early.
        SpriteFL* const saved = SPRITE_ACHIEVE;
        NoBanner() { SPRITE_ACHIEVE = nullptr; }
        ~NoBanner() { SPRITE_ACHIEVE = saved; }
    } noBanner;
    TourData* world = GetTour();
    EXPECT_EQ(GetTour(), world);
    // The switch in SetUp does not build awards, and at("Sushi") on the next line throws if the
    // entry is absent.
    world->createGameAwards();
    data()->awards.at("Sushi").got = true;
    // Index 3 exists in both tours, so a switch that reused the old entries would leave an
    // unlocked country for the loop below to find.
    data()->countries[3].locked = false;
    GameData::getInstance()->newAwards = 5;
    // The classic table has 41 awards and the USA table 42, so an unwanted rebuild during the
    // switch would show in the size as well as in the lost "got" mark.
    const size_t worldAwards = data()->awards.size();

    EXPECT_EQ(capturedSwitch(TOUR_USA), "USA TOUR SELECTED!!!\n");
    EXPECT_EQ(GetTour()->getType(), TOUR_USA);
    // Item 0 is the Spring, which costs 1000 in the USA tour and 2000 in the classic one, so its
    // price tells which catalogue is loaded.
    EXPECT_EQ(data()->items.at(0).price, 1000);
    ASSERT_EQ(data()->countries.size(), 12u);
    for (const CommonData::Country& country : data()->countries) EXPECT_TRUE(country.locked) << country.name;
    EXPECT_EQ(data()->awards.size(), worldAwards);  // the award table and the progress stay as they were
    EXPECT_TRUE(data()->awards.at("Sushi").got);
    EXPECT_EQ(GameData::getInstance()->newAwards, 5);

    EXPECT_EQ(capturedSwitch(TOUR_CLASSIC), "CLASSIC TOUR SELECTED!!!\n");
    EXPECT_EQ(data()->items.at(0).price, 2000);
    EXPECT_EQ(data()->countries.size(), 11u);
    // TearDown resets only the money bag and fuel can counters, so this one is cleared here.
    GameData::getInstance()->newAwards = 0;
}

// The value 2 names no tour. The switch must then leave everything alone: the same tour object
// stays current and its 11 countries remain.
TEST_F(Tours, UnknownTourKeepsTheCurrentOne) {
    TourData* world = GetTour();
    SwitchTourData(static_cast<TourType>(2));
    EXPECT_EQ(GetTour(), world);
    EXPECT_EQ(GetTour()->getType(), TOUR_CLASSIC);
    EXPECT_EQ(data()->countries.size(), 11u);
}

TEST_F(Tours, BannerIsReadAgainOnlyWhenTheTourTypeChanges) {
    // Called before SPRITE_ACHIEVE is saved, so that anything the first call sets up is done
    // before the marker goes in.
    AwardsManager::getInstance();
    SpriteFL* const saved = SPRITE_ACHIEVE;
    int marker = 0;
    // The address of a local gives a non-null pointer that no real sprite can share, so a later
    // comparison shows whether the switch touched the global.
    SpriteFL* const loaded = reinterpret_cast<SpriteFL*>(&marker);  // never dereferenced

    SPRITE_ACHIEVE = loaded;
    // SetUp left the classic tour current, so this switch rebuilds the tour without changing its
    // type and the banner pointer has to survive.
    SwitchTourData(TOUR_CLASSIC);
    EXPECT_EQ(SPRITE_ACHIEVE, loaded);
    SwitchTourData(TOUR_USA);
    // Asks only that the marker is gone, not what replaced it, so the check does not depend on a
    // particular sprite.
    EXPECT_NE(SPRITE_ACHIEVE, loaded);

    // The last switch replaced the marker, so it is planted again to cover a repeated USA switch
    // and then the way back to classic.
    SPRITE_ACHIEVE = loaded;
    SwitchTourData(TOUR_USA);
    EXPECT_EQ(SPRITE_ACHIEVE, loaded);
    SwitchTourData(TOUR_CLASSIC);
    EXPECT_NE(SPRITE_ACHIEVE, loaded);

    SPRITE_ACHIEVE = nullptr;  // never loaded: nothing to read again
    SwitchTourData(TOUR_USA);
    EXPECT_EQ(SPRITE_ACHIEVE, nullptr);
    // The marker dies with this function, so the global must not keep its address. The tour is USA
    // at this point, which makes the switch in TearDown a change of type that acts on the pointer
    // restored here.
    SPRITE_ACHIEVE = saved;
}

// In the third row only "Common/Menu" is present: the USA tour asks for "usCommon/Menu", gets null
// and goes on to the plain name. The classic tour has no prefix and so makes a single attempt, and
// when both names fail the caller receives null.
TEST_F(Tours, TourFilesAreTriedWithThePrefixFirst) {
    struct Case {
        TourType type;
        std::set<std::string> present;
        std::vector<std::string> tried;
        const char* opened;
    } cases[] = {
        {TOUR_CLASSIC, {"Common/Menu"}, {"Common/Menu"}, "Common/Menu"},
        {TOUR_USA, {"usCommon/Menu", "Common/Menu"}, {"usCommon/Menu"}, "usCommon/Menu"},
        {TOUR_USA, {"Common/Menu"}, {"usCommon/Menu", "Common/Menu"}, "Common/Menu"},
        {TOUR_USA, {}, {"usCommon/Menu", "Common/Menu"}, nullptr},
    };
    for (const Case& c : cases) {
        SwitchTourData(c.type);
        std::vector<std::string> tried;
        // The callback stands in for opening a file: it notes each name in order, and a null
        // result means "not there, try the next".
        const char* opened = openWithTourPrefix("Common/Menu", [&](const std::string& name) -> const char* {
            tried.push_back(name);
            auto found = c.present.find(name);
            // Points into the string held by the case table, not into the name argument, so the
            // result is still valid after the callback has returned.
            return found == c.present.end() ? nullptr : found->c_str();
        });
        EXPECT_EQ(tried, c.tried);
        // EXPECT_STREQ compares the text, not the addresses, and accepts two null pointers as
        // equal, which the last row needs.
        EXPECT_STREQ(opened, c.opened);
    }
}

TEST_F(Tours, ShopCatalogueWithEachTourPrices) {
    struct Case {
        // A pointer to member picks the CommonData list a row refers to, so one loop can check
        // entries from all eight lists.
        std::vector<CommonData::ItemData> CommonData::*list;
        // The place in the list is not the level: items hold levels 1 to 3 at positions 0 to 2,
        // while skill entries have level -1 wherever they stand.
        size_t position;
        int level, tag;
        const char *name, *description;
        int worldPrice, usaPrice;
    } cases[] = {
        {&CommonData::gliders, 0, 0, 0, "Kite", "Glider lvl 1", 500, 500},
        {&CommonData::gliders, 1, 1, 1, "Glider", "Glider lvl 2", 25000, 25000},
        {&CommonData::gliders, 2, 2, 2, "Propeller", "Glider lvl 3", 120000, 120000},
        {&CommonData::rockets, 0, 0, 3, "Fireworks", "Rocket lvl 1", 15000, 15000},
        {&CommonData::rockets, 1, 1, 4, "Missile", "Rocket lvl 2", 60000, 60000},
        {&CommonData::rockets, 2, 2, 5, "Turbo", "Rocket lvl 3", 150000, 150000},
        {&CommonData::items, 0, 1, 7, "Spring", "Spring...", 2000, 1000},
        {&CommonData::items, 1, 2, 6, "Pogo", "Pogo...", 4000, 2000},
        {&CommonData::items, 2, 3, 7, "Rollers", "Rollers...", 8000, 5000},
        {&CommonData::launchers, 0, 0, 8, "Trampoline", "Launcher lvl 1", 7000, 8000},
        {&CommonData::launchers, 1, 1, 9, "Catapult", "Launcher lvl 2", 30000, 35000},
        {&CommonData::launchers, 2, 2, 10, "Cannon", "Launcher lvl 3", 80000, 80000},
        {&CommonData::aerodynamicLevels, 6, -1, 12, "Aerodynamic", "Aerodynamic level 6", 300000, 300000},
        {&CommonData::maxSpeedLevels, 0, -1, 11, "Determination", "Max Speed - 50 Mph", 4000, 4000},
        {&CommonData::cliffHeightLevels, 3, -1, 12, "Cliff Height", "Cliff Height lvl 4", 15000, 15000},
        {&CommonData::fuelLevels, 1, -1, 11, "Fuel Efficiency", "Fuel level 2", 20000, 20000},
    };
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        SwitchTourData(tour);
        for (auto list : {&CommonData::gliders, &CommonData::rockets, &CommonData::items, &CommonData::launchers})
            EXPECT_EQ((data()->*list).size(), 3u);
        for (auto list : {&CommonData::aerodynamicLevels, &CommonData::maxSpeedLevels, &CommonData::cliffHeightLevels,
                          &CommonData::fuelLevels})
            EXPECT_EQ((data()->*list).size(), 7u);
        for (const Case& c : cases) {
            const CommonData::ItemData& item = (data()->*c.list).at(c.position);
            EXPECT_EQ(item.level, c.level) << c.description;
            EXPECT_EQ(item.tag, c.tag) << c.description;
            EXPECT_EQ(item.name, c.name);
            EXPECT_EQ(item.description, c.description);
            // The Trampoline, for example, must cost 7000 after the classic switch and 8000 after
            // the USA one, with its other fields unchanged.
            EXPECT_EQ(item.price, tour == TOUR_USA ? c.usaPrice : c.worldPrice) << c.description;
        }
    }
}

TEST_F(Tours, EverySkillLevelOfTheShopWithItsDescriptionAndPriceInBothTours) {
    const struct Skill {
        std::vector<CommonData::ItemData> CommonData::*list;
        const char* name;
        std::vector<std::string> descriptions;
        std::vector<int> prices;
    } skills[] = {
        {&CommonData::aerodynamicLevels,
         "Aerodynamic",
         {"Aerodynamic level 0", "Aerodynamic level 1", "Aerodynamic level 2", "Aerodynamic level 3",
          "Aerodynamic level 4", "Aerodynamic level 5", "Aerodynamic level 6"},
         {1000, 3000, 9000, 15000, 32000, 75000, 300000}},
        {&CommonData::maxSpeedLevels,
         "Determination",
         {"Max Speed - 50 Mph", "Max Speed - 100 Mph", "Max Speed - 150 Mph", "Max Speed - 200 Mph",
          "Max Speed - 250 Mph", "Max Speed - 300 Mph", "Max Speed - 350 Mph"},
         {4000, 8000, 10000, 20000, 30000, 60000, 200000}},
        {&CommonData::cliffHeightLevels,
         "Cliff Height",
         {"Cliff Height lvl 1", "Cliff Height lvl 2", "Cliff Height lvl 3", "Cliff Height lvl 4", "Cliff Height lvl 5",
          "Cliff Height lvl 6", "Cliff Height lvl 7"},
         {3000, 6000, 10000, 15000, 25000, 65000, 150000}},
        {&CommonData::fuelLevels,
         "Fuel Efficiency",
         {"Fuel level 1", "Fuel level 2", "Fuel level 3", "Fuel level 4", "Fuel level 5", "Fuel level 6",
          "Fuel level 7"},
         {10000, 20000, 40000, 90000, 110000, 140000, 300000}},
    };
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        SwitchTourData(tour);
        for (const Skill& skill : skills) {
            const std::vector<CommonData::ItemData>& levels = data()->*skill.list;
            // Must stop the test on a mismatch, because the loop below uses the same index for the
            // description and price tables, which have seven entries each.
            ASSERT_EQ(levels.size(), 7u) << skill.name;
            for (size_t i = 0; i < levels.size(); ++i) {
                // Adds the skill, the index and the tour to any failure inside this block, since
                // the bare numbers would not tell which entry was wrong.
                SCOPED_TRACE(std::string(skill.name) + " " + std::to_string(i) + (tour == TOUR_USA ? " USA" : ""));
                EXPECT_EQ(levels[i].level, -1);
                // The first two levels of every skill carry tag 11 and the other five tag 12, so
                // "Fuel level 2" at index 1 has 11 and "Fuel level 3" at index 2 has 12.
                EXPECT_EQ(levels[i].tag, i < 2 ? 11 : 12);
                EXPECT_EQ(levels[i].name, skill.name);
                EXPECT_EQ(levels[i].description, skill.descriptions[i]);
                EXPECT_EQ(levels[i].price, skill.prices[i]);
            }
        }
    }
}

TEST_F(Tours, UsaCatalogueDiffersInFivePricesOnly) {
    // Every entry but its price, and the entry's name and price.
    auto entries = [] {
        // The key joins level, tag, name and description, such as "1 7 Spring|Spring...", and
        // leaves the price out, so an entry finds its counterpart in the other tour even when the
        // price differs.
        std::map<std::string, std::pair<std::string, int>> prices;
        for (auto list : {&CommonData::gliders, &CommonData::rockets, &CommonData::items, &CommonData::launchers,
                          &CommonData::aerodynamicLevels, &CommonData::maxSpeedLevels, &CommonData::cliffHeightLevels,
                          &CommonData::fuelLevels})
            for (const CommonData::ItemData& item : data()->*list)
                prices[strFormat("%d %d %s|%s", item.level, item.tag, item.name.c_str(), item.description.c_str())] = {
                    item.name, item.price};
        return prices;
    };
    // Copied out before the switch, which refills the very lists that entries() reads.
    const auto world = entries();
    SwitchTourData(TOUR_USA);
    const auto usa = entries();
    // Four lists of three and four of seven make 40. Two entries with the same key would merge in
    // the map and lower the count, so this also proves the keys are distinct.
    ASSERT_EQ(world.size(), 40u);
    ASSERT_EQ(usa.size(), 40u);
    std::set<std::string> differing;
    for (const auto& [entry, item] : world) {
        // With equal sizes, finding each classic key among the USA ones shows that both tours sell
        // the same entries. It also keeps the at() on the next line from throwing.
        ASSERT_EQ(usa.count(entry), 1u) << entry;
        if (usa.at(entry).second != item.second) differing.insert(item.first);
    }
    // The seven levels of a skill share one name, so a changed skill price would add that name to
    // the set and fail the comparison.
    EXPECT_EQ(differing, (std::set<std::string>{"Spring", "Pogo", "Rollers", "Trampoline", "Catapult"}));
}

TEST_F(Tours, RefillingGivesTheSameCatalogueEveryTime) {
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        SwitchTourData(tour);
        // The switch leaves the award table as it was, so it is built for this tour before the
        // text is taken as the reference.
        GetTour()->createGameAwards();
        const std::string once = catalogueText();
        // Two more rounds of all three builders: one that appended instead of starting afresh, or
        // that relied on the previous contents, would change the text.
        GetTour()->createGameItems();
        GetTour()->createGameCountries();
        GetTour()->createGameAwards();
        GetTour()->createGameItems();
        GetTour()->createGameCountries();
        GetTour()->createGameAwards();
        EXPECT_EQ(catalogueText(), once) << tour;
    }
}

TEST_F(Tours, CountriesOfEachTour) {
    struct Case {
        TourType tour;
        size_t index;
        const char* name;
        float length;
        int landmark;
        std::vector<int> mountains;
        // A list has four places, and unused ones are empty strings: the first country of each
        // tour names only the award granted there.
        std::vector<std::string> awardNames;
    } cases[] = {
        {TOUR_CLASSIC, 0, "New Zealand", 15000, 0, {18, 16, 18, 16}, {"Ouch!", "", "", ""}},
        {TOUR_CLASSIC, 4, "USSR", 21000, 23, {13, 14, 13, 14}, {"Vodka", "Gull", "Persistent Snail", "Estratosphere"}},
        {TOUR_CLASSIC, 9, "Peru", 34500, 28, {18, 18, 16, 16},
         {"Broaster Chicken", "Get a Life!", "Dapping Master", "Wave Master!"}},
        {TOUR_CLASSIC, 10, "USA", 30000, 29, {18, 13, 17, 18}, {"Traveler", "Persistence", "Greedy", "Got Fuel?"}},
        {TOUR_USA, 0, "Florida", 7500, 20, {18, 16, 18, 16}, {"Oops, I did it again!", "", "", ""}},
        {TOUR_USA, 3, "Massachusetts", 25500, 23, {18, 18, 18, 18},
         {"Bay State", "In and Out", "A small step!", "Creepy Crawler"}},
        {TOUR_USA, 8, "Washington", 34500, 28, {15, 15, 15, 15},
         {"Evergreen State", "Space Race", "Smooth Sailing", "Don't Be Cruel"}},
        {TOUR_USA, 11, "Nevada", 39000, 31, {18, 13, 17, 18},
         {"Silver State", "Never Give Up", "Capitalist", "Fueltastic"}},
    };
    for (const Case& c : cases) {
        SwitchTourData(c.tour);
        const CommonData::Country& country = data()->countries.at(c.index);
        EXPECT_EQ(country.name, c.name);
        EXPECT_EQ(country.length, c.length) << c.name;
        EXPECT_EQ(country.landmark, c.landmark) << c.name;
        EXPECT_EQ(country.reserved, 0);
        EXPECT_EQ(country.mountains, c.mountains) << c.name;
        EXPECT_EQ(country.awardNames, c.awardNames) << c.name;
        // A refill locks each country, including the first, so progress has to be applied after
        // the switch.
        EXPECT_TRUE(country.locked) << c.name;
    }
}

TEST_F(Tours, AwardTablesInByteOrderWithEveryNamedAward) {
    const struct Case {
        TourType tour;
        size_t size;
        std::vector<std::string> first;
    } cases[] = {
        {TOUR_CLASSIC, 41, {"Adoctrinated", "Air Surfer", "Baguette", "Broaster Chicken", "Bungee Jumper"}},
        {TOUR_USA, 42, {"A small step!", "All Systems Nominal", "Bay State", "Blue Angel", "Capitalist"}},
    };
    for (const Case& c : cases) {
        SwitchTourData(c.tour);
        // Needed for each tour, since the switch alone would leave the table of the tour checked
        // before.
        GetTour()->createGameAwards();
        const auto& awards = data()->awards;
        ASSERT_EQ(awards.size(), c.size);

        std::vector<std::string> names;
        std::set<std::string> serviceIds;
        for (const auto& [key, award] : awards) {
            EXPECT_EQ(award.name, key);
            EXPECT_FALSE(award.got || award.pending) << key;
            EXPECT_EQ(award.bannerTimer, 0.0f);
            EXPECT_GE(award.countryIndex, 0);
            // Together with the check above, this keeps countryIndex a valid position in the
            // tour's country list: 0 to 10 for classic, 0 to 11 for USA.
            EXPECT_LT(award.countryIndex, GetTour()->getCountriesQuantity());
            EXPECT_EQ(award.serviceId.size(), 6u) << key;
            EXPECT_EQ(award.serviceId.back(), '4') << key;
            serviceIds.insert(award.serviceId);
            if (!names.empty()) {
                const std::string& last = names.back();  // unsigned bytes, a prefix first
                // Compares the shared length as unsigned bytes and lets the shorter name win a
                // tie. "A small step!" comes before "All Systems Nominal" because a space is a
                // lower byte than "l".
                int order = std::memcmp(last.data(), key.data(), std::min(last.size(), key.size()));
                EXPECT_TRUE(order < 0 || (order == 0 && last.size() < key.size())) << last << " / " << key;
            }
            names.push_back(key);
        }
        EXPECT_EQ(serviceIds.size(), c.size);  // every award has an achievement of its own
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5), c.first);

        std::set<std::string> onPages;
        for (size_t i = 0; i < data()->countries.size(); ++i) {
            const CommonData::Country& country = data()->countries[i];
            // The award granted on arrival must not wait for a later country.
            ASSERT_EQ(awards.count(country.awardNames[0]), 1u) << country.name;
            // The first award of a country's page must name that same country, so entry 4, the
            // USSR, needs "Vodka" with index 4.
            EXPECT_EQ(awards.at(country.awardNames[0]).countryIndex, static_cast<int>(i)) << country.name;
            for (const std::string& name : country.awardNames) {
                // Empty places on a page name no award and must not be looked up.
                if (name.empty()) continue;
                EXPECT_EQ(awards.count(name), 1u) << country.name << ": " << name;
                onPages.insert(name);
            }
        }
        // Set equality works both ways: an award on no page fails, and so does a page naming an
        // unknown award.
        EXPECT_EQ(onPages, std::set<std::string>(names.begin(), names.end()));  // every award has a page
        // The tour type is the index into RULE_AWARDS, so its rows must stay in the order of the
        // enum.
        for (const std::string& name : RULE_AWARDS[c.tour]) EXPECT_EQ(awards.count(name), 1u) << name;
    }
}

TEST_F(Tours, AwardValuesAndDescriptions) {
    struct Case {
        TourType tour;
        const char* name;
        const char* description;
        int reward;
        int countryIndex;
    } cases[] = {
        {TOUR_CLASSIC, "Ouch!", "Let tolvo fall\nwithout hesitation", 500, 0},
        {TOUR_CLASSIC, "Penguin", "Exceed 70 mph", 5000, 1},
        {TOUR_CLASSIC, "Kamikaze", "Crash from 100mts\nhigh without gear", 10000, 1},
        {TOUR_CLASSIC, "Air Surfer", "Get a dive and recover\nx 5 chain", 30000, 3},
        {TOUR_CLASSIC, "Spaguetti", "Visit Italy", 15000, 6},
        {TOUR_CLASSIC, "Got It Right!", "Fly 300 feet\nin Attack Angle", 20000, 6},
        {TOUR_CLASSIC, "Adoctrinated", "Fly 500 feet\nin Attack Angle", 40000, 7},
        {TOUR_CLASSIC, "Greedy", "Gather 70 money bags\n(58 remaining)", 50000, 10},
        {TOUR_CLASSIC, "Got Fuel?", "Gather 20 fuel jerrycans\n(0 remaining)", 50000, 10},
        {TOUR_USA, "Oops, I did it again!", "Let tolvo fall again\nwith even less\nhesitation in US Tour", 500, 0},
        {TOUR_USA, "No Turbulence", "Fly 150 feet\nin Attack Angle", 5000, 1},
        {TOUR_USA, "Sub Prime", "Crash from 100mts\nhigh without gear", 10000, 2},
        {TOUR_USA, "Mount Rushmore State", "Visit South Dakota", 5000, 6},
        {TOUR_USA, "Cowboy State", "Visit Wyoming", 15000, 7},
        {TOUR_USA, "Space Race", "Ascend 800 feet", 30000, 7},
        {TOUR_USA, "Mustang", "Exceed 270 mph", 20000, 6},
        {TOUR_USA, "Capitalist", "Gather 70 money bags\n(58 remaining)", 50000, 10},
        {TOUR_USA, "Silver State", "Arrive to Nevada", 110000, 11},
    };
    // Set before any table is built, because the remaining count is written into the description
    // at that moment: 70 - 12 gives "(58 remaining)". The fuel count is past its target of 20 and
    // must show 0, not -3.
    GameData::getInstance()->moneyBagsPicked = 12;
    GameData::getInstance()->fuelCansPicked = 23;  // past the target: nothing remains
    for (const Case& c : cases) {
        SwitchTourData(c.tour);
        // Each case builds the table anew, so the award reference below is fetched again and never
        // kept across a rebuild.
        GetTour()->createGameAwards();
        const Award& award = data()->awards.at(c.name);
        EXPECT_EQ(award.description, c.description);
        EXPECT_EQ(award.reward, c.reward) << c.name;
        EXPECT_EQ(award.countryIndex, c.countryIndex) << c.name;
    }
}

TEST_F(Tours, LoadingPhrasesDrawOnceEachFromFiveQuotes) {
    struct Case {
        TourType tour;
        const char* beforeAuthor;
    } cases[] = {{TOUR_CLASSIC, "\"\n\n"}, {TOUR_USA, "\"\n-"}};
    for (const Case& c : cases) {
        SwitchTourData(c.tour);
        std::map<int, std::string> byDraw;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            // Seeding twice with the same value replays the sequence: the first pass predicts the
            // draw as rand() % 5, and the second lets the phrase consume that same number.
            std::srand(seed);
            const int draw = std::rand() % 5;
            std::srand(seed);
            const std::string phrase = GetTour()->getRandomLoadingPhrase();
            // emplace keeps an entry that is already there, so on a repeated draw "known" is the
            // earlier phrase and "fresh" is false. The format checks then run once for each quote.
            auto [known, fresh] = byDraw.emplace(draw, phrase);
            EXPECT_EQ(known->second, phrase) << "the same draw gives the same quote";
            if (!fresh) continue;

            ASSERT_EQ(phrase.front(), '"');
            // Searches from the end, because the quoted text may contain the same characters. The
            // classic tour puts a blank line before the author, the USA tour a new line and a
            // dash.
            const size_t end = phrase.rfind(c.beforeAuthor);
            ASSERT_NE(end, std::string::npos) << phrase;
            const std::string author = phrase.substr(end + std::strlen(c.beforeAuthor));
            EXPECT_FALSE(author.empty());
            EXPECT_EQ(author.find_first_of("\n\""), std::string::npos) << author;
            size_t start = 0;
            // Walks the phrase line by line. For "ab\ncd" the stops are 2 and then 5, the end of
            // the text, which moves start to 6 and ends the loop. A blank line simply measures 0.
            for (size_t stop = phrase.find('\n'); start < phrase.size(); stop = phrase.find('\n', start)) {
                if (stop == std::string::npos) stop = phrase.size();
                EXPECT_LE(stop - start, 36u) << "too wide for the loading screen: " << phrase;
                start = stop + 1;
            }
        }
        // The 60 seeds must between them have hit each of the five draws, otherwise some quote
        // would have gone unchecked.
        ASSERT_EQ(byDraw.size(), 5u);
        std::set<std::string> distinct;
        for (const auto& entry : byDraw) distinct.insert(entry.second);
        EXPECT_EQ(distinct.size(), 5u);

        // Two phrases must use up exactly two random numbers, so the next rand() equals the third
        // of the same seed. An extra draw inside the function would shift everything that follows
        // it.
        std::srand(9);
        std::rand();
        std::rand();
        const int third = std::rand();
        std::srand(9);
        GetTour()->getRandomLoadingPhrase();
        GetTour()->getRandomLoadingPhrase();
        EXPECT_EQ(std::rand(), third);
    }
    std::srand(1);  // the generator's state at start-up
}
