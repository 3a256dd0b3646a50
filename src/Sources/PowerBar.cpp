/*
 * Swings a value back and forth one step per update and shows it as a moment of an animation.
 */
#include "Sources/PowerBar.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"

namespace Framework {

namespace {

constexpr int POWER_GAUGE_ANIM = 80;  // of the captions sprite, 2 s long: 0 empty, 2 full
constexpr float POWER_STEP = 3;

}  // namespace

void PowerBar::update() {
    if (stopped) return;
    if (direction == POWER_RISING) {
        power += POWER_STEP;
        // Clamping keeps the ends exact although 3 does not divide 100: 99 becomes 102, is cut to
        // 100, and the next step gives 97.
        if (power > 100) {
            power = 100;
            direction = POWER_FALLING;
        }
    } else {
        power -= POWER_STEP;
        if (power < 0) {
            power = 0;
            direction = POWER_RISING;
        }
    }
}

void PowerBar::render(RenderManager& renderer) {
    renderer.setColor(0xFF00FF00);
    // Maps 0..100 to 0..2 seconds: power 50 shows the frame at 1 s.
    renderer.drawAnim(SPRITE_CAPTIONS, POWER_GAUGE_ANIM, 2 * power / 100, position, _TPoint<float>(0, 0));
}

}  // namespace Framework
