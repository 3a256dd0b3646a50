/*
 * Keeps an ordered list of child items and walks it to update, draw, message and route touches. In
 * translateTouch, each child's pressed flag ties the later events of a touch to the one that began
 * inside it, and the child then routes the same touch to its own children. Both delete methods
 * unlink an item before deleting it.
 */
#include "Framework/GUI_Manager/GuiManager.h"

#include <algorithm>

#include "Framework/GUI_Manager/GuiItem.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/State_Manager/AppState.h"

namespace Framework {

int GuiManager::onGetMessage(GuiItem*, int, int, void*) { return 1; }

void GuiManager::addChildItem(GuiItem* item) {
    item->parent = this;
    children.push_back(item);
}

void GuiManager::removeChildItem(GuiItem* item) {
    if (!item) return;
    item->parent = nullptr;
    children.erase(std::remove(children.begin(), children.end(), item), children.end());
}

void GuiManager::deleteChildItem(GuiItem* item) {
    if (!item) return;
    children.erase(std::remove(children.begin(), children.end(), item), children.end());
    item->deleteAllChildItems();
    delete item;
}

void GuiManager::deleteAllChildItems() {
    while (!children.empty()) {
        GuiItem* last = children.back();
        children.pop_back();
        last->deleteAllChildItems();
        delete last;
    }
}

int GuiManager::getChildCount() const { return static_cast<int>(children.size()); }

void GuiManager::enumChildItems(int index, GuiItem** out) const {
    *out = index >= 0 && index < getChildCount() ? children[index] : nullptr;
}

// The walks go by index, so that a handler which adds items, or empties the list, ends them safely.
void GuiManager::childsUpdate() {
    for (size_t i = 0; i < children.size(); ++i) children[i]->update();
}

void GuiManager::childsRender(RenderManager& renderer) {
    for (size_t i = 0; i < children.size(); ++i) {
        renderer.pushState();
        children[i]->render(renderer);
        renderer.popState();
    }
}

void GuiManager::translateTouch(int type, int id, _TPoint<float> p) {
    // A hit does not end the walk: children that overlap each get the touch.
    for (size_t i = 0; i < children.size(); ++i) {
        GuiItem* child = children[i];
        if (!child->enabled || !child->visible) continue;
        if (checkCollision(p, child->rect)) {
            if (type == TOUCH_BEGAN && !child->pressed) {
                // Set before the handler and cleared after onTouchEnd, so both handlers see the
                // item as pressed.
                child->pressed = true;
                child->onTouchBegin(p);
            } else if (type == TOUCH_MOVED && child->pressed) {
                child->onTouchMove(p);
            } else if (type == TOUCH_ENDED && child->pressed) {
                child->onTouchEnd(p);
                child->pressed = false;
            }
        }
        // The handler just called may have disabled or hidden the child, so the flags are tested
        // again.
        if (!child->enabled) continue;
        // A touch that began inside and ended outside.
        if (child->visible && child->pressed && type == TOUCH_ENDED && !checkCollision(p, child->rect)) {
            child->onTouchCancelled(p);
            child->pressed = false;
        }
        // The point need not lie in the child's rectangle, so a pressed grandchild still learns of
        // a release outside it.
        if (child->enabled && child->visible) child->translateTouch(type, id, p);
    }
}

void GuiManager::sendToChilds(int msg, int param, void* data) {
    for (size_t i = 0; i < children.size(); ++i) children[i]->onGetMessage(nullptr, msg, param, data);
}

void GuiManager::sortChildsByDepth() {
    // Depths 1, 3, 2 become 3, 2, 1, so childsRender draws the greatest depth first, beneath the
    // others.
    std::stable_sort(children.begin(), children.end(),
                     [](GuiItem const* a, GuiItem const* b) { return a->depth > b->depth; });
}

}  // namespace Framework
