#pragma once

#include <string>

#include "Sources/Entity.h"
#include "Sources/PowerBar.h"

namespace Framework {

class AnimatorFL;
class Prop;
class Tolvo;

// Where the launchers' buttons stand on the HUD.
inline const _TPoint<float> LAUNCH_BUTTON_PLACE(417, 257);

// The catapult launch, the protagonist's launch behaviour when it owns the catapult: the bird waits
// in the catapult's bucket under the swinging power gauge until the catapult button, then the arm
// swings and throws it at a fixed angle, faster the more power the gauge showed. It also holds the
// costume dressing of the launchers, which the shop's launcher preview shares.
class CatapultGameplay : public Entity {
public:
    // The catapult on the cliff top with the bird in it, the camera on it, its button on the HUD.
    explicit CatapultGameplay(Tolvo* protagonist);

    // Holds the bird until the arm lets it go, then throws it; ends once the bird is 500 away.
    void update() override;
    // The catapult button: the flight buttons come, the gauge stops and the arm swings.
    void onGetMessage(Entity* sender, int message, int param, void* data) override;
    // The gauge, on the screen.
    void render(RenderManager& renderer) override;

    // Dresses an animator playing the catapult animation of the bird's sprite in the costume that
    // follows the glider-class level on the USA tour; on the world tour it changes nothing.
    static void updateCatapultLayers(AnimatorFL& animator);

    // The costume dressing of every launcher: on tours other than the world tour, the three costume
    // sets are switched off inside the animation nested under containerName, and the one of the
    // progress record's gliderLevel (0 White, 1 Vorlak, 2 Cannon; others none) is shown as a layer
    // and switched on inside it.
    static void updateCostumeLayers(AnimatorFL& animator, const std::string& containerName);

    // Seats the bird in a launcher: posed to fly but held and not drawn, at seat, the camera on it at
    // 0.8, and the launcher's one button (frame buttonFrame, sending message) in place of the flight buttons.
    static void seatBird(Tolvo& bird, _TPoint<float> seat, _TPoint<float> cameraOffset, int buttonFrame, int message);

    Tolvo* protagonist;
    Prop* catapultProp;  // the entity manager's; held until the behaviour ends
    PowerBar powerBar;
};

}  // namespace Framework
