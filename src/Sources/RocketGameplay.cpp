#include "Sources/RocketGameplay.h"

#include <algorithm>
#include <cmath>

#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/State_Manager/AppState.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/GliderGameplay.h"
#include "Sources/Tolvo.h"

namespace Framework {

namespace {

// The camera's zoom floor while the rocket burns, and the one of the rest of the flight.
constexpr float ROCKET_ZOOM_LIMIT = 0.5f;
constexpr float FLIGHT_ZOOM_LIMIT = 0.55f;

struct RocketLevel {
    float thrustStep;
    float fuelUse;
    float maxThrust;
    Sound** engine;  // the looping engine sound, stopped at burnout
};
// Fireworks, missile, turbo.
const RocketLevel ROCKETS[] = {
    {0.03f, 0.2f, 10, &SOUND_FIREWORK},
    {0.05f, 0.185f, 20, &SOUND_JETPACK},
    {0.07f, 0.175f, 30, &SOUND_MISSILE},
};

// By skill level 0..7.
constexpr float THRUST_FACTOR_BY_AERODYNAMIC[] = {1, 1.01f, 1.05f, 1.08f, 1.11f, 1.13f, 1.15f, 1.17f};
constexpr float THRUST_STEP_BY_AERODYNAMIC[] = {0, 0.01f, 0.02f, 0.03f, 0.05f, 0.07f, 0.1f, 0.5f};
constexpr float FUEL_SAVED_BY_EFFICIENCY[] = {0, 0.010f, 0.015f, 0.017f, 0.019f, 0.021f, 0.022f, 0.023f};

// A skill level outside the tables changes nothing.
float bySkill(const float (&table)[8], int level, float none) { return level >= 0 && level < 8 ? table[level] : none; }

// The gear can only be started while it is owned; a level outside the table flies as the nearest.
const RocketLevel& rocketOf(int level) { return ROCKETS[std::clamp(level, 0, 2)]; }

}  // namespace

RocketGameplay::RocketGameplay(Tolvo* owner) : owner(owner) {}

RocketGameplay::~RocketGameplay() {
    owner->rocketOn = false;
    owner->updateLayers();
    Game::sZoomLimit = FLIGHT_ZOOM_LIMIT;
}

void RocketGameplay::initialize() {
    Game::sZoomLimit = ROCKET_ZOOM_LIMIT;
    rocketAngle = thrust = wobbleTimer = 0;
    const GameData& data = *GameData::getInstance();
    const RocketLevel& rocket = rocketOf(data.rocketLevel);
    thrustStep = rocket.thrustStep + bySkill(THRUST_STEP_BY_AERODYNAMIC, data.aerodynamicLevel, 0);
    maxThrust = rocket.maxThrust * bySkill(THRUST_FACTOR_BY_AERODYNAMIC, data.aerodynamicLevel, 1);
    fuelUse = rocket.fuelUse - bySkill(FUEL_SAVED_BY_EFFICIENCY, data.fuelLevel, 0);
    owner->rocketOn = true;
}

void RocketGameplay::update() {
    if (!alive) return;
    Tolvo& bird = *owner;
    bird.transform.applyRotation = true;
    bird.transform.rotZ = getDeg(rocketAngle);
    GameData& data = *GameData::getInstance();
    data.fuel -= fuelUse;
    if (data.fuel > 0) {
        // The camera pulls back, further in the first half of every 100 s of the flight.
        const float target = static_cast<int>(getRuntime()) % 100 <= 49 ? 0.2f : 0.4f;
        Game::sZoom += (target - Game::sZoom) / 30;
        thrust = std::min(thrust + thrustStep, maxThrust);
    } else {
        alive = false;
        data.fuel = 0;
        if (Sound* engine = *rocketOf(data.rocketLevel).engine) engine->stop(-1);
        if (bird.gliderOpen) bird.setIngameBehaviour(new GliderGameplay(owner));
        bird.animator.setAnim(TOLVO_ANIM_ROCKET_STOP, TOLVO_ANIM_FLY);
        bird.updateLayers();
        bird.rocketOn = false;
    }
    const float aim = Game::getAnalogControlPos();
    if (bird.vx > 12) {
        wobbleTimer += FRAME_TIME;
        Game::sAccelForceOffset = 0.05f * std::sin(wobbleTimer / 3);
    } else {
        wobbleTimer = 0;
    }
    rocketAngle += (2 * aim - rocketAngle) / 25;
    bird.vx += std::cos(rocketAngle) * thrust;
    // Nearly level flight gets no lift from the thrust.
    const float lift = std::sin(rocketAngle) * thrust / 5;
    if (std::fabs(lift) > 0.25f) bird.vy += lift;
    // Cancels the gravity of the bird's own step.
    bird.vy = bird.vy * 0.995f - 0.17f;
    if (bird.y >= bird.groundY - 50) {
        bird.vx *= 0.2f;
        Game::sAccelForceOffset = -0.7f;
    }
}

}  // namespace Framework
