/*
 * Supplies the content of the world tour: eleven countries, the award list, the dialogue of Grampa
 * and Tolvo and the loading phrases. Most methods pick a constant table and hand it to a TourData
 * helper, which does the filling, playing or checking. The constructor fills the shop items and
 * the countries, while the awards wait for a separate createGameAwards call. Awards are known by
 * their name strings, which recur in the country table, the rule table and the award rows, so a
 * renamed award must change wherever it appears. Tutorial progress is kept in the shared GameData,
 * not here.
 */
#include "Sources/TourClassic.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "Framework/Utils.h"
#include "Sources/GameData.h"

namespace {

// Same scale as Tolvo::altitude, (5000 - y) / 30, so 100 is reached at y = 2000. The description
// of "Kamikaze" in awardRows() writes its own 100, so changing one of them alone makes the text
// disagree with the rule.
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

// The line breaks are part of each text. The number of phrases is taken from the array, so one can
// be added or removed without touching getRandomLoadingPhrase(), as long as at least one remains.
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

// Dialogue scripts. Each line: mentor speaks, bird speaks, text on the right, box at the bottom; text.
using Script = TourData::Script;

// Each entry pairs a number with a dialogue of its own length, here from two to eight lines. The
// numbers rise without repeats and with gaps: 1, 4, 7, 10, 13, 17, 25, 30, 33. In the four flags
// of a line, the text goes to the right when the words are Tolvo's, even if both birds are marked
// as speaking.
const TourData::FlightScript FLIGHT_SCRIPTS[] = {
    {1,
     {
         {1, 0, 0, 0, "Grampa: Hold it, sonny! You are far\ntoo poor to fly just yet."},
         {0, 1, 1, 0, "Tolvo: Squawk! Squawk!"},
         {1, 0, 0, 0, "Grampa: Our kind cannot fly, boy.\nPassion alone is not enough.\nDon't do it!"},
         {1, 1, 1, 0, "Tolvo: SQUAAAWK!!"},
         {1, 0, 0, 0, "Grampa: Silly boy..."},
     }},
    {4,
     {
         {1, 0, 0, 0, "Grampa: If you have a glider try\nperforming some stunts!"},
         {1, 0, 0, 0, "Grampa: Aim downward and flip\nup to gain speed and get\nfurther still."},
         {1, 0, 0, 0, "Grampa: And you'll be rewarded in\ncold hard cash as well!"},
         {1, 0, 0, 0, "Grampa: Greater stunts will grant you\nmore money and even fuel\nfor your rockets.."},
         {0, 1, 1, 0, "Tolvo: Squawk!"},
         {1, 0, 0, 0, "Grampa: There are plenty of them.\nGo and discover them all!"},
         {1, 1, 1, 0, "Tolvo: Squawk...?"},
         {1, 1, 0, 0, "Grampa: ..."},
     }},
    {7,
     {
         {1, 0, 0, 0, "Grampa: If you are going really\nfast, you can perform loops!"},
         {1, 0, 0, 0, "Grampa: Tilt the iPhone abruptly when\nyou've gained speed."},
         {1, 0, 0, 0,
          "Grampa: The loop is one of the stunts\nthat grant you some FUEL for the rocket.\nDiscover the rest!"},
         {1, 0, 0, 0, "Grampa: Wait... what on earth\nis an iPhone?"},
     }},
    {10,
     {
         {1, 0, 0, 0, "Grampa: Remember to check your suitcase\nto see if there are any awards\nleft for you to unlock."},
         {1, 0, 0, 0, "Grampa: You can cash in your awards\nand speed up your journey!"},
     }},
    {13,
     {
         {1, 0, 0, 0, "Grampa: Now here comes a tricky one."},
         {1, 0, 0, 0, "Grampa: In order to get perform the\nFalldown stunt you have to..."},
         {1, 0, 0, 0, "Grampa: well, just fall down basically,\nbut wearing nothing but\nyour feathers."},
         {1, 0, 0, 0, "Grampa: Something tells me you are\na natural at that one."},
     }},
    {17,
     {
         {1, 0, 0, 0, "Grampa: To be a real ace, you'll have to\nmaster the Attack Angle."},
         {1, 0, 0, 0, "Grampa: It is the perfect compromise\nbetween gaining speed and\ngetting closer to the ground."},
         {1, 0, 0, 0, "Grampa: All the great pilots know it.\nYou we'll feel it when\nyou get it right."},
         {1, 0, 0, 0, "Grampa: Got that, sonny?"},
         {0, 1, 1, 0, "Tolvo: Squawk! Squawk! Squawk!"},
         {1, 0, 0, 0, "Grampa: Sigh... why do I even bother?"},
     }},
    {25,
     {
         {1, 0, 0, 0, "Grampa: Hello there, sonny!"},
         {1, 0, 0, 0, "Grampa: No advice for you this time.\nI just wanted to bother you."},
     }},
    {30,
     {
         {1, 0, 0, 0, "Grampa: Say, sonny, are you having\na good time?"},
         {1, 0, 0, 0, "Grampa: Tell me, is that award banner\nannoying you?"},
         {1, 0, 0, 0, "Grampa: You know, the one that pops up\nevery time you earn something."},
         {1, 0, 0, 0, "Grampa: I do hope it isn't."},
     }},
    {33,
     {
         {0, 1, 1, 0, "Tolvo: SQUAWK!"},
         {1, 0, 0, 0, "Grampa: Wha...? Can't an old bird\ntake a nap around here?"},
         {1, 0, 0, 0, "Grampa: Fly on, sonny, fly on!"},
         {1, 0, 0, 0, "Grampa: You are almost there.\nI'm so proud of you!"},
         {0, 1, 1, 0, "Tolvo: Squawk! Squawk!"},
         {1, 0, 0, 0, "Grampa: Well... a little proud."},
     }},
};

// Played in the HQ at menu stage 2, once the last distance has passed the half-way line. All its
// lines set the fourth flag, which puts the box at the bottom.
const Script HALF_WAY_SCRIPT = {
    {1, 0, 0, 1, "Grampa: Well done, sonny!\nYou are half way there."},
    {1, 0, 0, 1, "Grampa: Ahead awaits your destination,\nor a crash next to a famous landmark\nof the countries to come."},
    {1, 0, 0, 1, "Grampa: Either way, it will be\nmarvelous!"},
    {0, 1, 1, 1, "Tolvo: SQUAAAWK!"},
};

// The first HQ visit, at menu stage 0. It ends by sending the player to the shop, where
// SHOP_WELCOME_SCRIPT carries on.
const Script HQ_SCRIPT = {
    {1, 0, 0, 1, "Grampa: Ok."},
    {0, 1, 1, 1, "Tolvo: Squawk!"},
    {1, 0, 0, 1, "Grampa: This is your Flying HQ.\nYou can enter the shop,\nreview your awards and\nchange options here."},
    {1, 0, 0, 1, "Grampa: Now go to the shop menu."},
};

// Played at shop stage 0. The text promises that only the kite can be afforded, so it holds only
// while the player's money at that point and the shop prices agree with it.
const Script SHOP_WELCOME_SCRIPT = {
    {1, 0, 0, 0, "Grampa: Welcome to the shop!."},
    {1, 1, 1, 0, "Tolvo: Squawk!"},
    {1, 0, 0, 0,
     "Grampa: Here you will buy all your\ngear and upgrades.\nRight now you can only afford the kite.\nBuy it!."},
};

// Played at shop stage 2, and the one script here whose playing also saves the user.
const Script PILOT_SCRIPT = {
    {1, 0, 0, 0, "Grampa: Congratulations, sonny!\nYou are an authorised pilot now."},
    {1, 0, 0, 0, "Grampa: Or something like that.\nGo back to the HQ to start flying.\nGood luck!!."},
};

// An answer to a refused action rather than a tutorial step, so it has no stage and can be heard
// again.
const Script NO_KITE_SCRIPT = {
    {1, 0, 0, 0, "Grampa: You need to buy the kite first!"},
    {0, 1, 1, 0, "Tolvo: Squawk! Squawk! SQUAWK!"},
};

// Played for MENU_TIPS_BUY without a stage check.
const Script MISSILE_SCRIPT = {
    {1, 0, 0, 1, "Grampa: Missiles? Bah! In my day all\nwe had was the wind..."},
    {1, 0, 0, 1, "Grampa: ...a propeller or two, and\nlots and lots of explosives!"},
};

// The two lines with all four flags at 0 mark neither bird as speaking: they serve for the pauses
// and the announcer, with the text on the left.
const Script ENDING_SCRIPT = {
    {1, 0, 0, 0, "Grampa: Sonny?"},
    {1, 0, 0, 0, "Grampa: Tolvo? Tolvo!! TOLVO!!!"},
    {0, 0, 0, 0, "..."},
    {0, 0, 0, 0, "Random Announcer: Is this the end for our\nyellow little hero?"},
    {0, 0, 0, 0, "......."},
    {0, 1, 1, 0, "Tolvo: Squawk!"},
    {1, 0, 0, 0, "Grampa: You're alive! You're alive!"},
    {1, 0, 0, 0, "Grampa: I always knew you would\nmake it this far!"},
    {0, 1, 1, 0, "Tolvo: Squawk?"},
    {1, 0, 0, 0, "Grampa: Well, not always... but I was\nsure of it for the last 10 miles.\nNow listen closely, sonny."},
    {1, 0, 0, 0, "Grampa: This is only the beginning!\nThe whole nation is proud of you.\nNext: the world flying records!"},
    {0, 1, 1, 0, "Tolvo: Squawk-awk-awk-awk-awk!"},
    {1, 0, 0, 0, "Grampa: Let's go for it!"},
};

// Played at case stage 0. It tells the player that "Ouch!" has just been earned and can be cashed
// in, so that award must be granted before the suitcase is first opened.
const Script CASE_SCRIPT = {
    {1, 0, 0, 1, "Grampa: Let's start with the basics.\nAre you ready, sonny?"},
    {1, 1, 1, 1, "Tolvo: Squawk!"},
    {1, 0, 0, 1, "Grampa: I'll take that as a \"yes\"...\nso, this is your \"traveler suitcase\"."},
    {1, 0, 0, 1, "Grampa: Here you'll find a list of\nthe countries you will -hopefully- fly over\nin your journey.\n"},
    {1, 0, 0, 1, "Grampa: Each country has its own award\nlist."},
    {1, 0, 0, 1, "Grampa: Right now, the only award\navailable is \"Ouch\".\n"},
    {1, 0, 0, 1, "Grampa: And oh, joy! It seems you have\njust earned it!."},
    {1, 0, 0, 1, "Grampa: I would have named it\ndifferently, but anyway..."},
    {1, 0, 0, 1, "Grampa: Touch the green \"Cash In\"\nicon to cash it!."},
    {1, 1, 1, 1, "Tolvo: Squawk...?"},
};

// Played at case stage 2. Its last instruction leads to the HQ, where HQ_SCRIPT is due if the menu
// stage is still 0.
const Script CASE_CLOSING_SCRIPT = {
    {1, 0, 0, 0, "Grampa: Smart boy."},
    {1, 1, 1, 0, "Tolvo: Squawk?"},
    {1, 0, 0, 0, "Grampa: ...never mind."},
    {1, 0, 0, 0,
     "Grampa: Now let's go to your Flying HQ.\nTouch the arrow in the bottom left\ncorner of the screen."},
    {0, 1, 1, 0, "Tolvo: Squaaaaaaawk!"},
};

// Explains the failed first flight and leads into the lessons about cash and gear.
const Script FIRST_FLIGHT_SCRIPT = {
    {1, 0, 0, 0, "Grampa: I told you, silly boy!.\nYou need to earn cash and buy\nthe proper gear."},
    {1, 0, 0, 0, "Grampa: That's the only way you'll ever\nget somewhere."},
    {0, 1, 1, 0, "Tolvo: SQUAWK?!"},
    {1, 0, 0, 0, "Grampa: Let me teach you to be a flying\nace, like I was in the old days."},
};

// The half-way line of the world tour, in distance units.
constexpr float HALF_WAY_DISTANCE = 2925.0f;

}  // namespace

// Calls made from a constructor run this class's own versions, so a class derived from this one
// could not replace the two tables by overriding these methods.
TourClassic::TourClassic() {
    createGameItems();
    createGameCountries();
}

int TourClassic::getType() { return TOUR_CLASSIC; }

std::string TourClassic::getFilePrefix() { return ""; }

// The count comes from the array itself, so a new entry needs no other change. The bird asks for
// the tips once a flight, during the intro.
void TourClassic::handleFlightTips() { playFlightScript(FLIGHT_SCRIPTS, std::size(FLIGHT_SCRIPTS)); }

// Menu and traveler-case calls come every frame: each of their scripts is gated by a tutorial stage
// that it moves on, so it plays once.
void TourClassic::handleMenuTips(MenuTips tips) {
    // The stages live in GameData and are handed to playAtStage as the fields themselves, so that
    // playing a script can move them on. A tip value without a case plays nothing.
    Framework::GameData* data = Framework::GameData::getInstance();
    switch (tips) {
        case MENU_TIPS_HQ:
            // The comparison is strict: 2925 exactly is not enough. The line is half the tour: the
            // country lengths add up to 292500 units, which at 50 units to one of distance make
            // 5850, and half of that is 2925. It is a separate constant, so a change to a
            // country's length must be carried over to it by hand.
            if (data->lastDistance > HALF_WAY_DISTANCE) playAtStage(data->menuTutorialStage, 2, HALF_WAY_SCRIPT);
            // The two scripts need different stages, 2 and 0, so at stage 1 the HQ is silent.
            // Testing stage 2 first also keeps the half-way script from following in the same call
            // on a stage that HQ_SCRIPT has just moved.
            playAtStage(data->menuTutorialStage, 0, HQ_SCRIPT);
            break;
        case MENU_TIPS_SHOP:
            playAtStage(data->shopTutorialStage, 0, SHOP_WELCOME_SCRIPT);
            // This call is repeated every frame, so the save hangs on the result of playAtStage;
            // saving unconditionally would write the user's data on every frame spent in the shop.
            if (playAtStage(data->shopTutorialStage, 2, PILOT_SCRIPT)) data->saveUser();
            break;
        case MENU_TIPS_NO_KITE:
            // This case and the two after it consult no stage: every call asks for the script, so
            // it is the caller that decides how often it is heard.
            playScript(NO_KITE_SCRIPT);
            break;
        case MENU_TIPS_BUY:
            playScript(MISSILE_SCRIPT);
            break;
        case MENU_TIPS_ENDING:
            playScript(ENDING_SCRIPT);
            break;
    }
}

// The suitcase's counterpart of the menu tips, working on its own stage counter. The opening
// script needs stage 0 and the closing one stage 2; at stage 1, while the player is expected to
// cash in the award, neither plays.
void TourClassic::handleAchievementTips() {
    Framework::GameData* data = Framework::GameData::getInstance();
    playAtStage(data->caseTutorialStage, 0, CASE_SCRIPT);
    playAtStage(data->caseTutorialStage, 2, CASE_CLOSING_SCRIPT);
}

// No stage guards this script, so the caller must ask for it only when it is due.
void TourClassic::handleFirstFlightTip() { playScript(FIRST_FLIGHT_SCRIPT); }

// This tour has no dialogue ahead of the ending; the ending itself is played through
// handleMenuTips with MENU_TIPS_ENDING.
void TourClassic::handlePreEndingTip() {}

float TourClassic::getTourVar(TourVar var) {
    // Every variable other than CRASH_HEIGHT gets the tour's length, so a new TourVar needs its
    // own branch here. The length is in world units, 292500 for the present table, and is added up
    // again at each call; dividing by 50 gives the scale of Tolvo::distance.
    return var == CRASH_HEIGHT ? CRASH_HEIGHT_VALUE : sumOfLengths(COUNTRIES, std::size(COUNTRIES));
}

// The remainder keeps the index inside the array: with five phrases, a random 7 picks index 2.
// Unless std::srand has been called, the sequence is the same in every run of the program.
std::string TourClassic::getRandomLoadingPhrase() { return LOADING_PHRASES[std::rand() % std::size(LOADING_PHRASES)]; }

// Country indexes run from 0 to this count less one, 0 to 10 at present; the gating country of an
// award row must stay in that range.
int TourClassic::getCountriesQuantity() { return static_cast<int>(std::size(COUNTRIES)); }

// The tour brings no item table of its own: the type is all that tells the helper which stock to
// fill in.
void TourClassic::createGameItems() { fillShopItems(TOUR_CLASSIC); }

// The table has static storage, so its rows and name strings stay valid for the whole run, unlike
// the award rows, which are built for each call.
void TourClassic::createGameCountries() { fillCountries(COUNTRIES, std::size(COUNTRIES)); }

// Built anew at each call, because many descriptions are formatted. The numbers given to strFormat
// reach only the text, and a row has no field for a threshold: changing the 70 of "Penguin" alters
// what the player reads, not the speed that earns it. The last column is an index into COUNTRIES,
// so inserting a country before others shifts the meaning of the later indexes.
std::vector<TourData::AwardRow> TourClassic::awardRows() {
    // name, description, reward, service id, gating country
    return {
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
}

void TourClassic::createGameAwards() {
    // The vector has to be a named local: fillAwards receives a bare pointer into it, valid only
    // until this method returns.
    const std::vector<AwardRow> rows = awardRows();
    fillAwards(rows.data(), rows.size());
}

TourData::TableSizes TourClassic::tableSizes() {
    // Gives 11 countries and 41 awards for the present tables. Counting the awards builds the full
    // list, with all its formatting, so this is not a call for every frame.
    return {static_cast<int>(std::size(COUNTRIES)), static_cast<int>(awardRows().size())};
}

// For awards earned by an event, with no value to compare. The names come from the second list of
// RULE_NAMES, whose entries are found by position: the null holds the place of an event without a
// name on this tour and must not be removed.
void TourClassic::setGameAward(AwardType type) { setEventAward(RULE_NAMES, type); }

// For awards that depend on a measured value. The names within a group run from the easiest to the
// hardest, as with the speeds 70, 120, 170, 220, 270 and 300 from "Penguin" to "Canvasback duck",
// and that order must be kept when a name is added.
void TourClassic::checkAndSetAward(AwardType type, float value) { checkMeasuredAwards(RULE_NAMES, type, value); }

// Takes neither a type nor a value, so the helper has to find the figures it needs by itself.
void TourClassic::updateStrangeAwards() { updateGatheringAwards(RULE_NAMES); }
