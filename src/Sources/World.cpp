#include "Sources/World.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Utils.h"
#include "Sources/GameData.h"

namespace Framework {

namespace {

// The cliff top by Cliff Height level: each level raises it.
constexpr float CLIFF_Y[] = {1500, 0, -1000, -2000, -3000, -4000, -5000, -6000};

}  // namespace

float World::sCliffY = 200.0f;
World* World::spInstance = nullptr;

World* World::getInstance() {
    if (!spInstance) spInstance = new World();
    return spInstance;
}

World::World() {
    const int level = GameData::getInstance()->cliffHeightLevel;
    if (level >= 0 && level < 8) sCliffY = CLIFF_Y[level];
}

World::~World() {
    if (spInstance == this) spInstance = nullptr;
}

void World::initialize() {
    touchable = worldSpace = zoomed = cullable = false;
    setZOrder(100);
}

void World::setMountains(int, int, int, int) {}

void World::setLandmark(int id) { SystemOut::getInstance()->write(strFormat("-> Setting Landmark %i", id)); }

}  // namespace Framework
