#pragma once

#include "Framework/GUI_Manager/GuiItem.h"
#include "Framework/Render_Manager/AnimatorFL.h"

namespace Framework {
class SpriteFL;
}

// Groups items into one page that is shown, hidden and routed as a whole: it draws an optional
// background animation where the animation is authored (not relative to its rectangle), then its
// children. It passes every message of its children on to its own parent, with the child's data,
// or the child itself when the child sent none; so nested containers keep the innermost widget.
class Container : public Framework::GuiItem {
public:
    Container();
    // With a background playing that animation of the sprite.
    Container(Framework::SpriteFL* sprite, int anim);
    ~Container() override;

    int onGetMessage(Framework::GuiItem* sender, int msg, int param, void* data) override;
    // Background and children animate whether or not the container is visible.
    void update() override;
    void render(Framework::RenderManager& renderer) override;

    bool hasBackground = false;
    Framework::AnimatorFL background;
};
