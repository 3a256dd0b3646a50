#pragma once

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Transform.h"
#include "Framework/Utils.h"

namespace Framework {

class EntityManager;
class RenderManager;

// The base of every game object of a flight: a position, a drawing transform and an animator, the
// extents and switches that tell the entity manager how to update, draw, cull and touch it. An
// entity ends its own life by clearing alive; the manager that owns it deletes it.
class Entity {
public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Called once by the manager before the first update.
    virtual void initialize();
    // inside: the touch point lies within twice the extents of the entity's own position.
    virtual void onTouchBegin(bool inside, int id, _TPoint<float> point);
    virtual void onTouchMove(bool inside, int id, _TPoint<float> point);
    virtual void onTouchEnd(bool inside, int id, _TPoint<float> point);
    virtual void onCollision(Entity* other);
    // sender: the entity the manager was processing when the message was sent, or null.
    virtual void onGetMessage(Entity* sender, int message, int param, void* data);
    virtual void update();
    // Draws the animator with the entity's transform.
    virtual void render(RenderManager& renderer);

    // Stored as a float; a managed entity has its manager sort again, one that is not yet managed
    // asks for the sort once it has joined.
    void setZOrder(int z);

    float x = 0;  // world position (screen position while not worldSpace); y grows downward
    float y = 0;
    Transform transform;
    AnimatorFL animator;
    Entity* creator = nullptr;  // the entity being processed when this one was added
    EntityManager* manager = nullptr;
    float halfWidth = 0;  // collision extents; doubled for touches
    float halfHeight = 0;
    float zOrder = 0;       // higher is updated and drawn earlier, further back
    float parallax = 1.0f;  // below 1 also puts the entity into the far layer's zoom
    bool alive = true;
    bool collides = false;  // tests itself against every other live entity after its update
    bool cullable = true;
    bool visible = true;     // written by every draw: false when culled
    bool worldSpace = true;  // drawn around the camera and culled; else in screen coordinates
    bool zoomed = true;      // drawn inside the camera zoom
    bool zOrderDirty = false;
    bool touchable = true;
    // The cull rectangle, camera-relative: x from -cullLeft over 480 / zoom + cullWidth, y from
    // -cullTop over 320 / zoom + cullHeight.
    float cullLeft = 1000;
    float cullTop = 1000;
    float cullWidth = 2000;
    float cullHeight = 1000;
    bool needsInit = true;  // neither updated nor drawn until the manager has initialized it
};

}  // namespace Framework
