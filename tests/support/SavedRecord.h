#pragma once

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Sources/GameData.h"

// A progress file of the run folder (by default the world tour's) as the last save left it; all zero
// when there is no file of the right size.
inline Framework::GameData savedRecord(const std::string& name = "GameData.dat") {
    std::ifstream in("data/" + name, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Framework::GameData record{};
    if (bytes.size() == Framework::GameData::FILE_SIZE)
        std::memcpy(static_cast<void*>(&record), bytes.data(), bytes.size());
    return record;
}
