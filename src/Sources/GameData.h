#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Sources/TourData.h"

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
    // Reads the named progress file of the data folder; a missing or unusable file gives a new game,
    // and a file that is too short or cannot be read is first kept aside as <name>.bad (beside the
    // file a link leads to). A temporary file left by a save that was cut short is removed.
    void load(const std::string& name);
    // Another tour's progress as loading its file would leave it, measured against that tour's tables,
    // without touching the live record, the catalogues or the file.
    static GameData peek(const std::string& name, TourData::TableSizes tables);
    // Writes the record to the named progress file so that a crash leaves the old or the new file
    // whole. Through symbolic links it writes the file they lead to, or creates it where there is none
    // yet; it replaces nothing but a regular file. Returns false (after a log line) when the file could
    // not be written, or what is there is no regular file or an unusable one that was not kept aside.
    bool save(const std::string& name);
    void loadUser();
    bool saveUser();
    // The options screen's data reset: a new game, every country but the first locked, saved.
    static void resetGameData();

    bool isTutorialFinished() const;
    int getCompletionPercent() const;
    // The completion of this record as the progress of a tour with that many countries.
    int completionPercent(int countries) const;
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
    // The fields of a new game, countries locked; the award flags are left as they are.
    void startOver(int countries);
    // A player who left after the first flight without finishing the shop tutorial starts again.
    bool startsAgain() const;
    // Pulls values the game cannot use into range, logging each kind that was off.
    void bringIntoRange();
    // Copies the award and country flags between the record and the catalogues.
    void flagsFromCatalogues();
    void flagsToCatalogues();
};

}  // namespace Framework
