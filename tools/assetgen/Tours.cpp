/*
 * Holds the two tours as constant tables of countries and flight lengths, built on the first call
 * and shared by reference from then on. The order of the countries matters: the scenery pairs them
 * with landmarks by index, and the banners are numbered by it.
 */
#include "Tours.h"

namespace AssetGen {

float Tour::totalLength() const {
    float sum = 0;
    for (const Country& c : countries) sum += c.length;
    return sum;
}

const Tour& worldTour() {
    // The first country has no landmark of its own, so landmark i belongs to entry i + 1. The
    // lengths add up to 292500.
    static const Tour tour{false,
                           "",
                           {{"New Zealand", 15000},
                            {"Japan", 18000},
                            {"China", 24000},
                            {"India", 27000},
                            {"USSR", 21000},
                            {"France", 30000},
                            {"Italy", 33000},
                            {"Egypt", 27000},
                            {"Argentina", 33000},
                            {"Peru", 34500},
                            {"USA", 30000}}};
    return tour;
}

const Tour& usaTour() {
    // Here landmark i belongs to entry i, and the twelfth entry gets none. The lengths add up to
    // 340500.
    static const Tour tour{true,
                           "us",
                           {{"Florida", 7500},
                            {"Washington D.C.", 24000},
                            {"New York", 24000},
                            {"Massachusetts", 25500},
                            {"Illinois", 27000},
                            {"Texas", 27000},
                            {"South Dakota", 27000},
                            {"Wyoming", 31500},
                            {"Washington", 34500},
                            {"California", 36000},
                            {"Arizona", 37500},
                            {"Nevada", 39000}}};
    return tour;
}

}  // namespace AssetGen
