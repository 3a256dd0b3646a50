#pragma once

#include "Framework/GUI_Manager/ButtonToggle.h"
#include "Framework/Render_Manager/AnimatorFL.h"

namespace Framework {

class SpriteFL;

// The on/off switch drawn by animations of an FL sprite, centred in its rectangle: animOn or
// animOff by its state, animDisable while disabled (negative: none). Nothing else is drawn.
class AnimatedButtonToggle : public ButtonToggle {
public:
    AnimatedButtonToggle(SpriteFL* sprite, bool active, int animOn, int animOff, int animDisable);

    void setEnabled(bool e) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void setActive(bool a) override;

    // Store the number only; it shows from the next refreshAnim.
    void setAnimOn(int anim) { animOn = anim; }
    void setAnimOff(int anim) { animOff = anim; }
    void setAnimDisable(int anim) { animDisable = anim; }
    // Shows the animation of the present flags.
    void refreshAnim();

    AnimatorFL animator;
    int animOn, animOff, animDisable;
};

}  // namespace Framework
