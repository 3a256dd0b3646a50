#pragma once

#include <vector>

#include "Sources/TourData.h"

// The world tour: eleven countries from New Zealand to the USA, with the grandfather as mentor.
class TourClassic : public TourData {
public:
    TourClassic();

    int getType() override;
    std::string getFilePrefix() override;
    void handleFlightTips() override;
    void handleMenuTips(MenuTips tips) override;
    void handleAchievementTips() override;
    void handleFirstFlightTip() override;
    void handlePreEndingTip() override;
    float getTourVar(TourVar var) override;
    std::string getRandomLoadingPhrase() override;
    int getCountriesQuantity() override;
    void createGameItems() override;
    void createGameCountries() override;
    void createGameAwards() override;
    void setGameAward(AwardType type) override;
    void checkAndSetAward(AwardType type, float value) override;
    void updateStrangeAwards() override;

    static TableSizes tableSizes();

private:
    // The award table's rows; the two gathering awards count from the live record.
    static std::vector<AwardRow> awardRows();
};
