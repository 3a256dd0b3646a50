#pragma once

#include <vector>

#include "Framework/Utils.h"

namespace Framework {

class Entity;
class RenderManager;

// Owns the entities of a flight and runs them: once a frame it merges the entities added since the
// last frame, sorts by descending z-order when a sort is due, initializes, updates and collides them
// and deletes the dead; it draws them around the camera inside the camera zoom, culled, and hands
// them touches and messages. Entities may add entities at any time: they join at the next update.
class EntityManager {
public:
    // The instance that holds the flight, made on first use.
    static EntityManager* getInstance();

    EntityManager() = default;
    // Deletes every entity it still holds.
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // Takes ownership; the entity joins the live list at the next update.
    void addEntity(Entity* e);
    // The entity is deleted at the end of the next update.
    void removeEntity(Entity* e);
    // Deletes every entity, live or still pending.
    void removeAllEntities();
    // The sender is the entity being processed, or null between passes.
    void sendMessage(Entity* target, int message, int param, void* data);
    // Every live entity but the one being processed.
    void sendMessageToAllEntities(int message, int param, void* data);
    // A TouchType; every touchable entity is told, inside or not.
    void onTouch(int type, int id, _TPoint<float> point);
    void update();
    void render(RenderManager& renderer);

    // Descending z-order.
    static bool sortFunc(Entity const* a, Entity const* b);

    std::vector<Entity*> pendingList;
    std::vector<Entity*> liveList;
    Entity* current = nullptr;  // the entity of the running pass; null between passes
    float cameraX = 0;
    float cameraY = 0;
    bool needsSort = true;

private:
    // Deletes the entity after clearing every creator that points at it.
    void deleteEntity(Entity* e);

    static EntityManager* spInstance;
};

}  // namespace Framework
