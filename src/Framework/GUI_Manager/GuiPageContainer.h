#pragma once

#include <vector>

#include "Framework/GUI_Manager/GuiItem.h"

namespace Framework {

class GuiPage;

// A base for items that hold a row of pages side by side, page i at x = i x the container's width,
// and scroll between them by swiping: the view follows the finger 1.4 times as fast and, once let
// go, glides to the nearest page and snaps to it. The deriving class's update and render call
// updatePages and renderPages.
class GuiPageContainer : public GuiItem {
public:
    GuiPageContainer();

    // Pages are added after the container has its size; they become its children.
    void addPage(GuiPage* page);
    bool isFirstPage() const;
    bool isLastPage() const;
    // Glides to page i; nothing for a page that does not exist.
    void changeToPage(int i);
    void changePage(int d);
    // x is kept between the first page and the last; y is not limited.
    void setScrollPosition(_TPoint<float> p);

    void onTouchBegin(_TPoint<float> p) override;
    void onTouchMove(_TPoint<float> p) override;
    // Both aim the glide at the page boundary nearest to the view.
    void onTouchEnd(_TPoint<float> p) override;
    void onTouchCancelled(_TPoint<float> p) override;
    // Called with the page the view has come to rest on, whenever it differs from the last one.
    virtual void onPageChanged(int page) = 0;

    int currentPage = 0;
    int pageCount = 0;
    bool touching = false;
    float scrollX = 0, scrollY = 0;
    float targetX = 0;
    _TPoint<float> lastTouch;
    std::vector<GuiPage*> pages;

protected:
    // Glides while no finger is down, then updates the pages in view.
    void updatePages();
    void renderPages(RenderManager& renderer);

private:
    // Follows the finger to p.
    void follow(_TPoint<float> p);
    void release(_TPoint<float> p);
    // The page whose boundary is nearest to x.
    int pageAt(float x) const;
    bool inView(int page) const;
};

}  // namespace Framework
