/*
 * Gives entities their defaults: event hooks that do nothing, a draw that passes the transform to
 * the animator, and a z-order change that reaches the manager's sort directly or through a flag.
 */
#include "Sources/Entity.h"

#include "Sources/EntityManager.h"

namespace Framework {

void Entity::initialize() {}

void Entity::onTouchBegin(bool, int, _TPoint<float>) {}

void Entity::onTouchMove(bool, int, _TPoint<float>) {}

void Entity::onTouchEnd(bool, int, _TPoint<float>) {}

void Entity::onCollision(Entity*) {}

void Entity::onGetMessage(Entity*, int, int, void*) {}

void Entity::update() {}

void Entity::render(RenderManager& renderer) { animator.render(renderer, transform); }

void Entity::setZOrder(int z) {
    zOrder = static_cast<float>(z);
    if (manager)
        manager->needsSort = true;
    else
        zOrderDirty = true;
}

}  // namespace Framework
