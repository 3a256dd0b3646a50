#pragma once

namespace Framework {

// The scenery of the flight; one instance for the run.
class World {
public:
    static World* getInstance();

    // The mountain kinds the mountain tiles take next, cycling over the tiles.
    void setMountains(int a, int b, int c, int d);
    // Adds a far-background landmark ahead of the protagonist.
    void setLandmark(int id);
};

}  // namespace Framework
