#pragma once

#include "Sources/Entity.h"

namespace Framework {

// The scenery of a flight: one at a time, made by the first getInstance() of a flight and deleted
// with the flight's other entities. It fixes the cliff height for the flight; for now it draws
// nothing of the sky or the scenery.
class World : public Entity {
public:
    static World* getInstance();

    // Takes the cliff height from the Cliff Height level.
    World();
    // Forgets the instance.
    ~World() override;

    // Drawn in screen space, never culled or touched, behind everything else.
    void initialize() override;

    // The mountain kinds the mountain tiles take next, cycling over the tiles.
    void setMountains(int a, int b, int c, int d);
    // Adds a far-background landmark ahead of the protagonist.
    void setLandmark(int id);

    static float sCliffY;      // y of the cliff top where every launch takes place
    static World* spInstance;  // null between flights
};

}  // namespace Framework
