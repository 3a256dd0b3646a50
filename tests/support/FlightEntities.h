#pragma once

// The entities of the flight's entity manager of one kind, live or waiting to join.

#include <vector>

#include "Sources/Entity.h"
#include "Sources/EntityManager.h"

template <typename Kind>
std::vector<Kind*> flightEntitiesOf() {
    std::vector<Kind*> found;
    Framework::EntityManager* entities = Framework::EntityManager::getInstance();
    for (auto* list : {&entities->liveList, &entities->pendingList})
        for (Framework::Entity* e : *list)
            if (auto* kind = dynamic_cast<Kind*>(e)) found.push_back(kind);
    return found;
}
