#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Framework {

// The player's progress in the current tour. Its memory image is the progress file: 492 bytes of
// little-endian fields in exactly this order, so members are never added, moved or resized.
class GameData {
public:
    static constexpr int MAX_AWARDS = 128;
    static constexpr int MAX_COUNTRIES = 128;
    static constexpr std::size_t FILE_SIZE = 492;

    static GameData* getInstance();

    // A new game for the current tour; rebuilds the award table.
    void reset();
    // Rebuilds the award table, every award neither got nor pending, and its counters.
    void resetAwards();
    // Reads the named progress file of the data folder; a missing or unusable file gives a new game.
    void load(const std::string& name);
    // Writes the record to the named progress file so that a crash leaves the old or the new file
    // whole. Returns false (after a log line) when the file could not be replaced.
    bool save(const std::string& name);
    void loadUser();
    bool saveUser();
    // The options screen's data reset: a new game, every country but the first locked, saved.
    static void resetGameData();

    bool isTutorialFinished() const;
    int getCompletionPercent() const;
    void updateAwardStrings();
    bool hasOldSaves();
    void migrateSavesFromv105();

    int32_t newAwards;
    int32_t fuelCansPicked;
    int32_t moneyBagsPicked;
    int32_t money;
    float bestDistance;
    float lastDistance;
    int32_t launcherLevel;  // -1 none, else 0..2
    int32_t gliderLevel;
    int32_t reserved1;
    int32_t itemCount[3];  // Spring, Pogo, Rollers
    int32_t itemInUse;     // 0 none, else ITEM_SPRING 1, ITEM_POGO 2, ITEM_ROLLERS 3
    int32_t aerodynamicLevel;
    int32_t maxSpeedLevel;
    int32_t cliffHeightLevel;
    int32_t fuelLevel;
    int32_t reserved2;
    int32_t flights;
    int32_t rocketLevel;
    float fuel;
    uint8_t tourCompleted;
    uint8_t padding[3];
    int32_t caseTutorialStage;
    int32_t menuTutorialStage;
    int32_t shopTutorialStage;
    int32_t awardsGot;
    int32_t awardsTotal;
    // By position in the award table's name order.
    uint8_t awardGot[MAX_AWARDS];
    uint8_t awardPending[MAX_AWARDS];
    uint8_t countryLocked[MAX_COUNTRIES];

private:
    // Pulls values the game cannot use into range, logging each kind that was off.
    void bringIntoRange();
    // Copies the award and country flags between the record and the catalogues.
    void flagsFromCatalogues();
    void flagsToCatalogues();
};

}  // namespace Framework
