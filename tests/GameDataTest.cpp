#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/ProgressBytes.h"
#include "support/RunFolder.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// The classic tour's file name; the USA tour puts "us" in front of it.
const char* const FILE_NAME = "GameData.dat";

// Gives an empty string for a file that cannot be opened, so a comparison with expected bytes
// fails instead of throwing.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the caller goes on.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Copies the bytes because the offset into the string need not be aligned for an int32_t. The
// caller must make sure that four bytes follow the offset.
int32_t i32At(const std::string& bytes, size_t offset) {
    int32_t value;
    std::memcpy(&value, &bytes[offset], 4);
    return value;
}

class Progress : public testing::Test {
protected:
    void SetUp() override { startTour(TOUR_CLASSIC); }
    // Rebuilds the data folder because a test may have deleted it, and switches back to the
    // classic tour because a test may have left another one active.
    void TearDown() override {
        fs::remove_all("data");
        fs::create_directory("data");
        startTour(TOUR_CLASSIC);
    }

    // The start-up sequence with an empty data folder: a new game of that tour.
    static void startTour(TourType tour) {
        // The tour is chosen first because initialize() builds the catalogues for the current tour
        // and then loads that tour's file. Emptying the folder in between makes that load find
        // nothing, which gives a new game.
        SwitchTourData(tour);
        for (const auto& entry : fs::directory_iterator("data")) fs::remove_all(entry.path());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        data()->initialize();
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
    }

    // Loads the named file of the data folder, returning the log of standard output.
    static std::string load(const std::string& name = FILE_NAME) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        record()->load(name);
        testing::internal::GetCapturedStderr();
        return testing::internal::GetCapturedStdout();
    }
    // Returns whether the save succeeded and leaves its standard output in lastLog; what goes to
    // standard error is dropped. The capture cannot be nested, so callers must not be capturing
    // already.
    static bool save(const std::string& name = FILE_NAME) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const bool saved = record()->save(name);
        testing::internal::GetCapturedStderr();
        lastLog = testing::internal::GetCapturedStdout();
        return saved;
    }

    // A new game has gear levels of -1, nothing earned, and all countries locked except the first.
    // The record and the catalogues are both checked, since a reset of one alone would leave them
    // disagreeing.
    static void expectNewGame() {
        EXPECT_EQ(record()->launcherLevel, -1);
        EXPECT_EQ(record()->gliderLevel, -1);
        EXPECT_EQ(record()->rocketLevel, -1);
        EXPECT_EQ(record()->money, 0);
        EXPECT_EQ(record()->flights, 0);
        EXPECT_EQ(record()->awardsGot, 0);
        EXPECT_EQ(record()->awardsTotal, static_cast<int>(data()->awards.size()));
        for (const auto& entry : data()->awards) EXPECT_FALSE(entry.second.got || entry.second.pending);
        for (size_t i = 0; i < data()->countries.size(); ++i) EXPECT_EQ(data()->countries[i].locked, i != 0) << i;
    }

    static GameData* record() { return GameData::getInstance(); }
    static CommonData* data() { return CommonData::getInstance(); }
    static fs::path file(const std::string& name = FILE_NAME) { return fs::path("data") / name; }

    static inline std::string lastLog;
    RunFolder mFolder;
};

// A stored game: some gear, money, two awards got (positions 0 and 3) and Japan reached.
ProgressBytes storedGame() {
    // Money is at offset 12, glider level at 28, flights at 72, shop tutorial stage at 96 and the
    // two award counts at 100 and 104. One-byte flags follow: awards got from 108, awards pending
    // from 236 and locked countries from 364. Clearing 364 and 365 opens the first two countries.
    ProgressBytes file;
    file.i32(12, 1234).i32(28, 1).i32(72, 5).i32(96, 3).i32(100, 2).i32(104, 41);
    file.u8(108, 1).u8(108 + 3, 1).u8(236 + 3, 1).u8(364, 0).u8(365, 0);
    return file;
}

}  // namespace

// A record is 492 bytes, so 491 is the longest length refused and 492 the shortest accepted. Extra
// bytes are ignored on loading and stay in the file.
TEST_F(Progress, LoadsTheFirstWholeRecordOfAFileAndKeepsShortFilesAside) {
    const std::string whole = storedGame().bytes;
    struct Case {
        const char* kind;
        bool present;
        std::string bytes;
        bool loaded;
    } cases[] = {
        {"missing", false, "", false},
        {"empty", true, "", false},
        {"short", true, whole.substr(0, 100), false},
        {"one byte short", true, whole.substr(0, 491), false},
        {"whole", true, whole, true},
        {"one byte long", true, whole + "x", true},
        {"long", true, whole + std::string(5000, '\xff'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Starting over empties the data folder, so a ".bad" file from one case cannot satisfy the
        // check of the next.
        startTour(TOUR_CLASSIC);
        if (c.present) writeFile(file(), c.bytes);
        load();
        if (c.loaded) {
            EXPECT_EQ(record()->money, 1234);
            EXPECT_EQ(record()->gliderLevel, 1);
            EXPECT_EQ(record()->flights, 5);
            EXPECT_EQ(record()->awardsGot, 2);
            EXPECT_FALSE(data()->countries[1].locked);
            EXPECT_TRUE(data()->countries[2].locked);
            EXPECT_EQ(readFile(file()), c.bytes);
        } else {
            expectNewGame();
            EXPECT_FALSE(fs::exists(file()));
        }
        // A file that could not be used is never destroyed: the next save would have replaced it.
        const bool keptAside = c.present && !c.loaded;
        EXPECT_EQ(fs::exists(file("GameData.dat.bad")), keptAside);
        if (keptAside) {
            EXPECT_EQ(readFile(file("GameData.dat.bad")), c.bytes);
        }
    }
}

// The first unusable file takes the plain ".bad" name and the next one gets a number, so neither
// loses its contents.
TEST_F(Progress, UnusableFilesKeptAsideNeverReplaceEachOther) {
    writeFile(file(), "first");
    load();
    writeFile(file(), "second");
    load();
    EXPECT_EQ(readFile(file("GameData.dat.bad")), "first");
    EXPECT_EQ(readFile(file("GameData.dat.bad.1")), "second");
}

TEST_F(Progress, ValuesOutOfRangeAreBroughtIntoRange) {
    // Gear levels run from -1 to 2, the item in use goes up to 3 and the four skill levels run
    // from 0 to 7. Values beyond a limit take the nearest one, as 100 becomes 7, and the stored 7
    // at offset 60 shows that the limit itself is accepted.
    const struct IntCase {
        size_t offset;
        int32_t stored;
        int32_t GameData::*field;
        int32_t loaded;
    } ints[] = {
        {4, -1, &GameData::fuelCansPicked, 0},
        {12, -50, &GameData::money, 0},
        {24, 3, &GameData::launcherLevel, 2},
        {28, -7, &GameData::gliderLevel, -1},
        {76, 1 << 30, &GameData::rocketLevel, 2},
        {48, 9, &GameData::itemInUse, 3},
        {52, 8, &GameData::aerodynamicLevel, 7},
        {56, -1, &GameData::maxSpeedLevel, 0},
        {60, 7, &GameData::cliffHeightLevel, 7},
        {64, 100, &GameData::fuelLevel, 7},
        {72, -4, &GameData::flights, 0},
        {88, -1, &GameData::caseTutorialStage, 0},
    };
    // Clamping to a range cannot mend a NaN, as its comparisons are false, so non-finite floats
    // are expected to become 0 instead.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct FloatCase {
        size_t offset;
        float stored;
        float GameData::*field;
    } floats[] = {{16, inf, &GameData::bestDistance}, {20, nan, &GameData::lastDistance}, {80, -inf, &GameData::fuel}};

    ProgressBytes file = storedGame();
    for (const IntCase& c : ints) file.i32(c.offset, c.stored);
    for (const FloatCase& c : floats) file.f32(c.offset, c.stored);
    file.i32(36, -2).u8(84, 2).u8(108 + 1, 7).u8(236, 255).u8(364 + 4, 9);
    // The qualified name is needed because the local variable called file hides the fixture's
    // function.
    writeFile(Progress::file(), file.bytes);
    const std::string log = load();

    EXPECT_NE(log.find("-> Progress value out of range: gliderLevel -7, set to -1\n"), std::string::npos) << log;
    EXPECT_NE(log.find("-> Progress value out of range: fuel -inf, set to 0\n"), std::string::npos) << log;
    GameData* r = record();
    for (const IntCase& c : ints) EXPECT_EQ(r->*c.field, c.loaded) << "offset " << c.offset;
    for (const FloatCase& c : floats) EXPECT_EQ(r->*c.field, 0.0f) << "offset " << c.offset;
    EXPECT_EQ(r->itemCount[0], 0);
    // Any non-zero flag is set.
    EXPECT_EQ(r->tourCompleted, 1);
    EXPECT_EQ(r->awardGot[1], 1);
    EXPECT_EQ(r->awardPending[0], 1);
    // Positions 0 and 3 come from the stored game, and position 1 counts because its byte 7 is
    // read as set.
    EXPECT_EQ(r->awardsGot, 3);
    EXPECT_EQ(r->countryLocked[4], 1);
    EXPECT_TRUE(data()->countries[4].locked);
}

// The count indexes nothing, and a record may hold -1 there from before.
TEST_F(Progress, NewAwardsIsLoadedAsStored) {
    for (int32_t stored : {-1, -7, 0, 3}) {
        writeFile(file(), storedGame().i32(0, stored).bytes);
        const std::string log = load();
        EXPECT_EQ(record()->newAwards, stored);
        EXPECT_EQ(log.find("out of range"), std::string::npos) << log;
    }
}

// The stored byte says that the first country is locked; the load must open it anyway.
TEST_F(Progress, FirstCountryIsOpenAfterEveryLoad) {
    writeFile(file(), storedGame().u8(364, 1).bytes);
    load();
    EXPECT_FALSE(data()->countries[0].locked);
}

// The log still shows the 7 read from the file, but the record ends up with the catalogue's 41
// awards and with 2 got, counted from the flags instead of the stored 30.
TEST_F(Progress, AwardCountsComeFromTheTableWhateverTheFileSays) {
    writeFile(file(), storedGame().i32(100, 30).i32(104, 7).bytes);
    const std::string log = load();
    EXPECT_NE(log.find("-> SYNCHRONIZING GAME DATA\n-> ...Awards Qty 7\n"), std::string::npos) << log;
    EXPECT_EQ(record()->awardsTotal, 41);
    EXPECT_EQ(record()->awardsGot, 2);
}

// The two patterns differ on purpose: position 2 is pending but not got, and position 3 is got but
// not pending. Swapped blocks or a shift by one position would therefore show up.
TEST_F(Progress, EveryFlagRoundTripsByItsPositionInNameOrder) {
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        SCOPED_TRACE(tour);
        startTour(tour);
        int i = 0;
        for (auto& entry : data()->awards) {
            entry.second.got = i % 3 == 0;
            entry.second.pending = i % 2 == 0;
            ++i;
        }
        for (size_t c = 0; c < data()->countries.size(); ++c) data()->countries[c].locked = c % 2 == 1;
        const std::string name = tour == TOUR_USA ? "usGameData.dat" : FILE_NAME;
        ASSERT_EQ(GetTour()->nameWithPrefix(FILE_NAME), name);
        ASSERT_TRUE(save(name));

        const std::string bytes = readFile(file(name));
        ASSERT_EQ(bytes.size(), 492u);
        const int awards = static_cast<int>(data()->awards.size());
        for (int a = 0; a < awards; ++a) {
            EXPECT_EQ(int(bytes[108 + a]), int(a % 3 == 0)) << a;
            EXPECT_EQ(int(bytes[236 + a]), int(a % 2 == 0)) << a;
        }
        for (int c = 0; c < GetTour()->getCountriesQuantity(); ++c) EXPECT_EQ(int(bytes[364 + c]), int(c % 2 == 1)) << c;

        // The file in the folder belongs to the current tour, so this load must restore the flags
        // that the rebuild has just cleared.
        data()->initialize();  // rebuilds everything and loads the file back
        i = 0;
        for (const auto& entry : data()->awards) {
            EXPECT_EQ(entry.second.got, i % 3 == 0) << entry.first;
            EXPECT_EQ(entry.second.pending, i % 2 == 0) << entry.first;
            ++i;
        }
        for (size_t c = 1; c < data()->countries.size(); ++c) EXPECT_EQ(data()->countries[c].locked, c % 2 == 1) << c;
        // Rounds up the number of multiples of three: with 41 awards, positions 0, 3 and so on up
        // to 39 make (41 + 2) / 3 = 14.
        EXPECT_EQ(record()->awardsGot, (awards + 2) / 3);
        EXPECT_EQ(record()->awardsTotal, awards);
    }
}

// A record with exactly one flight and a shop stage below 3 is dropped for a new game. Stage 3
// keeps it, and so does any other flight count tried here, even 0 or 2 with the tutorial
// unfinished.
TEST_F(Progress, FirstFlightWithoutTheShopTutorialStartsANewGame) {
    struct Case {
        int flights, shopStage;
        bool kept;
    } cases[] = {{1, 2, false}, {1, 0, false}, {1, 3, true}, {2, 2, true}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flights << " flights, shop stage " << c.shopStage);
        startTour(TOUR_CLASSIC);
        writeFile(file(), storedGame().i32(72, c.flights).i32(96, c.shopStage).bytes);
        load();
        EXPECT_EQ(record()->money, c.kept ? 1234 : 0);
        EXPECT_EQ(record()->awardsGot, c.kept ? 2 : 0);
        EXPECT_EQ(record()->shopTutorialStage, c.kept ? c.shopStage : 0);
    }
}

TEST_F(Progress, CompletionPercent) {
    // The three gear levels of -1 cancel the constant 3 in the sum, which is why a new game comes
    // to exactly 0.
    EXPECT_EQ(record()->getCompletionPercent(), 0);  // new game

    GameData* r = record();
    r->launcherLevel = r->gliderLevel = 0;
    r->awardsGot = 4;
    r->aerodynamicLevel = r->maxSpeedLevel = r->cliffHeightLevel = r->fuelLevel = 1;
    r->countryLocked[0] = r->countryLocked[3] = r->countryLocked[7] = 0;  // the first does not count
    // Gear gives 0 + 0 - 1 + 3, the four skills 4, the awards 4 and the two later countries 2.
    // That is 12 of 84, and the integer division makes it 14 percent.
    EXPECT_EQ(r->getCompletionPercent(), 100 * (0 + 0 - 1 + 3 + 4 + 4 + 2) / (41 + 32 + 11));

    r->launcherLevel = r->gliderLevel = r->rocketLevel = 2;
    r->aerodynamicLevel = r->maxSpeedLevel = r->cliffHeightLevel = r->fuelLevel = 7;
    r->awardsGot = 41;
    std::fill(r->countryLocked, r->countryLocked + 11, 0);
    // By the same sum, everything earned gives 9 + 28 + 41 + 10 = 88 of 84, or 104 percent, so the
    // result has to be held at 100.
    EXPECT_EQ(r->getCompletionPercent(), 100);
}

// The thresholds are 3 for the case stage, 2 for the menu stage and 3 for the shop stage, and
// higher values pass too. Each failing case is one short in a single stage.
TEST_F(Progress, TutorialIsFinishedWhenAllThreeStagesAre) {
    struct Case {
        int caseStage, menuStage, shopStage;
        bool finished;
    } cases[] = {{3, 2, 3, true}, {4, 9, 5, true}, {3, 1, 3, false}, {2, 2, 3, false}, {3, 2, 2, false}};
    for (const Case& c : cases) {
        record()->caseTutorialStage = c.caseStage;
        record()->menuTutorialStage = c.menuStage;
        record()->shopTutorialStage = c.shopStage;
        EXPECT_EQ(record()->isTutorialFinished(), c.finished) << c.caseStage << c.menuStage << c.shopStage;
    }
}

TEST_F(Progress, ResetGameDataStartsOverAndSaves) {
    writeFile(file(), storedGame().bytes);
    load();
    // Changes the catalogue alone, so the test also shows that a reset locks the countries there
    // and not just in the record.
    data()->countries[5].locked = false;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    GameData::resetGameData();
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    expectNewGame();
    const std::string bytes = readFile(file());
    EXPECT_EQ(i32At(bytes, 12), 0);
    EXPECT_EQ(i32At(bytes, 28), -1);
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    EXPECT_EQ(bytes.substr(364, 11), std::string("\0\1\1\1\1\1\1\1\1\1\1", 11));
}

TEST_F(Progress, SaveWritesAWholeFileAndReplacesTheOldOneOnlyWhenItCan) {
    record()->money = 77;
    ASSERT_TRUE(save());
    EXPECT_EQ(readFile(file()).size(), 492u);
    EXPECT_EQ(i32At(readFile(file()), 12), 77);
    EXPECT_FALSE(fs::exists(file("GameData.dat.tmp")));

    // The temporary file cannot be made: the old file stays as it was and the failure is told.
    fs::create_directory(file("GameData.dat.tmp"));
    record()->money = 88;
    EXPECT_FALSE(save());
    EXPECT_NE(lastLog.find("failed"), std::string::npos) << lastLog;
    EXPECT_EQ(i32At(readFile(file()), 12), 77);
    fs::remove(file("GameData.dat.tmp"));

    // A save does not create the data folder; it reports failure. TearDown puts the folder back.
    fs::remove_all("data");
    EXPECT_FALSE(save());
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(Progress, PathsFollowTheWorkingDirectoryWhateverItsLength) {
    // Far beyond any fixed buffer of 1024 bytes.
    fs::path deep = fs::current_path();
    // Twelve names of 120 characters, each with a separator, add 1452 characters, while a single
    // name stays within the usual limit of 255.
    for (int i = 0; i < 12; ++i) deep /= std::string(120, 'a' + i);
    fs::create_directories(deep / "data");
    fs::current_path(deep);
    record()->money = 4321;
    // Captured here rather than through save(), which drops standard error, because the opened
    // path is printed there.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const bool saved = record()->save(FILE_NAME);
    testing::internal::GetCapturedStdout();
    const std::string opened = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(saved);
    EXPECT_EQ(opened, "Open game data file: " + deep.string() + "//data/GameData.dat\n");
    record()->money = 0;
    load();
    EXPECT_EQ(record()->money, 4321);
    fs::current_path(mFolder.path());
}

TEST_F(Progress, LostWorkingDirectoryIsAFailureNotACrash) {
    // Removing the current directory leaves the process in a folder without a path, so asking for
    // the working directory fails. The load must then fall back to a new game, which clears the
    // money set below.
    fs::create_directories("gone/data");
    fs::current_path("gone");
    fs::remove_all(mFolder.path() / "gone");
    record()->money = 5;
    EXPECT_FALSE(save());
    EXPECT_NE(lastLog.find("-> Cannot read the working directory"), std::string::npos) << lastLog;
    const std::string log = load();
    EXPECT_NE(log.find("-> Cannot read the working directory"), std::string::npos) << log;
    expectNewGame();
    // TearDown works with relative paths and needs an existing working directory.
    fs::current_path(mFolder.path());
}

// A player's file survives a crash at any moment of a save: what is left is a whole record, the old
// one or the new one.
TEST_F(Progress, SavesKilledAtRandomMomentsLeaveAWholeFile) {
    record()->money = record()->moneyBagsPicked = 0;
    ASSERT_TRUE(save());
    std::mt19937 random(12345);
    int lastSeen = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            for (int32_t n = (round + 1) * 1000000;; ++n) {
                record()->money = record()->moneyBagsPicked = n;
                record()->save(FILE_NAME);
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const std::string bytes = readFile(file());
        ASSERT_EQ(bytes.size(), 492u) << "round " << round;
        const int32_t money = i32At(bytes, 12);
        EXPECT_EQ(i32At(bytes, 8), money) << "round " << round;
        EXPECT_TRUE(money == lastSeen || money / 1000000 == round + 1) << money << " in round " << round;
        lastSeen = money;
        load();
        EXPECT_EQ(record()->money, money);
        EXPECT_FALSE(fs::exists(fs::symlink_status(file("GameData.dat.tmp")))) << "round " << round;
    }
}

// ---------------------------------------------------------------- files a player may leave behind

// Something that is not a file stands where the progress file should: a new game starts at once
// (a pipe must not hold the game up waiting for a writer) and nothing is moved.
TEST_F(Progress, WhatIsNoRegularFileGivesANewGameAtOnceAndStaysWhereItIs) {
    // The lambdas return void, as ASSERT_EQ requires of the function it stands in.
    const struct {
        const char* kind;
        void (*make)(const fs::path&);
        fs::file_type type;
    } cases[] = {
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        startTour(TOUR_CLASSIC);
        record()->money = 99;
        c.make(file());
        alarm(20);  // a load that blocks ends the test instead of hanging it
        const std::string log = load();
        alarm(0);
        EXPECT_NE(log.find("-> The progress file is not a regular file: starting a new game"), std::string::npos)
            << log;
        expectNewGame();
        // Checks the type of the entry itself, so a pipe or folder that was replaced by a new file
        // would be noticed.
        EXPECT_EQ(fs::symlink_status(file()).type(), c.type);
        EXPECT_FALSE(fs::exists(file("GameData.dat.bad")));
        fs::remove_all(file());
    }
}

// A file the player cannot read is no missing file: it is kept aside before the new game's first
// save. Permissions do not stop root, so the load runs in a child that has dropped to "nobody".
TEST_F(Progress, AFileThatCannotBeReadIsKeptAsideBeforeANewGameIsSaved) {
    const std::string stored = storedGame().bytes;
    writeFile(file(), stored);
    fs::permissions(file(), fs::perms::none);
    const uid_t nobody = 65534;
    // Root has to open the way for the unprivileged child: it needs search permission on the run
    // folder, and ownership of the data folder to rename and create files there.
    if (geteuid() == 0) {
        // The child reaches the run folder and writes into its data folder.
        fs::permissions(mFolder.path(), fs::perms::others_exec, fs::perm_options::add);
        ASSERT_EQ(chown("data", nobody, nobody), 0);
    }
    enum { DONE = 0, CANNOT_DROP = 77, STILL_READABLE = 78 };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        // Groups are dropped before the user, because a process that has given up root may no
        // longer change them. The child leaves through _exit so that it does not run the exit
        // handlers or flush the buffers copied from the parent.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(CANNOT_DROP);
        // Some systems let the child read the file in spite of its permissions; the case cannot be
        // set up there, and the parent skips the test.
        const int readable = ::open(file().c_str(), O_RDONLY);
        if (readable >= 0) _exit(STILL_READABLE);
        record()->load(FILE_NAME);
        record()->money = 9;
        // The stored game has 5 flights, so 0 shows that the load really began a new game before
        // the save is tried.
        _exit(record()->flights == 0 && record()->save(FILE_NAME) ? DONE : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == CANNOT_DROP || WEXITSTATUS(status) == STILL_READABLE)
        GTEST_SKIP() << "cannot make a file unreadable here: no unprivileged user to drop to";
    EXPECT_EQ(WEXITSTATUS(status), DONE) << "a new game, saved";
    EXPECT_EQ(readFile(file("GameData.dat.bad")), stored);
    const std::string saved = readFile(file());
    ASSERT_EQ(saved.size(), 492u);
    EXPECT_EQ(i32At(saved, 12), 9);
}

// With every name for keeping it aside taken, an unusable file is never saved over.
TEST_F(Progress, AnUnusableFileThatCannotBeKeptAsideIsNotSavedOver) {
    // Takes the plain ".bad" name for n = 0 and ".bad.1" to ".bad.999" for the rest, which uses up
    // all the names the load tries.
    for (int n = 0; n < 1000; ++n) writeFile(file("GameData.dat.bad" + (n ? "." + std::to_string(n) : "")), "old");
    writeFile(file(), "short");
    std::string log = load();
    EXPECT_NE(log.find("too many kept already"), std::string::npos) << log;
    expectNewGame();
    record()->money = 5;
    // Saving has to fail here, since the unusable file still stands under the real name and would
    // be lost.
    EXPECT_FALSE(save());
    EXPECT_NE(lastLog.find("-> Not saving over"), std::string::npos) << lastLog;
    EXPECT_EQ(readFile(file()), "short");

    // Once a name is free again the next load keeps it aside, and saving works again.
    fs::remove(file("GameData.dat.bad.500"));
    load();
    EXPECT_EQ(readFile(file("GameData.dat.bad.500")), "short");
    EXPECT_TRUE(save());
    EXPECT_EQ(readFile(file()).size(), 492u);
}

// A progress file that is a symbolic link is read through it and saved where it points.
TEST_F(Progress, ALinkedFileIsSavedWhereTheLinkPoints) {
    fs::create_directories("elsewhere");
    // A relative link is resolved from the folder that holds it, so the text "kept/progress"
    // inside data leads to data/kept/progress. That is why the target and the link text are given
    // separately.
    const struct {
        const char* kind;
        fs::path target;  // where the file lies
        fs::path link;    // what the link says
    } cases[] = {
        {"relative", file("kept/progress"), "kept/progress"},
        {"absolute", fs::absolute("elsewhere/progress"), fs::absolute("elsewhere/progress")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::create_directories(c.target.parent_path());
        writeFile(c.target, storedGame().bytes);
        fs::create_symlink(c.link, file());
        load();
        EXPECT_EQ(record()->money, 1234);
        record()->money = 4321;
        ASSERT_TRUE(save());
        // Replacing the link itself with a new file would also store the money, so the link, its
        // text and the target are checked one by one.
        EXPECT_TRUE(fs::is_symlink(file()));
        EXPECT_EQ(fs::read_symlink(file()), c.link);
        EXPECT_EQ(i32At(readFile(c.target), 12), 4321);
        EXPECT_FALSE(fs::exists(c.target.string() + ".tmp"));
        EXPECT_FALSE(fs::exists(file("GameData.dat.tmp")));
        fs::remove(file());
    }
}

namespace {

std::string recordImage() { return std::string(reinterpret_cast<const char*>(GameData::getInstance()), 492); }

// A file by its bytes, in words when they are exactly those of the stored game or of the record.
std::string describeFile(const std::string& bytes) {
    if (bytes == storedGame().bytes) return "the stored game";
    if (bytes == recordImage()) return "the record as saved";
    return "file " + bytes;
}

// Everything under the run folder, as loads and saves leave it: a file by its bytes, a link by where
// it leads ("link to ..."), anything else by its kind.
std::map<std::string, std::string> runFolderContents() {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        std::string& what = contents[entry.path().lexically_relative(".").string()];
        switch (entry.symlink_status().type()) {
            case fs::file_type::symlink: what = "link to " + fs::read_symlink(entry.path()).string(); break;
            case fs::file_type::regular: what = describeFile(readFile(entry.path())); break;
            case fs::file_type::fifo: what = "pipe"; break;
            case fs::file_type::character: what = "device"; break;
            case fs::file_type::directory: what = "folder"; break;
            default: what = "something else";
        }
    }
    return contents;
}

// Makes files and links described as runFolderContents describes them.
void place(const std::map<std::string, std::string>& contents) {
    for (const auto& [name, what] : contents) {
        if (what.rfind("file ", 0) == 0) writeFile(name, what.substr(5));
        if (what.rfind("link to ", 0) == 0) fs::create_symlink(what.substr(8), name);
    }
}

// A fresh folder beside the data folder for what links lead to.
void freshElsewhere() {
    fs::remove_all("elsewhere");
    fs::create_directory("elsewhere");
}

}  // namespace

// Whatever the progress file's name leads to, when it is no regular file, is neither read, moved nor
// saved over: a new game starts and every save says once that it does not save.
TEST_F(Progress, NothingButARegularFileIsSavedOver) {
    const struct {
        const char* kind;
        // Makes what the progress file's name leads to; false when this system does not allow it.
        bool (*make)();
    } cases[] = {
        {"pipe", [] { return mkfifo("data/GameData.dat", 0644) == 0; }},
        {"link to a pipe",
         [] { return mkfifo("elsewhere/pipe", 0644) == 0 && symlink("../elsewhere/pipe", "data/GameData.dat") == 0; }},
        {"link to a link to a pipe",
         [] {
             return mkfifo("elsewhere/pipe", 0644) == 0 && symlink("pipe", "elsewhere/hop") == 0 &&
                    symlink("../elsewhere/hop", "data/GameData.dat") == 0;
         }},
        {"link to a folder",
         [] { return mkdir("elsewhere/folder", 0755) == 0 && symlink("../elsewhere/folder", "data/GameData.dat") == 0; }},
        // The null device's numbers: harmless to write, and a save that replaced it would show.
        {"link to a device",
         [] {
             return mknod("elsewhere/null", S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                    symlink("../elsewhere/null", "data/GameData.dat") == 0;
         }},
    };
    std::string refused;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        startTour(TOUR_CLASSIC);
        freshElsewhere();
        if (!c.make()) {
            refused += std::string(refused.empty() ? "" : ", ") + c.kind + " (" + std::strerror(errno) + ")";
            continue;
        }
        const auto before = runFolderContents();
        alarm(20);  // a load or save that blocks on a pipe ends the test instead of hanging it
        const std::string loadLog = load();
        alarm(0);
        EXPECT_NE(loadLog.find("-> The progress file is not a regular file: starting a new game"), std::string::npos)
            << loadLog;
        expectNewGame();
        record()->money = 77;
        alarm(20);
        EXPECT_FALSE(save());
        alarm(0);
        EXPECT_EQ(countOf(lastLog, "-> Not saving over "), 1) << lastLog;
        EXPECT_NE(lastLog.find("//data/GameData.dat: it is not a regular file\n"), std::string::npos) << lastLog;
        EXPECT_EQ(runFolderContents(), before);
    }
    if (!refused.empty()) GTEST_SKIP() << "this system refused to make: " << refused;
}

// A link the player made stays a link: a save writes where it leads, creating the file there when
// there is none, and a file it leads to that cannot be used is kept aside beside that file.
TEST_F(Progress, ALinkStaysALinkAndNoBytesAreLost) {
    const struct {
        const char* kind;
        const char* leadsTo;
        std::map<std::string, std::string> there;  // what the link finds
        bool saved;
        std::map<std::string, std::string> after;  // in elsewhere/ after a load and a save
    } cases[] = {
        {"dangling", "../elsewhere/progress", {}, true, {{"elsewhere/progress", "the record as saved"}}},
        {"dangling into no folder", "../nowhere/progress", {}, false, {}},
        {"to a short file",
         "../elsewhere/progress",
         {{"elsewhere/progress", "file short"}},
         true,
         {{"elsewhere/progress", "the record as saved"}, {"elsewhere/progress.bad", "file short"}}},
        {"to a link to a short file",
         "../elsewhere/hop",
         {{"elsewhere/progress", "file short"}, {"elsewhere/hop", "link to progress"}},
         true,
         {{"elsewhere/hop", "link to progress"},
          {"elsewhere/progress", "the record as saved"},
          {"elsewhere/progress.bad", "file short"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        startTour(TOUR_CLASSIC);
        freshElsewhere();
        place(c.there);
        fs::create_symlink(c.leadsTo, file());
        load();
        expectNewGame();
        EXPECT_EQ(save(), c.saved) << lastLog;

        std::map<std::string, std::string> expected = {
            {"data", "folder"}, {"data/GameData.dat", std::string("link to ") + c.leadsTo}, {"elsewhere", "folder"}};
        expected.insert(c.after.begin(), c.after.end());
        EXPECT_EQ(runFolderContents(), expected);
    }
}

// Whatever already holds the temporary file's name, a link, a hard link to another file or a file a
// save left, is removed, never written through.
TEST_F(Progress, ATemporaryFileAlreadyThereIsNeverWrittenThrough) {
    const struct {
        const char* kind;
        bool linked;  // the progress file is a link to elsewhere/progress
        void (*place)(const char* temporary);
    } cases[] = {
        {"link", false, [](const char* t) { fs::create_symlink("../elsewhere/victim", t); }},
        {"dangling link", false, [](const char* t) { fs::create_symlink("../elsewhere/none", t); }},
        {"hard link", false, [](const char* t) { fs::create_hard_link("elsewhere/victim", t); }},
        {"link beside a linked file", true, [](const char* t) { fs::create_symlink("victim", t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        startTour(TOUR_CLASSIC);
        freshElsewhere();
        writeFile("elsewhere/victim", "precious");
        const fs::path progress = c.linked ? fs::path("elsewhere/progress") : file();
        writeFile(progress, storedGame().bytes);
        if (c.linked) fs::create_symlink("../elsewhere/progress", file());
        load();
        c.place((progress.string() + ".tmp").c_str());
        record()->money = 4321;
        ASSERT_TRUE(save()) << lastLog;

        std::map<std::string, std::string> expected = {
            {"data", "folder"}, {"elsewhere", "folder"}, {"elsewhere/victim", "file precious"}};
        expected[progress.string()] = "the record as saved";
        if (c.linked) expected["data/GameData.dat"] = "link to ../elsewhere/progress";
        EXPECT_EQ(runFolderContents(), expected);
        EXPECT_EQ(i32At(readFile(progress), 12), 4321);
    }
}

// A save killed between writing its temporary file and renaming it leaves the temporary behind;
// the next start removes it and loads the whole file that stayed.
TEST_F(Progress, ATemporaryFileLeftByASaveCutShortIsRemovedAtTheNextStart) {
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "plain");
        startTour(TOUR_CLASSIC);
        freshElsewhere();
        const fs::path progress = linked ? fs::path("elsewhere/progress") : file();
        writeFile(progress, storedGame().bytes);
        writeFile(progress.string() + ".tmp", storedGame().bytes.substr(0, 200));
        if (linked) fs::create_symlink("../elsewhere/progress", file());
        const std::string log = load();
        EXPECT_EQ(record()->money, 1234);
        EXPECT_EQ(countOf(log, "-> Removed "), 1) << log;

        std::map<std::string, std::string> expected = {
            {"data", "folder"}, {"elsewhere", "folder"}, {progress.string(), "the stored game"}};
        if (linked) expected["data/GameData.dat"] = "link to ../elsewhere/progress";
        EXPECT_EQ(runFolderContents(), expected);
    }
}

// ---------------------------------------------------------------- another tour's file

TEST_F(Progress, TableSizesAreThoseTheCataloguesAreBuiltWith) {
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        startTour(tour);
        const TourData::TableSizes sizes = TourData::tableSizesOf(tour);
        EXPECT_EQ(sizes.countries, static_cast<int>(data()->countries.size())) << tour;
        EXPECT_EQ(sizes.awards, static_cast<int>(data()->awards.size())) << tour;
    }
}

// The other tour's file is measured with its own tables; neither the live record, nor the
// catalogues, nor the file change.
TEST_F(Progress, PeekingAtAnotherToursFileTouchesNothing) {
    writeFile(file(), storedGame().bytes);
    load();
    // This flag is set in the catalogue but not in the record. A peek that went through the normal
    // load would refresh the catalogue and lose it.
    data()->awards.begin()->second.pending = true;
    const std::string liveBefore(reinterpret_cast<const char*>(record()), sizeof(GameData));
    const std::vector<bool> lockedBefore = [] {
        std::vector<bool> locked;
        for (const auto& country : data()->countries) locked.push_back(country.locked);
        return locked;
    }();

    // USA progress: gear 1 + 0 + 0 (+3), skills 2, awards at positions 0, 40 and 41 got, states 1 to 3
    // reached; the last award lies beyond the world tour's 41.
    ProgressBytes usa;
    usa.i32(24, 1).i32(28, 0).i32(76, 0).i32(52, 2).i32(72, 9).i32(88, 3).i32(92, 2).i32(96, 3);
    usa.u8(108, 1).u8(108 + 40, 1).u8(108 + 41, 1).u8(365, 0).u8(366, 0).u8(367, 0);
    usa.i32(100, 77).i32(104, 5);  // counts in the file are not believed
    writeFile(file("usGameData.dat"), usa.bytes);

    const GameData other = GameData::peek("usGameData.dat", TourData::tableSizesOf(TOUR_USA));
    EXPECT_EQ(other.awardsGot, 3);
    EXPECT_EQ(other.awardsTotal, 42);
    // Gear gives 1 + 0 + 0 + 3, awards 3, skills 2 and countries 3, which makes 12 of 86, or 13
    // percent after the division. The USA tables have 42 awards and 12 countries.
    EXPECT_EQ(other.completionPercent(12), 100 * (1 + 0 + 0 + 3 + 3 + 2 + 3) / (42 + 32 + 12));
    EXPECT_TRUE(other.isTutorialFinished());
    // The same file measured as the world tour's misses the award beyond its table.
    EXPECT_EQ(GameData::peek("usGameData.dat", TourData::tableSizesOf(TOUR_CLASSIC)).awardsGot, 2);

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record()), sizeof(GameData)), liveBefore);
    for (size_t i = 0; i < lockedBefore.size(); ++i) EXPECT_EQ(data()->countries[i].locked, lockedBefore[i]) << i;
    EXPECT_TRUE(data()->awards.begin()->second.pending);
    EXPECT_EQ(readFile(file("usGameData.dat")), usa.bytes);
}

// Peeking applies the same rules as a load, including the one about the first flight, but it must
// not move a file aside.
TEST_F(Progress, PeekingAtAFileThatLoadsAsANewGameGivesNoProgress) {
    const TourData::TableSizes usa = TourData::tableSizesOf(TOUR_USA);
    const struct {
        const char* kind;
        bool present;
        std::string bytes;
    } cases[] = {
        {"missing", false, ""},
        {"short", true, storedGame().bytes.substr(0, 300)},
        {"first flight, shop tutorial unfinished", true, storedGame().i32(72, 1).i32(96, 2).bytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::remove(file("usGameData.dat"));
        if (c.present) writeFile(file("usGameData.dat"), c.bytes);
        testing::internal::CaptureStdout();
        const GameData other = GameData::peek("usGameData.dat", usa);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(other.completionPercent(usa.countries), 0);
        EXPECT_EQ(other.awardsGot, 0);
        EXPECT_EQ(other.money, 0);
        EXPECT_FALSE(other.isTutorialFinished());
        // Even the first country is still locked in a peeked record. The percentage is unaffected,
        // since it does not count that country.
        for (int i = 0; i < usa.countries; ++i) EXPECT_EQ(other.countryLocked[i], 1) << i;
        // Left for the tour's own load to keep aside.
        EXPECT_EQ(fs::exists(file("usGameData.dat")), c.present);
        EXPECT_FALSE(fs::exists(file("usGameData.dat.bad")));
    }
}
