#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum TourType { TOUR_CLASSIC = 0, TOUR_USA = 1 };

// Every value but CRASH_HEIGHT is answered as TOUR_LENGTH.
enum TourVar { TOUR_LENGTH = 0, CRASH_HEIGHT = 1 };

// Menu situations in which a tour may start a dialogue.
enum MenuTips {
    MENU_TIPS_HQ = 0,
    MENU_TIPS_SHOP = 1,
    MENU_TIPS_NO_KITE = 2,
    MENU_TIPS_BUY = 3,
    MENU_TIPS_ENDING = 4,
};

// What a gameplay report is about: 0 to 10 are measured values, 11 to 15 are events.
enum AwardType {
    AWARD_SPEED = 0,
    AWARD_FREEFALL = 1,
    AWARD_ALTITUDE = 2,
    AWARD_NEAR_FLOOR = 3,
    AWARD_ATTACK_ANGLE = 4,
    AWARD_DIVE_CHAIN = 5,
    AWARD_DAPS = 6,
    AWARD_FLIGHTS = 7,
    AWARD_GLIDER_DISTANCE = 8,
    AWARD_FUEL_CANS = 9,
    AWARD_MONEY_BAGS = 10,
    AWARD_EVERYTHING = 11,
    AWARD_PROPELLER_TURBO = 12,
    AWARD_TOUR_WRAP = 13,
    AWARD_NO_GEAR_FALL = 14,
    AWARD_HIGH_CRASH = 15,
};

// A complete content set of the game: catalogue, countries, awards, scripts and quotes.
// Everything that differs between the tours is asked of the current one, never of a concrete tour.
class TourData {
public:
    virtual int getType() = 0;
    virtual std::string getFilePrefix() = 0;
    virtual void handleFlightTips() = 0;
    virtual void handleMenuTips(MenuTips tips) = 0;
    virtual void handleAchievementTips() = 0;
    virtual void handleFirstFlightTip() = 0;
    virtual void handlePreEndingTip() = 0;
    virtual float getTourVar(TourVar var) = 0;
    virtual std::string getRandomLoadingPhrase() = 0;
    virtual int getCountriesQuantity() = 0;
    virtual void createGameItems() = 0;
    virtual void createGameCountries() = 0;
    virtual void createGameAwards() = 0;
    virtual void setGameAward(AwardType type) = 0;
    virtual void checkAndSetAward(AwardType type, float value) = 0;
    virtual void updateStrangeAwards() = 0;
    // The current tour is deleted through this interface when it is replaced.
    virtual ~TourData() = default;

    // The tour's prefix followed by the name: "GameData.dat" becomes "usGameData.dat" on the USA tour.
    std::string nameWithPrefix(const std::string& name);

    // Rows of the tours' tables.
    struct CountryRow {
        const char* name;
        float length;
        int landmark;
        int mountains[4];
        const char* awardNames[4];
    };

    struct AwardRow {
        const char* name;
        std::string description;
        int reward;
        const char* serviceId;
        int countryIndex;
    };

    // The award names of one tour for the rules both tours share: for each measured type the awards
    // of its tests in order, for each event the award it grants (null for none).
    struct AwardRuleNames {
        const char* measured[AWARD_MONEY_BAGS + 1][6];
        const char* events[AWARD_HIGH_CRASH - AWARD_EVERYTHING + 1];
    };

    // One line of a dialogue script: who speaks, where the text and the box stand, and the text,
    // which begins with the speaker's name.
    struct ScriptLine {
        bool mentorSpeaks, tolvoSpeaks, textOnRight, boxAtBottom;
        const char* text;
    };
    using Script = std::vector<ScriptLine>;

    // The script played at the start of one numbered flight.
    struct FlightScript {
        int flight;
        Script lines;
    };

    // Shows the lines in the tips dialog, opened on the first.
    static void playScript(const Script& script);

    // The sizes of a tour's tables, known without making the tour current: what its progress file
    // is measured against.
    struct TableSizes {
        int countries;
        int awards;
    };
    static TableSizes tableSizesOf(TourType type);

protected:
    // Plays the script of the flight being started, when there is one for its number.
    static void playFlightScript(const FlightScript* scripts, std::size_t count);
    // Plays the script and moves the tutorial stage on, when the stage stands at `at`.
    static bool playAtStage(int32_t& stage, int at, const Script& script);

    // Both tours sell the same goods; they differ only in a few prices.
    static void fillShopItems(TourType pricesOf);
    static void fillCountries(const CountryRow* rows, std::size_t count);
    static void fillAwards(const AwardRow* rows, std::size_t count);
    static float sumOfLengths(const CountryRow* rows, std::size_t count);

    // Descriptions of the two gathering awards, counting what is still missing (never below 0).
    static std::string moneyBagsDescription();
    static std::string fuelCansDescription();

    // Requests every award whose test the measured value passes, through the in-game state.
    static void checkMeasuredAwards(const AwardRuleNames& names, AwardType type, float value);
    // Requests the award of an event: a fall of the flight through the in-game state, which counts it,
    // any other straight from the award manager.
    static void setEventAward(const AwardRuleNames& names, AwardType type);
    // Rewrites the descriptions of the two gathering awards.
    static void updateGatheringAwards(const AwardRuleNames& names);
};

// The current tour; the world tour is created on the first call. Never null.
TourData* GetTour();

// Replaces the current tour. The caller then rebuilds the catalogues (CommonData::destroy, initialize).
void SwitchTourData(TourType type);

// Opens an asset under the current tour's name first, then under the shared name when that fails.
// open takes the name and returns something that tests false on failure (a FILE*, say).
template <typename Open>
auto openWithTourPrefix(const std::string& name, Open open) -> decltype(open(name)) {
    auto opened = open(GetTour()->nameWithPrefix(name));
    if (opened) return opened;
    return open(name);
}
