/*
 * Checks how the CommonData singleton builds, empties and rebuilds its catalogues for the current
 * tour, and how its award table and records hold what they are given. The catalogues, the tour and
 * GameData are shared by the whole test program. The fixture therefore selects the classic tour
 * before a test, then selects it again and rebuilds the catalogues afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/TourData.h"
#include "support/CatalogueText.h"

using namespace Framework;

namespace {

class Catalogues : public testing::Test {
protected:
    void SetUp() override { SwitchTourData(TOUR_CLASSIC); }
    void TearDown() override {
        // The tour is switched first because initialize() builds the catalogues of whichever tour
        // is current.
        SwitchTourData(TOUR_CLASSIC);
        data()->initialize();
    }

    static CommonData* data() { return CommonData::getInstance(); }
};

}  // namespace

TEST_F(Catalogues, InitializeBuildsTheCurrentTourWithOnlyTheFirstCountryOpen) {
    for (TourType tour : {TOUR_USA, TOUR_CLASSIC}) {
        SwitchTourData(tour);
        data()->destroy();
        // Any value but 0 would do: it shows that initialize() resets the counter.
        GameData::getInstance()->newAwards = 7;
        testing::internal::CaptureStdout();
        data()->initialize();
        // rfind with position 0 matches only at the start, so further output may follow this line.
        EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("-> CommonData Init\n", 0), 0u);
        EXPECT_EQ(GameData::getInstance()->newAwards, 0);
        EXPECT_EQ(data()->gliders.size(), 3u);
        EXPECT_EQ(data()->fuelLevels.size(), 7u);
        ASSERT_EQ(static_cast<int>(data()->countries.size()), GetTour()->getCountriesQuantity());
        for (size_t i = 0; i < data()->countries.size(); ++i) EXPECT_EQ(data()->countries[i].locked, i != 0) << i;
    }
}

TEST_F(Catalogues, InitializeTwiceGivesTheSameCatalogues) {
    data()->initialize();
    const std::string once = catalogueText();
    data()->initialize();
    EXPECT_EQ(catalogueText(), once);
    data()->destroy();
    data()->initialize();
    EXPECT_EQ(catalogueText(), once);
}

TEST_F(Catalogues, DestroyEmptiesEverythingAndMayRepeat) {
    GetTour()->createGameAwards();
    data()->destroy();
    data()->destroy();
    EXPECT_EQ(catalogueText(), "--\n--\n--\n--\n--\n--\n--\n--\n");  // eight empty shop lists, nothing else
    EXPECT_TRUE(data()->countries.empty());
    EXPECT_TRUE(data()->awards.empty());
    // clear() alone would leave the capacity as it was, so a 0 here shows that the storage was
    // given up too.
    EXPECT_EQ(data()->gliders.capacity(), 0u);
    EXPECT_EQ(data()->countries.capacity(), 0u);
}

TEST_F(Catalogues, AwardTableIsOrderedByBytesAndKeepsOneAwardPerName) {
    AwardsManager* manager = AwardsManager::getInstance();
    manager->clearAwards();
    // Added out of order on purpose. Bytes compare as unsigned, so capitals (0x41) come before
    // small letters (0x61) and 0xC3 comes last; a prefix such as "A" precedes "A ".
    for (const char* name : {"b", "\xC3\xA9t\xC3\xA9", "B", "a", "ab", "A", "A "})
        manager->addAward(name, "old", 1, "100004", 0);
    // Set so that the replacement has a flag to lose; overwriting just the texts and numbers would
    // leave it true.
    data()->awards.at("a").got = true;
    manager->addAward("a", "new", 2, "100014", 3);  // replaces the award of that name

    std::vector<std::string> names;
    for (const auto& entry : data()->awards) names.push_back(entry.first);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A ", "B", "a", "ab", "b", "\xC3\xA9t\xC3\xA9"}));
    const Award& replaced = data()->awards.at("a");
    EXPECT_EQ(replaced.description, "new");
    EXPECT_EQ(replaced.reward, 2);
    EXPECT_EQ(replaced.serviceId, "100014");
    EXPECT_EQ(replaced.countryIndex, 3);
    EXPECT_FALSE(replaced.got || replaced.pending);
}

TEST_F(Catalogues, RecordsKeepWhatTheyAreGiven) {
    const std::string awardNames[4] = {"First", "", "Third", ""};
    const int mountains[4] = {1, 2, 3, 4};
    CommonData::Country country("Somewhere", 1234.5f, awardNames, mountains, 9);
    EXPECT_EQ(country.name, "Somewhere");
    EXPECT_EQ(country.length, 1234.5f);
    EXPECT_EQ(country.reserved, 0);
    EXPECT_EQ(country.landmark, 9);
    EXPECT_EQ(country.awardNames, (std::vector<std::string>{"First", "", "Third", ""}));
    EXPECT_EQ(country.mountains, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(country.locked);
    // A new country starts locked, so only a copy that carries the flag over can come out
    // unlocked.
    country.locked = false;
    CommonData::Country copy = country;
    EXPECT_FALSE(copy.locked);

    CommonData::ItemData item(2, 6, 4000, "Pogo", "Pogo...");
    EXPECT_EQ(item.level, 2);
    EXPECT_EQ(item.tag, 6);
    EXPECT_EQ(item.price, 4000);
    EXPECT_EQ(item.name, "Pogo");
    EXPECT_EQ(item.description, "Pogo...");
}
