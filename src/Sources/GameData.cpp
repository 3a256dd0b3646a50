#include "Sources/GameData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <type_traits>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Utils.h"
#include "Sources/CommonData.h"
#include "Sources/TourData.h"

namespace Framework {

// The record is written and read as it lies in memory: pin the file layout down.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "progress files are little-endian");
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4, "progress files hold IEEE singles");
// Filling the record through a byte pointer needs a trivially copyable type, and offsetof needs
// standard layout.
static_assert(std::is_trivially_copyable<GameData>::value && std::is_standard_layout<GameData>::value);
static_assert(sizeof(GameData) == GameData::FILE_SIZE);
// Offsets are pinned one by one because swapping two fields of equal size would leave the total
// size unchanged.
static_assert(offsetof(GameData, newAwards) == 0 && offsetof(GameData, fuelCansPicked) == 4);
static_assert(offsetof(GameData, moneyBagsPicked) == 8 && offsetof(GameData, money) == 12);
static_assert(offsetof(GameData, bestDistance) == 16 && offsetof(GameData, lastDistance) == 20);
static_assert(offsetof(GameData, launcherLevel) == 24 && offsetof(GameData, gliderLevel) == 28);
static_assert(offsetof(GameData, reserved1) == 32 && offsetof(GameData, itemCount) == 36);
static_assert(offsetof(GameData, itemInUse) == 48 && offsetof(GameData, aerodynamicLevel) == 52);
static_assert(offsetof(GameData, maxSpeedLevel) == 56 && offsetof(GameData, cliffHeightLevel) == 60);
static_assert(offsetof(GameData, fuelLevel) == 64 && offsetof(GameData, reserved2) == 68);
static_assert(offsetof(GameData, flights) == 72 && offsetof(GameData, rocketLevel) == 76);
static_assert(offsetof(GameData, fuel) == 80 && offsetof(GameData, tourCompleted) == 84);
static_assert(offsetof(GameData, caseTutorialStage) == 88 && offsetof(GameData, menuTutorialStage) == 92);
static_assert(offsetof(GameData, shopTutorialStage) == 96 && offsetof(GameData, awardsGot) == 100);
static_assert(offsetof(GameData, awardsTotal) == 104 && offsetof(GameData, awardGot) == 108);
static_assert(offsetof(GameData, awardPending) == 236 && offsetof(GameData, countryLocked) == 364);

namespace {

void log(const std::string& line) { SystemOut::getInstance()->write(line); }

constexpr int NO_LIMIT = std::numeric_limits<int32_t>::max();
constexpr int TOP_GEAR_LEVEL = 2;    // three levels of each gear and launcher
constexpr int TOP_SKILL_LEVEL = 7;   // seven purchasable levels of each skill
constexpr int LAST_ITEM_KIND = 3;    // spring, pogo, rollers

// Both ends are inclusive. The pointer to member lets bringIntoRange clamp the fields in one loop,
// so a new integer field needs a row to be checked. awardsGot and awardsTotal have none because
// load and peek recount them.
struct IntRange {
    int32_t GameData::*field;
    const char* name;
    int32_t low, high;
};

// newAwards indexes nothing, and a record may hold -1 there from before a cash-in could no longer
// drive it below 0: it is kept as stored.
const IntRange INT_RANGES[] = {
    {&GameData::fuelCansPicked, "fuelCansPicked", 0, NO_LIMIT},
    {&GameData::moneyBagsPicked, "moneyBagsPicked", 0, NO_LIMIT},
    {&GameData::money, "money", 0, NO_LIMIT},
    {&GameData::launcherLevel, "launcherLevel", -1, TOP_GEAR_LEVEL},
    {&GameData::gliderLevel, "gliderLevel", -1, TOP_GEAR_LEVEL},
    {&GameData::rocketLevel, "rocketLevel", -1, TOP_GEAR_LEVEL},
    {&GameData::itemInUse, "itemInUse", 0, LAST_ITEM_KIND},
    {&GameData::aerodynamicLevel, "aerodynamicLevel", 0, TOP_SKILL_LEVEL},
    {&GameData::maxSpeedLevel, "maxSpeedLevel", 0, TOP_SKILL_LEVEL},
    {&GameData::cliffHeightLevel, "cliffHeightLevel", 0, TOP_SKILL_LEVEL},
    {&GameData::fuelLevel, "fuelLevel", 0, TOP_SKILL_LEVEL},
    {&GameData::flights, "flights", 0, NO_LIMIT},
    {&GameData::caseTutorialStage, "caseTutorialStage", 0, NO_LIMIT},
    {&GameData::menuTutorialStage, "menuTutorialStage", 0, NO_LIMIT},
    {&GameData::shopTutorialStage, "shopTutorialStage", 0, NO_LIMIT},
};

const std::pair<float GameData::*, const char*> FLOAT_FIELDS[] = {
    {&GameData::bestDistance, "bestDistance"},
    {&GameData::lastDistance, "lastDistance"},
    {&GameData::fuel, "fuel"},
};

void outOfRange(const char* name, const std::string& was, const std::string& now) {
    log("-> Progress value out of range: " + std::string(name) + " " + was + ", set to " + now);
}

int32_t clampInt(int32_t value, int32_t low, int32_t high, const char* name) {
    const int32_t clamped = std::clamp(value, low, high);
    if (clamped != value) outOfRange(name, std::to_string(value), std::to_string(clamped));
    return clamped;
}

// Any non-zero flag counts as set; returns how many were changed.
int normaliseFlags(uint8_t* flags, int count) {
    int changed = 0;
    for (int i = 0; i < count; ++i)
        if (flags[i] > 1) {
            // peek adds the award bytes up, so a stored 255 has to become 1 to count as one award.
            flags[i] = 1;
            ++changed;
        }
    return changed;
}

// The bound for indexing countryLocked, whatever number of countries the tour reports.
int countriesKept() { return std::clamp(GetTour()->getCountriesQuantity(), 0, GameData::MAX_COUNTRIES); }

// Countries the record and the catalogue both hold.
int countriesShared() {
    return std::min<int>(countriesKept(), static_cast<int>(CommonData::getInstance()->countries.size()));
}

std::string errorText() { return std::strerror(errno); }

// "<working directory>//data/<name>", announced on standard error as every open of a progress file is.
bool progressPath(const std::string& name, std::string& path) {
    // Given a null buffer, getcwd allocates the string itself, so it is freed below once it has
    // been copied.
    char* cwd = getcwd(nullptr, 0);
    if (!cwd) {
        log("-> Cannot read the working directory: " + errorText());
        return false;
    }
    // The system reads the double slash as one. The spelling matters all the same, because load
    // and save look the path up as text in pathsNotToReplace.
    path = std::string(cwd) + "/" + "/data/" + name;
    std::free(cwd);
    std::fprintf(stderr, "Open game data file: %s\n", path.c_str());
    return true;
}

// Repeats a read or write until size bytes have moved; false on an error or an early end.
template <typename Byte, typename Transfer>
bool transferAll(Byte* bytes, size_t size, Transfer transfer) {
    while (size > 0) {
        const ssize_t moved = transfer(bytes, size);
        // A signal can interrupt a call before any byte has moved, which is no failure. A short
        // transfer is none either: if 200 of 492 bytes move, the next round asks for the other
        // 292.
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        bytes += moved;
        size -= static_cast<size_t>(moved);
    }
    return true;
}

bool writeAll(int fd, const void* data, size_t size) {
    return transferAll(static_cast<const char*>(data), size,
                       [fd](const char* bytes, size_t count) { return ::write(fd, bytes, count); });
}

bool readAll(int fd, void* data, size_t size) {
    return transferAll(static_cast<char*>(data), size,
                       [fd](char* bytes, size_t count) { return ::read(fd, bytes, count); });
}

// Makes a finished rename survive a power cut.
bool syncFolderOf(const std::string& path) {
    // The rename changes the folder's entry, not the file, so the folder needs its own flush. For
    // "/a/data/x.dat" that is "/a/data".
    const std::string folder = path.substr(0, path.rfind('/'));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Paths whose unusable file could not be kept aside: a save would destroy it, so none is made there.
std::set<std::string>& pathsNotToReplace() {
    // Lives as long as the process: load adds and removes paths, save looks them up.
    static std::set<std::string> sPaths;
    return sPaths;
}

// Anything at all at path, a dangling link included.
bool somethingAt(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Moves a progress file that cannot be loaded out of the way without overwriting anything; false
// when it stays where it is.
bool keepAside(const std::string& path) {
    for (int n = 0; n < 1000; ++n) {
        const std::string aside = path + ".bad" + (n ? "." + std::to_string(n) : "");
        if (somethingAt(aside)) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) {
            log("-> Kept the unusable progress file as " + aside);
            return true;
        }
        log("-> Could not keep the unusable progress file aside: " + errorText() + "; it will not be saved over");
        return false;
    }
    log("-> Could not keep the unusable progress file aside: too many kept already; it will not be saved over");
    return false;
}

constexpr int MAX_LINK_HOPS = 40;  // as many as the system itself follows

// Where a save of the progress file at path lands: path itself or, through the symbolic links it
// names, the name they lead to, so that the links stay. Empty, with the log line that says why, when
// what is there is no regular file (a pipe, a device, a folder) or cannot be reached.
std::string saveDestination(const std::string& path, std::string& refusal) {
    const auto failed = [&](const char* step, int error) {
        refusal = "-> Saving " + path + " failed (" + step + "): " + std::strerror(error) + "; the old file stays";
        return std::string();
    };
    std::string destination = path;
    for (int hop = 0; hop <= MAX_LINK_HOPS; ++hop) {
        struct stat info;
        if (::lstat(destination.c_str(), &info) != 0)
            return errno == ENOENT ? destination : failed("reach", errno);  // nothing there: a file is made
        if (S_ISREG(info.st_mode)) return destination;
        if (!S_ISLNK(info.st_mode)) {
            refusal = "-> Not saving over " + path + ": it is not a regular file";
            return "";
        }
        char target[4096];
        const ssize_t length = ::readlink(destination.c_str(), target, sizeof target);
        if (length < 0) return failed("link", errno);
        if (length == static_cast<ssize_t>(sizeof target)) return failed("link", ENAMETOOLONG);
        const std::string next(target, static_cast<size_t>(length));
        destination = next[0] == '/' ? next : destination.substr(0, destination.rfind('/') + 1) + next;
    }
    return failed("reach", ELOOP);
}

std::string temporaryOf(const std::string& destination) { return destination + ".tmp"; }

// LOADED: the record holds the file's first 492 bytes. MISSING: there is no file. UNUSABLE: what is
// there is no progress file (a folder, a pipe) and stays where it is. KEEP_ASIDE: a progress file
// that cannot be loaded (too short, unreadable), which the next save would destroy.
enum class ReadResult { LOADED, MISSING, UNUSABLE, KEEP_ASIDE };

bool isRegularFile(const struct stat& info, const char* when) {
    if (S_ISREG(info.st_mode)) return true;
    log(std::string("-> The progress file is not a regular file") + when + ": starting a new game");
    return false;
}

// Reads a progress file into record, logging why it could not.
ReadResult readRecord(const std::string& path, GameData& record) {
    log("-> LOADING DATA...");
    struct stat info;
    // Checked before it is opened: opening a pipe for reading would wait for a writer for ever.
    if (::stat(path.c_str(), &info) != 0) {
        // No file is the normal case of a first start, so it is not logged as a problem.
        if (errno == ENOENT) return ReadResult::MISSING;
        log("-> Cannot reach the progress file: " + errorText() + ": starting a new game");
        return ReadResult::UNUSABLE;
    }
    if (!isRegularFile(info, "")) return ReadResult::UNUSABLE;
    // Should a pipe have taken the file's place since the check above, O_NONBLOCK keeps this open
    // from waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        log("-> Cannot open the progress file: " + errorText() + ": starting a new game");
        return ReadResult::KEEP_ASIDE;
    }
    // The branches for a short file and a failed read only log, and leave this result standing.
    ReadResult result = ReadResult::KEEP_ASIDE;
    // Asks about the file actually opened, since the path may have come to name another one after
    // the first check.
    if (::fstat(fd, &info) != 0 || !isRegularFile(info, " any more")) {
        result = ReadResult::UNUSABLE;
    } else if (info.st_size < static_cast<off_t>(GameData::FILE_SIZE)) {
        log(strFormat("-> The progress file holds %lld bytes, not %zu: starting a new game",
                      static_cast<long long>(info.st_size), GameData::FILE_SIZE));
    } else if (!readAll(fd, &record, GameData::FILE_SIZE)) {
        log("-> Cannot read the progress file: " + errorText() + ": starting a new game");
    } else {
        if (info.st_size > static_cast<off_t>(GameData::FILE_SIZE))
            log(strFormat("-> The progress file holds %lld bytes: the bytes after the first %zu are ignored",
                          static_cast<long long>(info.st_size), GameData::FILE_SIZE));
        result = ReadResult::LOADED;
    }
    ::close(fd);
    return result;
}

}  // namespace

GameData* GameData::getInstance() {
    // Value-initialised: every byte, padding and unused flags included, starts as zero.
    static GameData* spInstance = new GameData();
    return spInstance;
}

void GameData::reset() {
    log("-> GameData Reset");
    // startOver zeroes awardsTotal and resetAwards then counts the rebuilt catalogue, so swapping
    // the two calls would leave the total at 0.
    startOver(countriesKept());
    resetAwards();
}

// Leaves awardGot and awardPending alone: peek clears its whole record beforehand, and save
// refills them from the catalogue. The gear levels start at -1, one below the first level, which
// is 0.
void GameData::startOver(int countries) {
    newAwards = fuelCansPicked = moneyBagsPicked = money = 0;
    bestDistance = lastDistance = fuel = 0.0f;
    launcherLevel = gliderLevel = rocketLevel = -1;
    reserved1 = reserved2 = 0;
    std::fill(std::begin(itemCount), std::end(itemCount), 0);
    itemInUse = 0;
    aerodynamicLevel = maxSpeedLevel = cliffHeightLevel = fuelLevel = 0;
    flights = 0;
    tourCompleted = 0;
    caseTutorialStage = menuTutorialStage = shopTutorialStage = 0;
    awardsGot = awardsTotal = 0;
    std::fill(countryLocked, countryLocked + std::clamp(countries, 0, MAX_COUNTRIES), 1);
}

void GameData::resetAwards() {
    log("-> Awards Map Setup");
    GetTour()->createGameAwards();
    newAwards = 0;
    awardsTotal = static_cast<int32_t>(CommonData::getInstance()->awards.size());
}

void GameData::load(const std::string& name) {
    std::string path, refusal;
    GameData read{};
    const bool havePath = progressPath(name, path);
    const ReadResult result = havePath ? readRecord(path, read) : ReadResult::MISSING;
    // Through a link, the file it leads to is the one kept aside, beside itself: the link stays.
    const std::string destination = havePath ? saveDestination(path, refusal) : "";
    if (!destination.empty() && ::unlink(temporaryOf(destination).c_str()) == 0)
        log("-> Removed " + temporaryOf(destination) + ", left by a save that was cut short");
    if (result != ReadResult::KEEP_ASIDE || keepAside(destination))
        pathsNotToReplace().erase(destination);
    else
        pathsNotToReplace().insert(destination);
    if (result == ReadResult::LOADED) {
        log("-> DATA LOADED SUCCESFULLY");
        *this = read;
        bringIntoRange();
        log("-> SYNCHRONIZING GAME DATA");
        log(strFormat("-> ...Awards Qty %i", awardsTotal));
        flagsToCatalogues();
    } else {
        reset();
    }
    if (startsAgain()) reset();
    std::vector<CommonData::Country>& countries = CommonData::getInstance()->countries;
    if (!countries.empty()) countries[0].locked = false;  // every flight starts there
}

// Works from the table sizes it is handed instead of the current tour, so it can describe another
// tour's progress. A file that cannot be loaded is left in place here; only load moves it aside.
GameData GameData::peek(const std::string& name, TourData::TableSizes tables) {
    std::string path;
    GameData record{};
    const bool loaded = progressPath(name, path) && readRecord(path, record) == ReadResult::LOADED;
    if (loaded) record.bringIntoRange();
    if (!loaded || record.startsAgain()) {
        record = GameData{};  // a new game's award table has nothing got
        record.startOver(tables.countries);
    }
    record.awardsTotal = tables.awards;
    record.awardsGot = 0;
    // The total above is the full table size, but flags exist for the first MAX_AWARDS awards
    // only, hence the bound.
    for (int i = 0; i < std::min(tables.awards, MAX_AWARDS); ++i) record.awardsGot += record.awardGot[i];
    return record;
}

bool GameData::save(const std::string& name) {
    std::string path;
    const bool havePath = progressPath(name, path);
    log("SAVING DATA...");
    flagsFromCatalogues();
    if (!havePath) return false;

    std::string refusal;
    const std::string target = saveDestination(path, refusal);
    if (target.empty()) {
        log(refusal);
        return false;
    }
    if (pathsNotToReplace().count(target)) {
        log("-> Not saving over " + path + ": the unusable file there could not be kept aside");
        return false;
    }
    // The old file is replaced only by a complete new one that is already on the disk, made afresh
    // under a name nothing else holds: whatever was left there, a link included, goes first.
    const std::string temporary = temporaryOf(target);
    ::unlink(temporary.c_str());
    const char* failed = nullptr;
    int error = 0;
    auto step = [&](bool done, const char* what) {
        if (!done && !failed) {
            failed = what;
            error = errno;
        }
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    step(fd >= 0, "create");
    if (fd >= 0) {
        step(writeAll(fd, this, FILE_SIZE), "write");
        if (!failed) step(::fsync(fd) == 0, "flush");
        step(::close(fd) == 0, "close");
        if (!failed) step(::rename(temporary.c_str(), target.c_str()) == 0, "rename");
        if (failed) ::unlink(temporary.c_str());
    }
    if (failed) {
        log("-> Saving " + target + " failed (" + failed + "): " + std::strerror(error) + "; the old file stays");
        return false;
    }
    if (!syncFolderOf(target)) {
        log("-> Saved " + target + " but could not flush its folder: " + errorText());
        return false;
    }
    return true;
}

void GameData::loadUser() { load(GetTour()->nameWithPrefix("GameData.dat")); }

bool GameData::saveUser() { return save(GetTour()->nameWithPrefix("GameData.dat")); }

void GameData::resetGameData() {
    GameData* record = getInstance();
    record->reset();
    std::vector<CommonData::Country>& countries = CommonData::getInstance()->countries;
    // The catalogue has to be locked before saveUser, because saving copies its flags over the
    // record's and would bring the old countries back.
    for (int i = 0; i < countriesShared(); ++i) countries[i].locked = true;
    if (!countries.empty()) countries[0].locked = false;
    record->saveUser();
}

// One flight with the shop tutorial at stage 2 begins anew; at stage 3, or with a second flight,
// the record is kept. After a reset flights is 0, so the test no longer holds.
bool GameData::startsAgain() const { return flights == 1 && shopTutorialStage <= 2; }

bool GameData::isTutorialFinished() const {
    return caseTutorialStage >= 3 && menuTutorialStage >= 2 && shopTutorialStage >= 3;
}

int GameData::getCompletionPercent() const { return completionPercent(countriesKept()); }

// With 10 countries and 40 awards the total is 40 + 32 + 10 = 82. Levels 2, -1 and -1 give 2 - 1 -
// 1 + 3 = 3; with 5 awards, 4 skill levels and 3 countries reached that makes 15, and 1500 / 82 is
// cut to 18. The sums run in long long so that large counts cannot overflow.
int GameData::completionPercent(int countries) const {
    const int n = std::clamp(countries, 0, MAX_COUNTRIES);
    long long reached = 0;
    // Starts at 1 because the first country is open from the beginning and is no progress.
    for (int i = 1; i < n; ++i) reached += countryLocked[i] == 0;
    const long long done = 0LL + launcherLevel + gliderLevel + rocketLevel + 3 + awardsGot + aerodynamicLevel +
                           maxSpeedLevel + cliffHeightLevel + fuelLevel + reached;
    const long long total = 0LL + awardsTotal + 32 + n;
    if (total <= 0) return 0;
    return static_cast<int>(std::clamp(100 * done / total, 0LL, 100LL));
}

void GameData::updateAwardStrings() { GetTour()->updateStrangeAwards(); }

bool GameData::hasOldSaves() {
    std::string path;
    if (!progressPath(GetTour()->nameWithPrefix("GameData.dat"), path)) return false;
    // Being able to open the file is the whole test; its size and content are not looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

void GameData::migrateSavesFromv105() {}

void GameData::bringIntoRange() {
    for (const IntRange& range : INT_RANGES)
        this->*range.field = clampInt(this->*range.field, range.low, range.high, range.name);
    for (int32_t& count : itemCount) count = clampInt(count, 0, NO_LIMIT, "itemCount");
    for (const auto& [field, name] : FLOAT_FIELDS) {
        float& value = this->*field;
        // A NaN fails every comparison, so the test below 0 would let it through, as it would
        // positive infinity; isfinite catches both.
        if (!std::isfinite(value) || value < 0.0f) {
            outOfRange(name, strFormat("%g", value), "0");
            value = 0.0f;
        }
    }
    const int flags = normaliseFlags(&tourCompleted, 1) + normaliseFlags(awardGot, MAX_AWARDS) +
                      normaliseFlags(awardPending, MAX_AWARDS) + normaliseFlags(countryLocked, MAX_COUNTRIES);
    if (flags > 0) log(strFormat("-> Progress flags out of range: %i set to 1", flags));
}

void GameData::flagsFromCatalogues() {
    int i = 0;
    // Flags and awards are matched by their place in the iteration order alone. flagsToCatalogues
    // has to walk the same order, and an award inserted in the middle would shift the stored flags
    // of those after it.
    for (const auto& entry : CommonData::getInstance()->awards) {
        if (i == MAX_AWARDS) break;
        awardGot[i] = entry.second.got;
        awardPending[i] = entry.second.pending;
        ++i;
    }
    const std::vector<CommonData::Country>& countries = CommonData::getInstance()->countries;
    for (int c = 0; c < countriesShared(); ++c) countryLocked[c] = countries[c].locked;
}

void GameData::flagsToCatalogues() {
    // The stored counts are dropped and taken from the catalogue again. Awards past MAX_AWARDS
    // keep the flags they have there but still count in both numbers.
    awardsGot = awardsTotal = 0;
    int i = 0;
    for (auto& entry : CommonData::getInstance()->awards) {
        Award& award = entry.second;
        if (i < MAX_AWARDS) {
            award.got = awardGot[i];
            award.pending = awardPending[i];
        }
        awardsGot += award.got;
        ++awardsTotal;
        ++i;
    }
    std::vector<CommonData::Country>& countries = CommonData::getInstance()->countries;
    for (int c = 0; c < countriesShared(); ++c) countries[c].locked = countryLocked[c];
}

}  // namespace Framework
