#pragma once

#include <string>
#include <vector>

namespace AssetGen {

struct Country {
    std::string name;
    float length;  // world units along the flight
};

// What differs between the two tours' artwork: the file prefix and the countries.
struct Tour {
    bool usa;
    std::string prefix;
    std::vector<Country> countries;

    std::string file(const std::string& name) const { return prefix + name; }
    float totalLength() const;
};

const Tour& worldTour();
const Tour& usaTour();

}  // namespace AssetGen
