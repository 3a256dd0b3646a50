#pragma once

#include <array>

#include "Sources/Entity.h"

namespace Framework {

class AnimatorFL;

// What the protagonist is told: the HUD buttons' press and release codes and the pick-ups' reports.
enum TolvoMessage {
    MSG_JUMP = 1,
    MSG_ROCKET_ON = 2,
    MSG_ROCKET_OFF = 3,
    MSG_CANNON_AIM = 4,
    MSG_CANNON_FIRE = 5,
    MSG_CATAPULT_FIRE = 6,
    MSG_TOGGLE_GLIDER = 7,
    MSG_USE_POGO = 8,
    MSG_USE_SPRING = 9,
    MSG_USE_ROLLERS = 10,
    MSG_FUEL_PICKED = 11,
    MSG_MONEY_PICKED = 12,
    MSG_PUSH = 13,
};

// Animations of the bird's sprite, which also holds the launcher props, pick-ups and broken gear.
enum TolvoAnim {
    TOLVO_ANIM_IDLE = 0,
    TOLVO_ANIM_RUN = 1,
    TOLVO_ANIM_JUMP = 2,
    TOLVO_ANIM_FLY = 3,
    TOLVO_ANIM_LANDED = 4,
    TOLVO_ANIM_CATAPULT = 5,
    TOLVO_ANIM_CANNON = 6,
    TOLVO_ANIM_HOP = 7,
    TOLVO_ANIM_ROLL = 8,
    TOLVO_ANIM_TRAMPOLINE = 9,
    TOLVO_ANIM_FUEL_CAN = 10,
    TOLVO_ANIM_MONEY_BAG = 11,
    TOLVO_ANIM_SUPER_SPEED = 12,
    TOLVO_ANIM_CRASH = 13,
    TOLVO_ANIM_BROKEN_KITE = 14,
    TOLVO_ANIM_BROKEN_GLIDER = 15,
    TOLVO_ANIM_BROKEN_PROPELLER = 16,
    TOLVO_ANIM_FALL_START = 17,
    TOLVO_ANIM_FALL = 18,
    TOLVO_ANIM_ROCKET_START = 19,
    TOLVO_ANIM_GLIDER_OPEN = 20,
    TOLVO_ANIM_ROCKET_STOP = 21,
    TOLVO_ANIM_GLIDER_CLOSE = 22,
    TOLVO_ANIM_SHORT_JUMP = 23,
    TOLVO_ANIM_FALL_CANNON = 26,
    TOLVO_ANIM_FALL_CATAPULT = 27,
    TOLVO_ANIM_ITEM_TAKE = 34,
    TOLVO_ANIM_ROLL_START = 35,
};

// The consumable items, as the progress record's itemInUse names them (itemCount is indexed by
// kind - 1).
enum ItemKind {
    ITEM_SPRING = 1,
    ITEM_POGO = 2,
    ITEM_ROLLERS = 3,
};

// The protagonist of a flight: one at a time, made by the first getInstance() of a flight and
// deleted with the flight's other entities. For now it stands on the cliff top where a flight
// starts and ends the flight once it has stood still for more than a second (stoppedTimer).
class Tolvo : public Entity {
public:
    static Tolvo* getInstance();

    Tolvo() = default;
    // Deletes its behaviours and forgets the instance.
    ~Tolvo() override;

    // Prepares a new flight: the bird on the cliff top, the camera on it, one more flight counted.
    void initialize() override;
    // Passed on to the launch behaviour, then to the flight behaviour.
    void onTouchBegin(bool inside, int id, _TPoint<float> point) override;
    void onTouchMove(bool inside, int id, _TPoint<float> point) override;
    void onTouchEnd(bool inside, int id, _TPoint<float> point) override;
    // Passed on to the launch behaviour, then to the flight behaviour.
    void onGetMessage(Entity* sender, int message, int param, void* data) override;
    void update() override;
    void render(RenderManager& renderer) override;

    // The flight tips of the tour, asked for during the intro.
    void updateTips();
    // Dresses the bird's own animator for the gear owned and in use.
    void updateLayers();
    // Dresses an animator of the bird's sprite with the gear, costume and item layers of the given
    // levels (0..2; any other level, such as -1 for nothing owned, shows nothing of that kind).
    static void updateLayers(AnimatorFL& animator, bool showGlider, bool showRocket, int gliderLevel, int rocketLevel,
                             int launcherLevel, int itemInUse);
    // The current launch and flight behaviours, in the order they are told things; either may be null.
    std::array<Entity*, 2> behaviours() const { return {entranceBehaviour, ingameBehaviour}; }

    static Tolvo* spInstance;  // null between flights

    float vx = 0;  // units per update, forward positive
    float vy = 0;  // units per update, falling positive
    _TPoint<float> prevPosition;
    _TPoint<float> lastStep;
    float motionTrailTimer = 0;
    float bodyTrailTimer = 0;
    float maxSpeed = 0;
    float rollersTimer = 0;
    float nextSpawnX = 0;
    float groundY = 0;
    float groundMargin = 0;
    bool released = false;  // out of the launcher: drawn by itself
    int dapCount = 0;
    bool usedRocket = false;
    bool highWithoutGear = false;
    Entity* entranceBehaviour = nullptr;  // the launch behaviour, owned
    Entity* ingameBehaviour = nullptr;    // the flight behaviour, owned
    Entity* pendingEntranceBehaviour = nullptr;
    Entity* pendingIngameBehaviour = nullptr;
    float speedFactor = 0;
    float displaySpeed = 0;
    float altitude = 0;      // (5000 - y) / 30
    float distance = 0;      // x / 50, never below 0: the miles shown and scored
    float stoppedTimer = 0;  // seconds at rest on the ground; above 1 the flight ends
    float boostTimer = 0;
    bool gliderOpen = false;
    bool rocketOn = false;
    bool flightTipsShown = false;
};

}  // namespace Framework
