// The entity base and the entity manager: deferred adding, z-order sort, initialize once, update,
// collisions, deletion of the dead, touches, messages, and drawing around the camera in its zoom.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Framework/Render_Manager/RenderManager.h"
#include "Sources/Entity.h"
#include "Sources/EntityManager.h"
#include "Sources/Game_States/Game.h"
#include "support/GlContext.h"
#include "support/Renderer.h"

using namespace Framework;

namespace {

using Calls = std::vector<std::string>;

// An entity that writes every call it gets into a shared list, and runs what a test hands it.
class Probe : public Entity {
public:
    // The list is held by reference and must outlive the probe. The z-order goes straight into the
    // field and not through setZOrder, so creating a probe doesn't mark its order as changed.
    Probe(std::string name, Calls& calls, float z = 0) : name(std::move(name)), mCalls(calls) { zOrder = z; }
    ~Probe() override { note("delete"); }

    void initialize() override { note("init"); }
    void update() override {
        // The note is written before the hook runs, so whatever the hook triggers in other
        // entities is listed after this probe's own call.
        note("update");
        if (onUpdate) onUpdate();
    }
    void onCollision(Entity* other) override {
        // The cast relies on the tests adding nothing but probes to their managers.
        note("hit " + static_cast<Probe*>(other)->name);
        if (onHit) onHit();
    }
    void onTouchBegin(bool inside, int, _TPoint<float>) override {
        note(inside ? "begin inside" : "begin");
        if (onTouch) onTouch();
    }
    void onTouchMove(bool inside, int, _TPoint<float>) override { note(inside ? "move inside" : "move"); }
    void onTouchEnd(bool inside, int, _TPoint<float>) override { note(inside ? "end inside" : "end"); }
    void onGetMessage(Entity* sender, int message, int, void*) override {
        // The sender is null when a message is sent outside an entity's turn, and is then written
        // as "none".
        note("message " + std::to_string(message) + " from " + (sender ? static_cast<Probe*>(sender)->name : "none"));
    }
    void render(RenderManager& renderer) override {
        note("render");
        if (onRender) onRender(renderer);
    }

    std::string name;
    // A hook that a test doesn't set stays empty and is checked before use, since calling an empty
    // std::function throws.
    std::function<void()> onUpdate, onHit, onTouch;
    std::function<void(RenderManager&)> onRender;

private:
    void note(const std::string& what) { mCalls.push_back(name + " " + what); }
    Calls& mCalls;
};

class Entities : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running without a GL context. The zoom is
    // static and shared by the whole program, so it is set here and put back in TearDown.
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        Game::sZoom = 1;
    }
    void TearDown() override { Game::sZoom = 1; }

    // The manager owns the probe from here on. The returned pointer is only borrowed and dangles
    // once the manager has deleted the entity.
    Probe* add(const std::string& name, float z = 0) {
        Probe* p = new Probe(name, calls, z);
        manager.addEntity(p);
        return p;
    }
    // The calls of one step, the list emptied for the next.
    Calls callsOf(const std::function<void()>& step) {
        // Clearing first drops calls made between steps, and the swap hands over the new ones
        // while leaving the shared list empty.
        calls.clear();
        step();
        Calls made;
        made.swap(calls);
        return made;
    }
    // Update comes before render as in the game's frame, so an entity that joins in the update is
    // already drawn in the same frame.
    Calls frame() {
        return callsOf([&] {
            manager.update();
            manager.render(renderer);
        });
    }
    // Lists only entities that have joined, in the manager's current order; those still pending
    // don't appear.
    std::vector<std::string> liveNames() const {
        std::vector<std::string> names;
        for (Entity* e : manager.liveList) names.push_back(static_cast<Probe*>(e)->name);
        return names;
    }

    // Members are built in the order declared, so the context exists before the renderer is made
    // ready and outlives everything below it.
    GlContext gl;
    RenderManager& renderer = readyRenderer();
    // Declared before the manager and so destroyed after it: probes still alive at the end of a
    // test write their "delete" into this list from the manager's destructor.
    Calls calls;
    EntityManager manager;  // its own: the flight's instance is left alone
};

}  // namespace

TEST_F(Entities, NewEntitiesJoinAtTheNextUpdateWhereverTheyWereAdded) {
    Probe* a = add("A", 2);
    Probe* b = add("B", 1);
    a->collides = true;
    // All probes stand at 0, 0, so A's extents alone make it hit every other one, even those with
    // no extents. Only A collides, so no hit is noted from the other side.
    a->halfWidth = a->halfHeight = 5;
    Probe *c = nullptr, *d = nullptr, *e = nullptr;
    // The three hooks add an entity from an update, a collision and a touch. Each is guarded,
    // because the hook runs again later and would otherwise add another one.
    a->onUpdate = [&] {
        if (!c) c = add("C");
    };
    a->onHit = [&] {
        if (!d) d = add("D");
    };
    b->onTouch = [&] {
        if (!e) e = add("E");
    };

    // C and D were made during this pass but get no call in it: they wait in the pending list, so
    // the list being walked doesn't grow under the loop.
    EXPECT_EQ(frame(), (Calls{"A init", "A update", "A hit B", "B init", "B update", "A render", "B render"}));
    EXPECT_EQ(liveNames(), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(manager.pendingList.size(), 2u);
    // The creator is the entity whose turn it is when the new one is added. A's collision counts
    // as part of its turn, so D gets A as well.
    EXPECT_EQ(c->creator, a);
    EXPECT_EQ(d->creator, a);

    // The point lies far from every entity, yet B's hook still runs, since touches outside are
    // reported too.
    manager.onTouch(TOUCH_BEGAN, 0, _TPoint<float>(500, 500));
    EXPECT_EQ(e->creator, b) << "made during B's touch";
    EXPECT_EQ(manager.current, nullptr);
    Probe* f = add("F");
    EXPECT_EQ(f->creator, nullptr) << "added between passes";

    // A tests itself against the new ones too, before their first turn.
    EXPECT_EQ(frame(), (Calls{"A update", "A hit B",  "A hit C",  "A hit D",  "A hit E",  "A hit F",  "B update",
                              "C init",   "C update", "D init",   "D update", "E init",   "E update", "F init",
                              "F update", "A render", "B render", "C render", "D render", "E render", "F render"}));
    EXPECT_EQ(manager.current, nullptr);
}

TEST_F(Entities, AnEntityIsInitializedOnceAndNotDrawnBefore) {
    add("A");
    // The probe is still pending here, so a render without an update before it draws nothing and
    // doesn't initialize it.
    EXPECT_EQ(callsOf([&] { manager.render(renderer); }), Calls{});
    EXPECT_EQ(frame(), (Calls{"A init", "A update", "A render"}));
    EXPECT_EQ(frame(), (Calls{"A update", "A render"}));
}

TEST_F(Entities, TheListIsSortedByDescendingZOrderOnlyWhenDueAndStably) {
    // Descending order puts b and d at 5 before the three at 0. Within each group the order of
    // adding has to survive, which takes a stable sort.
    for (auto [name, z] : {std::pair{"a", 0}, {"b", 5}, {"c", 0}, {"d", 5}, {"e", 0}}) add(name, float(z));
    frame();
    EXPECT_EQ(liveNames(), (std::vector<std::string>{"b", "d", "a", "c", "e"})) << "equal z-orders keep their order";

    // A z-order set before joining: drawn at the end in the frame it joins, sorted in the next.
    Probe* f = new Probe("f", calls);
    // The probe has no manager to tell yet, so the change is remembered on the entity itself. The
    // second call, with 9, is the one that counts.
    f->setZOrder(-4);
    EXPECT_EQ(f->zOrder, -4.0f);
    EXPECT_TRUE(f->zOrderDirty);
    f->setZOrder(9);
    manager.addEntity(f);
    frame();
    EXPECT_EQ(liveNames(), (std::vector<std::string>{"b", "d", "a", "c", "e", "f"}));
    // On joining, the entity's flag is cleared and passed on to the manager. That happens after
    // this frame's sort, so the request stays open until the next update.
    EXPECT_FALSE(f->zOrderDirty);
    EXPECT_TRUE(manager.needsSort);
    frame();
    EXPECT_EQ(liveNames(), (std::vector<std::string>{"f", "b", "d", "a", "c", "e"}));
    EXPECT_FALSE(manager.needsSort);

    // Set on a managed entity: the manager sorts at its next update.
    Probe* e = static_cast<Probe*>(manager.liveList.back());
    e->setZOrder(7);
    EXPECT_TRUE(manager.needsSort);
    EXPECT_FALSE(e->zOrderDirty);
    frame();
    EXPECT_EQ(liveNames(), (std::vector<std::string>{"f", "e", "b", "d", "a", "c"}));
}

TEST_F(Entities, TheDeadHaveTheirTurnAndAreDeletedAtTheEndOfThePass) {
    Probe* x = add("X", 3);
    Probe* y = add("Y", 2);
    Probe* z = add("Z", 1);
    Probe* w = add("W", 0);
    w->collides = true;
    w->halfWidth = w->halfHeight = 1;
    frame();
    // X kills Y before Y's turn, and Z ends its own life during its turn, which covers both
    // moments at which an entity can die within a pass.
    x->onUpdate = [&] { y->alive = false; };
    z->onUpdate = [&] { z->alive = false; };

    // Y still gets its update and W still hits both of the dead, so pointers to them stay valid
    // until the pass is over. The deletions come after the last turn and before the render, which
    // no longer shows them.
    EXPECT_EQ(frame(), (Calls{"X update", "Y update", "Z update", "W update", "W hit X", "W hit Y", "W hit Z",
                              "Y delete", "Z delete", "X render", "W render"}));
    EXPECT_EQ(liveNames(), (std::vector<std::string>{"X", "W"}));
}

TEST_F(Entities, ADeletedEntityLeavesNoCreatorPointingAtIt) {
    // A pick-up makes its feedback text when it is collected and ends in the same call.
    Probe* bird = add("bird", 1);
    Probe* pickup = add("pickup", 0);
    pickup->collides = true;
    pickup->halfWidth = pickup->halfHeight = 10;
    Probe* text = nullptr;
    // The text is added while the pick-up is being processed, so the pick-up becomes its creator
    // and then dies in the same pass.
    pickup->onHit = [&] {
        text = add("text");
        pickup->alive = false;
    };
    frame();
    ASSERT_NE(text, nullptr);
    // Clearing the pointer has to cover the pending list too, because the text hasn't joined yet
    // when its creator is deleted.
    EXPECT_EQ(text->creator, nullptr) << "the pick-up is gone while its text still waits";

    // An entity made earlier whose creator ends after the made one's turn in the same pass.
    Probe* made = nullptr;
    bird->onUpdate = [&] {
        if (!made) made = add("made", 5);
    };
    // The first frame makes the entity and leaves it pending; the second lets it join, so the
    // creator's death is now tested against the live list.
    frame();
    frame();
    ASSERT_EQ(made->creator, bird);
    // Replaced from outside the hook, since a std::function mustn't be overwritten while it is
    // running.
    bird->onUpdate = [&] { bird->alive = false; };
    frame();
    EXPECT_EQ(made->creator, nullptr);
    frame();  // the sanitizer build would see a read of the deleted bird here
    // "made" stays behind "text" despite its z-order of 5: the value was written straight into the
    // field, so no sort was asked for.
    EXPECT_EQ(liveNames(), (std::vector<std::string>{"text", "made"}));
}

TEST_F(Entities, RemovingAllDeletesTheLiveAndThePendingAndAnotherManagerLeavesTheFlightsOne) {
    Probe* a = add("A");
    frame();
    a->onUpdate = [&] { add("B"); };
    // A single update leaves A live and B pending, so the removal below has both lists to empty.
    manager.update();
    ASSERT_EQ(manager.pendingList.size(), 1u);
    // Set to false by hand, so that the check after the removal shows that removing is what turns
    // it on again.
    manager.needsSort = false;
    EXPECT_EQ(callsOf([&] { manager.removeAllEntities(); }), (Calls{"A delete", "B delete"}));
    EXPECT_TRUE(manager.liveList.empty());
    EXPECT_TRUE(manager.pendingList.empty());
    EXPECT_TRUE(manager.needsSort);
    // An entity left in the pending list would join at this update and show up in the calls.
    EXPECT_EQ(frame(), Calls{}) << "nothing joins the next flight";

    EntityManager* flight = EntityManager::getInstance();
    {
        // The inner block ends this manager's life while its probe is still pending, so its
        // destructor must delete that probe and leave the flight's instance in place.
        EntityManager other;
        other.addEntity(new Probe("other", calls));
    }
    EXPECT_EQ(calls, Calls{"other delete"});
    EXPECT_EQ(EntityManager::getInstance(), flight);
}

TEST_F(Entities, ACollidingEntityTestsAgainstTheLargerExtentsStrictlyAndOnlyItIsTold) {
    struct Case {
        float dx, dy;
        bool hit;
    };
    // e has extents 10 x 10 and o 20 x 5: the test uses 20 x 10.
    for (const Case& c : {Case{19.9f, 9.9f, true}, Case{-19.9f, -9.9f, true}, Case{20, 0, false}, Case{0, 10, false},
                          Case{0, 0, true}}) {
        // A new manager for each row; it deletes both probes at the end of the round. Their
        // "delete" notes land in the list after the check and are cleared in the next round.
        EntityManager own;
        Probe* e = new Probe("e", calls, 1);
        Probe* o = new Probe("o", calls, 0);
        e->collides = true;
        e->halfWidth = e->halfHeight = 10;
        o->halfWidth = 20;
        o->halfHeight = 5;
        // e stays at 0, 0, so these are the distances. With the larger extents of 20 and 10, an
        // offset of 19.9, 9.9 hits, but exactly 20 or exactly 10 on one axis already misses.
        o->x = c.dx;
        o->y = c.dy;
        own.addEntity(e);
        own.addEntity(o);
        calls.clear();
        own.update();
        // Only e has collides set, so o is never told of the hit. The hit comes within e's turn,
        // before o is even initialized.
        const Calls expected = c.hit ? Calls{"e init", "e update", "e hit o", "o init", "o update"}
                                     : Calls{"e init", "e update", "o init", "o update"};
        EXPECT_EQ(calls, expected) << c.dx << ", " << c.dy;
    }
}

TEST_F(Entities, TouchesReachEveryTouchableEntityAndMessagesNameTheEntityBeingProcessed) {
    Probe* a = add("A", 2);
    a->x = a->y = 100;
    a->halfWidth = a->halfHeight = 10;
    add("zero", 1);  // no extents: told, never inside
    Probe* hidden = add("hidden", 0);
    hidden->touchable = false;
    frame();

    // The touch area reaches twice the half extents from the centre: with 10, an offset of 19.9 is
    // inside and one of 20, as in the next step, is outside.
    EXPECT_EQ(callsOf([&] { manager.onTouch(TOUCH_BEGAN, 0, _TPoint<float>(119.9f, 80.1f)); }),
              (Calls{"A begin inside", "zero begin"}));
    // A move is reported by where the finger is now, so A hears of it as outside although the
    // touch began inside.
    EXPECT_EQ(callsOf([&] { manager.onTouch(TOUCH_MOVED, 0, _TPoint<float>(120, 100)); }),
              (Calls{"A move", "zero move"}));
    EXPECT_EQ(callsOf([&] { manager.onTouch(TOUCH_ENDED, 0, _TPoint<float>(100, 100)); }),
              (Calls{"A end inside", "zero end"}));
    // Set by hand to show that a cancelled touch calls no entity and still resets the entity being
    // processed.
    manager.current = a;
    EXPECT_EQ(callsOf([&] { manager.onTouch(TOUCH_CANCELLED, 0, _TPoint<float>(100, 100)); }), Calls{});
    EXPECT_EQ(manager.current, nullptr);

    EXPECT_EQ(callsOf([&] { manager.sendMessage(a, 7, 0, nullptr); }), Calls{"A message 7 from none"});
    // Sent during A's turn, the message names A as its sender and goes to everyone but A. An
    // entity that isn't touchable still receives it.
    a->onUpdate = [&] { manager.sendMessageToAllEntities(3, 0, nullptr); };
    EXPECT_EQ(callsOf([&] { manager.update(); }),
              (Calls{"A update", "zero message 3 from A", "hidden message 3 from A", "zero update", "hidden update"}));
}

TEST_F(Entities, DrawingCullsAroundTheCameraInsideItsZoomAndKeepsTheMatrixStackBalanced) {
    // A zoom whose rectangle has exact edges: x up to 480 / 0.5 + 1000, y up to 320 / 0.5.
    const float z = 0.5f;
    // With this zoom the right edge is 480 / 0.5 + 1000 = 1960 and the bottom edge 320 / 0.5 =
    // 640, both relative to the camera.
    Game::sZoom = z;
    manager.cameraX = 1000;
    manager.cameraY = -300;
    struct Case {
        const char* what;
        float x, y;  // camera-relative
        float parallax;
        bool cullable, worldSpace, drawn;
        Point3D translation;  // seen while drawing
    };
    const float right = 480 / z + 1000, bottom = 320 / z;
    // Positions on an edge are still drawn, so -1000 passes at the top and -1001 doesn't. Parallax
    // is applied before culling: 2000 x 0.5 = 1000 is inside, although 2000 alone would lie past
    // 1960. A y of 3000 is held at 2500, which is still below 640, so only the entity that isn't
    // cullable is drawn there.
    const Case cases[] = {
        {"at the right edge", right, 0, 1, true, true, true, {right, 0, 0}},
        {"past the right edge", right + 1, 0, 1, true, true, false, {}},
        {"at the left edge", -1000, -1000, 1, true, true, true, {-1000, -1000, 0}},
        {"past the top", 0, -1001, 1, true, true, false, {}},
        {"at the bottom", 0, bottom, 1, true, true, true, {0, bottom, 0}},
        {"far below, held at 2500 and culled", 0, 3000, 1, true, true, false, {}},
        {"far below, not cullable", 0, 3000, 1, false, true, true, {0, 2500, 0}},
        {"half parallax", 2000, 400, 0.5f, true, true, true, {1000, 200, 0}},
        {"screen space is never culled", 90000, 90000, 1, true, false, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EntityManager own;
        own.cameraX = manager.cameraX;
        own.cameraY = manager.cameraY;
        Probe* e = new Probe(c.what, calls);
        // The rows are relative to the camera, so its position is added back to get world
        // coordinates; a manager that ignored the camera would fail them.
        e->x = own.cameraX + c.x;
        e->y = own.cameraY + c.y;
        e->parallax = c.parallax;
        e->cullable = c.cullable;
        e->worldSpace = c.worldSpace;
        // Starts as the opposite of what is expected, so the check passes only if the render
        // really writes it.
        e->visible = !c.drawn;
        Point3D seen;
        // The translation has to be read while the entity draws, because its render state is
        // popped right afterwards. For a culled entity it stays at its initial value.
        e->onRender = [&](RenderManager& r) { seen = r.getTranslate(); };
        own.addEntity(e);
        own.update();
        // Drops the calls of the update, so that a list with anything in it means the entity was
        // drawn.
        calls.clear();
        own.render(renderer);
        EXPECT_EQ(!calls.empty(), c.drawn) << c.what;
        EXPECT_EQ(e->visible, c.drawn) << c.what;
        EXPECT_FLOAT_EQ(seen.x, c.translation.x) << c.what;
        EXPECT_FLOAT_EQ(seen.y, c.translation.y) << c.what;
    }
    EXPECT_FLOAT_EQ(renderer.getTranslate().x, 0) << "every render state popped";
}

TEST_F(Entities, TheTwoZoomLayersPlaceThePictureAndThePushedMatrixIsAlwaysPopped) {
    const float z = 0.8f;
    Game::sZoom = z;
    manager.cameraX = 3000;
    manager.cameraY = 700;
    // The renderer's model-view stack: the matrix it hands GL with what is drawn.
    auto matrix = [&] {
        // GL matrices are stored by column: elements 0 and 5 are the x and y scale, 12 and 13 the
        // x and y shift.
        const MatrixStack::Matrix& m = renderer.getModelView().top();
        return std::vector<float>(m.begin(), m.end());
    };
    auto depth = [&] { return renderer.getModelView().depth(); };
    struct Case {
        const char* what;
        float parallax;
        bool zoomed, flipsZoom;
        float scale, shiftX, shiftY;  // a point p drawn lands at scale p + shift
    };
    // For the far layer the y shift works out as 53.33 + 262.5 x (0.8 - 0.5) = 132.08. The last
    // two rows change the flag during drawing and still expect the placement that was chosen
    // before it.
    const Case cases[] = {
        {"near layer", 1, true, false, z, 0, 40},
        {"far layer", 0.5f, true, false, 0.75f, 80, 53.33333f + 262.5f * (z - 0.5f)},
        {"not zoomed", 1, false, false, 1, 0, 0},
        {"zoom switched off while drawing", 1, true, true, z, 0, 40},
        {"zoom switched on while drawing", 1, false, true, 1, 0, 0},
    };
    const int before = depth();
    for (const Case& c : cases) {
        Probe* e = add(c.what);
        e->parallax = c.parallax;
        e->zoomed = c.zoomed;
        // Screen space keeps the entity's position and the camera out of the matrix and rules out
        // culling, so only the zoom layer shows in it.
        e->worldSpace = false;
        std::vector<float> seen;
        int inside = 0;
        e->onRender = [&](RenderManager&) {
            seen = matrix();
            inside = depth();
            // The pop has to follow what was pushed and not the flag as it is after drawing;
            // reading the flag again would leave a matrix behind in one case and take one too many
            // in the other.
            if (c.flipsZoom) e->zoomed = !e->zoomed;
        };
        manager.update();
        manager.render(renderer);
        EXPECT_EQ(depth(), before) << c.what;
        EXPECT_EQ(inside, before + (c.zoomed ? 1 : 0)) << c.what;
        // The vector stays empty if the entity wasn't drawn, and the indexing below would then run
        // past its end.
        ASSERT_EQ(seen.size(), 16u) << c.what;
        EXPECT_NEAR(seen[0], c.scale, 1e-4f) << c.what;
        EXPECT_NEAR(seen[5], c.scale, 1e-4f) << c.what;
        EXPECT_NEAR(seen[12], c.shiftX, 1e-2f) << c.what;
        EXPECT_NEAR(seen[13], c.shiftY, 1e-2f) << c.what;
        // The render hook refers to variables of this round, so the probe has to go before they
        // leave scope and before the next row is drawn.
        manager.removeAllEntities();
    }
}
