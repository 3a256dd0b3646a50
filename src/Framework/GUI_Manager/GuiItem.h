#pragma once

#include <string>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Transform.h"
#include "Framework/Utils.h"

namespace Framework {

// The widget half of the GUI tree: an item with an absolute rectangle on the logical screen, a
// title and visible, enabled and pressed flags. Every item is also a container, and owns its
// children: deleting it deletes its subtree first.
class GuiItem : public GuiManager {
public:
    // The kind ("BUTTON", "PICTURE", ...) is only stored.
    explicit GuiItem(std::string typeName);
    ~GuiItem() override;

    virtual void setEnabled(bool e);
    // Places the rectangle so that the point is where the alignment flags say (0: top-left corner,
    // ALIGN_CENTER: centre) for the size it has now.
    virtual void setPosition(float x, float y, const unsigned& align);
    virtual void setPosition(_TPoint<float> p, const unsigned& align);
    // Resizes about the point and flags of the last setPosition, then tells the parent
    // (GUI_MSG_RESIZED with the rect).
    virtual void setSize(float w, float h);
    // Called by the touch routing (see GuiManager::translateTouch).
    virtual void onTouchBegin(_TPoint<float> p);
    virtual void onTouchMove(_TPoint<float> p);
    virtual void onTouchEnd(_TPoint<float> p);
    virtual void onTouchCancelled(_TPoint<float> p);
    virtual void update() = 0;
    virtual void render(RenderManager& renderer) = 0;

    GuiManager* getParent() const { return parent; }
    _TPoint<float> getPosition() const { return position; }
    Rect getRect() const { return rect; }
    void setVisible(bool v) { visible = v; }
    bool getVisible() const { return visible; }
    bool getEnabled() const { return enabled; }
    void setTitle(std::string t) { title = std::move(t); }
    std::string getTitle() const { return title; }
    // Stored only; on whenever the colour is not opaque white.
    void setColorEffect(Color c);
    // The parent's onGetMessage with this item as sender; nothing without a parent.
    void sendToParent(int msg, int param, void* data);

    Transform transform;
    int depth = 0;           // sort key of sortChildsByDepth
    bool drawTitle = false;  // buttons draw their title only while set
    _TPoint<float> position;  // the point of the last setPosition, before alignment
    Rect rect;
    bool visible = true;     // hidden items and their children get no touches
    GuiManager* parent = nullptr;
    unsigned alignFlags = 0;  // of the last setPosition, applied again by setSize
    Color colorEffect{0u};
    std::string typeName;
    std::string title;
    bool enabled = true;   // disabled items and their children get no touches
    bool pressed = false;  // a touch began inside and has not ended or been cancelled
    bool colorEffectOn = false;
};

}  // namespace Framework
