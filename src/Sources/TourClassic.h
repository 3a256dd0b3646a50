#pragma once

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
};
