/*
 * Turns the layers of one sprite animation into GUI widgets and relays messages between them and
 * the screen that owns the menu. The constructor matches each layer name against WIDGET_KINDS,
 * makes the widget, titles it through setGuiTitle, places and sizes it, and adds it as a child.
 * Screens then fetch widgets by title, so the layer names in the sprite and the titles in the
 * screens' code must agree. Layout problems are logged rather than fatal.
 */
#include "Sources/Game_States/MenuFactory.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/GUI_Manager/ButtonMultiToggle.h"
#include "Framework/GUI_Manager/Picture.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"

using namespace Framework;

namespace {

// The widget of each layer prefix, tested in this order; id is the first keyframe's index.
struct WidgetKind {
    std::string prefix;
    GuiItem* (*make)(SpriteFL* sprite, int id);
};

// The keyframe's index is the first animation number and the others follow it. A layer
// "CheckBoxFly" with index 4 becomes a toggle on animations 4, 5 and 6; "ButtonBack" with index 7
// becomes a button on 7, 8, 8 and 7.
const WidgetKind WIDGET_KINDS[] = {
    {"Picture", [](SpriteFL* s, int id) -> GuiItem* { return new Picture(s, id); }},
    {"CheckBox", [](SpriteFL* s, int id) -> GuiItem* { return new AnimatedButtonToggle(s, false, id, id + 1, id + 2); }},
    {"MultiToggle3", [](SpriteFL* s, int id) -> GuiItem* { return new ButtonMultiToggle(3, s, id); }},
    {"Button", [](SpriteFL* s, int id) -> GuiItem* { return new AnimatedButton(s, id, id + 1, id + 1, id); }},
};

void log(const std::string& line) { SystemOut::getInstance()->write(line); }

// The tile that the first keyframe of the animation's first layer shows, or null.
TileFL* sizingTile(SpriteFL* sprite, int anim) {
    AnimFL* a = sprite->getAnim(anim);
    if (!a || a->layers.empty() || a->layers[0].frames.empty()) return nullptr;
    FrameFL const& key = a->layers[0].frames[0];
    return key.kind == FrameFL::KIND_TILE ? sprite->getTile(key.index) : nullptr;
}

}  // namespace

// "-Reset" gives the title "Reset", not drawn but still found by that name. An empty rest gives an
// empty title that counts as shown.
void setGuiTitle(GuiItem* item, const std::string& rest) {
    const bool hidden = !rest.empty() && rest[0] == '-';
    item->setTitle(hidden ? rest.substr(1) : rest);
    item->drawTitle = !hidden;
    // A toggle takes the title of its state whenever it is set: a layout toggle keeps the layer's
    // title in both, so that it is still found by it once switched.
    if (auto* toggle = dynamic_cast<ButtonToggle*>(item))
        toggle->activeTitle = toggle->inactiveTitle = item->getTitle();
}

MenuFactory::MenuFactory(SpriteFL* layoutSprite, int anim) : GuiItem("MENU_FACTORY"), sprite(layoutSprite) {
    // A null sprite or a missing animation leaves a factory without children, in which every
    // lookup gives null.
    AnimFL* layout = sprite ? sprite->getAnim(anim) : nullptr;
    if (!layout) return;
    for (LayerFL const& layer : layout->layers) {
        const WidgetKind* kind = nullptr;
        for (const WidgetKind& k : WIDGET_KINDS) {
            // Compares just the start of the name. A name shorter than the prefix does not match,
            // and the first matching row wins.
            if (layer.name.compare(0, k.prefix.size(), k.prefix) == 0) {
                kind = &k;
                break;
            }
        }
        if (!kind) continue;
        if (layer.frames.empty()) {
            log(strFormat("MenuFactory -> layer %s has no keyframe: no widget", layer.name.c_str()));
            continue;
        }
        FrameFL const& key = layer.frames[0];
        GuiItem* widget = kind->make(sprite, key.index);
        setGuiTitle(widget, layer.name.substr(kind->prefix.size()));
        // The centre is the keyframe's position plus its pivot: posX 100 with pivotX 20 centres
        // the widget at x 120.
        widget->setPosition(key.transform.posX + key.transform.pivotX, key.transform.posY + key.transform.pivotY,
                            ALIGN_CENTER);
        if (TileFL const* tile = sizingTile(sprite, key.index))
            widget->setSize(static_cast<float>(tile->w / 2), static_cast<float>(tile->h / 2));
        else
            log(strFormat("MenuFactory -> animation %i of layer %s shows no tile: widget not sized", key.index,
                          layer.name.c_str()));
        // Children are added in layer order, which decides the winner when two widgets share a
        // title.
        addChildItem(widget);
    }
}

// Titles must match exactly, including case. Each failed search writes its own log line.
GuiItem* MenuFactory::findChildItem(std::string wanted) {
    for (int i = 0; i < getChildCount(); ++i) {
        GuiItem* child = nullptr;
        enumChildItems(i, &child);
        if (child->getTitle() == wanted) return child;
    }
    log(strFormat("MenuFactory -> %s not found! ", wanted.c_str()));
    return nullptr;
}

// Kept out of the header's findChild template, so that screens using it need no logging code.
void MenuFactory::reportWrongKind(const std::string& title) {
    log(strFormat("MenuFactory -> %s is not the kind of widget the screen needs", title.c_str()));
}

// A null sender marks a message from above; the widgets get it with parameter 0 and no data,
// whatever came in. Clicks and presses go up with the widget in the data argument, which is where
// a screen must look for it, since the sender it sees is the factory.
int MenuFactory::onGetMessage(GuiItem* sender, int msg, int param, void*) {
    if (!sender) sendToChilds(msg, 0, nullptr);
    if (msg == GUI_MSG_CLICK || msg == GUI_MSG_PRESS) sendToParent(msg, param, sender);
    return 1;
}

void MenuFactory::update() { childsUpdate(); }

void MenuFactory::render(RenderManager& renderer) { childsRender(renderer); }
