// The pick-ups and their floating texts.
#include <gtest/gtest.h>

#include "Framework/Utils.h"
#include "Sources/Game_States/Game.h"
#include "Sources/PickupFeedback.h"

using namespace Framework;

TEST(PickupText, RisesFromBesideTheBirdAndFadesOutIn114Updates) {
    Game::sCameraFollowOffsetDest = _TPoint<float>(150, 130);
    PickupFeedback text("+ Fuel", Color(0xFFFF0000u));
    EXPECT_EQ(text.x, 170);
    EXPECT_EQ(text.y, 130);
    EXPECT_EQ(text.zOrder, -10);
    EXPECT_FALSE(text.worldSpace);
    EXPECT_FALSE(text.zoomed);

    text.update();
    EXPECT_EQ(text.color.argb, 0xF9FF0000u) << "alpha 0.98 as its byte, the colour kept";
    EXPECT_FLOAT_EQ(text.y, 127);
    int updates = 1;
    while (text.alive && updates < 1000) {
        text.update();
        ++updates;
    }
    EXPECT_EQ(updates, 114);
    EXPECT_NEAR(130 - text.y, 97, 1);
    EXPECT_EQ(text.x, 170);
}
