#pragma once

#include <string>

#include "Framework/GUI_Manager/GuiItem.h"

namespace Framework {

// One page of a page container, which updates and draws it while it is in view.
class GuiPage : public GuiItem {
public:
    explicit GuiPage(std::string typeName) : GuiItem(std::move(typeName)) {}

    // The container's scroll position, before each update of the page.
    virtual void setScroll(float x, float y) = 0;
    // Once, when the page is added: its index and the container's rectangle.
    virtual void setPageInfo(int index, float x, float y, float w, float h) = 0;
};

}  // namespace Framework
