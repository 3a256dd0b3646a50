// Broken glider-class gear: thrown up where it broke, spinning, falling away until culled.
#include <gtest/gtest.h>

#include "Sources/GliderBroken.h"
#include "support/BirdScene.h"

using namespace Framework;

using BrokenGear = BirdScene;

TEST_F(BrokenGear, APieceRisesFor42UpdatesSpinningThenFallsUntilItIsCulled) {
    GliderBroken piece(_TPoint<float>(2000, 4980), TOLVO_ANIM_BROKEN_PROPELLER);
    EXPECT_EQ(piece.animator.currentAnim, TOLVO_ANIM_BROKEN_PROPELLER);
    EXPECT_EQ(piece.zOrder, -6);
    EXPECT_EQ(piece.animator.defaultTransform.scaleX, 0.5f);
    EXPECT_TRUE(piece.animator.defaultTransform.applyScale);
    // Y grows downward, so the highest point is the smallest y and rising means y gets smaller.
    // From 4980 the piece climbs about 148, to 4832.
    float highest = piece.y;
    int rising = 0;
    for (int i = 0; i < 100; ++i) {
        const float before = piece.y;
        piece.update();
        if (piece.y < before) ++rising;
        highest = std::min(highest, piece.y);
    }
    EXPECT_EQ(rising, 42);
    EXPECT_NEAR(highest, 4832, 2);
    EXPECT_EQ(piece.x, 2000);
    // 100 updates end at -700, an average of -7 each. Clearing the visible flag by hand then does
    // what a draw outside the view would, and the next update ends the piece.
    EXPECT_FLOAT_EQ(piece.animator.defaultTransform.rotZ, -700);
    EXPECT_TRUE(piece.alive);
    piece.visible = false;  // culled at the last draw
    piece.update();
    EXPECT_FALSE(piece.alive);
}
