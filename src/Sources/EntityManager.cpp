/*
 * Runs the entities through one shared live list, which the update, draw, touch and message passes
 * walk by index. New entities wait in a pending list, so the live list keeps its length while a
 * pass runs. Dying only clears a flag; the sweep at the end of an update takes the dead out and
 * deletes them. The entity being updated or touched is held in current, which supplies the creator
 * of whatever it adds and the sender of whatever it sends. Drawing writes each entity's visible
 * flag, which the next update can read.
 */
#include "Sources/EntityManager.h"

#include <algorithm>
#include <cmath>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/State_Manager/AppState.h"
#include "Sources/Entity.h"
#include "Sources/Game_States/Game.h"

namespace Framework {

namespace {

// Scenery far below the camera is drawn no further down than this, camera-relative.
constexpr float LOWEST_OFFSET = 2500.0f;

// Puts what follows into the camera zoom. The near layer scales about the camera by the zoom and
// shows a point (px, py) at (z px, z py + 40); the far layer keeps a fixed scale of 0.75 and only
// shifts with the zoom, landing at (0.75 px + 80, 0.75 py + 53.33 + 262.5 (z - 0.5)).
void applyZoom(RenderManager& renderer, float cameraX, float cameraY, float z, bool farLayer) {
    renderer.translateMatrix(-240 - cameraX, -160 - cameraY, 0);
    if (farLayer) {
        renderer.scaleMatrix(0.75f, 0.75f, 0.75f);
        renderer.translateMatrix(0, (z - 0.5f) * 350, 0);
        renderer.translateMatrix((320 + cameraX) / 0.75f, (213.33333f + cameraY) / 0.75f, 0);
    } else {
        // Each shift after the scale is itself scaled, hence the divisions by z: the camera terms
        // cancel, and 200 - 160 leaves the 40.
        renderer.scaleMatrix(z, z, 1);
        renderer.translateMatrix(cameraX / z + 240 / z, cameraY / z + 200 / z, 0);
    }
}

}  // namespace

EntityManager* EntityManager::spInstance = nullptr;

EntityManager* EntityManager::getInstance() {
    if (!spInstance) spInstance = new EntityManager();
    return spInstance;
}

EntityManager::~EntityManager() {
    // Only the instance that holds the flight forgets itself; any other leaves it alone.
    if (spInstance == this) spInstance = nullptr;
    removeAllEntities();
}

void EntityManager::addEntity(Entity* e) {
    // Outside a pass current is null, and the entity keeps whatever creator it had.
    if (current) e->creator = current;
    e->manager = this;
    pendingList.push_back(e);
}

// The pointer stays valid until the sweep. An entity still pending joins first, and is initialized
// and updated once before it goes.
void EntityManager::removeEntity(Entity* e) { e->alive = false; }

void EntityManager::removeAllEntities() {
    // The lists are emptied before the deletions, so a destructor that adds an entity cannot
    // disturb the loop below.
    std::vector<Entity*> live, pending;
    live.swap(liveList);
    pending.swap(pendingList);
    needsSort = true;
    for (std::vector<Entity*>* list : {&live, &pending})
        for (Entity* e : *list) delete e;
}

void EntityManager::deleteEntity(Entity* e) {
    for (std::vector<Entity*>* list : {&liveList, &pendingList})
        for (Entity* other : *list)
            if (other->creator == e) other->creator = nullptr;
    delete e;
}

void EntityManager::sendMessage(Entity* target, int message, int param, void* data) {
    target->onGetMessage(current, message, param, data);
}

void EntityManager::sendMessageToAllEntities(int message, int param, void* data) {
    // Entities still pending are not told.
    for (size_t i = 0; i < liveList.size(); ++i)
        if (liveList[i] != current) liveList[i]->onGetMessage(current, message, param, data);
}

void EntityManager::onTouch(int type, int id, _TPoint<float> point) {
    for (size_t i = 0; i < liveList.size(); ++i) {
        Entity* e = liveList[i];
        if (!e->touchable) continue;
        current = e;
        const bool inside =
            std::fabs(e->x - point.x) < 2 * e->halfWidth && std::fabs(e->y - point.y) < 2 * e->halfHeight;
        if (type == TOUCH_BEGAN)
            e->onTouchBegin(inside, id, point);
        else if (type == TOUCH_MOVED)
            e->onTouchMove(inside, id, point);
        else if (type == TOUCH_ENDED)
            e->onTouchEnd(inside, id, point);
    }
    current = nullptr;
}

bool EntityManager::sortFunc(Entity const* a, Entity const* b) { return a->zOrder > b->zOrder; }

void EntityManager::update() {
    // Joining does not ask for a sort by itself. An entity given its z-order before it was added
    // stands at the end of the list for its first update and draw; the sweep sees its dirty flag
    // and the next update sorts it in.
    liveList.insert(liveList.end(), pendingList.begin(), pendingList.end());
    pendingList.clear();
    current = nullptr;
    if (needsSort) {
        // Stable, so that entities of one z-order keep their order and every run draws the same.
        std::stable_sort(liveList.begin(), liveList.end(), sortFunc);
        needsSort = false;
    }

    for (size_t i = 0; i < liveList.size(); ++i) {
        Entity* e = liveList[i];
        current = e;
        if (e->needsInit) {
            e->initialize();
            e->needsInit = false;
        }
        e->update();
        if (e->creator && !e->creator->alive) e->creator = nullptr;
        if (!e->collides) continue;
        for (size_t j = 0; j < liveList.size(); ++j) {
            Entity* o = liveList[j];
            if (o == e) continue;
            // The larger half extent counts, not the sum: half widths of 10 and 30 meet when the
            // centres are less than 30 apart. Only e is told; o gets its own call if it collides
            // too.
            const float w = std::max(e->halfWidth, o->halfWidth), h = std::max(e->halfHeight, o->halfHeight);
            if (std::fabs(e->x - o->x) < w && std::fabs(e->y - o->y) < h) {
                current = e;
                e->onCollision(o);
            }
        }
    }

    std::vector<Entity*> dead;
    std::vector<Entity*> kept;
    kept.reserve(liveList.size());
    for (Entity* e : liveList) {
        if (!e->alive) {
            dead.push_back(e);
            continue;
        }
        if (e->zOrderDirty) {
            needsSort = true;
            e->zOrderDirty = false;
        }
        kept.push_back(e);
    }
    // Swapped before the deletions, so that deleteEntity clears the creators held by the survivors
    // and the live list no longer holds a pointer to the dead.
    liveList.swap(kept);
    for (Entity* e : dead) deleteEntity(e);
    current = nullptr;
}

void EntityManager::render(RenderManager& renderer) {
    const float z = Game::sZoom;
    for (size_t i = 0; i < liveList.size(); ++i) {
        Entity* e = liveList[i];
        if (e->needsInit) continue;
        // Latched: an entity that switches its zoom while drawing must still pop what was pushed.
        const bool zoomed = e->zoomed;
        if (zoomed) {
            renderer.pushMatrix();
            applyZoom(renderer, cameraX, cameraY, z, e->parallax < 1);
        }
        if (e->worldSpace) {
            renderer.pushState();
            const float dx = (e->x - cameraX) * e->parallax;
            const float dy = std::min((e->y - cameraY) * e->parallax, LOWEST_OFFSET);
            renderer.translate(dx, dy, 0);
            // The rectangle widens as the zoom falls: with the default margins, a zoom of 0.5
            // gives a width of 960 + 2000 = 2960.
            const Rect cull(-e->cullLeft, -e->cullTop, 480 / z + e->cullWidth, 320 / z + e->cullHeight);
            e->visible = !e->cullable || checkCollision(_TPoint<float>(dx, dy), cull);
            if (e->visible) e->render(renderer);
            renderer.popState();
        } else {
            e->visible = true;
            e->render(renderer);
        }
        if (zoomed) renderer.popMatrix();
    }
}

}  // namespace Framework
