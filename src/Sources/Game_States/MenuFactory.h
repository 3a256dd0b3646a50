#pragma once

#include <string>

#include "Framework/GUI_Manager/GuiItem.h"

namespace Framework {
class SpriteFL;
}

// Builds a whole menu from one animation of an FL sprite: each layer whose name begins with
// "Picture", "CheckBox", "MultiToggle3" or "Button" becomes that widget, titled by the rest of the
// name, centred on the layer's first keyframe (position plus pivot) and playing the animations
// numbered from that keyframe's index; its size is half the tile that the first keyframe of its
// first animation's first layer shows. Other layers are the artists' own. The factory itself has no
// rectangle: touches reach its widgets all the same.
//
// A click or press of a widget reaches the parent with the factory as sender and the widget as
// data; messages from above go down to every widget.
class MenuFactory : public Framework::GuiItem {
public:
    MenuFactory(Framework::SpriteFL* sprite, int anim);

    // The first widget, in layer order, of exactly that title; null, logged, when there is none.
    Framework::GuiItem* findChildItem(std::string title);
    // The same widget as the kind a screen drives it as; null, logged, when it is missing or of
    // another kind, so that the screen skips what that widget does.
    template <typename Widget>
    Widget* findChild(const std::string& title) {
        Framework::GuiItem* item = findChildItem(title);
        auto* widget = dynamic_cast<Widget*>(item);
        if (item && !widget) reportWrongKind(title);
        return widget;
    }
    int onGetMessage(Framework::GuiItem* sender, int msg, int param, void* data) override;
    void update() override;
    void render(Framework::RenderManager& renderer) override;

    Framework::SpriteFL* sprite;  // not owned

private:
    void reportWrongKind(const std::string& title);
};

// The title of a layer name's rest: a leading '-' is dropped and hides the title (drawTitle off).
// A toggle keeps it whichever state it is set to.
void setGuiTitle(Framework::GuiItem* item, const std::string& rest);
