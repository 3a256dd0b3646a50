// The launchers' parts: the power gauge's swing and the props that stay while in sight or held.
#include <gtest/gtest.h>

#include <vector>

#include "Sources/PowerBar.h"
#include "Sources/Prop.h"
#include "support/Captured.h"
#include "support/MemorySprite.h"

using namespace Framework;

TEST(PowerGauge, SwingsBetweenNoneAndFullThreeAStepUntilStopped) {
    const struct {
        int steps;  // from a new gauge
        float power;
        int direction;
    } cases[] = {
        {1, 3, POWER_RISING},    {33, 99, POWER_RISING},    {34, 100, POWER_FALLING},
        {35, 97, POWER_FALLING}, {67, 1, POWER_FALLING},    {68, 0, POWER_RISING},
        {69, 3, POWER_RISING},   {102, 100, POWER_FALLING}, {136, 0, POWER_RISING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        PowerBar bar;
        for (int i = 0; i < c.steps; ++i) bar.update();
        EXPECT_FLOAT_EQ(bar.power, c.power);
        EXPECT_EQ(bar.direction, c.direction);
    }
    PowerBar bar;
    for (int i = 0; i < 10; ++i) bar.update();
    bar.stop();
    for (int i = 0; i < 10; ++i) bar.update();
    EXPECT_FLOAT_EQ(bar.power, 30);
    EXPECT_EQ(bar.direction, POWER_RISING);
}

TEST(LauncherProp, GoesWhenOutOfSightAfterItsFirstSecondUnlessHeld) {
    SpriteFL sprite = memorySprite(2);
    sprite.mAnims[1].duration = 1;
    Prop* prop = nullptr;
    printedBy([&] { prop = new Prop(&sprite, 1, -5.7f, _TPoint<float>(500, 320)); });
    EXPECT_EQ(prop->animator.currentAnim, 1);
    EXPECT_EQ(prop->zOrder, -5);
    EXPECT_EQ(prop->x, 500);
    EXPECT_EQ(prop->y, 320);
    EXPECT_FALSE(prop->touchable);

    // Out of sight from the start: it stays through its first second.
    prop->visible = false;
    for (int i = 0; i < 55; ++i) prop->update();
    EXPECT_TRUE(prop->alive);
    // In sight again, it stays however old.
    prop->visible = true;
    for (int i = 0; i < 120; ++i) prop->update();
    EXPECT_TRUE(prop->alive);
    // Held, it stays out of sight too; let go, it goes at its next update.
    prop->visible = false;
    prop->held = true;
    for (int i = 0; i < 10; ++i) prop->update();
    EXPECT_TRUE(prop->alive);
    prop->held = false;
    prop->update();
    EXPECT_FALSE(prop->alive);
    delete prop;
}
