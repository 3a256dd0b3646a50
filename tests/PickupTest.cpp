// The pick-ups in rows ahead of the bird, collected on its touch with their floating texts and
// totals, and gone once left behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Framework/Utils.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/InGameItem.h"
#include "Sources/PickupFeedback.h"
#include "support/BirdScene.h"

using namespace Framework;

// The text takes its place from the static camera offset when constructed, so the offset must be
// set first: x is 150 + 20 = 170, and y is the offset's own 130. After that only y and the alpha
// change.
TEST(PickupText, RisesFromBesideTheBirdAndFadesOutIn114Updates) {
    Game::sCameraFollowOffsetDest = _TPoint<float>(150, 130);
    PickupFeedback text("+ Fuel", Color(0xFFFF0000u));
    EXPECT_EQ(text.x, 170);
    EXPECT_EQ(text.y, 130);
    EXPECT_EQ(text.zOrder, -10);
    EXPECT_FALSE(text.worldSpace);
    EXPECT_FALSE(text.zoomed);

    text.update();
    // 0.98 of 255 is 249.9, cut down to 249, which is 0xF9.
    EXPECT_EQ(text.color.argb, 0xF9FF0000u) << "alpha 0.98 as its byte, the colour kept";
    EXPECT_FLOAT_EQ(text.y, 127);
    int updates = 1;
    // The cap of 1000 ends the loop even if the text never dies, so a failure shows as a wrong
    // count and not as a hang.
    while (text.alive && updates < 1000) {
        text.update();
        ++updates;
    }
    // The count fits an alpha multiplied by 0.98 at each update until it falls below 0.1: 0.98^113
    // is about 0.102 and 0.98^114 about 0.0999. A steady loss of 0.02 would end after some 50
    // updates.
    EXPECT_EQ(updates, 114);
    // The rise slows down as it goes. At the first update's 3 units each, 114 updates would cover
    // 342, not 97.
    EXPECT_NEAR(130 - text.y, 97, 1);
    EXPECT_EQ(text.x, 170);
}

namespace {

class Pickups : public BirdScene {
protected:
    // A bird in the air far out on the strip, spawning nothing by itself, at rest.
    Tolvo& hovering(float x = 5000, float y = 2000) {
        Tolvo& bird = airborne(start(), x, y, 0, 0);
        bird.groundY = 4980;
        // A next spawn this far off keeps a frame's own update from adding rows, so a test sees
        // just the items it adds itself. A test that wants rows lowers it again.
        bird.nextSpawnX = 1e9f;
        return bird;
    }
    // A set of rows spawned from the bird where it stands, as its step does once due.
    static std::vector<InGameItem*> spawnedAt(Tolvo& bird, float x) {
        bird.x = x;
        // Distance counts in miles of 50 units and has to agree with x, since the odds of a
        // pick-up depend on it.
        bird.distance = x / 50;
        bird.nextSpawnX = 0;
        // New items wait at the end of the pending list, so its old size marks where this set
        // begins. Sets from earlier calls may still be in the list and must not be counted twice.
        const size_t before = EntityManager::getInstance()->pendingList.size();
        bird.updateItemsSpawn();
        std::vector<InGameItem*> items;
        const std::vector<Entity*>& pending = EntityManager::getInstance()->pendingList;
        // The cast gives null for an entity of another type. It is kept in the result so that the
        // caller can report it.
        for (size_t i = before; i < pending.size(); ++i) items.push_back(dynamic_cast<InGameItem*>(pending[i]));
        return items;
    }
    static void flyOneFrame() {
        printedBy([] { game()->update(); });
    }
};

}  // namespace

TEST_F(Pickups, ASetOfRowsComesPast1000AndAgainEvery2500Units) {
    Tolvo& bird = hovering();
    bird.nextSpawnX = 0;
    // A set comes only when x is strictly beyond both 1000 and nextSpawnX, and the next is then
    // due at x + 2500. So 1000.5 gives 3500.5, standing exactly at 3500.5 gives nothing, and 3501
    // gives 6001. The steps share one bird, so their order matters.
    const struct {
        float x;
        float nextSpawnX;  // after the bird's check at x
    } steps[] = {{999, 0}, {1000, 0}, {1000.5f, 3500.5f}, {3000, 3500.5f}, {3500.5f, 3500.5f}, {3501, 6001}};
    for (const auto& s : steps) {
        bird.x = s.x;
        bird.updateItemsSpawn();
        EXPECT_EQ(bird.nextSpawnX, s.nextSpawnX) << s.x;
    }
}

TEST_F(Pickups, RowsStandAheadOfTheBirdClearOfTheGroundWithFewerFarOutAndFuelOnlyForARocket) {
    struct Tally {
        int rows = 0, cans = 0, bags = 0;
    };
    // Many sets from a bird at y 3500 over the strip's ground: rows from -1000 to +800 around it.
    auto tally = [&](float x, int rocketLevel) -> Tally {
        data().rocketLevel = rocketLevel;
        Tolvo& bird = hovering(x, 3500);
        Tally t;
        // The fixed seed makes each tally repeat the same draws from run to run, so the tolerances
        // below are not left to chance.
        std::srand(7);
        for (int set = 0; set < 300; ++set) {
            for (InGameItem* item : spawnedAt(bird, x)) {
                EXPECT_NE(item, nullptr);
                if (!item) continue;
                EXPECT_GE(item->x, x + 1000);
                EXPECT_LT(item->x, x + 1500);
                // Within 250 of its row, and never within 1000 of the ground (4980).
                const float offset = item->y - (3500 - 1000);
                const float fromRow = offset - 300 * std::round(offset / 300);
                EXPECT_GE(fromRow, -250);
                EXPECT_LT(fromRow, 250);
                EXPECT_LT(item->y, 3980);
                (item->itemType == PICKUP_FUEL_CAN ? t.cans : t.bags) += 1;
            }
            // Every row counts, even one that draws nothing, which is why the expected shares
            // below carry the factor 5.5 / 7.
            t.rows += 7;
        }
        return t;
    };
    // At 50 units a mile these stand at 2000 and 8000 miles, either side of the 7000 where the
    // odds drop. Level 0 already counts as having a rocket; -1 is none.
    const Tally near = tally(100000, 0), far = tally(400000, 0), noRocket = tally(100000, -1);
    // Near: a can in 5 of 100 draws, a bag in 28; beyond 7000 miles 2 and 8. The rows that lie too
    // low draw nothing: all of the row at +800, most of the one at +500.
    EXPECT_NEAR(double(near.cans) / near.rows, 0.05 * 5.5 / 7, 0.015);
    EXPECT_NEAR(double(near.bags) / near.rows, 0.28 * 5.5 / 7, 0.03);
    EXPECT_NEAR(double(far.cans) / far.rows, 0.02 * 5.5 / 7, 0.01);
    EXPECT_NEAR(double(far.bags) / far.rows, 0.08 * 5.5 / 7, 0.015);
    EXPECT_EQ(noRocket.cans, 0) << "no fuel without a rocket";
    EXPECT_NEAR(double(noRocket.bags) / noRocket.rows, 0.28 * 5.5 / 7, 0.03) << "and no bag in its place";
}

TEST_F(Pickups, TheBirdCollectsAPickUpWithin100EitherWayWithItsTextAndTotals) {
    const struct Case {
        int kind;
        float dx, dy;  // from the bird
        bool collected;
    } cases[] = {
        {PICKUP_FUEL_CAN, 99, -99, true},
        {PICKUP_FUEL_CAN, 100, 0, false},
        {PICKUP_MONEY_BAG, -99, 99, true},
        {PICKUP_MONEY_BAG, 0, -100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        data().rocketLevel = 0;
        // Each case needs a scene of its own: the fourth expects no bags on the panel although the
        // third has just collected one.
        Tolvo& bird = hovering();
        data().fuel = 50;
        data().fuelCansPicked = 4;
        data().moneyBagsPicked = 9;
        Game::sCameraFollowOffsetDest = _TPoint<float>(200, 180);
        EntityManager::getInstance()->addEntity(
            new InGameItem(c.kind, _TPoint<float>(bird.x + c.dx, bird.y + c.dy), 0));
        // One whole game update takes the item from being added to being collected. The bird is at
        // rest, so the offsets in the table still hold when the two are tested for touch.
        flyOneFrame();
        const bool can = c.kind == PICKUP_FUEL_CAN;
        EXPECT_EQ(entitiesOf<InGameItem>().empty(), c.collected);
        // The condition adds as 0 or 1, so a collected can makes 4 into 5 and anything else leaves
        // it.
        EXPECT_EQ(data().fuelCansPicked, 4 + (c.collected && can));
        EXPECT_EQ(data().fuel, 50 + (c.collected && can ? 10 : 0));
        EXPECT_EQ(data().moneyBagsPicked, 9 + (c.collected && !can));
        EXPECT_EQ(game()->scorePanel->bagsCollected, c.collected && !can ? 1 : 0);
        const std::vector<PickupFeedback*> texts = entitiesOf<PickupFeedback>();
        // The assertion leaves the test on a wrong count, so texts[0] below is never read from an
        // empty list.
        ASSERT_EQ(texts.size(), c.collected ? 1u : 0u);
        if (!c.collected) continue;
        EXPECT_EQ(texts[0]->text, can ? "+ Fuel" : "+ $250");
        EXPECT_EQ(texts[0]->color.argb, can ? 0xFFFF0000u : 0xFF00FF00u);
        EXPECT_EQ(texts[0]->x, 220) << "beside the bird on the screen";
        EXPECT_EQ(texts[0]->y, 180);
    }
}

TEST_F(Pickups, OnlyTheBirdCollectsAndOneLeftBehindGoes) {
    Tolvo& bird = hovering();
    Game::sZoom = 0.6f;
    auto* can = new InGameItem(PICKUP_FUEL_CAN, _TPoint<float>(bird.x, bird.y), 0);
    auto* odd = new InGameItem(2, _TPoint<float>(bird.x, bird.y), 0);
    // The limit is 300 on the screen, which the zoom turns into world units: 300 / 0.6 = 500. This
    // one lies 501 behind the bird and the next 499, one unit either side.
    auto* behind = new InGameItem(PICKUP_MONEY_BAG, _TPoint<float>(bird.x - 300 / 0.6f - 1, 0), 0);
    auto* justBehind = new InGameItem(PICKUP_MONEY_BAG, _TPoint<float>(bird.x - 300 / 0.6f + 1, 0), 0);
    for (Entity* e : {static_cast<Entity*>(can), static_cast<Entity*>(odd), static_cast<Entity*>(behind),
                      static_cast<Entity*>(justBehind)})
        EntityManager::getInstance()->addEntity(e);
    // The handlers are called directly, without a frame, so each pairing is tested alone, although
    // the can, the odd item and the bird all stand at one point.
    can->onCollision(odd);
    EXPECT_TRUE(can->alive) << "a pick-up touched by another";
    odd->onCollision(&bird);
    EXPECT_TRUE(odd->alive) << "a kind that is neither";
    EXPECT_EQ(odd->animator.currentAnim, -1);
    EXPECT_EQ(can->animator.currentAnim, TOLVO_ANIM_FUEL_CAN);
    EXPECT_TRUE(can->animator.looped);
    EXPECT_TRUE(entitiesOf<PickupFeedback>().empty());
    behind->update();
    justBehind->update();
    EXPECT_FALSE(behind->alive);
    EXPECT_TRUE(justBehind->alive);
}

TEST_F(Pickups, EachKindShowsItsOwnAnimationOfTheBirdsSpriteLoopedAtFourFifthsSize) {
    const struct {
        int kind, anim;
    } kinds[] = {{PICKUP_FUEL_CAN, TOLVO_ANIM_FUEL_CAN}, {PICKUP_MONEY_BAG, TOLVO_ANIM_MONEY_BAG}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // The item lives on the stack and is never handed to the entity manager, so these are the
        // values its constructor leaves, before any update.
        InGameItem item(k.kind, _TPoint<float>(3000, 2000), 0);
        EXPECT_EQ(item.animator.sprite, SPRITE_TOLVO);
        EXPECT_EQ(item.animator.currentAnim, k.anim);
        EXPECT_TRUE(item.animator.looped);
        EXPECT_EQ(item.transform.scaleX, 0.8f);
        EXPECT_EQ(item.transform.scaleY, 0.8f);
        EXPECT_TRUE(item.transform.applyScale);
        EXPECT_EQ(item.halfWidth, 30);
        EXPECT_EQ(item.halfHeight, 30);
        for (float margin : {item.cullLeft, item.cullTop, item.cullWidth, item.cullHeight}) EXPECT_EQ(margin, 100);
        EXPECT_EQ(item.zOrder, 0) << "behind the bird";
        EXPECT_TRUE(item.collides);
        EXPECT_FALSE(item.touchable);
    }
}
