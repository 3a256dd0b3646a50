#pragma once

#include <vector>

#include "Framework/Utils.h"

namespace Framework {

class GuiItem;
class RenderManager;

// What items report to their parent (with themselves as sender), or containers pass down.
enum GuiMessage : int {
    GUI_MSG_SCROLLED = 0x69,           // a text box was dragged
    GUI_MSG_RESIZED = 0x1001,          // data: the item's rect
    GUI_MSG_CLICK = 0x1100,            // data: null from a button, the slider from a slider
    GUI_MSG_VALUE_CHANGED = 0x1200,    // data: a float, the new normalised value, valid during the call
    GUI_MSG_VALUE_CHANGING = 0x1201,   // as above
    GUI_MSG_PRESS = 0x134A6,           // a touch began on a button, or moved on it
};

// The container half of the GUI tree: an ordered list of child items that it updates, draws, routes
// touches to and passes messages down to, in list order. It does not own its children: an owner
// deletes them with deleteAllChildItems. Item rectangles are absolute, not relative to the parent.
//
// Handlers that run inside a walk of the list (touches, messages) may change flags, titles and
// positions, but must not delete the item being routed.
class GuiManager {
public:
    GuiManager() = default;
    virtual ~GuiManager() = default;
    GuiManager(const GuiManager&) = delete;
    GuiManager& operator=(const GuiManager&) = delete;

    // What a child reports: sender, msg, param, data. Does nothing here; the result is not read.
    virtual int onGetMessage(GuiItem* sender, int msg, int param, void* data);

    // Appends the item and makes this its parent.
    void addChildItem(GuiItem* item);
    // Unlinks every occurrence without deleting; clears the item's parent even when not found here.
    void removeChildItem(GuiItem* item);
    // Unlinks every occurrence, then deletes the item after its subtree, found or not.
    void deleteChildItem(GuiItem* item);
    // Deletes every child, the last first, each after its own children.
    void deleteAllChildItems();
    int getChildCount() const;
    // Stores the child at the index, or null outside the list.
    void enumChildItems(int index, GuiItem** out) const;

    // Each child's update or render (inside its own render state); neither tests a flag nor
    // descends: an item with children updates and draws them itself.
    void childsUpdate();
    void childsRender(RenderManager& renderer);
    // Routes one touch (a TouchType) to the enabled, visible children and, through them, to theirs.
    void translateTouch(int type, int id, _TPoint<float> p);
    // Calls every child's onGetMessage with no sender; stops when a handler empties the list.
    void sendToChilds(int msg, int param, void* data);
    // Greatest depth first; equal depths keep their order.
    void sortChildsByDepth();

protected:
    std::vector<GuiItem*> children;
};

}  // namespace Framework
