/*
 * Exercises a row of pages that a finger drags sideways and that glides to the nearest page when
 * let go. Touches pass from the root to the container and move its scroll position; a release
 * picks the target, and each later update brings the view closer until it rests there. Arriving on
 * a page other than the current one is reported through onPageChanged. The fixture's container is
 * 480 wide, so its three pages rest at 0, 480 and 960. Recording pages write what they are told
 * into a journal, which shows which of them the container reaches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiPage.h"
#include "Framework/GUI_Manager/GuiPageContainer.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "support/GuiJournal.h"

using namespace Framework;

namespace {

// A page that writes what the container tells it into the journal.
class RecordingPage : public GuiPage {
public:
    RecordingPage(int number, Journal* journal) : GuiPage("PAGE"), mName("p" + std::to_string(number)), mJournal(journal) {}
    // Coordinates are cut to whole numbers, so that the journal lines compare as plain text.
    void setScroll(float x, float y) override { log("scroll " + std::to_string(int(x)) + " " + std::to_string(int(y))); }
    void setPageInfo(int index, float x, float y, float w, float h) override {
        log("info " + std::to_string(index) + " " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " +
            std::to_string(int(w)) + " " + std::to_string(int(h)));
    }
    void update() override { log("update"); }
    void render(RenderManager&) override { log("render"); }

private:
    void log(const std::string& what) { mJournal->push_back(mName + " " + what); }
    std::string mName;
    Journal* mJournal;
};

class Pages : public GuiPageContainer {
public:
    void onPageChanged(int page) override { changes.push_back(page); }
    void update() override { updatePages(); }
    void render(RenderManager& renderer) override { renderPages(renderer); }
    std::vector<int> changes;
};

// Three pages in a container 480 x 300 at (0, 10), inside a root that routes touches to it.
class PageContainer : public testing::Test {
protected:
    void SetUp() override {
        pages = new Pages();
        // Placed and sized before the pages are added, because addPage passes the container's
        // rectangle on to the page at that moment.
        pages->setPosition(0, 10, 0);
        pages->setSize(480, 300);
        root.addChildItem(pages);
        for (int i = 0; i < 3; ++i) pages->addPage(new RecordingPage(i, &journal));
    }
    // Updates until the view rests (at most 2 s); the positions on the way.
    std::vector<float> glide() {
        std::vector<float> path;
        // At least one update runs even if the view already rests on its target, so the path is
        // not empty. The cap of 120 updates, 2 s at 60 a second, ends the loop if the view never
        // arrives.
        for (int i = 0; i < 120 && (path.empty() || pages->scrollX != pages->targetX); ++i) {
            pages->update();
            path.push_back(pages->scrollX);
        }
        return path;
    }
    void touch(int type, float x, float y = 100) { root.translateTouch(type, 0, _TPoint<float>(x, y)); }

    Journal journal;
    MessageLog root;
    Pages* pages = nullptr;
};

}  // namespace

TEST_F(PageContainer, PagesAreToldTheirIndexAndTheContainersRectangleAndBecomeItsChildren) {
    EXPECT_EQ(journal, (Journal{"p0 info 0 0 10 480 300", "p1 info 1 0 10 480 300", "p2 info 2 0 10 480 300"}));
    EXPECT_EQ(pages->pageCount, 3);
    EXPECT_EQ(pages->getChildCount(), 3);
    EXPECT_EQ(pages->pages[2]->getParent(), pages);
    EXPECT_TRUE(pages->isFirstPage());
    EXPECT_FALSE(pages->isLastPage());

    // x is held between 0 and the place of the last page, (3 - 1) * 480 = 960, while y is taken as
    // given.
    const struct {
        _TPoint<float> set, expected;
    } limits[] = {{{-50, -30}, {0, -30}}, {{2000, 5000}, {960, 5000}}, {{700, 0}, {700, 0}}};
    for (const auto& l : limits) {
        pages->setScrollPosition(l.set);
        EXPECT_EQ(pages->scrollX, l.expected.x) << l.set.x;
        EXPECT_EQ(pages->scrollY, l.expected.y) << l.set.y;
    }
}

TEST_F(PageContainer, ALetGoGlidesFifteenPercentAnUpdateToTheNearestPageAndSnapsWithinEightUnits) {
    // Half way between pages 1 and 2 is 480 + 240 = 720. That point already belongs to page 2,
    // while 719 goes back to 480.
    const struct {
        float from, to;
        int page;
        std::vector<int> changes;
    } cases[] = {
        {700, 480, 1, {}},
        {719, 480, 1, {}},
        {720, 960, 2, {2}},
        {200, 0, 0, {0}},
        {250, 480, 1, {}},
    };
    for (const auto& c : cases) {
        // Each case starts from page 1, so coming to rest on page 1 reports nothing and another
        // page is reported once.
        pages->currentPage = 1;
        pages->changes.clear();
        pages->scrollX = c.from;
        touch(TOUCH_BEGAN, 300);
        touch(TOUCH_ENDED, 300);  // no movement
        EXPECT_FALSE(pages->touching);
        EXPECT_EQ(pages->targetX, c.to) << c.from;
        const std::vector<float> path = glide();
        ASSERT_FALSE(path.empty());
        float before = c.from;
        for (float x : path) {
            // From 700 the gap to 480 is -220, so the first update goes to 700 - 33 = 667. The
            // steps shrink with the gap and would never quite arrive, so a gap below 8 is closed
            // at once.
            if (std::fabs(c.to - before) < 8)
                EXPECT_EQ(x, c.to) << c.from << ": snapped";
            else
                EXPECT_FLOAT_EQ(x, before + (c.to - before) * 0.15f) << c.from;
            before = x;
        }
        EXPECT_EQ(pages->scrollX, c.to) << c.from;
        EXPECT_EQ(pages->currentPage, c.page) << c.from;
        EXPECT_EQ(pages->changes, c.changes) << c.from;
    }
}

TEST_F(PageContainer, AFingerDragsTheViewFasterThanItMovesAndNothingGlidesWhileItIsDown) {
    touch(TOUCH_BEGAN, 300);
    EXPECT_TRUE(pages->touching);
    touch(TOUCH_MOVED, 250);       // 50 to the left: the view 70 to the right
    touch(TOUCH_MOVED, 250, 90);  // and 10 up: 14 down
    EXPECT_FLOAT_EQ(pages->scrollX, 70);
    EXPECT_FLOAT_EQ(pages->scrollY, 14);
    pages->update();
    EXPECT_FLOAT_EQ(pages->scrollX, 70) << "no glide while touching";
    touch(TOUCH_MOVED, 350);  // back past the first page, and 10 down: held at 0, and back to 0
    EXPECT_EQ(pages->scrollX, 0);
    EXPECT_FLOAT_EQ(pages->scrollY, 0);
    // The last move would have led to 70 - 140 = -70 and was stopped at 0. The part beyond the
    // edge is not remembered, so this drag starts from 0 and gives 200 * 1.4 = 280.
    touch(TOUCH_MOVED, 150);  // 200 to the left: 280
    touch(TOUCH_ENDED, 150);
    EXPECT_FLOAT_EQ(pages->scrollX, 280);
    // 280 is past the middle of the first page, 240, so the view goes on to the second.
    EXPECT_EQ(pages->targetX, 480);
    glide();
    EXPECT_EQ(pages->changes, (std::vector<int>{1}));

    // Cancelled like ended, with the last move taken: begun at 150, cancelled out of the container.
    touch(TOUCH_BEGAN, 150);
    // The container ends at y = 310, so this release is outside it. The 300 units down since the
    // begin still count before the finger is let go.
    touch(TOUCH_ENDED, 150, 400);
    EXPECT_FALSE(pages->touching);
    EXPECT_FLOAT_EQ(pages->scrollY, -300 * 1.4f);

    // Disabled: the finger moves nothing, and a release only lets go.
    const float x = pages->scrollX, target = pages->targetX;
    // The handlers are called directly, because the root would pass nothing to a disabled item.
    pages->onTouchBegin(_TPoint<float>(300, 100));
    pages->setEnabled(false);
    pages->onTouchMove(_TPoint<float>(100, 100));
    pages->onTouchEnd(_TPoint<float>(100, 100));
    EXPECT_FALSE(pages->touching);
    EXPECT_EQ(pages->scrollX, x);
    EXPECT_EQ(pages->targetX, target);
}

TEST_F(PageContainer, ChangingPagesGoesOnlyToPagesThatExist) {
    pages->changePage(-1);
    pages->changeToPage(3);
    pages->changeToPage(-1);
    EXPECT_EQ(pages->targetX, 0);
    pages->changeToPage(2);
    EXPECT_EQ(pages->targetX, 960);
    // Page 1 is passed on the way but not reported; only the page where the view comes to rest is.
    glide();
    EXPECT_EQ(pages->changes, (std::vector<int>{2}));
    EXPECT_TRUE(pages->isLastPage());
    // changePage counts from the current page: 2 + 1 does not exist, so the target stays, while 2
    // - 2 below leads to the first page.
    pages->changePage(1);
    EXPECT_EQ(pages->targetX, 960);
    pages->changePage(-2);
    EXPECT_EQ(pages->targetX, 0);
}

TEST_F(PageContainer, OnlyThePagesInViewAreUpdatedAndDrawn) {
    // At 480 the view spans 480 to 960, which page 1 fills exactly, and neighbours that only touch
    // its edge are left out. At 500 it reaches 980, so page 2 comes in as well. A page is given
    // the scroll position just before its update.
    const struct {
        float scrollX;
        Journal expected;
    } cases[] = {
        {480, {"p1 scroll 480 7", "p1 update", "p1 render"}},
        {500, {"p1 scroll 500 7", "p1 update", "p2 scroll 500 7", "p2 update", "p1 render", "p2 render"}},
        {0, {"p0 scroll 0 7", "p0 update", "p0 render"}},
    };
    pages->touching = true;  // holds the view still
    pages->scrollY = 7;
    for (const auto& c : cases) {
        journal.clear();
        pages->scrollX = c.scrollX;
        pages->update();
        pages->render(*RenderManager::getInstance());
        EXPECT_EQ(journal, c.expected) << c.scrollX;
    }
}

TEST(PageContainerWithoutWidth, RestsOnItsFirstPage) {
    Journal journal;
    // Never sized, so its width is 0. Neither the nearest page nor its place may then depend on a
    // division by the width.
    Pages pages;
    pages.addPage(new RecordingPage(0, &journal));
    pages.onTouchBegin(_TPoint<float>(10, 10));
    pages.onTouchEnd(_TPoint<float>(30, 10));
    pages.update();
    EXPECT_EQ(pages.targetX, 0);
    EXPECT_EQ(pages.currentPage, 0);
    EXPECT_TRUE(pages.changes.empty());
}
