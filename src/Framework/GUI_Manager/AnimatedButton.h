#pragma once

#include "Framework/GUI_Manager/Button.h"
#include "Framework/Render_Manager/AnimatorFL.h"

namespace Framework {

class SpriteFL;

// A button drawn by animations of an FL sprite, centred in its rectangle: animNormal at rest,
// animPress while a touch is down, animRelease when it ends or is cancelled (both chain back to
// animNormal), animDisable while disabled. -1 is none and leaves the animation as it is. It clicks as
// a Button does, but reports GUI_MSG_PRESS only on moves, never when a touch begins. Its title is
// not drawn.
class AnimatedButton : public Button {
public:
    AnimatedButton(SpriteFL* sprite, int animNormal, int animDisable, int animPress, int animRelease);

    void setEnabled(bool e) override;
    void onTouchBegin(_TPoint<float> p) override;
    void onTouchEnd(_TPoint<float> p) override;
    void onTouchCancelled(_TPoint<float> p) override;
    void update() override;
    void render(RenderManager& renderer) override;

    // Store the number only; the animator is not touched.
    void setAnimNormal(int anim) { animNormal = anim; }
    void setAnimPress(int anim) { animPress = anim; }
    void setAnimRelease(int anim) { animRelease = anim; }
    void setAnimDisable(int anim) { animDisable = anim; }
    // Plays anim once (restarted only if another one was current), then the normal animation.
    void setAnimShowUP(int anim);

    AnimatorFL animator;
    int animNormal, animPress, animRelease, animDisable;
    bool dimDisabled = false;  // while disabled, draw darkened

private:
    void play(int anim);
};

}  // namespace Framework
