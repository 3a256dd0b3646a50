#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// A progress file built byte by byte at the offsets of the file format, independent of the record:
// at first a new game of either tour, no gear and every country locked.
struct ProgressBytes {
    std::string bytes = std::string(492, '\0');

    ProgressBytes() {
        i32(24, -1).i32(28, -1).i32(76, -1);  // no gear
        for (int i = 0; i < 12; ++i) u8(364 + i, 1);
    }
    ProgressBytes& i32(size_t offset, int32_t value) {
        std::memcpy(&bytes[offset], &value, 4);  // the test host is little-endian, as the format is
        return *this;
    }
    ProgressBytes& f32(size_t offset, float value) {
        std::memcpy(&bytes[offset], &value, 4);
        return *this;
    }
    ProgressBytes& u8(size_t offset, uint8_t value) {
        bytes[offset] = static_cast<char>(value);
        return *this;
    }
};
