#pragma once

#include "Sources/Entity.h"

namespace Framework {

class Tolvo;

// The flight model of the glider-class gear (kite, glider, propeller), the protagonist's flight
// behaviour while that gear is open: it turns the tilt into a glide direction, keeps a glide speed
// that rises in a dive and falls in a climb, blends the bird's velocity toward the glide, flies loops,
// bounces off the ground in shallow dives, breaks the gear on a bad touchdown and reports the glider's
// stunts. Never in the entity manager: the protagonist owns, updates and deletes it.
class GliderGameplay : public Entity {
public:
    explicit GliderGameplay(Tolvo* owner);

    // The glide goes on in the direction and at the speed of the bird's last step.
    void initialize() override;
    void update() override;
    // Draws nothing: the bird wears the gear.
    void render(RenderManager& renderer) override;
    // The daps, dives and level flight; the first step of each update.
    void checkStunts();

    Tolvo* owner;        // not owned
    float lastTurn = 0;  // radians the steering turned the glide in the latest update
    float speed = 0;     // 0..topSpeed
    _TPoint<float> targetVelocity;
    float topSpeed = 0;
    float drag = 0;        // factor on the speed each update
    float inertia = 0;     // 0..30: the velocity follows the glide more slowly when it is slow
    float glideAngle = 0;  // radians, 0 along +x, positive downward
    float glideAngleDest = 0;
    float steerRate = 0;  // share of the remaining turn made each update
    float steerRateDest = 0;
    float wobbleTimer = 0;   // seconds above horizontal speed 12
    float loopCooldown = 0;  // seconds
    int loopState = 0;       // 0 none, 1 nose up ("Open Loop"), 2 nose down ("Closed Loop")

private:
    void updateLoop();
    // Below the ground line: a dap, a broken gear or nothing more; above it the bird turns with the
    // glide.
    void updateGroundContact();
};

}  // namespace Framework
