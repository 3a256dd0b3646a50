#pragma once

#include <array>
#include <string>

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
// deleted with the flight's other entities. It owns a launch behaviour and a flight behaviour, which
// steer it by writing its speeds, position, flags and animation; its own step moves it under gravity
// and drag, lands it, runs the consumable items, drives the camera and the HUD's buttons and ends the
// flight once it has stood still for more than a second.
class Tolvo : public Entity {
public:
    static Tolvo* getInstance();

    // The ground under a new bird is the cliff top of the world built before it.
    Tolvo();
    // Deletes its behaviours, current and pending, and forgets the instance.
    ~Tolvo() override;

    // Prepares a new flight: the bird on the cliff top, its launch behaviour, the camera on it, one
    // more flight counted.
    void initialize() override;
    // Passed on to the launch behaviour, then to the flight behaviour.
    void onTouchBegin(bool inside, int id, _TPoint<float> point) override;
    void onTouchMove(bool inside, int id, _TPoint<float> point) override;
    void onTouchEnd(bool inside, int id, _TPoint<float> point) override;
    // A TolvoMessage: passed on to both behaviours, then acted on; other codes are ignored.
    void onGetMessage(Entity* sender, int message, int param, void* data) override;
    // The flight step.
    void update() override;
    // The bird while released, and the fly guide while the gear is deployed.
    void render(RenderManager& renderer) override;

    // Installs pending behaviours, ends one that is to end, and updates the current ones (the flight
    // behaviour only while no consumable is in use); a behaviour that cleared alive is deleted.
    void updateBehaviour();
    // Queues the flight behaviour that takes over at the next behaviour update, deleting one that was
    // queued before it. Takes ownership.
    void setIngameBehaviour(Entity* behaviour);
    // The same for the launch behaviour.
    void setEntranceBehaviour(Entity* behaviour);
    // Sets the super-speed timer.
    void setSpeedTimer(const float& seconds);

    // Dresses the bird's own animator for the gear deployed, the costume and the item in use.
    void updateLayers();
    // Dresses an animator of the bird's sprite: every gear, costume and item layer hidden, then the
    // glider-class layers of gliderLevel when showGlider is set, the rocket-class layers of rocketLevel
    // when showRocket is set, the costume (by launcherLevel on the world tour, by gliderLevel on any
    // other, where it is also switched inside the animation nested under "LayerContainer") and the item
    // in use. Levels outside 0..2, such as -1 for nothing owned, show nothing of their kind.
    static void updateLayers(AnimatorFL& animator, bool showGlider, bool showRocket, int gliderLevel, int rocketLevel,
                             int launcherLevel, int itemInUse);
    // Shows or hides a layer of the animation that the container layer of the animator's current
    // animation nests (the index of its first keyframe). The flag lives in the sprite, so every animator
    // of it sees the change until it is written again. A container without a keyframe, or naming no
    // animation of the sprite, changes nothing but a log line.
    static void switchLayersOfSecondLevel(bool show, AnimatorFL& animator, const std::string& layerName,
                                          const std::string& containerName);

    // Parts of the flight step.
    void updateCamera();
    void updateHUDButtons();
    // The bird is below the ground line and still moving: the stop test, the touchdown, the bounce.
    void updateLandHit();
    // The consumable in use acts at ground contact.
    void updateItemsBehaviour();
    // Fuel cans and money bags in rows ahead of the bird, once every 2500 units it flies.
    void updateItemsSpawn();

    // The bird's own stunts, "Near Floor" and "Hammerhead".
    void checkStunts();
    // The measured values for the tour's awards, and the two event awards of a stop.
    void checkAchievements();
    // The flight tips of the tour, asked for once a flight during the intro.
    void updateTips();

    // The current launch and flight behaviours, in the order they are told things; either may be null.
    std::array<Entity*, 2> behaviours() const { return {entranceBehaviour, ingameBehaviour}; }

    // Layers of one piece of gear or costume carry an index suffix 0 to LAYER_VARIANTS - 1.
    static constexpr int LAYER_VARIANTS = 7;
    // The costume sets: the "White", "Vorlak" and "Cannon" layer patterns, in the order of the levels
    // that choose them on the USA tour.
    static const char* const COSTUME_LAYERS[3];

    static Tolvo* spInstance;  // null between flights

    float vx = 0;  // units per update, forward positive
    float vy = 0;  // units per update, falling positive
    _TPoint<float> prevPosition;
    _TPoint<float> lastStep;              // how far the last integration moved the bird
    float motionTrailTimer = 0;           // seconds of trail puffs along the motion
    float bodyTrailTimer = 0;             // seconds of trail puffs along the body
    float maxSpeed = 0;                   // limit of vx and vy either way
    float rollersTimer = 0;               // seconds of the current rollers run
    float nextSpawnX = 0;                 // the pick-ups come again past this x
    float groundY = 0;                    // the ground line under the bird
    float groundMargin = 0;               // the body levels out within half of it above the ground line
    bool released = false;                // out of the launcher: drawn by itself, moved by its own step
    int dapCount = 0;                     // "Glider Dap" stunts of this flight
    bool usedRocket = false;              // the rocket-class gear was started in this flight
    bool highWithoutGear = false;         // at or above the crash height with no gear deployed
    Entity* entranceBehaviour = nullptr;  // the launch behaviour, owned
    Entity* ingameBehaviour = nullptr;    // the flight behaviour, owned
    Entity* pendingEntranceBehaviour = nullptr;
    Entity* pendingIngameBehaviour = nullptr;
    bool endIngameBehaviour = false;  // the flight behaviour ends at the next behaviour update
    float speedFactor = 0;            // step length to displaySpeed in flight
    float displaySpeed = 0;
    float altitude = 0;      // (5000 - y) / 30
    float distance = 0;      // x / 50, never below 0: the miles shown and scored
    float stoppedTimer = 0;  // seconds at rest on the ground; above 1 the flight ends
    float boostTimer = 0;    // seconds in which each update lifts the bird by 8 more
    bool gliderOpen = false;
    bool rocketOn = false;
    bool flightTipsShown = false;

private:
    // Deletes the launch and flight behaviours, current and pending.
    void deleteBehaviours();
    // Drops a queued flight behaviour and has the current one end at the next behaviour update.
    void endFlightBehaviour();
    // The gear of a slow touchdown breaks and falls away.
    void breakGlider();
    // The ground under the bird: the cliff top, then the strip, a little higher for the poses that
    // stand on it.
    void updateGroundLine();
    // The falling poses, only while no gear is deployed; deployed gear flies in the flight pose.
    void updateFallPose();
    void superSpeed();
    void spawnTrails();
    void endFlight();
    void setAnim(int anim, int next);
    // Dresses the animator again once a new animation has dropped its layer parameters.
    void dressIfBare();
};

// Kept for the whole program, from one flight to the next: the super-speed timer starts the next
// flight where it stopped, and a pogo run cut short leaves fewer hops for the next pogo stick.
extern float gTimeTemp;            // seconds of super speed, 0..5
extern float gSpeedTimer;          // countdown to the next speed line
extern bool gFirstFlightTipShown;  // the first flight ends at the next stop test after the tip
extern int gPogoCounter;           // pogo hops left before the last, long one

}  // namespace Framework
