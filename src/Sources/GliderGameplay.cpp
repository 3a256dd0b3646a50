#include "Sources/GliderGameplay.h"

#include <algorithm>
#include <cmath>

#include "Sources/EntityManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/GliderBroken.h"
#include "Sources/PickupFeedback.h"
#include "Sources/StuntsManager.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

// Shared by every glider of the program: a dap's climb-out, a dive and level flight are followed from
// one update to the next.
bool gDapping = false;        // a dap bounce happened and the climb-out is awaited
float gDapTimer = 0;          // seconds
float gDiveTimer = 0;         // seconds in a fast dive
float gAttackAngleTimer = 0;  // seconds of level flight
float gAngleLoopCheck = 0;    // radians turned in the current loop

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI / 2;
// A loop counts once 1.4 pi of turning has been added up.
constexpr float LOOP_TURN = 4.3982297f;
constexpr float MAX_FUEL = 70;
constexpr float LOOP_FUEL = 3;
constexpr float LEVEL_FLIGHT_FUEL = 0.015f;

struct GliderLevel {
    float topSpeed, drag, steerRateDest;
    float recoverBoost;  // on the bird's horizontal speed at a dive's recovery
    int brokenAnim;
};
constexpr GliderLevel LEVELS[] = {
    {48, 0.996f, 0.027f, 1.205f, TOLVO_ANIM_BROKEN_KITE},
    {60, 0.9962f, 0.0285f, 1.208f, TOLVO_ANIM_BROKEN_GLIDER},
    {61, 0.9964f, 0.029f, 1.21f, TOLVO_ANIM_BROKEN_PROPELLER},
};
// By the Aerodynamic skill's level.
constexpr float AERODYNAMIC_FACTORS[] = {1, 1.02f, 1.05f, 1.1f, 1.12f, 1.15f, 1.17f, 1.19f};

// The gear owned; its button exists only while a glider-class gear is owned.
const GliderLevel& gliderLevel() { return LEVELS[std::clamp(GameData::getInstance()->gliderLevel, 0, 2)]; }

bool ownsRocket() { return GameData::getInstance()->rocketLevel >= 0; }

void addFuel(float amount) {
    float& fuel = GameData::getInstance()->fuel;
    fuel = std::min(fuel + amount, MAX_FUEL);
}

void showFuelGift() { EntityManager::getInstance()->addEntity(new PickupFeedback("+ Fuel", Color(0xFFFF0000u))); }

// What the glide gains or loses each update by its angle, as a quarter of it: a dive speeds it up, a
// climb slows it down, and the steepest of either lose a little.
float glideAcceleration(float q) {
    if (q < -0.39f) return -0.016f;
    if (q < -0.037f) return -0.037f;
    if (q <= -0.015f) return q;
    if (q <= 0.24f) return 0.1f;
    if (q <= 0.39f) return q;
    return -0.02f;
}

// Into -pi..pi, once either way, in double precision.
float wrapped(double angle) {
    if (angle < -M_PI) angle += 2 * M_PI;
    if (angle > M_PI) angle -= 2 * M_PI;
    return static_cast<float>(angle);
}

StuntsManager& stunts() { return *StuntsManager::getInstance(); }

// The shown stunt's counter, when it is the given one.
bool shownIs(const char* name) { return stunts().currentStunt.name == name; }

}  // namespace

GliderGameplay::GliderGameplay(Tolvo* owner) : owner(owner) {}

void GliderGameplay::initialize() {
    gDapping = false;
    gAttackAngleTimer = gDiveTimer = 0;
    loopState = 0;
    loopCooldown = inertia = lastTurn = steerRate = wobbleTimer = 0;
    Game::sZoomLimit = 0.55f;
    glideAngleDest = -0.15f;
    glideAngle = getRadAngleTo(_TPoint<float>(0, 0), owner->lastStep);
    speed = getVelocity(owner->lastStep);
    const GliderLevel& level = gliderLevel();
    const int aerodynamic = std::clamp(GameData::getInstance()->aerodynamicLevel, 0, 7);
    topSpeed = level.topSpeed * AERODYNAMIC_FACTORS[aerodynamic];
    drag = level.drag;
    steerRateDest = level.steerRateDest;
}

void GliderGameplay::update() {
    checkStunts();
    const float aim = Game::getAnalogControlPos();
    Tolvo& bird = *owner;

    // Fast flight drifts slowly up and down.
    if (bird.vx > 12) {
        wobbleTimer += FRAME_TIME;
        Game::sAccelForceOffset = 0.5f * std::sin(wobbleTimer / 3);
    } else {
        wobbleTimer = 0;
    }
    if (loopState == 0) {
        const bool fullTilt = aim <= -0.49f || aim >= 0.49f;
        if (bird.vx > 13 && std::fabs(Game::sAccelForceOffset) < 0.1f && loopCooldown <= 0 && fullTilt) {
            loopState = aim <= -0.49f ? 1 : 2;
            gAngleLoopCheck = 0;
            loopCooldown = 2;
        } else {
            glideAngleDest = 3 * aim;
        }
    }
    updateLoop();

    glideAngleDest = wrapped(glideAngleDest);
    glideAngle = wrapped(glideAngle);
    double turn = static_cast<double>(glideAngleDest) - glideAngle;
    if (turn > M_PI) turn -= 2 * M_PI;
    if (turn < -M_PI) turn += 2 * M_PI;
    const float before = glideAngle;
    if (bird.y < bird.groundY - bird.groundMargin) glideAngle += static_cast<float>(turn) * steerRate;
    lastTurn = std::fabs(before - glideAngle);
    steerRate += (steerRateDest - steerRate) / 50;
    if (loopCooldown > 0) loopCooldown -= FRAME_TIME;

    speed *= drag;
    targetVelocity = getAngleVector(glideAngle);
    targetVelocity.x *= speed;
    targetVelocity.y *= speed;
    const float k = inertia + 20;
    bird.vx += (targetVelocity.x - bird.vx) / k;
    bird.vy += (targetVelocity.y - bird.vy) / k;
    inertia = std::clamp(speed < 5 ? inertia + 1 : inertia - 2, 0.0f, 30.0f);

    const float q = glideAngle * 0.25f;
    // Nearly level flight leaves puffs along the body.
    if (-0.015f < q && q < 0.015f) bird.bodyTrailTimer = 0.01f;
    speed = std::max(std::min(speed + glideAcceleration(q), topSpeed), 0.0f);

    updateGroundContact();
}

// A loop turns the glide round until 1.4 pi of steering has been added up.
void GliderGameplay::updateLoop() {
    if (loopState == 0) return;
    if (gAngleLoopCheck > LOOP_TURN) {
        stunts().setStunt(loopState == 1 ? "Open Loop" : "Closed Loop", "", 0, 1500, 1, 4, 5);
        loopState = 0;
        if (ownsRocket()) {
            addFuel(LOOP_FUEL);
            showFuelGift();
        }
        return;
    }
    const float r = std::clamp(std::fabs(owner->vx) / 50, 0.05f, 0.08f);
    // Nose up for an open loop, down for a closed one; slower past the vertical.
    const float way = loopState == 1 ? -1.0f : 1.0f;
    const bool beforeVertical = way * glideAngle < HALF_PI;
    glideAngle += way * (beforeVertical ? r / 4 : r / 8);
    glideAngleDest += way * (beforeVertical ? r : r / 2);
    gAngleLoopCheck += lastTurn;
    speed -= 0.08f;
}

void GliderGameplay::updateGroundContact() {
    Tolvo& bird = *owner;
    const float h = bird.groundY - bird.groundMargin / 2;
    if (bird.y < h) {
        bird.transform.rotZ = getDeg(glideAngle);
        bird.transform.applyRotation = true;
        return;
    }
    if (bird.y == h) return;
    // Touching: a loop ends unpaid, the nose is pushed up and the glide loses a quarter.
    loopState = 0;
    Game::sAccelForceOffset -= 0.15f;
    speed *= 0.75f;
    const float a = glideAngle;
    if (a > 0 && a < 0.9f && getVelocity(_TPoint<float>(bird.vx, bird.vy)) > 12) {
        // A shallow fast dive bounces off the ground.
        glideAngle = a * -0.3f;
        gDapping = true;
        gDiveTimer = 0;
    } else if (a >= 0.9f || a < -0.7f) {
        alive = false;
        bird.gliderOpen = false;
        gDiveTimer = 0;
        bird.updateLayers();
        EntityManager::getInstance()->addEntity(
            new GliderBroken(_TPoint<float>(bird.x, bird.y), gliderLevel().brokenAnim));
    }
}

void GliderGameplay::checkStunts() {
    Tolvo& bird = *owner;
    const float birdSpeed = getVelocity(_TPoint<float>(bird.vx, bird.vy));
    if (gDapping) {
        gDapTimer += FRAME_TIME;
        if (glideAngle < 0 && birdSpeed > 4) {
            stunts().setStunt("Glider Dap", "", 0, 1500, 1, 5, 5);
            gDapTimer = 0;
            gDapping = false;
            bird.dapCount += 1;
            GetTour()->checkAndSetAward(AWARD_DAPS, static_cast<float>(bird.dapCount));
        }
    }
    // The dap's window closes unpaid.
    if (gDapTimer > 2) {
        gDapTimer = 0;
        gDapping = false;
    }

    if (glideAngle > 0.3f && glideAngle < HALF_PI && birdSpeed > 8) gDiveTimer += FRAME_TIME;
    if (glideAngle > -HALF_PI && glideAngle < -0.3f && gDiveTimer > 0.5f && birdSpeed > 8 && loopCooldown <= 0) {
        gDiveTimer = 0;
        stunts().setStunt("Dive and Recover", "", 0, 500, 1, 2, 2);
        speed *= 1.2f;
        bird.vx *= gliderLevel().recoverBoost;
        bird.motionTrailTimer = 0.5f;
        if (shownIs("Dive and Recover")) GetTour()->checkAndSetAward(AWARD_DIVE_CHAIN, stunts().currentStunt.value);
    }

    const bool inTheAir = bird.y < bird.groundY - bird.groundMargin;
    if (!(glideAngle > -0.15f && glideAngle < 0.15f && inTheAir && bird.vx > 2)) {
        gAttackAngleTimer = 0;
        return;
    }
    // Level flight counts the feet flown.
    gAttackAngleTimer += FRAME_TIME;
    stunts().setStunt("Attack Angle", "ft", 75, 10, bird.lastStep.x / 50, 0, 3);
    if (!shownIs("Attack Angle")) return;
    const float feet = stunts().currentStunt.value;
    if (feet > 50 && ownsRocket()) {
        if (gAttackAngleTimer > 2) {
            showFuelGift();
            gAttackAngleTimer = 0;
        }
        addFuel(LEVEL_FLIGHT_FUEL);
    }
    GetTour()->checkAndSetAward(AWARD_ATTACK_ANGLE, feet);
}

void GliderGameplay::render(RenderManager&) {}

}  // namespace Framework
