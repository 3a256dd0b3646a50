/*
 * Scrolls a row of pages by finger and by glide. While touching is set, follow moves scrollX with
 * the finger; after release, updatePages moves it towards targetX, which release and changeToPage
 * set. currentPage changes only when the glide comes to rest. Pages get setScroll and update only
 * while in view.
 */
#include "Framework/GUI_Manager/GuiPageContainer.h"

#include <algorithm>

#include "Framework/GUI_Manager/GuiPage.h"

namespace Framework {

namespace {

constexpr float SWIPE_FACTOR = -1.4f;  // the content follows the finger, faster

}  // namespace

GuiPageContainer::GuiPageContainer() : GuiItem("PAGE_CONTAINER") {}

void GuiPageContainer::addPage(GuiPage* page) {
    // pageCount is still the index of the new page here, 0 for the first.
    page->setPageInfo(pageCount, rect.x, rect.y, rect.w, rect.h);
    pageCount += 1;
    addChildItem(page);
    pages.push_back(page);
}

bool GuiPageContainer::isFirstPage() const { return currentPage == 0; }

bool GuiPageContainer::isLastPage() const { return currentPage == pageCount - 1; }

void GuiPageContainer::changeToPage(int i) {
    if (i >= 0 && i < pageCount) targetX = static_cast<float>(i) * rect.w;
}

// Counts from the page last come to rest on, so two calls with 1 during one glide aim at the same
// page.
void GuiPageContainer::changePage(int d) { changeToPage(currentPage + d); }

void GuiPageContainer::setScrollPosition(_TPoint<float> p) {
    scrollX = std::max(p.x, 0.0f);
    scrollX = std::min(scrollX, rect.w * static_cast<float>(pageCount - 1));
    scrollY = p.y;
}

void GuiPageContainer::onTouchBegin(_TPoint<float> p) {
    lastTouch = p;
    touching = true;
}

void GuiPageContainer::onTouchMove(_TPoint<float> p) {
    if (enabled) follow(p);
}

void GuiPageContainer::onTouchEnd(_TPoint<float> p) { release(p); }

void GuiPageContainer::onTouchCancelled(_TPoint<float> p) { release(p); }

void GuiPageContainer::follow(_TPoint<float> p) {
    // A finger moving 10 units left adds 14 to scrollX.
    setScrollPosition(_TPoint<float>(scrollX + (p.x - lastTouch.x) * SWIPE_FACTOR,
                                     scrollY + (p.y - lastTouch.y) * SWIPE_FACTOR));
    lastTouch = p;
}

void GuiPageContainer::release(_TPoint<float> p) {
    touching = false;
    if (!enabled) return;
    follow(p);
    targetX = static_cast<float>(pageAt(scrollX)) * rect.w;
}

// Adding half a width rounds to the nearest: at width 400, x 150 gives page 0 and x 250 page 1.
int GuiPageContainer::pageAt(float x) const {
    // A container without width has every page at 0.
    return rect.w > 0 ? static_cast<int>((x + rect.w * 0.5f) / rect.w) : 0;
}

bool GuiPageContainer::inView(int page) const {
    const float w = rect.w;
    // Strict comparisons leave one page in view at rest: at width 400 and scrollX 400 only page 1
    // passes, at 500 pages 1 and 2.
    return static_cast<float>(page - 1) * w < scrollX && scrollX < static_cast<float>(page + 1) * w;
}

void GuiPageContainer::updatePages() {
    if (!touching) {
        // 15 % of the way left per update, until less than 8 units are left.
        const float d = (targetX - scrollX) * 0.25f;
        if (d > -2 && d < 2) {
            // Landing exactly on the target is what lets inView drop the neighbouring page.
            scrollX = targetX;
            const int page = pageAt(targetX);
            if (page != currentPage) {
                currentPage = page;
                onPageChanged(page);
            }
        } else {
            scrollX += d * 0.6f;
        }
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!inView(static_cast<int>(i))) continue;
        pages[i]->setScroll(scrollX, scrollY);
        pages[i]->update();
    }
}

void GuiPageContainer::renderPages(RenderManager& renderer) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (inView(static_cast<int>(i))) pages[i]->render(renderer);
}

}  // namespace Framework
