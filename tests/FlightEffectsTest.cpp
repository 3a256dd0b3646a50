// The flight's trail puffs, speed lines and stunt captions as entities: where they start, how they
// move and shrink, and when they end their own lives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Framework/ResourceHUB.h"
#include "Sources/FlightTrail.h"
#include "Sources/SpeedEffect.h"
#include "Sources/StuntCaption.h"
#include "support/Captured.h"
#include "support/MemorySprite.h"

using namespace Framework;

namespace {

// The sprite globals point into this fixture's own sprite, so TearDown clears them before the
// sprite is destroyed.
class Effects : public testing::Test {
protected:
    void SetUp() override {
        SPRITE_WORLD = &mWorld;
        SPRITE_CAPTIONS = &mWorld;
    }
    void TearDown() override { SPRITE_WORLD = SPRITE_CAPTIONS = nullptr; }

    SpriteFL mWorld = memorySprite(20);
};

TEST_F(Effects, ATrailPuffIsSixTenthsToOneAndAHalfTimesItsSizeAndShrinksToATenthIn22Updates) {
    float smallest = 10, largest = 0;
    // The size is drawn at random, so many seeds are tried. The outer limits must hold for all of
    // them, while 0.7 and 1.35 show that the draws come close to both ends of the range.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        FlightTrail puff(_TPoint<float>(0, 0), 0, 12);
        ASSERT_EQ(puff.transform.scaleX, puff.transform.scaleY);
        smallest = std::min(smallest, puff.transform.scaleX);
        largest = std::max(largest, puff.transform.scaleX);
    }
    EXPECT_GE(smallest, 0.6f);
    EXPECT_LT(smallest, 0.7f);
    EXPECT_LT(largest, 1.5f);
    EXPECT_GT(largest, 1.35f);

    FlightTrail puff(_TPoint<float>(0, 0), 0, 12);
    const float start = puff.transform.scaleX;
    // The two checks bracket the rate: a factor of 0.9 an update, for example, leaves 0.109 of the
    // size after 21 updates and 0.098 after 22.
    for (int i = 0; i < 21; ++i) puff.update();
    EXPECT_GT(puff.transform.scaleX, start / 10);
    puff.update();
    EXPECT_LT(puff.transform.scaleX, start / 10);
}

TEST_F(Effects, ATrailPuffStaysWhereItWasLeftWhileItsImageDriftsBackAtTenUnitsOrMore) {
    const struct {
        // The drift points against the rotation, at minus speed times its cosine and sine, so 180
        // degrees at 20 gives +20 in x.
        float rotation, speed;
        float dx, dy;  // the image's drift per update
    } cases[] = {
        {0, 12, -12, 0},
        {90, 4, 0, -10},  // slower than 10 drifts at 10
        {180, 20, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        FlightTrail puff(_TPoint<float>(300, -40), c.rotation, c.speed);
        EXPECT_EQ(puff.speed, std::max(c.speed, 10.0f));
        EXPECT_EQ(puff.transform.rotZ, c.rotation);
        EXPECT_EQ(puff.zOrder, -4);
        EXPECT_FALSE(puff.touchable);
        EXPECT_EQ(puff.cullTop, 50);
        EXPECT_EQ(puff.cullHeight, 50);
        puff.update();
        puff.update();
        // Only the image's offset in the transform moves; the entity's own position stays put.
        // After two updates at speed 12 the offset is -24.
        EXPECT_EQ(puff.x, 300);
        EXPECT_EQ(puff.y, -40);
        EXPECT_NEAR(puff.transform.posX, 2 * c.dx, 1e-3f);
        EXPECT_NEAR(puff.transform.posY, 2 * c.dy, 1e-3f);
        EXPECT_TRUE(puff.transform.applyTranslation);
        EXPECT_TRUE(puff.alive);
    }
}

TEST_F(Effects, AnEffectCulledAtTheLastDrawEndsItsLifeASpeedLineNotInItsFirstSecond) {
    FlightTrail puff(_TPoint<float>(0, 0), 0, 10);
    // Stands in for a draw that culled the puff; the next update reads the flag and ends its life.
    puff.visible = false;
    puff.update();
    EXPECT_FALSE(puff.alive);

    SpeedEffect line(SPRITE_WORLD, 19, -10, _TPoint<float>(0, 0), 0);
    line.visible = false;
    // A line starts ahead of the view and may be culled at first, so the flag is ignored for 61
    // updates and takes effect at the 62nd.
    for (int i = 0; i < 61; ++i) line.update();
    EXPECT_TRUE(line.alive) << "it may still fly into the view";
    line.update();
    EXPECT_FALSE(line.alive);

    SpeedEffect seen(SPRITE_WORLD, 19, -10, _TPoint<float>(0, 0), 0);
    // Age alone doesn't end a line: while it counts as visible it outlives the first second by
    // far.
    for (int i = 0; i < 200; ++i) seen.update();
    EXPECT_TRUE(seen.alive);
}

TEST_F(Effects, ASpeedLineStartsAThousandUnitsAheadSomewhereAcrossThePathAndStreaksBack) {
    const float angles[] = {0, 0.5f, -1.2f};
    for (float angle : angles) {
        SCOPED_TRACE(angle);
        // The draws in the order they are made: speed, then across in x, then across in y.
        std::srand(42);
        // Seeding again with the same number makes the constructor repeat these three draws, so
        // the test knows them in advance. One draw more or in another order would break the match.
        const float speed = static_cast<float>(10 + std::rand() % 40);
        const float acrossX = static_cast<float>(-500 + std::rand() % 1000);
        const float acrossY = static_cast<float>(-500 + std::rand() % 1000);
        std::srand(42);
        SpeedEffect line(SPRITE_WORLD, 19, -10, _TPoint<float>(100, 200), angle);
        // The path's direction turned by a quarter. At angle 0 its cosine is about 0, so x is 100
        // + 1000 = 1100 and only y is spread, by -500 to 499.
        const double across = angle + M_PI / 2;
        EXPECT_EQ(line.speed, speed);
        EXPECT_NEAR(line.x, 100 + 1000 * std::cos(angle) + acrossX * std::cos(across), 1e-2);
        EXPECT_NEAR(line.y, 200 + 1000 * std::sin(angle) + acrossY * std::sin(across), 1e-2);
        EXPECT_NEAR(line.transform.rotZ, angle * 180 / M_PI, 1e-3);
        EXPECT_TRUE(line.transform.applyRotation);
        EXPECT_FALSE(line.touchable);
        EXPECT_EQ(line.zOrder, 0);

        const float x = line.x, y = line.y;
        line.update();
        // Each update takes the line back along its own angle by its speed, so it runs towards the
        // point it was placed ahead of.
        EXPECT_NEAR(line.x, x - speed * std::cos(angle), 1e-2);
        EXPECT_NEAR(line.y, y - speed * std::sin(angle), 1e-2);
        EXPECT_EQ(line.animator.currentAnim, 19);
    }
}

TEST_F(Effects, AStuntCaptionLivesFourFifthsOfASecondAndTakesItsSpeedFromMessageOne) {
    StuntCaption caption(7, _TPoint<float>(10, 20), 3, "ft");
    EXPECT_EQ(caption.animator.currentAnim, 7);
    // Message 2 carries the same value but must leave the rate at 60; only message 1 sets it.
    caption.onGetMessage(nullptr, 2, 30, nullptr);
    EXPECT_EQ(caption.animator.fps, 60);
    caption.onGetMessage(nullptr, 1, 30, nullptr);
    EXPECT_EQ(caption.animator.fps, 30);
    // At 60 updates a second, 48 make 0.8 seconds, and the caption ends at the one after. The rate
    // set above changes the animation, not this life span.
    for (int i = 0; i < 48; ++i) caption.update();
    EXPECT_TRUE(caption.alive);
    caption.update();
    EXPECT_FALSE(caption.alive);
}

}  // namespace
