/*
 * Reads the shared CommonData instance as it stands at the call and flattens it into one string:
 * the item lists, then the countries, then the awards. Progress such as locked, got and pending is
 * included, so two texts match only if that state matches too.
 */
#pragma once

#include <string>
#include <vector>

#include "Framework/Utils.h"
#include "Sources/CommonData.h"

// The whole content of the catalogues as text, one record a line, for comparing two builds.
inline std::string catalogueText() {
    using Framework::CommonData;
    CommonData* data = CommonData::getInstance();
    std::string text;
    // The lists are printed without their names, so this order is part of the text.
    const std::vector<CommonData::ItemData>* lists[] = {&data->gliders,           &data->rockets,
                                                        &data->items,             &data->launchers,
                                                        &data->aerodynamicLevels, &data->maxSpeedLevels,
                                                        &data->cliffHeightLevels, &data->fuelLevels};
    for (const auto* list : lists) {
        for (const CommonData::ItemData& item : *list)
            text += strFormat("item %d %d %d %s|%s\n", item.level, item.tag, item.price, item.name.c_str(),
                              item.description.c_str());
        // Closes even an empty list, so an item moved from the end of one list to the start of the
        // next still changes the text.
        text += "--\n";
    }
    for (const CommonData::Country& country : data->countries) {
        // One decimal: lengths 12.31 and 12.34 both print as 12.3.
        text += strFormat("country %s %.1f %d %d %d", country.name.c_str(), country.length, country.reserved,
                          country.landmark, country.locked);
        for (const std::string& name : country.awardNames) text += "|" + name;
        for (int kind : country.mountains) text += strFormat(" %d", kind);
        text += "\n";
    }
    for (const auto& [key, award] : data->awards)
        text += strFormat("award %s=%s|%s %d %s %d %d %.3f %d\n", key.c_str(), award.name.c_str(),
                          award.description.c_str(), award.reward, award.serviceId.c_str(), award.got, award.pending,
                          award.bannerTimer, award.countryIndex);
    return text;
}
