/*
 * Runs the protagonist through one flight: each update picks the pose, lets the launch and flight
 * behaviours change the speed, moves the bird by it, then settles camera, buttons and ground
 * contact. A running behaviour is replaced through a pending pointer that updateBehaviour() takes
 * up at its start, so a behaviour can ask for its successor from its own update without being
 * deleted under its feet. Messages change gliderOpen, rocketOn and the progress record's
 * itemInUse, which the later steps read to choose ground line, pose, layers and bounce.
 * initialize() must come before a flight's first update, as it makes the launch behaviour. World y
 * grows downward, so a negative vy is a climb.
 */
#include "Sources/Tolvo.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Sound_Manager/AudioManager.h"
#include "Framework/Sound_Manager/Sound.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/AccelTip.h"
#include "Sources/CannonGameplay.h"
#include "Sources/CatapultGameplay.h"
#include "Sources/EntityManager.h"
#include "Sources/FlightTrail.h"
#include "Sources/GameData.h"
#include "Sources/GameSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/HUD.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/GliderBroken.h"
#include "Sources/GliderGameplay.h"
#include "Sources/InGameItem.h"
#include "Sources/JumpEntrance.h"
#include "Sources/MainApp.h"
#include "Sources/RocketGameplay.h"
#include "Sources/SpeedEffect.h"
#include "Sources/StuntsManager.h"
#include "Sources/TourData.h"
#include "Sources/World.h"

namespace Framework {

// Seconds of super speed built up, 0 to 5 as superSpeed() leaves it: above 2.5 the special pose
// and the speed lines come, above 5 the camera shakes.
float gTimeTemp = 0;
float gSpeedTimer = 0;
bool gFirstFlightTipShown = false;
// Short pogo hops still to come before the long last one: from 2, the first two contacts hop and
// the third ends the item.
int gPogoCounter = 2;

namespace {

// The cliff top ends here; beyond it lies the flight strip's ground.
constexpr float CLIFF_EDGE_X = 800;
constexpr float STRIP_GROUND_Y = 5000;
// Added to vy after each move. RocketGameplay takes off the same 0.17 by its own number, so the
// two have to change together.
constexpr float GRAVITY = 0.17f;
// Drag alone would let a fall reach 0.17 / 0.003, about 57 units an update; the clamp to maxSpeed
// is what really limits it.
constexpr float DRAG = 0.997f;
constexpr float FUEL_TANK = 70;

// Speed limit and display scale by Max Speed level.
struct SpeedRow {
    float maxSpeed, speedFactor;
};
// maxSpeed is in units per update. At level 3 a level flight at 20 is displayed as 20 * 4.5 = 90.
constexpr SpeedRow SPEED_BY_LEVEL[] = {{15, 3.0f},    {17, 3.5f},  {19, 4.0f},    {20, 4.5f},
                                       {20.5f, 5.0f}, {21, 5.25f}, {21.5f, 5.5f}, {22, 5.75f}};

// Layer patterns of the dressing, all hidden first in this order.
const char* const HIDDEN_LAYERS[] = {"White %i",  "Vorlak Costume %i", "Cannon Costume %i", "Kite %i",
                                     "Glider %i", "Jetpack %i",        "Rocket %i",         "Pogo %i",
                                     "Spring %i", "Fireworks %i",      "Turbo %i"};
// The gear by class and level 0..2.
enum GearClass { GLIDER_CLASS, ROCKET_CLASS };
// The columns follow gliderLevel and rocketLevel, the rows GearClass; a new order here dresses the
// bird in the wrong gear.
const char* const GEAR_LAYERS[2][3] = {{"Kite %i", "Glider %i", "Jetpack %i"},
                                       {"Fireworks %i", "Rocket %i", "Turbo %i"}};
constexpr const char* CONTAINER_LAYER = "LayerContainer";

// The pattern of a level 0..2, or null for any other level, such as -1 for nothing owned.
const char* byLevel(const char* const (&patterns)[3], int level) {
    return level >= 0 && level < 3 ? patterns[level] : nullptr;
}

// The layer a consumable in use shows: the rollers share the spring's.
const char* itemLayer(int item) {
    if (item == ITEM_POGO) return "Pogo %i";
    if (item == ITEM_SPRING || item == ITEM_ROLLERS) return "Spring %i";
    return nullptr;
}

// The loop of the rocket-class gear owned.
Sound* rocketLoop(int rocketLevel) {
    // Same order as the engine sounds in RocketGameplay's table: the loop started here is the one
    // burnout stops there, and a mismatch would leave it playing.
    Sound* const loops[] = {SOUND_FIREWORK, SOUND_JETPACK, SOUND_MISSILE};
    return rocketLevel >= 0 && rocketLevel < 3 ? loops[rocketLevel] : nullptr;
}

void playOnce(Sound* sound) {
    if (sound) sound->play(false);
}

bool isOneOf(int anim, std::initializer_list<int> anims) {
    return std::find(anims.begin(), anims.end(), anim) != anims.end();
}

float length(float x, float y) { return getVelocity(_TPoint<float>(x, y)); }

// The HUD of the flight, when there is one.
ToolBar* hudButtons() { return Game::getInstance()->hud; }

// The consumables the HUD's item buttons use up.
struct ItemUse {
    int message, item, anim;
};
// Serves both the use messages and the enabling of the item buttons, so a new consumable needs a
// row here to get either.
constexpr ItemUse ITEM_USES[] = {
    {MSG_USE_POGO, ITEM_POGO, TOLVO_ANIM_ITEM_TAKE},
    {MSG_USE_SPRING, ITEM_SPRING, TOLVO_ANIM_ITEM_TAKE},
    {MSG_USE_ROLLERS, ITEM_ROLLERS, TOLVO_ANIM_ROLL_START},
};

}  // namespace

// Indexed by launcher level on the world tour and by glider-class level on the other tours, so the
// order has to suit both.
const char* const Tolvo::COSTUME_LAYERS[3] = {"White %i", "Vorlak Costume %i", "Cannon Costume %i"};

Tolvo* Tolvo::spInstance = nullptr;

Tolvo* Tolvo::getInstance() {
    if (!spInstance) spInstance = new Tolvo();
    return spInstance;
}

Tolvo::Tolvo() : groundY(World::sCliffY) {}

Tolvo::~Tolvo() {
    // Done while the members are still intact: a rocket's destructor writes rocketOn and dresses
    // the bird again through updateLayers().
    deleteBehaviours();
    if (spInstance == this) spInstance = nullptr;
}

// ---------------------------------------------------------------- set-up and behaviours

void Tolvo::deleteBehaviours() {
    // A behaviour's destructor may still talk to the bird (the rocket clears rocketOn), so each
    // pointer is cleared before its behaviour goes.
    for (Entity** behaviour :
         {&entranceBehaviour, &ingameBehaviour, &pendingEntranceBehaviour, &pendingIngameBehaviour})
        delete std::exchange(*behaviour, nullptr);
}

// Makes the bird ready for a new flight at the start of the cliff top. The old behaviours, the
// camera and the record's per-flight values are dealt with here too.
void Tolvo::initialize() {
    boostTimer = 0;
    dapCount = 0;
    highWithoutGear = false;
    usedRocket = false;
    animator = AnimatorFL(SPRITE_TOLVO, -1, 60);
    animator.setAnim(TOLVO_ANIM_RUN, -1);
    updateLayers();
    animator.setLooped(true);
    animator.play();
    // Drawn at half the sprite's size.
    transform.applyScale = true;
    // Scales the present values instead of setting them, so it counts on a transform that has not
    // been scaled yet.
    transform.scaleX *= 0.5f;
    transform.scaleY *= 0.5f;
    setZOrder(-5);
    stoppedTimer = rollersTimer = 0;
    vx = vy = 0;
    x = -200;
    rocketOn = gliderOpen = flightTipsShown = false;
    released = true;
    // Aim and current offset start equal, so the view does not drift at the start.
    Game::sCameraFollowOffsetDest = Game::sCameraFollowOffset = _TPoint<float>(200, 230);
    y = World::sCliffY - 5;
    GameData& data = *GameData::getInstance();
    // Level 2 takes the cannon, 1 the catapult, and any other level, -1 included, the run-up.
    Entity* launch = data.launcherLevel == 2   ? static_cast<Entity*>(new CannonGameplay(this))
                     : data.launcherLevel == 1 ? static_cast<Entity*>(new CatapultGameplay(this))
                                               : static_cast<Entity*>(new JumpEntrance(this));
    bodyTrailTimer = motionTrailTimer = nextSpawnX = displaySpeed = altitude = distance = 0;
    halfWidth = halfHeight = 100;
    // The camera jumps to the bird.
    const float zoom = Game::sZoom;
    // The target is the one updateCamera() uses, but the whole gap is closed at once instead of a
    // part of it. At zoom 1 the camera's x becomes -200 - 200 = -400, wherever it stood before.
    Game::sCameraSpeed.x = x - Game::sCameraFollowOffset.x / zoom - Game::sCamera.x;
    Game::sCameraSpeed.y = y - Game::sCameraFollowOffset.y / zoom - Game::sCamera.y;
    Game::sCamera.x += Game::sCameraSpeed.x;
    Game::sCamera.y += Game::sCameraSpeed.y;
    // The old behaviours go before the new one takes its slot, or this call would delete the new
    // one as well.
    deleteBehaviours();
    endIngameBehaviour = false;
    // Put in place directly, not through the pending slot, so updateBehaviour() does not call its
    // initialize().
    entranceBehaviour = launch;
    collides = true;
    // A level outside the table flies as level 0 does.
    const int level = data.maxSpeedLevel;
    const SpeedRow& row = SPEED_BY_LEVEL[level >= 0 && level < 8 ? level : 0];
    maxSpeed = row.maxSpeed;
    speedFactor = row.speedFactor;
    // Counted at the start, so the first flight already reads 1 while it lasts; endFlight() and
    // the steering tip rely on that.
    data.flights = addClamped(data.flights, 1);
    // An item left from the last flight would keep the flight behaviour from being updated.
    data.itemInUse = 0;
    GetTour()->checkAndSetAward(AWARD_FLIGHTS, static_cast<float>(data.flights));
}

// Swaps first, then updates: what a behaviour queues during its update takes over one update
// later. A pending behaviour wins over a request to end the running one.
void Tolvo::updateBehaviour() {
    if (pendingEntranceBehaviour) {
        // The inner exchange empties the pending slot, the outer one installs the new behaviour,
        // and the old one is deleted last, so its destructor already finds the new state.
        delete std::exchange(entranceBehaviour, std::exchange(pendingEntranceBehaviour, nullptr));
        entranceBehaviour->initialize();
    }
    if (pendingIngameBehaviour) {
        delete std::exchange(ingameBehaviour, std::exchange(pendingIngameBehaviour, nullptr));
        endIngameBehaviour = false;
        // Has to follow the delete: an old rocket's destructor clears rocketOn, and a new rocket's
        // initialize() sets it again.
        ingameBehaviour->initialize();
    } else if (endIngameBehaviour) {
        delete std::exchange(ingameBehaviour, nullptr);
        endIngameBehaviour = false;
    }
    if (entranceBehaviour) {
        entranceBehaviour->update();
        if (!entranceBehaviour->alive) delete std::exchange(entranceBehaviour, nullptr);
    }
    // An item in use suspends the flight behaviour without deleting it: a rocket burns no fuel and
    // gives no thrust until the item is used up.
    if (ingameBehaviour && GameData::getInstance()->itemInUse == 0) {
        ingameBehaviour->update();
        // A behaviour ends itself by clearing alive. A burnt-out rocket with the glider open has
        // by then queued the glider, which starts in the next update.
        if (!ingameBehaviour->alive) delete std::exchange(ingameBehaviour, nullptr);
    }
}

// Takes ownership. A behaviour still waiting is deleted, but passing the waiting one again keeps
// it. An earlier request to end the flight behaviour is withdrawn.
void Tolvo::setIngameBehaviour(Entity* behaviour) {
    if (behaviour != pendingIngameBehaviour) delete std::exchange(pendingIngameBehaviour, behaviour);
    endIngameBehaviour = false;
}

void Tolvo::setEntranceBehaviour(Entity* behaviour) {
    if (behaviour != pendingEntranceBehaviour) delete std::exchange(pendingEntranceBehaviour, behaviour);
}

// The waiting behaviour goes at once, the running one at the next updateBehaviour(), because the
// request can come while it is still at work.
void Tolvo::endFlightBehaviour() {
    delete std::exchange(pendingIngameBehaviour, nullptr);
    endIngameBehaviour = true;
}

// Sets the super-speed build-up directly: with more than 2.5 the speed lines can start in the next
// update instead of after seconds at top speed.
void Tolvo::setSpeedTimer(const float& seconds) { gTimeTemp = seconds; }

// ---------------------------------------------------------------- touches and messages

void Tolvo::onTouchBegin(bool inside, int id, _TPoint<float> point) {
    for (Entity* behaviour : behaviours())
        if (behaviour) behaviour->onTouchBegin(inside, id, point);
}

void Tolvo::onTouchMove(bool inside, int id, _TPoint<float> point) {
    for (Entity* behaviour : behaviours())
        if (behaviour) behaviour->onTouchMove(inside, id, point);
}

void Tolvo::onTouchEnd(bool inside, int id, _TPoint<float> point) {
    for (Entity* behaviour : behaviours())
        if (behaviour) behaviour->onTouchEnd(inside, id, point);
}

// The behaviours get the message first, while the bird's flags still show the state before it.
void Tolvo::onGetMessage(Entity* sender, int message, int param, void* data) {
    for (Entity* behaviour : behaviours())
        if (behaviour) behaviour->onGetMessage(sender, message, param, data);
    GameData& record = *GameData::getInstance();
    switch (message) {
        case MSG_JUMP:
            // On rollers the button lifts the bird at once, before the height test that may refuse
            // the jump pose.
            if (record.itemInUse == ITEM_ROLLERS) vy = -8;
            if (y < World::sCliffY - 20) break;
            // Chooses the pose; the upward speed comes from update() once the pose is playing. The
            // long jump is for the last 250 units before the edge at 800.
            setAnim(x < 550 ? TOLVO_ANIM_SHORT_JUMP : TOLVO_ANIM_JUMP, -1);
            playOnce(SOUND_JUMP);
            updateLayers();
            break;
        case MSG_ROCKET_ON:
            // Refused during the launch, while a rocket burns, and with 5 or less in the tank: 5
            // does not start it, 5.1 does.
            if (entranceBehaviour || rocketOn || record.fuel <= 5) break;
            // A rocket queued before this one goes first: its destructor clears rocketOn.
            delete std::exchange(pendingIngameBehaviour, nullptr);
            // Set now rather than left to initialize(), so a second message before the next update
            // cannot queue another rocket.
            usedRocket = rocketOn = true;
            if (Sound* loop = rocketLoop(record.rocketLevel)) loop->play(true);
            setAnim(TOLVO_ANIM_ROCKET_START, TOLVO_ANIM_FLY);
            setIngameBehaviour(new RocketGameplay(this));
            break;
        case MSG_ROCKET_OFF:
            if (entranceBehaviour || !rocketOn) break;
            setAnim(TOLVO_ANIM_ROCKET_STOP, TOLVO_ANIM_FLY);
            updateLayers();
            rocketOn = false;
            if (Sound* loop = rocketLoop(record.rocketLevel)) loop->stop(-1);
            // The thrust stops with the sound, even for a rocket still waiting to take over.
            if (gliderOpen)
                setIngameBehaviour(new GliderGameplay(this));
            else
                endFlightBehaviour();
            break;
        case MSG_TOGGLE_GLIDER:
            if (gliderOpen) {
                setAnim(TOLVO_ANIM_GLIDER_CLOSE, TOLVO_ANIM_FLY);
                updateLayers();
                gliderOpen = false;
                // While the rocket burns it keeps the flight; with gliderOpen false it hands over
                // to nothing at burnout.
                if (!rocketOn) endFlightBehaviour();
                break;
            }
            if (entranceBehaviour) break;
            // Opening the glider gives up an item in use, which would otherwise suspend the
            // glider's behaviour. The item's count has already been spent.
            record.itemInUse = 0;
            gliderOpen = true;
            setAnim(TOLVO_ANIM_GLIDER_OPEN, TOLVO_ANIM_FLY);
            if (record.flights <= 4) EntityManager::getInstance()->addEntity(new AccelTip());
            // A close earlier in the same update may have asked for the end; taking it back keeps
            // the glider behaviour that is still running.
            endIngameBehaviour = false;
            // A rocket queued in the same moment keeps its turn; it hands over to the glider when it stops.
            if (!ingameBehaviour && !pendingIngameBehaviour) setIngameBehaviour(new GliderGameplay(this));
            break;
        case MSG_USE_POGO:
        case MSG_USE_SPRING:
        case MSG_USE_ROLLERS:
            for (const ItemUse& use : ITEM_USES) {
                // Item numbers start at 1 and the counts at index 0.
                int& count = record.itemCount[use.item - 1];
                // The test of itemInUse allows one item at a time; it also passes over the rows
                // after the one just used.
                if (use.message != message || count <= 0 || record.itemInUse != 0) continue;
                count -= 1;
                record.itemInUse = use.item;
                setAnim(use.anim, -1);
                updateLayers();
                if (use.item == ITEM_ROLLERS) playOnce(SOUND_MISSILE);
            }
            break;
        case MSG_FUEL_PICKED:
            playOnce(SOUND_PICKUP);
            // Without a rocket the tank stays as it is, yet the can still counts toward its award.
            // With 65 in the tank a can gives 70, not 75.
            if (record.rocketLevel >= 0) record.fuel += 10;
            record.fuel = std::min(record.fuel, FUEL_TANK);
            record.fuelCansPicked = addClamped(record.fuelCansPicked, 1);
            break;
        case MSG_MONEY_PICKED:
            playOnce(SOUND_BUY);
            if (ScorePanel* panel = Game::getInstance()->scorePanel)
                panel->bagsCollected = addClamped(panel->bagsCollected, 1);
            record.moneyBagsPicked = addClamped(record.moneyBagsPicked, 1);
            break;
        case MSG_PUSH:
            // The push can go past maxSpeed for a moment; update() clamps it.
            if (!gliderOpen) vx += 2;
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- the flight step

void Tolvo::setAnim(int anim, int next) { animator.setAnim(anim, next); }

// Called after animator.update(), so that a pose which follows another by itself gets its costume
// and gear as well. The run and the jump are left alone.
void Tolvo::dressIfBare() {
    if (animator.params.empty() && !isOneOf(animator.currentAnim, {TOLVO_ANIM_RUN, TOLVO_ANIM_JUMP})) updateLayers();
}

// The order matters: the ground line is set before the behaviours, which read it; they change the
// speed before the move; camera and display use the position after it; the clamp comes near the
// end, so pushes from items and messages are limited before the next move.
void Tolvo::update() {
    const GameData& record = *GameData::getInstance();
    if (Game::getInstance()->state == GAME_INTRO && record.launcherLevel <= 0) {
        // The run-up waits for the intro standing still.
        setAnim(TOLVO_ANIM_IDLE, -1);
        animator.setLooped(true);
        animator.update();
        dressIfBare();
        return;
    }
    if (animator.currentAnim == TOLVO_ANIM_IDLE) {
        setAnim(TOLVO_ANIM_RUN, -1);
        animator.setLooped(true);
        updateLayers();
    }
    // Near the ground the tilt dies away by a fifth each update: 45 degrees become 36, then 28.8.
    if (y >= groundY - groundMargin / 2) {
        transform.applyRotation = true;
        transform.rotZ *= 0.8f;
    }
    // The kick waits for vy 0, which a landing on the cliff sets; the long jump also waits for
    // half a second of its pose. Leaving drag aside, -12 rises about 144 / 0.34 = 424 units and -8
    // about 188.
    if (animator.currentAnim == TOLVO_ANIM_JUMP && animator.animTime > 0.5f && vy == 0)
        vy = -12;
    else if (animator.currentAnim == TOLVO_ANIM_SHORT_JUMP && vy == 0)
        vy = -8;
    superSpeed();
    spawnTrails();

    updateGroundLine();

    updateBehaviour();
    checkStunts();
    checkAchievements();
    updateItemsSpawn();

    prevPosition = _TPoint<float>(x, y);
    // Until a launcher lets the bird go, neither its speed nor gravity moves it, and lastStep
    // stays zero.
    if (released) {
        x += vx;
        y += vy;
        vx *= DRAG;
        // Gravity comes after the move and so acts from the next update on.
        vy = vy * DRAG + GRAVITY;
    }
    lastStep = _TPoint<float>(x - prevPosition.x, y - prevPosition.y);

    // Running poses show the speed on the ground; every other one the flight's scale. At top speed
    // the needle trembles.
    const float scale =
        isOneOf(animator.currentAnim, {TOLVO_ANIM_IDLE, TOLVO_ANIM_RUN, TOLVO_ANIM_JUMP}) ? 2 : speedFactor;
    displaySpeed = length(scale * lastStep.x, scale * lastStep.y);
    if (displaySpeed >= maxSpeed - 1) displaySpeed += getRand(-10, 10) / 5.0f;
    // 50 units of x make 1 of distance: x 5000 is 100. The stretch left of the start counts as 0.
    distance = std::max(0.0f, x / 50);
    // 30 units make 1 of altitude: y 2000 is 100, and the strip's ground is 0.
    altitude = (y - STRIP_GROUND_Y) / -30;

    updateCamera();
    updateHUDButtons();

    updateFallPose();

    // Ground contact, or the free fall tilting with the steering.
    const float speed = length(vx, vy);
    // Gravity brings a bird resting without gear to 0.17, 0.34 and 0.51 before it counts as
    // contact, so updateLandHit() sees it about every third update.
    if (y > groundY && speed >= 0.5f) {
        updateLandHit();
    } else if (speed >= 10 && !gliderOpen && !rocketOn && altitude > 5) {
        // A steering of 0.25 aims at 45 degrees and a tenth of the rest is covered each update.
        // With an item in use the bird levels out instead.
        transform.applyRotation = true;
        if (record.itemInUse == 0)
            transform.rotZ += (Game::getAnalogControlPos() * 180 - transform.rotZ) / 10;
        else
            transform.rotZ *= 0.9f;
    }

    // Each axis has its own limit, so a diagonal flight can be faster: 15 both ways is about 21.
    vx = std::clamp(vx, -maxSpeed, maxSpeed);
    vy = std::clamp(vy, -maxSpeed, maxSpeed);
    // Drag alone would never bring a speed to exactly 0, and the jump tests above compare with 0.
    if (vy > -0.1f && vy < 0.1f) vy = 0;
    if (vx > -0.1f && vx < 0.1f) vx = 0;
    // Applied after the clamp on purpose of effect: at level 0 a climb limited to -15 moves the
    // bird by -23 in the next update, for as long as the timer runs.
    if (boostTimer > 0) {
        vy -= 8;
        boostTimer -= FRAME_TIME;
    }

    animator.update();
    dressIfBare();
}

// Sets the line the bird's y rests on. It is above the strip by a margin that depends on the pose,
// so a change of pose can shift the bird up or down on the ground.
void Tolvo::updateGroundLine() {
    const bool ended = animator.playState == ANIM_ENDED;
    if (x < CLIFF_EDGE_X) {
        groundY = World::sCliffY;
        if (isOneOf(animator.currentAnim, {TOLVO_ANIM_JUMP, TOLVO_ANIM_SHORT_JUMP}) && ended) {
            setAnim(TOLVO_ANIM_RUN, -1);
            animator.setLooped(true);
            updateLayers();
        }
    } else {
        if (animator.currentAnim == TOLVO_ANIM_RUN) setAnim(TOLVO_ANIM_FLY, -1);
        if (animator.currentAnim == TOLVO_ANIM_JUMP && ended) setAnim(TOLVO_ANIM_FLY, -1);
        // Tested before rocketOn, so a burning rocket in the flying pose still rests 20 above the
        // strip, at 4980, and not 35.
        if (isOneOf(animator.currentAnim, {TOLVO_ANIM_FLY, TOLVO_ANIM_LANDED})) {
            groundY = STRIP_GROUND_Y - 20;
            groundMargin = 20;
        } else if (rocketOn) {
            groundY = STRIP_GROUND_Y - 35;
            groundMargin = 35;
        } else {
            groundY = STRIP_GROUND_Y;
            groundMargin = 0;
        }
    }
}

// Without a launcher the fall comes in two steps: at level 0, with maxSpeed 15, the first above
// 7.5 and the full one above 13. With a launcher its own pose comes straight away at half of
// maxSpeed.
void Tolvo::updateFallPose() {
    const int launcher = GameData::getInstance()->launcherLevel;
    const int anim = animator.currentAnim;
    if (y < groundY && !gliderOpen && !rocketOn) {
        if (launcher == -1) {
            if (anim == TOLVO_ANIM_FALL_START && vy > maxSpeed - 2) {
                setAnim(TOLVO_ANIM_FALL, -1);
            } else if (anim == TOLVO_ANIM_FLY && vy > maxSpeed * 0.5f) {
                setAnim(TOLVO_ANIM_FALL_START, -1);
                updateLayers();
            }
        } else if (anim == TOLVO_ANIM_FLY && vy > maxSpeed * 0.5f) {
            setAnim(launcher == 1   ? TOLVO_ANIM_FALL_CATAPULT
                    : launcher == 2 ? TOLVO_ANIM_FALL_CANNON
                                    : TOLVO_ANIM_FALL,
                    -1);
            updateLayers();
        }
    }
    // Reads the animator again, as the steps above may have just changed the pose.
    if ((gliderOpen || rocketOn) && isOneOf(animator.currentAnim, {TOLVO_ANIM_FALL_START, TOLVO_ANIM_FALL,
                                                                   TOLVO_ANIM_FALL_CATAPULT, TOLVO_ANIM_FALL_CANNON}))
        setAnim(TOLVO_ANIM_FLY, -1);
}

void Tolvo::superSpeed() {
    const GameData& record = *GameData::getInstance();
    const bool fastest =
        vx > 14.9f && ((record.gliderLevel == 2 && gliderOpen) || (record.rocketLevel == 2 && rocketOn));
    if (fastest) {
        gTimeTemp += FRAME_TIME;
        if (animator.currentAnim == TOLVO_ANIM_FLY && gTimeTemp > 2.5f) {
            setAnim(TOLVO_ANIM_SUPER_SPEED, -1);
            updateLayers();
        }
    } else {
        // Falls twice as fast as it rises: from the full 5 the speed lines end after about 1.25 s.
        gTimeTemp = std::max(0.0f, gTimeTemp - 2 * FRAME_TIME);
        if (animator.currentAnim == TOLVO_ANIM_SUPER_SPEED) {
            setAnim(TOLVO_ANIM_FLY, -1);
            updateLayers();
        }
    }
    if (gTimeTemp > 5) {
        // Runs before updateCamera(), which pulls the view back toward the bird, so the shaking
        // does not carry it away.
        Game::sCamera.x += static_cast<float>(getRand(-5, 5));
        Game::sCamera.y += static_cast<float>(getRand(-5, 5));
        gTimeTemp = 5;
    } else if (gTimeTemp <= 2.5f) {
        return;
    }
    gSpeedTimer -= FRAME_TIME;
    if (gSpeedTimer > 0) return;
    gSpeedTimer = 0.05f;
    SpeedEffect* line = new SpeedEffect(SPRITE_WORLD, 19, -10.0f, _TPoint<float>(x, y), 0.0f);
    // The line's greatest length in thousandths: at 5 s and vx 20 it is 3800 + 1000 = 4800, so the
    // scale is drawn between 1.6 and 4.8.
    const int r = static_cast<int>((gTimeTemp - 1.2f) * 1000 + vx * 50);
    line->transform.applyScale = true;
    line->transform.scaleX *= static_cast<float>(getRand(r / 3, r)) / 1000;
    line->transform.scaleY *= static_cast<float>(getRand(1000, 3000)) / 1000;
    EntityManager::getInstance()->addEntity(line);
}

// The two trail timers run down only in updates that get past this test, every second one and
// above speed 8, so a timer lasts at least twice its seconds.
void Tolvo::spawnTrails() {
    if (getUpdateCount() % 2 != 0 || length(vx, vy) <= 8) return;
    EntityManager* entities = EntityManager::getInstance();
    if (bodyTrailTimer > 0) {
        bodyTrailTimer -= FRAME_TIME;
        // Scatters the trail by up to a third of a radian, about 19 degrees, to either side of the
        // bird's tilt.
        const float angle = transform.rotZ + getDeg(static_cast<float>(getRand(0, 1000) - 500) / 1500);
        const _TPoint<float> body = getAngleVector(getRad(transform.rotZ));
        const float lift = GameData::getInstance()->gliderLevel == 1 ? 20 : 0;
        FlightTrail* trail =
            new FlightTrail(_TPoint<float>(x + 200 * body.x, y + 200 * body.y - lift), angle, vx * 0.5f);
        Transform& t = trail->transform;
        t.scaleX *= 0.75f;
        t.scaleY *= 0.75f;
        t.applyScale = true;
        t.pivotX = -70;
        t.pivotY = 0;
        t.applyPivot = true;
        const _TPoint<float> along = getAngleVector(getRad(t.rotZ));
        t.posX += -5 * trail->speed * along.x;
        t.posY += -5 * trail->speed * along.y;
        t.applyTranslation = true;
        entities->addEntity(trail);
    }
    if (motionTrailTimer > 0) {
        motionTrailTimer -= FRAME_TIME;
        const float angle = getDegAngleTo(prevPosition, _TPoint<float>(x, y));
        const _TPoint<float> back = getAngleVector(getRad(angle));
        const _TPoint<float> side = getAngleVector(static_cast<float>(getRand(1, 100) - 50) / 100);
        // In level flight the trail starts about 50 behind the bird, up to 24 above or below it.
        entities->addEntity(new FlightTrail(
            _TPoint<float>(x + 50 * side.x - 100 * back.x, y + 50 * side.y - 100 * back.y), angle, vx / 5));
    }
}

// ---------------------------------------------------------------- ground, items, camera, buttons

void Tolvo::updateLandHit() {
    // Counts in contact updates with a step shorter than 1 unit, so at rest it gains about one
    // frame's time in three updates.
    if (getVelocity(lastStep) < 1) stoppedTimer += FRAME_TIME;
    if (stoppedTimer > 1) endFlight();

    if (vy > 0 && !rocketOn &&
        isOneOf(animator.currentAnim, {TOLVO_ANIM_FLY, TOLVO_ANIM_FALL_START, TOLVO_ANIM_FALL, TOLVO_ANIM_FALL_CATAPULT,
                                       TOLVO_ANIM_FALL_CANNON})) {
        transform.rotZ = 0;
        transform.applyRotation = true;
        // At 10 or faster the bird crashes and bounces with the glider still open; a slower
        // landing is the one that breaks it.
        if (length(vx, vy) >= 10) {
            setAnim(TOLVO_ANIM_CRASH, TOLVO_ANIM_FLY);
        } else {
            setAnim(TOLVO_ANIM_LANDED, -1);
            if (gliderOpen) breakGlider();
        }
    }

    const GameData& record = *GameData::getInstance();
    if (length(vx, vy) >= 5 && record.itemInUse != ITEM_ROLLERS && x > CLIFF_EDGE_X) {
        AudioManager::getInstance()->vibrate();
        // A fall at 10 bounces back at 9 with the glider, 7 with the rocket and 2 with neither.
        if (vy > 0) vy *= gliderOpen ? -0.9f : rocketOn ? -0.7f : -0.2f;
        vx *= 0.75f;
    } else {
        // The cliff top, the rollers and slow contacts do not bounce. A speed under 0.5 becomes 0,
        // and so does any backward one.
        vx *= 0.9f;
        vy = 0;
        if (vx < 0.5f) vx = 0;
    }
    // After the braking, so an item's push is not weakened by it.
    updateItemsBehaviour();
    y = groundY;
}

void Tolvo::breakGlider() {
    // Cleared first, so that updateLayers() takes the glider's layer away.
    gliderOpen = false;
    updateLayers();
    const int level = GameData::getInstance()->gliderLevel;
    if (level >= 0 && level < 3)
        EntityManager::getInstance()->addEntity(new GliderBroken(_TPoint<float>(x, y), TOLVO_ANIM_BROKEN_KITE + level));
    // The broken gear steers no more, as when it is closed.
    endFlightBehaviour();
}

// Reached again at a later contact as long as stoppedTimer stays above 1. The first flight of the
// world tour needs that: the first call shows the tip, the next one leaves for the menu.
void Tolvo::endFlight() {
    GameData& record = *GameData::getInstance();
    if (record.flights == 1) {
        // The first flight of a tour shows no score panel: after the mentor's word on the world tour,
        // the traveler case.
        if (!gFirstFlightTipShown && GetTour()->getType() == TOUR_CLASSIC) {
            gFirstFlightTipShown = true;
            GetTour()->handleFirstFlightTip();
            return;
        }
        gFirstFlightTipShown = false;
        MainApp* app = MainApp::getInstance();
        app->setupMenuLoading(MainApp::STATE_ACHIEVEMENTS);
        app->getStateManager()->changeState(MainApp::STATE_MENU_LOADING);
        app->stopSong();
        app->playSong(MainApp::SONG_MENU);
        return;
    }
    // Keeps updateLandHit() from ending the same flight again while the bird lies still.
    stoppedTimer = -10000;
    StuntsManager::getInstance()->reset();
    // The distance as shown and scored: a flight that ends behind the start counts as none.
    record.lastDistance = distance;
    Game::getInstance()->setState(GAME_SCORE_PANEL);
}

// One step of the item in use at each ground contact; it returns without levelling the bird when
// there is none.
void Tolvo::updateItemsBehaviour() {
    GameData& record = *GameData::getInstance();
    switch (record.itemInUse) {
        case ITEM_SPRING:
            boostTimer = 0.7f;
            // Even from a standstill this gives 60, far above any maxSpeed, so the spring in
            // effect sends the bird off at its limit.
            vx = (vx + 10) * 6;
            record.itemInUse = 0;
            playOnce(SOUND_SPRING);
            setAnim(TOLVO_ANIM_HOP, TOLVO_ANIM_FLY);
            updateLayers();
            break;
        case ITEM_POGO:
            vx = (vx + 1) * 5;
            boostTimer = 0.25f;
            if (gPogoCounter > 0) {
                setAnim(TOLVO_ANIM_HOP, TOLVO_ANIM_ITEM_TAKE);
                gPogoCounter -= 1;
            } else {
                boostTimer = 0.7f;
                record.itemInUse = 0;
                gPogoCounter = 2;
                setAnim(TOLVO_ANIM_FLY, -1);
                updateLayers();
            }
            playOnce(SOUND_POGOSTICK);
            break;
        case ITEM_ROLLERS:
            if (ToolBar* hud = hudButtons()) hud->enableButton(MSG_JUMP);
            // Time in the air does not count, so jumps make the ride longer.
            rollersTimer += FRAME_TIME;
            // With the braking of 0.9 before it, vx 10 becomes (9 + 1) * 1.5 = 15, so the bird
            // gains speed at each contact.
            vx = (vx + 1) * 1.5f;
            if (rollersTimer > 1.5f) {
                boostTimer = 1.0f;
                rollersTimer = 0;
                if (ToolBar* hud = hudButtons()) hud->disableButton(MSG_JUMP);
                if (SOUND_MISSILE) SOUND_MISSILE->stop(-1);
                record.itemInUse = 0;
                setAnim(TOLVO_ANIM_FLY, -1);
                updateLayers();
            } else {
                setAnim(y > groundY - 50 ? TOLVO_ANIM_ROLL : TOLVO_ANIM_ROLL_START, -1);
            }
            break;
        default:
            return;
    }
    transform.rotZ = 0;
    transform.applyRotation = true;
}

void Tolvo::updateItemsSpawn() {
    // A set of rows ahead of the bird every 2500 units, from 1000 on.
    if (x <= 1000 || x <= nextSpawnX) return;
    nextSpawnX = x + 2500;
    const bool rocketOwned = GameData::getInstance()->rocketLevel >= 0;
    // Fewer pick-ups far out.
    const bool far = distance > 7000;
    // Compared with a draw of 0 to 99: 5 % cans and 28 % bags, far out 2 % and 8 %.
    const int canBelow = far ? 2 : 5, bagBelow = far ? 10 : 33;
    // Seven rows, from 1000 above the bird to 800 below, each with at most one pick-up.
    for (float row = y - 1000; row < y + 1000; row += 300) {
        const int dx = getRand(1000, 1500), dy = getRand(-250, 250);
        const float height = row + dy;
        // Nothing within 1000 of the ground.
        if (height >= groundY - 1000) continue;
        const int p = std::rand() % 100;
        int kind = -1;
        if (p < canBelow) {
            // Fuel only for a rocket; the row stays empty otherwise.
            if (rocketOwned) kind = PICKUP_FUEL_CAN;
        } else if (p < bagBelow) {
            kind = PICKUP_MONEY_BAG;
        }
        if (kind >= 0) EntityManager::getInstance()->addEntity(new InGameItem(kind, _TPoint<float>(x + dx, height), 0));
    }
}

void Tolvo::updateCamera() {
    _TPoint<float>& offset = Game::sCameraFollowOffset;
    _TPoint<float>& dest = Game::sCameraFollowOffsetDest;
    // At vx 20 the aim is 100 instead of 200: the bird moves left on the screen and more of the
    // way ahead shows. A launcher that holds the bird sets its own aim.
    if (released) dest = _TPoint<float>(200 - 5 * vx, x < CLIFF_EDGE_X ? 230 : 180);
    const float zoom = Game::sZoom;
    // The offset is in screen units, so it is divided by the zoom. Sideways a fifth of the gap is
    // closed each update, in height half.
    Game::sCameraSpeed.x = (x - offset.x / zoom - Game::sCamera.x) / 5;
    Game::sCameraSpeed.y = (y - offset.y / zoom - Game::sCamera.y) * 0.5f;
    Game::sCamera.x += Game::sCameraSpeed.x;
    Game::sCamera.y += Game::sCameraSpeed.y;
    offset.x += (dest.x - offset.x) / 30;
    offset.y += (dest.y - offset.y) / 30;
    // The view never sinks far below the ground.
    Game::sCamera.y = std::min(Game::sCamera.y, STRIP_GROUND_Y - 240 / zoom);
    // The faster the bird, the further out the camera.
    if (x > CLIFF_EDGE_X) Game::sZoom += ((1 - length(vx, vy) / 35) - Game::sZoom) / 30;
    // Speed 17.5 asks for a zoom of 0.5, which the normal flight's floor of 0.55 does not allow; a
    // burning rocket lowers the floor to 0.5.
    Game::sZoom = std::max(Game::sZoom, Game::sZoomLimit);
}

void Tolvo::updateHUDButtons() {
    ToolBar* hud = hudButtons();
    if (!hud) return;
    hud->toggleButton(MSG_TOGGLE_GLIDER, gliderOpen);
    const bool nearGround = y > groundY - 20;
    for (int gear : {MSG_ROCKET_ON, MSG_TOGGLE_GLIDER}) nearGround ? hud->disableButton(gear) : hud->enableButton(gear);
    // An open glider does not block the items, but a burning rocket or another item does.
    const bool busy = rocketOn || GameData::getInstance()->itemInUse != 0;
    for (const ItemUse& use : ITEM_USES) busy ? hud->disableButton(use.message) : hud->enableButton(use.message);
}

// ---------------------------------------------------------------- stunts, awards, tips

void Tolvo::checkStunts() {
    // Runs before the move, so lastStep is the one of the previous update. The counters grow by 1
    // for each 50 units.
    StuntsManager* stunts = StuntsManager::getInstance();
    if (groundY - 300 < y && y < groundY - 5 && vx > 2) {
        stunts->setStunt("Near Floor", "ft", 25, 10, lastStep.x / 50, 0, 4);
        // setStunt() may leave another stunt on screen, whose value must not count toward this
        // award.
        if (stunts->currentStunt.name == "Near Floor")
            GetTour()->checkAndSetAward(AWARD_NEAR_FLOOR, stunts->currentStunt.value);
    }
    if (lastStep.y > maxSpeed - 10 && !gliderOpen && !rocketOn) {
        stunts->setStunt("Hammerhead", "ft", 100, 10, lastStep.y / 50, 0, 5);
        if (stunts->currentStunt.name == "Hammerhead")
            GetTour()->checkAndSetAward(AWARD_FREEFALL, stunts->currentStunt.value);
    }
}

void Tolvo::checkAchievements() {
    TourData* tour = GetTour();
    const GameData& record = *GameData::getInstance();
    tour->checkAndSetAward(AWARD_SPEED, displaySpeed);
    tour->checkAndSetAward(AWARD_ALTITUDE, altitude);
    const float crashHeight = tour->getTourVar(CRASH_HEIGHT);
    // highWithoutGear holds its value between the two cases: opening the gear above the crash
    // height does not clear it until the bird is below that height with the gear out.
    const bool geared = gliderOpen || rocketOn;
    if (altitude < crashHeight && geared)
        highWithoutGear = false;
    else if (altitude >= crashHeight && !geared)
        highWithoutGear = true;
    if (!usedRocket) tour->checkAndSetAward(AWARD_GLIDER_DISTANCE, distance);
    if (stoppedTimer > 0.2f) {
        if (record.rocketLevel == -1 && record.gliderLevel == -1 && record.launcherLevel == -1)
            tour->setGameAward(AWARD_NO_GEAR_FALL);
        if (highWithoutGear) tour->setGameAward(AWARD_HIGH_CRASH);
    }
    tour->checkAndSetAward(AWARD_FUEL_CANS, static_cast<float>(record.fuelCansPicked));
    tour->checkAndSetAward(AWARD_MONEY_BAGS, static_cast<float>(record.moneyBagsPicked));
}

void Tolvo::updateTips() {
    if (flightTipsShown) return;
    GetTour()->handleFlightTips();
    flightTipsShown = true;
}

// ---------------------------------------------------------------- drawing and dressing

void Tolvo::render(RenderManager& renderer) {
    renderer.pushState();
    renderer.setBlendingMode(BLEND_NORMAL);
    // A bird still held by its launcher is not drawn here.
    if (released) animator.render(renderer, transform);
    if (GameSettings::getInstance()->flyGuide && (gliderOpen || rocketOn) && SPRITE_WORLD) {
        // A guide at the bird that turns with the steering.
        Transform guide = transform;
        // Replaces the copied tilt: a steering of 0.5 turns the guide by 1.5 radians, about 86
        // degrees.
        guide.rotZ = getDeg(Game::getAnalogControlPos() * 3.0f);
        guide.applyScale = guide.applyRotation = true;
        renderer.drawAnimTransform(SPRITE_WORLD, 11, 0, guide);
    }
    renderer.popState();
}

void Tolvo::updateLayers() {
    const GameData& record = *GameData::getInstance();
    updateLayers(animator, gliderOpen, rocketOn, record.gliderLevel, record.rocketLevel, record.launcherLevel,
                 record.itemInUse);
}

// Dresses any animator from the values given, without reading the flight's state, so it can serve
// one that is not the bird's. Hiding comes first for each number, so what is shown afterwards
// stays visible.
void Tolvo::updateLayers(AnimatorFL& animator, bool showGlider, bool showRocket, int gliderLevel, int rocketLevel,
                         int launcherLevel, int itemInUse) {
    const char* const glider = showGlider ? byLevel(GEAR_LAYERS[GLIDER_CLASS], gliderLevel) : nullptr;
    const char* const rocket = showRocket ? byLevel(GEAR_LAYERS[ROCKET_CLASS], rocketLevel) : nullptr;
    const char* const item = itemLayer(itemInUse);
    const bool worldTour = GetTour()->getType() == TOUR_CLASSIC;
    for (int i = 0; i < LAYER_VARIANTS; ++i) {
        for (const char* pattern : HIDDEN_LAYERS) animator.hideLayerByName(strFormat(pattern, i));
        if (!worldTour)
            for (const char* pattern : COSTUME_LAYERS)
                switchLayersOfSecondLevel(false, animator, strFormat(pattern, i), CONTAINER_LAYER);
        if (glider) animator.showLayerByName(strFormat(glider, i));
        if (rocket) animator.showLayerByName(strFormat(rocket, i));
        // The world tour's costume follows the launcher (none for the run-up), any other tour's the
        // glider-class level.
        if (worldTour) {
            if (launcherLevel == 1 || launcherLevel == 2)
                animator.showLayerByName(strFormat(COSTUME_LAYERS[launcherLevel], i));
        } else if (const char* costume = byLevel(COSTUME_LAYERS, gliderLevel)) {
            const std::string name = strFormat(costume, i);
            animator.showLayerByName(name);
            switchLayersOfSecondLevel(true, animator, name, CONTAINER_LAYER);
        }
        if (item) animator.showLayerByName(strFormat(item, i));
    }
}

// Reaches one level deeper: the container layer's first frame names another animation of the same
// sprite, and the wanted layer is looked up there. A missing container or layer changes nothing.
void Tolvo::switchLayersOfSecondLevel(bool show, AnimatorFL& animator, const std::string& layerName,
                                      const std::string& containerName) {
    AnimFL* anim = animator.getAnim();
    const int container = anim ? anim->getLayerIDByName(containerName) : -1;
    if (container < 0) return;
    const LayerFL& layer = anim->layers[container];
    const int nested = layer.frames.empty() ? -1 : layer.frames.front().index;
    if (nested < 0 || nested >= static_cast<int>(animator.sprite->mAnims.size())) {
        SystemOut::getInstance()->write("-> " + containerName + " nests no animation of the sprite");
        return;
    }
    AnimFL& inside = animator.sprite->mAnims[nested];
    const int target = inside.getLayerIDByName(layerName);
    // The flag belongs to the sprite's animation, not to the animator, so it affects everything
    // drawn with that sprite.
    if (target >= 0) inside.layers[target].visible = show;
}

}  // namespace Framework
