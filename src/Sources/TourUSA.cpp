/*
 * Holds the US tour: twelve countries, the dialogue, the loading phrases and the awards, passed as
 * tables to helpers that fill the game or play a script. The constructor fills items and
 * countries, while the award list is built only when createGameAwards or tableSizes asks for it.
 * The country table, the rule names and the award rows refer to the same awards by spelling alone,
 * so a renamed award must change wherever it occurs.
 */
#include "Sources/TourUSA.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "Framework/Utils.h"

namespace {

// The Sub Prime row in awardRows writes its 100 as a separate literal, so changing this value
// leaves that description as it was.
constexpr float CRASH_HEIGHT_VALUE = 100.0f;

// name, length, landmark, mountains, award names (the first is granted on arrival)
const TourUSA::CountryRow COUNTRIES[] = {
    {"Florida", 7500, 20, {18, 16, 18, 16}, {"Oops, I did it again!", "", "", ""}},
    {"Washington D.C.", 24000, 21, {17, 17, 17, 17}, {"Mr. President", "Fleetwood", "Blue Angel", "No Turbulence"}},
    {"New York", 24000, 22, {16, 17, 16, 17}, {"Empire State", "Dap Enthusiast", "Firebird", "Sub Prime"}},
    {"Massachusetts", 25500, 23, {18, 18, 18, 18}, {"Bay State", "In and Out", "A small step!", "Creepy Crawler"}},
    {"Illinois", 27000, 24, {13, 14, 13, 14}, {"Prairie State", "Charger", "Grass roots", "Up, up, and away"}},
    {"Texas", 27000, 25, {15, 15, 15, 15}, {"Lone Star State", "Dap Afficionado", "Living on the Edge", "Corvette"}},
    {"South Dakota", 27000, 26, {15, 15, 15, 15}, {"Mount Rushmore State", "Space Race", "Smooth Sailing", "Don't Be Cruel"}},
    {"Wyoming", 31500, 27, {16, 15, 16, 15}, {"Cowboy State", "All Systems Nominal", "Mustang", "Grounded for Life"}},
    {"Washington", 34500, 28, {15, 15, 15, 15}, {"Evergreen State", "Space Race", "Smooth Sailing", "Don't Be Cruel"}},
    {"California", 36000, 29, {15, 18, 16, 18}, {"Golden State", "Shock & Awe", "Free Falling", "DeLorean"}},
    {"Arizona", 37500, 30, {18, 18, 16, 16}, {"Copper State", "Seriously!", "Professional Dapper", "Surfing USA"}},
    {"Nevada", 39000, 31, {18, 13, 17, 18}, {"Silver State", "Never Give Up", "Capitalist", "Fueltastic"}},
};

// Line breaks are set by hand inside the phrases. getRandomLoadingPhrase takes the count from the
// array, so a new phrase needs no other change.
const char* const LOADING_PHRASES[] = {
    "\"Any singer can hold a note.\nLet's see one hold the handlebars\nat ninety miles an hour.\"\n-A stunt rider",
    "\"The first shuttle launch was\nthe ultimate test flight.\"\n-An astronaut",
    "\"A penny saved is a penny\nthat can fly another day.\"\n-A founding statesman",
    "\"Surrender? Never heard of it.\nI don't know how.\"\n-A comic-book hero",
    "\"Ambition is a dream\nwith a big engine.\"\n-A famous singer",
};

// Award rules, in the order of AwardType.
const TourData::AwardRuleNames RULE_NAMES = {
    {
        {"Fleetwood", "Firebird", "Charger", "Corvette", "Mustang", "DeLorean"},
        {"Living on the Edge", "Don't Be Cruel", "Free Falling"},
        {"A small step!", "Up, up, and away", "Space Race"},
        {"Creepy Crawler", "Grass roots", "Grounded for Life"},
        {"No Turbulence", "Smooth Sailing", "All Systems Nominal"},
        {"In and Out", "Surfing USA"},
        {"Dap Enthusiast", "Dap Afficionado", "Professional Dapper"},
        {"Never Give Up"},
        {"Blue Angel"},
        {"Fueltastic"},
        {"Capitalist"},
    },
    {"Seriously!", "Shock & Awe", nullptr, "Oops, I did it again!", "Sub Prime"},
};

// Dialogue scripts. Each line: mentor speaks, bird speaks, text on the right, box at the bottom; text.
using Script = TourData::Script;

// The opening numbers rise from 1 to 37 with gaps, so an entry's number can't be read from its
// position: the fourth entry carries 10. The first two flags of a line name the speakers: 1, 0 is
// the mentor alone, 0, 1 the bird alone and 1, 1 both. Wherever the bird flag is set here, the
// text stands on the right.
const TourData::FlightScript FLIGHT_SCRIPTS[] = {
    {1,
     {
         {1, 0, 0, 0, "Vezuduv: Whoa, that was a hard landing,\nnewcomer!"},
         {1, 0, 0, 0, "Vezuduv: Welcome to the space centre!"},
         {0, 1, 1, 0, "Tolvo: Squawk!"},
         {1, 0, 0, 0, "Vezuduv: Don't go jumping around\nwithout the proper gear, fellah."},
         {1, 1, 1, 0, "Tolvo: Squawk!"},
         {1, 0, 0, 0, "Vezuduv: ...and there goes a brave one."},
     }},
    {3,
     {
         {1, 0, 0, 0, "Vezuduv: So where are you flying to,\nlittle fellah?"},
         {0, 1, 1, 0, "Tolvo: Squawk! Squawk!"},
         {1, 0, 0, 0, "Vezuduv: Off to the gambling city\nof the west? Yee-haw!"},
         {0, 1, 1, 0, "Tolvo: Squawk!"},
     }},
    {5,
     {
         {1, 0, 0, 0, "Vezuduv: You know, I once met a very\nfamous singer."},
         {1, 0, 0, 0, "Vezuduv: He saw a star in me, just as\nI see a star in you!"},
         {0, 1, 1, 0, "Tolvo: Squawk! Squawk!"},
         {1, 0, 0, 0, "Vezuduv: Ha! You sound just like him!"},
     }},
    {10,
     {
         {1, 0, 0, 0, "Vezuduv: Remember to check your suitcase\nto see if there are any awards\nleft for you to unlock."},
         {1, 0, 0, 0,
          "Vezuduv: And always cash in your awards\nand exchange your cash for gear\nwith me! Your dollar goes a long way."},
         {1, 0, 0, 0, "Vezuduv: Yes sir, your dollar goes\na long way with me!"},
     }},
    {13,
     {
         {0, 1, 1, 0, "Tolvo: Squawk! Squawk! SQUAWK!"},
         {1, 0, 0, 0, "Vezuduv: What? Me? I've done nothing\nwrong! I'm an honest merchant!"},
         {1, 0, 0, 0, "Vezuduv: I just collect good replicas,\nwith a little help from my friends\nat the museum."},
         {1, 0, 0, 0, "Vezuduv: This is the land of\nopportunities, fellah!"},
         {1, 1, 1, 0, "Tolvo: Squawk..."},
         {1, 0, 0, 0, "Vezuduv: No harm done! You are welcome\nto keep shopping."},
     }},
    {17,
     {
         {1, 0, 0, 0,
          "Vezuduv: I know you are a sharp fellah\n -in your own way- but do you know that\nif you are going "
          "really fast\n you can perform loops!"},
         {1, 0, 0, 0,
          "Vezuduv: You have to ride the iPhone like\n a Bronco! Tilt the iPhone abruptly\nwhen you've gained "
          "speed."},
         {1, 0, 0, 0,
          "Vezuduv: The loop is one of the stunts\nthat grant you some FUEL for the rocket.\nDiscover the rest!"},
         {0, 1, 1, 0, "Tolvo: Squawk? Squawk?"},
         {1, 0, 0, 0, "Vezuduv: Of course you can, fellah!"},
     }},
    {20,
     {
         {0, 1, 1, 0, "Tolvo: Squawk..."},
         {1, 0, 0, 0, "Vezuduv: Missing your grandpa, huh?\nDon't worry, you'll see him again...\nin the sequel!"},
     }},
    {30,
     {
         {1, 0, 0, 0, "Vezuduv: You know, you remind me\nof my son."},
         {1, 0, 0, 0, "Vezuduv: Persistent as a mule,\nbut slow as one too."},
         {1, 0, 0, 0, "Vezuduv: Now he makes video games.\nImagine that!"},
     }},
    {35,
     {
         {1, 0, 0, 0, "Vezuduv: Keep going, fellah! You have\nthe spirit of the great ones!"},
         {1, 0, 0, 0, "Vezuduv: I see it in your eyes! Lincoln,\nRoosevelt, Evel Knievel..."},
         {0, 1, 1, 0, "Tolvo: SQUAAAWK!"},
     }},
    {37,
     {
         {1, 0, 0, 0, "Vezuduv: Why do we fall, fellah?"},
         {0, 1, 1, 0, "Tolvo: Squawk?"},
         {1, 0, 0, 0, "Vezuduv: So that those who watch\ncan have a good laugh!"},
     }},
};

// Both speaker flags are 0 because a narrator talks, neither the mentor nor the bird.
const Script ENDING_SCRIPT = {
    {0, 0, 0, 0, "Narrator: Will our hero give up his lifelong\npursuit of flight for a life of music?"},
    {0, 0, 0, 0, "Narrator: Only time will tell..."},
};

const Script FIRST_FLIGHT_SCRIPT = {
    {1, 0, 0, 0, "Vezuduv: ?"},
};

// The second line is made of two adjacent literals that C++ joins into one, so the space ending
// the first half must stay or two words would run together.
const Script PRE_ENDING_SCRIPT = {
    {0, 0, 0, 0, "Presenter: And now, our final contestant!"},
    {0, 0, 0, 0,
     "Presenter: Coming all the way from New Zealand\nand having flown through the whole US,\ngive a warm welcome "
     "to..."},
    {0, 0, 0, 0, "Presenter: ...wait, what kind of bird\nis that?!"},
    {0, 0, 0, 0, "Presenter: Well, now I've seen it all, folks!"},
};

}  // namespace

// Awards are not filled here: createGameAwards has to be called separately. Calls made inside a
// constructor run this class's own versions, even for an object of a derived class.
TourUSA::TourUSA() {
    createGameItems();
    createGameCountries();
}

// World::render compares the returned value with TOUR_USA to choose between its two skies.
int TourUSA::getType() { return TOUR_USA; }

std::string TourUSA::getFilePrefix() { return "us"; }

void TourUSA::handleFlightTips() { playFlightScript(FLIGHT_SCRIPTS, std::size(FLIGHT_SCRIPTS)); }

// This tour has no tutorial: only the ending is told from the menus.
void TourUSA::handleMenuTips(MenuTips tips) {
    if (tips == MENU_TIPS_ENDING) playScript(ENDING_SCRIPT);
}

void TourUSA::handleAchievementTips() {}

void TourUSA::handleFirstFlightTip() { playScript(FIRST_FLIGHT_SCRIPT); }

// Only the contest scene is played here; ENDING_SCRIPT is played separately, from handleMenuTips.
void TourUSA::handlePreEndingTip() { playScript(PRE_ENDING_SCRIPT); }

// CRASH_HEIGHT is the one value told apart; every other TourVar gets the sum of the country
// lengths. With the present rows these add up to 340500, and a changed row alters the total
// without an edit here.
float TourUSA::getTourVar(TourVar var) {
    return var == CRASH_HEIGHT ? CRASH_HEIGHT_VALUE : sumOfLengths(COUNTRIES, std::size(COUNTRIES));
}

// The remainder keeps the index inside the array: with five phrases, a random 7 gives 7 % 5 = 2,
// the third phrase. std::rand repeats one sequence in every run unless std::srand has been called.
std::string TourUSA::getRandomLoadingPhrase() { return LOADING_PHRASES[std::rand() % std::size(LOADING_PHRASES)]; }

int TourUSA::getCountriesQuantity() { return static_cast<int>(std::size(COUNTRIES)); }

// Unlike countries and awards, items have no table in this tour; the tour type is all that is
// passed on.
void TourUSA::createGameItems() { fillShopItems(TOUR_USA); }

// Row order matters: the last column of awardRows is an index into this table counted from 0, so 3
// means Massachusetts. Inserting a country in the middle shifts the later rows and calls for new
// numbers there.
void TourUSA::createGameCountries() { fillCountries(COUNTRIES, std::size(COUNTRIES)); }

// Builds the list anew on each call, since many descriptions are formatted at run time. The
// numbers given to strFormat go into the text alone. Rows are grouped by rising gating country,
// from 0 for Florida to 11 for Nevada, 42 rows in total.
std::vector<TourData::AwardRow> TourUSA::awardRows() {
    // name, description, reward, service id, gating country
    return {
        {"Oops, I did it again!", "Let tolvo fall again\nwith even less\nhesitation in US Tour", 500, "437254", 0},
        {"Mr. President", "Visit Washington D.C.", 2500, "437504", 1},
        {"Fleetwood", strFormat("Exceed %i mph", 70), 5000, "437294", 1},
        {"Blue Angel", strFormat("Travel %imts using\nonly a glider", 450), 10000, "437624", 1},
        {"No Turbulence", strFormat("Fly %i feet\nin Attack Angle", 150), 5000, "437424", 1},
        {"Empire State", "Visit New York", 2500, "437514", 2},
        {"Dap Enthusiast", strFormat("Get %i glider daps\nin a single flight", 3), 10000, "437394", 2},
        {"Firebird", strFormat("Exceed %i mph", 120), 5000, "437304", 2},
        {"Sub Prime", strFormat("Crash from %imts\nhigh without gear", 100), 10000, "437634", 2},
        {"Bay State", "Visit Massachusetts", 5000, "437524", 3},
        {"In and Out", strFormat("Get a dive and recover\nx %i chain", 5), 30000, "437454", 3},
        {"A small step!", strFormat("Ascend %i feet", 300), 10000, "437264", 3},
        {"Creepy Crawler", strFormat("Fly %i feet\nnear the floor", 50), 5000, "437474", 3},
        {"Prairie State", "Visit Illinois", 2500, "437534", 4},
        {"Charger", strFormat("Exceed %i mph", 170), 10000, "437314", 4},
        {"Grass roots", strFormat("Fly %i feet\nnear the floor", 280), 25000, "437484", 4},
        {"Up, up, and away", strFormat("Ascend %i feet", 500), 20000, "437274", 4},
        {"Lone Star State", "Visit Texas", 5000, "437544", 5},
        {"Dap Afficionado", strFormat("Get %i glider daps\nin a single flight", 6), 20000, "437404", 5},
        {"Living on the Edge", strFormat("Perform a freefall for\n%i feet straight", 200), 5000, "437364", 5},
        {"Corvette", strFormat("Exceed %i mph", 220), 20000, "437324", 5},
        {"Mount Rushmore State", "Visit South Dakota", 5000, "437554", 6},
        {"Smooth Sailing", strFormat("Fly %i feet\nin Attack Angle", 300), 20000, "437434", 6},
        {"Mustang", strFormat("Exceed %i mph", 270), 20000, "437334", 6},
        {"Grounded for Life", strFormat("Fly %i feet\nnear the floor", 400), 50000, "437494", 6},
        {"Cowboy State", "Visit Wyoming", 15000, "437564", 7},
        {"Space Race", strFormat("Ascend %i feet", 800), 30000, "437284", 7},
        {"All Systems Nominal", strFormat("Fly %i feet\nin Attack Angle", 500), 40000, "437444", 7},
        {"Don't Be Cruel", strFormat("Perform a freefall for\n%i feet straight", 400), 10000, "437374", 7},
        {"Evergreen State", "Visit Washington", 50000, "437574", 8},
        {"Shock & Awe", "Get the propeller\nand turbo", 50000, "437644", 8},
        {"Free Falling", strFormat("Perform a freefall for\n%i feet straight", 600), 15000, "437384", 8},
        {"DeLorean", strFormat("Exceed %i mph", 300), 60000, "437354", 8},
        {"Golden State", "Visit California", 50000, "437584", 9},
        {"Seriously!", "Unlock everything", 200000, "437614", 9},
        {"Professional Dapper", strFormat("Get %i glider daps\nin a single flight", 10), 50000, "437414", 9},
        {"Surfing USA", strFormat("Get a dive and recover\nx %i chain", 10), 60000, "437464", 9},
        {"Copper State", "Visit Arizona", 1100, "437594", 10},
        {"Never Give Up", "Flight No50", 100000, "437224", 10},
        {"Capitalist", moneyBagsDescription(), 50000, "437234", 10},
        {"Fueltastic", fuelCansDescription(), 50000, "437244", 10},
        {"Silver State", "Arrive to Nevada", 110000, "437604", 11},
    };
}

void TourUSA::createGameAwards() {
    // A named vector makes data and size describe the same list; calling awardRows twice would
    // build two. It is gone once this method returns.
    const std::vector<AwardRow> rows = awardRows();
    fillAwards(rows.data(), rows.size());
}

// Both counts follow the tables, now 12 countries and 42 awards. Counting the awards builds the
// full list and throws it away, so this costs more than a plain getter.
TourData::TableSizes TourUSA::tableSizes() {
    return {static_cast<int>(std::size(COUNTRIES)), static_cast<int>(awardRows().size())};
}

// The null in the second list of RULE_NAMES holds the place of an event without an award in this
// tour, which keeps the name after it in position.
void TourUSA::setGameAward(AwardType type) { setEventAward(RULE_NAMES, type); }

// Within a group of RULE_NAMES the names stand in order of rising demand, as the descriptions
// show: Fleetwood 70 mph, Firebird 120, Charger 170, up to DeLorean 300. A new name belongs at the
// place its number gives it.
void TourUSA::checkAndSetAward(AwardType type, float value) { checkMeasuredAwards(RULE_NAMES, type, value); }

void TourUSA::updateStrangeAwards() { updateGatheringAwards(RULE_NAMES); }
