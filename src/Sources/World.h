#pragma once

#include <vector>

#include "Sources/Entity.h"

namespace Framework {

class BGTile;

// The scenery of a flight: one at a time, made by the first getInstance() of a flight and deleted
// with the flight's other entities. It fixes the cliff height for the flight and hands the entity
// manager the clouds, the mountain and ground rings, the cliff and, with the trampoline owned, the
// trampoline. It draws only the sky itself: a gradient that darkens as the camera climbs, and stars
// once the bird is high enough.
class World : public Entity {
public:
    static World* getInstance();

    // Builds the scenery, with the cliff height of the Cliff Height level.
    World();
    // Forgets the instance; the tiles belong to the entity manager.
    ~World() override;

    // Drawn in screen space, never culled or touched, behind everything else.
    void initialize() override;
    void render(RenderManager& renderer) override;

    // The mountain kinds the mountain tiles take at their next jump forward, cycling over the
    // tiles; -1 repeats an earlier kind (b and c repeat a, d repeats b).
    void setMountains(int a, int b, int c, int d);
    // Adds the landmark far ahead of the protagonist, on the horizon.
    void setLandmark(int id);
    // The three cloud layers.
    void createClassicClouds();
    // The scrolling star field, fading in as the bird climbs.
    void renderStars(RenderManager& renderer);

    std::vector<BGTile*> mountainTiles;  // left to right at the start; owned by the entity manager

    static float sCliffY;      // y of the cliff top where every launch takes place
    static World* spInstance;  // null between flights
};

}  // namespace Framework
