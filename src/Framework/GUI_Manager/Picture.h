#pragma once

#include <memory>

#include "Framework/GUI_Manager/GuiItem.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Transform.h"

namespace Framework {

class SpriteFL;

// One animation of an FL sprite with its origin at the centre of the rectangle; it takes no touches
// of its own. It sizes itself by the sprite's tile 1 (the full tile) until its owner sets a size.
class Picture : public GuiItem {
public:
    Picture(SpriteFL* sprite, int anim);

    // Plays the animation i after the one it was built with; the one already playing keeps its time.
    void playAnim(int i);
    // Shows the first pose of the animation, frozen.
    void resetAnim();
    // Animates whether or not it is visible.
    void update() override;
    void render(RenderManager& renderer) override;

    std::unique_ptr<AnimatorFL> animator;
    Transform drawTransform;  // its position follows the rectangle's centre
    int baseAnim;
};

}  // namespace Framework
