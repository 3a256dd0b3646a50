#pragma once

#include "Sources/Entity.h"
#include "Sources/PowerBar.h"

namespace Framework {

class AnimatorFL;
class Prop;
class Tolvo;

enum CannonPhase {
    CANNON_AIMING = 0,  // the barrel swings by itself
    CANNON_LOCKED = 1,  // the aim is fixed: waiting for the fire button, then for the shot
};

// The cannon launch, the protagonist's launch behaviour when it owns the cannon: the barrel swings up
// and down until the aim button locks it, the fire button plays the shot, and when the shot's
// animation has ended the bird leaves along the barrel at 500 units an update.
class CannonGameplay : public Entity {
public:
    // The cannon on the cliff top in three parts, the bird in it, the camera on it, the aim button.
    explicit CannonGameplay(Tolvo* protagonist);

    // Swings the barrel, or waits for the shot to leave; ends with the shot.
    void update() override;
    // The aim button locks the barrel; the fire button brings the flight buttons and plays the shot.
    void onGetMessage(Entity* sender, int message, int param, void* data) override;
    // The gauge, on the screen, once the aim is locked.
    void render(RenderManager& renderer) override;

    // Dresses an animator playing the cannon animation of the bird's sprite as the catapult is
    // dressed, with the costume sets nested under the barrel layer "Body Cannon 1".
    static void updateCannonLayers(AnimatorFL& animator);

    // The entity manager's, held until the shot.
    Prop* barrelProp;  // its rotation is the aim
    Prop* baseProp1;   // in front of the barrel
    Prop* baseProp2;   // behind it; the end of its animation fires the shot
    Tolvo* protagonist;
    float swingFrames = 0;  // updates since it was built
    int phase = CANNON_AIMING;
    PowerBar powerBar;  // shown from the aim to the shot; the shot's speed does not depend on it
};

}  // namespace Framework
