#include "Sources/TourClassic.h"

#include <cstdlib>
#include <iterator>

#include "Framework/Utils.h"

namespace {

constexpr float CRASH_HEIGHT_VALUE = 100.0f;

// name, length, landmark, mountains, award names (the first is granted on arrival)
const TourClassic::CountryRow COUNTRIES[] = {
    {"New Zealand", 15000, 0, {18, 16, 18, 16}, {"Ouch!", "", "", ""}},
    {"Japan", 18000, 20, {17, 17, 17, 17}, {"Sushi", "Penguin", "Good Gliding", "Kamikaze"}},
    {"China", 24000, 21, {16, 17, 16, 17}, {"Chaw Fan", "Dapping Apprentice", "Chicken", "Nice And Steady"}},
    {"India", 27000, 22, {18, 18, 18, 18}, {"Curry", "Air Surfer", "High Flight!", "Snail"}},
    {"USSR", 21000, 23, {13, 14, 13, 14}, {"Vodka", "Gull", "Persistent Snail", "Estratosphere"}},
    {"France", 30000, 24, {15, 15, 15, 15}, {"Baguette", "Dapping Scholar", "Bungee Jumper", "Spine-Tailed Swift"}},
    {"Italy", 33000, 25, {16, 15, 16, 15}, {"Spaguetti", "Adoctrinated", "Frigate Bird", "Master Snail"}},
    {"Egypt", 27000, 26, {15, 15, 15, 15}, {"Kebab", "Space Ace", "Got It Right!", "Suicidal Tolvo!"}},
    {"Argentina", 33000, 27, {15, 18, 16, 18}, {"Dulce de Leche", "Max Power!", "Geronimo!!!!!!", "Canvasback duck"}},
    {"Peru", 34500, 28, {18, 18, 16, 16}, {"Broaster Chicken", "Get a Life!", "Dapping Master", "Wave Master!"}},
    {"USA", 30000, 29, {18, 13, 17, 18}, {"Traveler", "Persistence", "Greedy", "Got Fuel?"}},
};

const char* const LOADING_PHRASES[] = {
    "\"Anyone can flap.\nKnowing when to glide,\nthat takes years of skill.\"\n\nA pioneer of the air",
    "\"The higher we soar, the smaller\nwe look to those who cannot fly.\"\n\nA philosopher",
    "\"Fences are put up by those\nwho never learned to fly.\"\n\nAn essayist",
    "\"In love, the only victory\nis to fly away.\"\n\nAn emperor",
    "\"Sometimes I wish we had never\nlearned to fly at all.\"\n\nA wartime prime minister",
};

// Award rules, in the order of AwardType.
const TourData::AwardRuleNames RULE_NAMES = {
    {
        {"Penguin", "Chicken", "Gull", "Spine-Tailed Swift", "Frigate Bird", "Canvasback duck"},
        {"Bungee Jumper", "Suicidal Tolvo!", "Geronimo!!!!!!"},
        {"High Flight!", "Estratosphere", "Space Ace"},
        {"Snail", "Persistent Snail", "Master Snail"},
        {"Nice And Steady", "Got It Right!", "Adoctrinated"},
        {"Air Surfer", "Wave Master!"},
        {"Dapping Apprentice", "Dapping Scholar", "Dapping Master"},
        {"Persistence"},
        {"Good Gliding"},
        {"Got Fuel?"},
        {"Greedy"},
    },
    {"Get a Life!", "Max Power!", nullptr, "Ouch!", "Kamikaze"},
};

}  // namespace

TourClassic::TourClassic() {
    createGameItems();
    createGameCountries();
}

int TourClassic::getType() { return TOUR_CLASSIC; }

std::string TourClassic::getFilePrefix() { return ""; }

void TourClassic::handleFlightTips() {}

void TourClassic::handleMenuTips(MenuTips) {}

void TourClassic::handleAchievementTips() {}

void TourClassic::handleFirstFlightTip() {}

void TourClassic::handlePreEndingTip() {}

float TourClassic::getTourVar(TourVar var) {
    return var == CRASH_HEIGHT ? CRASH_HEIGHT_VALUE : sumOfLengths(COUNTRIES, std::size(COUNTRIES));
}

std::string TourClassic::getRandomLoadingPhrase() { return LOADING_PHRASES[std::rand() % std::size(LOADING_PHRASES)]; }

int TourClassic::getCountriesQuantity() { return static_cast<int>(std::size(COUNTRIES)); }

void TourClassic::createGameItems() { fillShopItems(TOUR_CLASSIC); }

void TourClassic::createGameCountries() { fillCountries(COUNTRIES, std::size(COUNTRIES)); }

void TourClassic::createGameAwards() {
    // name, description, reward, service id, gating country
    const AwardRow awards[] = {
        {"Ouch!", "Let tolvo fall\nwithout hesitation", 500, "256084", 0},
        {"Sushi", "Visit Japan", 2500, "256334", 1},
        {"Penguin", strFormat("Exceed %i mph", 70), 5000, "256124", 1},
        {"Good Gliding", strFormat("Travel %imts using\nonly a glider", 450), 10000, "256444", 1},
        {"Kamikaze", strFormat("Crash from %imts\nhigh without gear", 100), 10000, "256454", 1},
        {"Chaw Fan", "Visit China", 2500, "256354", 2},
        {"Dapping Apprentice", strFormat("Get %i glider daps\nin a single flight", 3), 10000, "256224", 2},
        {"Chicken", strFormat("Exceed %i mph", 120), 5000, "256134", 2},
        {"Nice And Steady", strFormat("Fly %i feet\nin Attack Angle", 150), 5000, "256254", 2},
        {"Curry", "Visit India", 5000, "256364", 3},
        {"Air Surfer", strFormat("Get a dive and recover\nx %i chain", 5), 30000, "256284", 3},
        {"High Flight!", strFormat("Ascend %i feet", 300), 10000, "256094", 3},
        {"Snail", strFormat("Fly %i feet\nnear the floor", 50), 5000, "256304", 3},
        {"Vodka", "Visit the motherland!", 2500, "256344", 4},
        {"Gull", strFormat("Exceed %i mph", 170), 10000, "256154", 4},
        {"Persistent Snail", strFormat("Fly %i feet\nnear the floor", 280), 25000, "256314", 4},
        {"Estratosphere", strFormat("Ascend %i feet", 500), 20000, "256104", 4},
        {"Baguette", "Visit France", 5000, "256384", 5},
        {"Dapping Scholar", strFormat("Get %i glider daps\nin a single flight", 6), 20000, "256234", 5},
        {"Bungee Jumper", strFormat("Perform a freefall for\n%i feet straight", 200), 5000, "256194", 5},
        {"Spine-Tailed Swift", strFormat("Exceed %i mph", 220), 20000, "256164", 5},
        {"Spaguetti", "Visit Italy", 15000, "256394", 6},
        {"Got It Right!", strFormat("Fly %i feet\nin Attack Angle", 300), 20000, "256264", 6},
        {"Frigate Bird", strFormat("Exceed %i mph", 270), 20000, "256174", 6},
        {"Master Snail", strFormat("Fly %i feet\nnear the floor", 400), 50000, "256324", 6},
        {"Kebab", "Visit Egypt", 5000, "256374", 7},
        {"Space Ace", strFormat("Ascend %i feet", 800), 30000, "256114", 7},
        {"Adoctrinated", strFormat("Fly %i feet\nin Attack Angle", 500), 40000, "256274", 7},
        {"Suicidal Tolvo!", strFormat("Perform a freefall for\n%i feet straight", 400), 10000, "256204", 7},
        {"Dulce de Leche", "Visit Argentina", 50000, "256404", 8},
        {"Max Power!", "Get the propeller\nand turbo", 50000, "256464", 8},
        {"Geronimo!!!!!!", strFormat("Perform a freefall for\n%i feet straight", 600), 15000, "256214", 8},
        {"Canvasback duck", strFormat("Exceed %i mph", 300), 60000, "256184", 8},
        {"Broaster Chicken", "Visit Peru", 50000, "256414", 9},
        {"Get a Life!", "Unlock everything", 200000, "256434", 9},
        {"Dapping Master", strFormat("Get %i glider daps\nin a single flight", 10), 50000, "256244", 9},
        {"Wave Master!", strFormat("Get a dive and recover\nx %i chain", 10), 60000, "256294", 9},
        {"Traveler", "Arrive to USA", 1100, "256424", 10},
        {"Persistence", "Flight No50", 100000, "256044", 10},
        {"Greedy", moneyBagsDescription(), 50000, "256054", 10},
        {"Got Fuel?", fuelCansDescription(), 50000, "256074", 10},
    };
    fillAwards(awards, std::size(awards));
}

void TourClassic::setGameAward(AwardType type) { setEventAward(RULE_NAMES, type); }

void TourClassic::checkAndSetAward(AwardType type, float value) { checkMeasuredAwards(RULE_NAMES, type, value); }

void TourClassic::updateStrangeAwards() { updateGatheringAwards(RULE_NAMES); }
