/*
 * Keeps an item's rectangle in step with its point, alignment flags and size, and passes its
 * messages to the parent.
 */
#include "Framework/GUI_Manager/GuiItem.h"

namespace Framework {

GuiItem::GuiItem(std::string type) : typeName(std::move(type)) {}

// GuiManager's destructor leaves the children alone, so they are deleted here.
GuiItem::~GuiItem() { deleteAllChildItems(); }

void GuiItem::setEnabled(bool e) { enabled = e; }

void GuiItem::setPosition(float x, float y, const unsigned& align) {
    position = _TPoint<float>(x, y);
    alignFlags = align;
    // A 100 by 40 item centred on (200, 100) gets its corner at (150, 80).
    _TPoint<float> offset = getAlignOffset(_TPoint<float>(rect.w, rect.h), align);
    rect.x = x - offset.x;
    rect.y = y - offset.y;
}

void GuiItem::setPosition(_TPoint<float> p, const unsigned& align) { setPosition(p.x, p.y, align); }

void GuiItem::setSize(float w, float h) {
    rect.w = w;
    rect.h = h;
    // The offset depends on the size, so the corner must be worked out again before the parent
    // hears of the rectangle.
    setPosition(position.x, position.y, alignFlags);
    sendToParent(GUI_MSG_RESIZED, 0, &rect);
}

void GuiItem::onTouchBegin(_TPoint<float>) {}
void GuiItem::onTouchMove(_TPoint<float>) {}
void GuiItem::onTouchEnd(_TPoint<float>) {}
void GuiItem::onTouchCancelled(_TPoint<float>) {}

void GuiItem::setColorEffect(Color c) {
    colorEffect = c;
    colorEffectOn = c.argb != 0xFFFFFFFFu;
}

void GuiItem::sendToParent(int msg, int param, void* data) {
    if (parent) parent->onGetMessage(this, msg, param, data);
}

}  // namespace Framework
