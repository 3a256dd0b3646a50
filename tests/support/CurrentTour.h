#pragma once

#include "Captured.h"
#include "Sources/CommonData.h"
#include "Sources/TourData.h"

// Makes the tour current as the game does on a tour change: its catalogues rebuilt and its progress
// file of the working directory's data folder loaded (a new game when there is none), quietly.
inline void makeTourCurrent(TourType tour) {
    printedBy([tour] {
        SwitchTourData(tour);
        Framework::CommonData::getInstance()->destroy();
        Framework::CommonData::getInstance()->initialize();
    });
}
