/*
 * Builds small trees of items under a root and checks which items are reached by touches,
 * messages, updates and draws, and in what order. Recording items append lines such as "a begin"
 * to a shared journal, so one comparison covers both the calls and their sequence. The root keeps
 * what it receives itself in its own list. Items are created with new and handed to a parent; one
 * that is taken out again with removeChildItem must be deleted by the test. The drawing test also
 * needs a GL context, made before the renderer is asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiItem.h"
#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/State_Manager/AppState.h"
#include "support/GlContext.h"
#include "support/GuiJournal.h"
#include "support/Renderer.h"

using namespace Framework;

namespace {

// Two overlapping items under one root: a at (0, 0, 100, 100), b at (50, 50, 100, 100).
struct TwoItems {
    // Declared before the root, so it is destroyed after it. Items hold a pointer to the journal
    // and write a line when they are deleted, so it has to outlive them.
    Journal journal;
    MessageLog root;
    // The two rectangles share the square from 50 to 100. A point at 75 is in both, one at 10 is
    // in a alone, 100 is the far edge of a and still within b, and 200 is outside both.
    RecordingItem* a = new RecordingItem("a", &journal, Rect(0, 0, 100, 100));
    RecordingItem* b = new RecordingItem("b", &journal, Rect(50, 50, 100, 100));
    TwoItems() {
        root.addChildItem(a);
        root.addChildItem(b);
    }
    void touch(int type, float x, float y) { root.translateTouch(type, 0, _TPoint<float>(x, y)); }
};

struct RoutingCase {
    const char* name;
    // The steps run on a fresh pair of items, and the journal they leave must equal the expected
    // one line for line.
    std::function<void(TwoItems&)> steps;
    Journal expected;
};

}  // namespace

TEST(GuiManager, RoutesTouchesToItemsThatTheyBeganOn) {
    const RoutingCase cases[] = {
        {"overlapping items both begin and both end",
         [](TwoItems& t) {
             t.touch(TOUCH_BEGAN, 75, 75);
             t.touch(TOUCH_ENDED, 75, 75);
         },
         {"a begin", "b begin", "a end", "b end"}},
        {"edges count as inside",
         [](TwoItems& t) { t.touch(TOUCH_BEGAN, 100, 100); },
         {"a begin", "b begin"}},
        {"began inside, ended outside: cancelled",
         [](TwoItems& t) {
             t.touch(TOUCH_BEGAN, 10, 10);
             // b hears nothing of this end: it was not pressed, and an end or a cancel goes to
             // pressed items only.
             t.touch(TOUCH_ENDED, 200, 200);
         },
         {"a begin", "a cancel"}},
        {"began outside, ended inside: nothing",
         [](TwoItems& t) {
             t.touch(TOUCH_BEGAN, 200, 200);
             t.touch(TOUCH_ENDED, 10, 10);
         },
         {}},
        {"a second begin while pressed",
         [](TwoItems& t) {
             t.touch(TOUCH_BEGAN, 10, 10);
             // a is already pressed, so this begin is not reported again. Presses are not counted
             // either: the single end below releases it.
             t.touch(TOUCH_BEGAN, 10, 10);
             t.touch(TOUCH_ENDED, 10, 10);
         },
         {"a begin", "a end"}},
        {"moves reach pressed items only, and moving out cancels nothing",
         [](TwoItems& t) {
             // Nothing is pressed yet, so this move reaches nobody, although it lies inside a.
             t.touch(TOUCH_MOVED, 10, 10);
             t.touch(TOUCH_BEGAN, 10, 10);
             t.touch(TOUCH_MOVED, 20, 20);
             // This point has left a, so a gets no move, but it stays pressed and no cancel is
             // written. The point is inside b, which stays silent because no touch began on it.
             t.touch(TOUCH_MOVED, 120, 120);
         },
         {"a begin", "a move"}},
        {"a cancelled touch changes nothing",
         [](TwoItems& t) {
             t.touch(TOUCH_BEGAN, 10, 10);
             // The root does not turn this into a cancel for the item. The press stands, and the
             // end that follows is delivered as usual.
             t.touch(TOUCH_CANCELLED, 10, 10);
             t.touch(TOUCH_ENDED, 10, 10);
         },
         {"a begin", "a end"}},
        {"disabled during the touch: no end, no cancel; enabled again, the next end ends it",
         [](TwoItems& t) {
             t.touch(TOUCH_BEGAN, 10, 10);
             t.a->setEnabled(false);
             // One end inside and one outside are tried, since on an enabled item the first would
             // give an end and the second a cancel. Neither may clear the press while the item is
             // disabled.
             t.touch(TOUCH_ENDED, 10, 10);
             t.touch(TOUCH_ENDED, 200, 200);
             EXPECT_TRUE(t.a->pressed);
             t.a->setEnabled(true);
             t.touch(TOUCH_ENDED, 10, 10);
         },
         {"a begin", "a end"}},
        {"hidden during the touch: no end, no cancel; shown again, the next end outside cancels",
         [](TwoItems& t) {
             t.touch(TOUCH_BEGAN, 10, 10);
             t.a->setVisible(false);
             t.touch(TOUCH_ENDED, 200, 200);
             EXPECT_TRUE(t.a->pressed);
             t.a->setVisible(true);
             t.touch(TOUCH_ENDED, 200, 200);
         },
         {"a begin", "a cancel"}},
    };
    for (const RoutingCase& c : cases) {
        // A new pair for each case, because some cases finish with an item still pressed, and that
        // would swallow the first begin of the next case.
        TwoItems t;
        c.steps(t);
        EXPECT_EQ(t.journal, c.expected) << c.name;
        t.journal.clear();
    }
}

TEST(GuiManager, ContainersPassTouchesToTheirChildrenOnlyWhileEnabledAndVisible) {
    struct Case {
        const char* name;
        bool enabled, visible;
        Rect containerRect;
        Journal expected;
    };
    // The touch at (15, 15) is inside the child in each row, so only the container varies. Its
    // rectangle decides whether the container itself hears the touch, while its two flags cut off
    // the whole branch.
    const Case cases[] = {
        {"around its child", true, true, Rect(0, 0, 100, 100), {"box begin", "child begin"}},
        {"never sized: still passes on", true, true, Rect(), {"child begin"}},
        {"elsewhere: still passes on", true, true, Rect(300, 300, 10, 10), {"child begin"}},
        {"hidden", true, false, Rect(0, 0, 100, 100), {}},
        {"disabled", false, true, Rect(0, 0, 100, 100), {}},
    };
    for (const Case& c : cases) {
        Journal journal;
        MessageLog root;
        auto* box = new RecordingItem("box", &journal, c.containerRect);
        box->addChildItem(new RecordingItem("child", &journal, Rect(10, 10, 20, 20)));
        root.addChildItem(box);
        box->setEnabled(c.enabled);
        box->setVisible(c.visible);
        root.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(15, 15));
        EXPECT_EQ(journal, c.expected) << c.name;
        journal.clear();
    }
}

TEST(GuiManager, AHandlerThatDisablesItsItemKeepsTheTouchFromItsChildren) {
    struct SelfDisabling : RecordingItem {
        using RecordingItem::RecordingItem;
        void onTouchBegin(_TPoint<float> p) override {
            RecordingItem::onTouchBegin(p);
            // The flags must be looked at again after the handler returns. The child covers the
            // touched point as well, yet it gets nothing, while the sibling "next" is still
            // served.
            setEnabled(false);
        }
    };
    Journal journal;
    MessageLog root;
    auto* item = new SelfDisabling("item", &journal, Rect(0, 0, 100, 100));
    item->addChildItem(new RecordingItem("child", &journal, Rect(0, 0, 100, 100)));
    root.addChildItem(item);
    root.addChildItem(new RecordingItem("next", &journal, Rect(0, 0, 100, 100)));
    root.translateTouch(TOUCH_BEGAN, 0, _TPoint<float>(5, 5));
    EXPECT_EQ(journal, (Journal{"item begin", "next begin"}));
}

TEST(GuiManager, DeletesTheDeepestLastItemsFirst) {
    Journal journal;
    {
        MessageLog root;
        auto* b = new RecordingItem("B", &journal);
        b->addChildItem(new RecordingItem("B1", &journal));
        b->addChildItem(new RecordingItem("B2", &journal));
        root.addChildItem(new RecordingItem("A", &journal));
        root.addChildItem(b);
        root.addChildItem(new RecordingItem("C", &journal));
        // Children go from the last to the first, and an item's own children go before the item:
        // C, then B2, B1 and B, then A.
        root.deleteAllChildItems();
        EXPECT_EQ(root.getChildCount(), 0);
        EXPECT_EQ(journal, (Journal{"C delete", "B2 delete", "B1 delete", "B delete", "A delete"}));
    }

    journal.clear();
    MessageLog root;
    auto* a = new RecordingItem("A", &journal);
    a->addChildItem(new RecordingItem("A1", &journal));
    root.addChildItem(a);
    root.addChildItem(new RecordingItem("B", &journal));
    // Takes a out of the list and deletes it together with its child. The null in the next call is
    // ignored.
    root.deleteChildItem(a);
    root.deleteChildItem(nullptr);
    EXPECT_EQ(journal, (Journal{"A1 delete", "A delete"}));
    ASSERT_EQ(root.getChildCount(), 1);
    // An item that is not a child is deleted all the same.
    journal.clear();
    root.deleteChildItem(new RecordingItem("stray", &journal));
    EXPECT_EQ(journal, (Journal{"stray delete"}));
    EXPECT_EQ(root.getChildCount(), 1);
}

TEST(GuiManager, ChildListBookkeeping) {
    Journal journal;
    MessageLog root, other;
    auto* a = new RecordingItem("a", &journal);
    auto* b = new RecordingItem("b", &journal);
    root.addChildItem(a);
    root.addChildItem(b);
    EXPECT_EQ(a->getParent(), &root);
    EXPECT_EQ(root.getChildCount(), 2);

    // Starts as a valid pointer, so the null expected below proves that a bad index overwrites the
    // result. With two children, -1 and 2 are the nearest indexes outside the range.
    GuiItem* found = a;
    for (int index : {-1, 2}) {
        root.enumChildItems(index, &found);
        EXPECT_EQ(found, nullptr) << index;
    }
    root.enumChildItems(1, &found);
    EXPECT_EQ(found, b);

    other.removeChildItem(a);  // not held there: only its parent is cleared
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(root.getChildCount(), 2);
    // The parent of a is already null here, so root has to find the item in its own list and
    // cannot go by the parent pointer.
    root.removeChildItem(a);
    root.removeChildItem(nullptr);
    EXPECT_EQ(root.getChildCount(), 1);
    // Removal only unlinks the item, so nobody else deletes it now.
    delete a;
}

TEST(GuiManager, SortsByDescendingDepthKeepingTheOrderOfEqualDepths) {
    struct Case {
        std::vector<int> depths;
        std::string expected;  // items are named a, b, c, ... in insertion order
    };
    // In the first row b and d have depth 2, c has 1 and a has 0, which gives "bdca". b stays
    // ahead of d because it was added earlier, so the sort has to be stable.
    const Case cases[] = {
        {{0, 2, 1, 2}, "bdca"},
        {{1, 1, 1}, "abc"},
        {{-1, 0, 5, -1, 5, 0}, "cebfad"},
    };
    for (const Case& c : cases) {
        Journal journal;
        MessageLog root;
        for (size_t i = 0; i < c.depths.size(); ++i) {
            auto* item = new RecordingItem(std::string(1, char('a' + i)), &journal);
            item->depth = c.depths[i];
            root.addChildItem(item);
        }
        root.sortChildsByDepth();
        root.childsUpdate();  // updates in list order
        std::string order;
        // A line begins with the item's one-letter name, so the first characters spell the order
        // of the updates.
        for (const std::string& line : journal) order += line[0];
        EXPECT_EQ(order, c.expected);
    }
}

TEST(GuiItem, StartsVisibleEnabledUnpressedAtTheOrigin) {
    Journal journal;
    RecordingItem item("i", &journal);
    EXPECT_TRUE(item.getVisible());
    EXPECT_TRUE(item.getEnabled());
    EXPECT_FALSE(item.pressed);
    EXPECT_EQ(item.getParent(), nullptr);
    EXPECT_EQ(item.alignFlags, 0u);
    EXPECT_FALSE(item.colorEffectOn);
    EXPECT_EQ(item.getTitle(), "");

    // Opaque white counts as no effect and leaves the flag off; the opaque red below switches it
    // on.
    item.setColorEffect(Color(0xFFFFFFFFu));
    EXPECT_FALSE(item.colorEffectOn);
    item.setColorEffect(Color(0xFFFF0000u));
    EXPECT_TRUE(item.colorEffectOn);
}

TEST(GuiItem, PlacesAndSizesAboutItsAnchorAndReportsTheResize) {
    struct Case {
        const char* name;
        bool positionFirst;
        unsigned align;
        Rect expected;
    };
    // The anchor is (240, 160) and the size 100 x 40. Centring moves the corner back by half the
    // size, to 240 - 50 = 190 and 160 - 20 = 140. Right and bottom alignment moves it back by the
    // whole size, to 140 and 120.
    const Case cases[] = {
        {"centred", true, ALIGN_CENTER, Rect(190, 140, 100, 40)},
        {"top-left", true, 0, Rect(240, 160, 100, 40)},
        {"bottom-right", true, ALIGN_RIGHT | ALIGN_BOTTOM, Rect(140, 120, 100, 40)},
        // Sized before it is ever placed: at the origin, by the flags the item starts with.
        {"sized first", false, 0, Rect(0, 0, 100, 40)},
    };
    for (const Case& c : cases) {
        Journal journal;
        MessageLog root;
        auto* item = new RecordingItem("i", &journal);
        root.addChildItem(item);
        if (c.positionFirst) item->setPosition(_TPoint<float>(240, 160), c.align);
        item->setSize(100, 40);
        Rect r = item->getRect();
        EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}),
                  (std::vector<float>{c.expected.x, c.expected.y, c.expected.w, c.expected.h}))
            << c.name;
        // Placing the item sends nothing, so the one message comes from setSize. Its data points
        // at the item's own rectangle, not at a copy.
        ASSERT_EQ(root.seen.size(), 1u) << c.name;
        EXPECT_EQ(root.seen[0], (GuiMessageSeen{item, GUI_MSG_RESIZED, 0, &item->rect})) << c.name;
        if (c.positionFirst) {
            // The position is the anchor that was set, not the corner of the rectangle, which is
            // at (190, 140) in the centred case.
            EXPECT_EQ(item->getPosition(), _TPoint<float>(240, 160));
        }
    }
}

TEST(GuiItem, MessagesGoUpToTheParentAndDownToEveryChild) {
    Journal journal;
    RecordingItem orphan("orphan", &journal);
    orphan.sendToParent(GUI_MSG_CLICK, 0, nullptr);  // nowhere to go

    MessageLog root;
    auto* a = new RecordingItem("a", &journal);
    auto* b = new RecordingItem("b", &journal);
    root.addChildItem(a);
    root.addChildItem(b);
    int value = 7;
    a->sendToParent(GUI_MSG_PRESS, 3, &value);
    EXPECT_EQ(root.seen, (std::vector<GuiMessageSeen>{{a, GUI_MSG_PRESS, 3, &value}}));

    root.sendToChilds(GUI_MSG_CLICK, 0, nullptr);
    // The journal writes messages as numbers, and 4352 is GUI_MSG_CLICK.
    EXPECT_EQ(journal, (Journal{"a message 4352", "b message 4352"}));
}

TEST(GuiManager, SendingDownStopsWhenAHandlerEmptiesTheList) {
    struct Emptying : RecordingItem {
        using RecordingItem::RecordingItem;
        int onGetMessage(GuiItem* sender, int msg, int param, void* data) override {
            RecordingItem::onGetMessage(sender, msg, param, data);
            // Read once before the loop, because removing this item clears its parent pointer
            // while the loop still needs the root.
            GuiManager* root = getParent();
            while (root->getChildCount() > 0) {
                GuiItem* child = nullptr;
                root->enumChildItems(0, &child);
                kept.push_back(child);
                // The items are removed but not deleted, since this handler is running inside one
                // of them. They are kept so that the test can delete them afterwards.
                root->removeChildItem(child);
            }
            return 1;
        }
        std::vector<GuiItem*> kept;
    };
    Journal journal;
    MessageLog root;
    auto* first = new Emptying("first", &journal);
    root.addChildItem(first);
    root.addChildItem(new RecordingItem("second", &journal));
    root.sendToChilds(GUI_MSG_CLICK, 0, nullptr);
    EXPECT_EQ(journal, (Journal{"first message 4352"}));
    EXPECT_EQ(root.getChildCount(), 0);
    // The list being walked belongs to first, so first may only be deleted once the loop is over.
    for (GuiItem* item : first->kept)
        if (item != first) delete item;
    delete first;
}

TEST(GuiManager, UpdatesAndDrawsEveryChildInItsOwnRenderState) {
    GlContext gl;
    ASSERT_TRUE(gl.ok());
    RenderManager& renderer = readyRenderer();

    // The first child paints the state red; the second sees the colour it was called with.
    struct Painter : RecordingItem {
        using RecordingItem::RecordingItem;
        void render(RenderManager& rm) override {
            RecordingItem::render(rm);
            // Read before the state is painted red, so this is the colour that the walk handed to
            // the item.
            seen = rm.getColor().argb;
            rm.setColor(0xFFFF0000);
        }
        uint32_t seen = 0;
    };
    Journal journal;
    MessageLog root;
    auto* a = new Painter("a", &journal);
    auto* b = new Painter("b", &journal);
    root.addChildItem(a);
    root.addChildItem(b);
    a->setVisible(false);  // neither walk tests the flags
    b->setEnabled(false);
    root.childsUpdate();
    root.childsRender(renderer);
    EXPECT_EQ(journal, (Journal{"a update", "b update", "a render", "b render"}));
    // a left the colour red, yet b starts with white: the state is restored after each child. The
    // last check shows that it is also restored once the walk is over.
    EXPECT_EQ(b->seen, 0xFFFFFFFFu);
    EXPECT_EQ(renderer.getColor().argb, 0xFFFFFFFFu);
}
