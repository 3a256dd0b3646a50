#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/TourData.h"
#include "support/RunFolder.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

const char* const FILE_NAME = "GameData.dat";

// A progress file built byte by byte at the offsets of the file format, independent of the record.
struct FileBytes {
    std::string bytes = std::string(492, '\0');

    FileBytes() {
        i32(24, -1).i32(28, -1).i32(76, -1);  // no gear
        for (int i = 0; i < 11; ++i) u8(364 + i, 1);
    }
    FileBytes& i32(size_t offset, int32_t value) {
        std::memcpy(&bytes[offset], &value, 4);  // the test host is little-endian, as the format is
        return *this;
    }
    FileBytes& f32(size_t offset, float value) {
        std::memcpy(&bytes[offset], &value, 4);
        return *this;
    }
    FileBytes& u8(size_t offset, uint8_t value) {
        bytes[offset] = static_cast<char>(value);
        return *this;
    }
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

int32_t i32At(const std::string& bytes, size_t offset) {
    int32_t value;
    std::memcpy(&value, &bytes[offset], 4);
    return value;
}

class Progress : public testing::Test {
protected:
    void SetUp() override { startTour(TOUR_CLASSIC); }
    void TearDown() override {
        fs::remove_all("data");
        fs::create_directory("data");
        startTour(TOUR_CLASSIC);
    }

    // The start-up sequence with an empty data folder: a new game of that tour.
    static void startTour(TourType tour) {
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
    static bool save(const std::string& name = FILE_NAME) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const bool saved = record()->save(name);
        testing::internal::GetCapturedStderr();
        lastLog = testing::internal::GetCapturedStdout();
        return saved;
    }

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
FileBytes storedGame() {
    FileBytes file;
    file.i32(12, 1234).i32(28, 1).i32(72, 5).i32(96, 3).i32(100, 2).i32(104, 41);
    file.u8(108, 1).u8(108 + 3, 1).u8(236 + 3, 1).u8(364, 0).u8(365, 0);
    return file;
}

}  // namespace

TEST_F(Progress, LoadsOnlyWholeFilesAndKeepsTheOthersAside) {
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
        {"long", true, whole + "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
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
            EXPECT_EQ(readFile(file()), whole);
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

TEST_F(Progress, UnusableFilesKeptAsideNeverReplaceEachOther) {
    writeFile(file(), "first");
    load();
    writeFile(file(), "second");
    load();
    EXPECT_EQ(readFile(file("GameData.dat.bad")), "first");
    EXPECT_EQ(readFile(file("GameData.dat.bad.1")), "second");
}

TEST_F(Progress, ValuesOutOfRangeAreBroughtIntoRange) {
    const struct IntCase {
        size_t offset;
        int32_t stored;
        int32_t GameData::*field;
        int32_t loaded;
    } ints[] = {
        {0, -3, &GameData::newAwards, 0},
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
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct FloatCase {
        size_t offset;
        float stored;
        float GameData::*field;
    } floats[] = {{16, inf, &GameData::bestDistance}, {20, nan, &GameData::lastDistance}, {80, -inf, &GameData::fuel}};

    FileBytes file = storedGame();
    for (const IntCase& c : ints) file.i32(c.offset, c.stored);
    for (const FloatCase& c : floats) file.f32(c.offset, c.stored);
    file.i32(36, -2).u8(84, 2).u8(108 + 1, 7).u8(236, 255).u8(364 + 4, 9);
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
    EXPECT_EQ(r->awardsGot, 3);
    EXPECT_EQ(r->countryLocked[4], 1);
    EXPECT_TRUE(data()->countries[4].locked);
}

TEST_F(Progress, FirstCountryIsOpenAfterEveryLoad) {
    writeFile(file(), storedGame().u8(364, 1).bytes);
    load();
    EXPECT_FALSE(data()->countries[0].locked);
}

TEST_F(Progress, AwardCountsComeFromTheTableWhateverTheFileSays) {
    writeFile(file(), storedGame().i32(100, 30).i32(104, 7).bytes);
    const std::string log = load();
    EXPECT_NE(log.find("-> SYNCHRONIZING GAME DATA\n-> ...Awards Qty 7\n"), std::string::npos) << log;
    EXPECT_EQ(record()->awardsTotal, 41);
    EXPECT_EQ(record()->awardsGot, 2);
}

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

        data()->initialize();  // rebuilds everything and loads the file back
        i = 0;
        for (const auto& entry : data()->awards) {
            EXPECT_EQ(entry.second.got, i % 3 == 0) << entry.first;
            EXPECT_EQ(entry.second.pending, i % 2 == 0) << entry.first;
            ++i;
        }
        for (size_t c = 1; c < data()->countries.size(); ++c) EXPECT_EQ(data()->countries[c].locked, c % 2 == 1) << c;
        EXPECT_EQ(record()->awardsGot, (awards + 2) / 3);
        EXPECT_EQ(record()->awardsTotal, awards);
    }
}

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
    EXPECT_EQ(record()->getCompletionPercent(), 0);  // new game

    GameData* r = record();
    r->launcherLevel = r->gliderLevel = 0;
    r->awardsGot = 4;
    r->aerodynamicLevel = r->maxSpeedLevel = r->cliffHeightLevel = r->fuelLevel = 1;
    r->countryLocked[0] = r->countryLocked[3] = r->countryLocked[7] = 0;  // the first does not count
    EXPECT_EQ(r->getCompletionPercent(), 100 * (0 + 0 - 1 + 3 + 4 + 4 + 2) / (41 + 32 + 11));

    r->launcherLevel = r->gliderLevel = r->rocketLevel = 2;
    r->aerodynamicLevel = r->maxSpeedLevel = r->cliffHeightLevel = r->fuelLevel = 7;
    r->awardsGot = 41;
    std::fill(r->countryLocked, r->countryLocked + 11, 0);
    EXPECT_EQ(r->getCompletionPercent(), 100);
}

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

    fs::remove_all("data");
    EXPECT_FALSE(save());
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(Progress, PathsFollowTheWorkingDirectoryWhateverItsLength) {
    // Far beyond any fixed buffer of 1024 bytes.
    fs::path deep = fs::current_path();
    for (int i = 0; i < 12; ++i) deep /= std::string(120, 'a' + i);
    fs::create_directories(deep / "data");
    fs::current_path(deep);
    record()->money = 4321;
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
    fs::create_directories("gone/data");
    fs::current_path("gone");
    fs::remove_all(mFolder.path() / "gone");
    record()->money = 5;
    EXPECT_FALSE(save());
    EXPECT_NE(lastLog.find("-> Cannot read the working directory"), std::string::npos) << lastLog;
    const std::string log = load();
    EXPECT_NE(log.find("-> Cannot read the working directory"), std::string::npos) << log;
    expectNewGame();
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
    }
}
