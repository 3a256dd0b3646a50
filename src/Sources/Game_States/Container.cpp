/*
 * Runs the background ahead of the children in both update and render, so they are painted over
 * it, and hands what the children report to the parent.
 */
#include "Sources/Game_States/Container.h"

#include "Framework/Render_Manager/RenderManager.h"

using namespace Framework;

Container::Container() : GuiItem("CONTAINER") {}

Container::Container(SpriteFL* sprite, int anim)
    : GuiItem("CONTAINER"), hasBackground(true), background(sprite, anim, 60) {}

// The children go before the background they are drawn over.
Container::~Container() { deleteAllChildItems(); }

int Container::onGetMessage(GuiItem* sender, int msg, int param, void* data) {
    sendToParent(msg, param, data ? data : sender);
    return 1;
}

void Container::update() {
    if (hasBackground) background.update();
    childsUpdate();
}

void Container::render(RenderManager& renderer) {
    // Hiding skips the children too, whatever their own visible flags say.
    if (!visible) return;
    if (hasBackground) background.render(renderer);
    childsRender(renderer);
}
