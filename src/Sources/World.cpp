#include "Sources/World.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Utils.h"

namespace Framework {

World* World::getInstance() {
    static World* spInstance = new World();
    return spInstance;
}

void World::setMountains(int, int, int, int) {}

void World::setLandmark(int id) { SystemOut::getInstance()->write(strFormat("-> Setting Landmark %i", id)); }

}  // namespace Framework
