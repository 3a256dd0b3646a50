// Loads arbitrary bytes as a progress file: nothing may crash, and what the game reads afterwards
// must be in range. The tour choice's look at the same file, measured as either tour's, must leave
// the file as it was and give a completion in range.
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/TourData.h"

using Framework::CommonData;
using Framework::GameData;

namespace {

// The fuzzer's own folder, and the run folder the game reads its data/ from.
std::filesystem::path gStart, gRun;

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

void check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "tolvo-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    gStart = fs::current_path();
    gRun = folder;
    fs::create_directory(gRun / "data");
    fs::current_path(gRun);
    CommonData::getInstance()->initialize();
    fs::current_path(gStart);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(gRun, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    namespace fs = std::filesystem;
    fs::current_path(gRun);
    std::ofstream("data/GameData.dat", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        const TourData::TableSizes tables = TourData::tableSizesOf(tour);
        const GameData other = GameData::peek("GameData.dat", tables);
        check(inRange(other.completionPercent(tables.countries), 0, 100));
        check(inRange(other.awardsGot, 0, tables.awards));
    }
    std::ifstream kept("data/GameData.dat", std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()};
    check(after == std::string(reinterpret_cast<const char*>(bytes), size));

    GameData* record = GameData::getInstance();
    record->load("GameData.dat");

    for (int level : {record->launcherLevel, record->gliderLevel, record->rocketLevel}) check(inRange(level, -1, 2));
    for (int level : {record->aerodynamicLevel, record->maxSpeedLevel, record->cliffHeightLevel, record->fuelLevel})
        check(inRange(level, 0, 7));
    check(inRange(record->itemInUse, 0, 3));
    for (int count : record->itemCount) check(count >= 0);
    for (float value : {record->bestDistance, record->lastDistance, record->fuel})
        check(std::isfinite(value) && value >= 0.0f);
    check(record->tourCompleted <= 1);
    check(record->awardsTotal == static_cast<int>(CommonData::getInstance()->awards.size()));
    check(!CommonData::getInstance()->countries.at(0).locked);
    check(inRange(record->getCompletionPercent(), 0, 100));

    for (const auto& entry : fs::directory_iterator("data")) fs::remove(entry.path());
    fs::current_path(gStart);
    return 0;
}
