// The gravity component: a fall with drag onto the floor at y 280 and a bounce with a quarter of the
// speed.
#include <gtest/gtest.h>

#include "Sources/Entity.h"
#include "Sources/HasPhysics.h"

using namespace Framework;

// Runs one update per case on a fresh owner and compares its height and speed with values worked
// by hand. The owner moves by the speed held before the step; the speed then gains 0.25 and is
// scaled by 0.997. In the floor case 279 + 2 gives 281, which is held at 280 while the speed turns
// round.
TEST(HasPhysics, TheOwnerFallsWithDragAndBouncesOffTheFloorWithAQuarterOfItsSpeed) {
    const struct Case {
        const char* what;
        float y, speedY;
        bool enabled;
        float yAfter, speedAfter;
    } cases[] = {
        {"a fall starts", 100, 0, true, 100, 0.25f * 0.997f},
        {"a fall goes on", 100, 2, true, 102, 2.25f * 0.997f},
        {"the floor", 279, 2, true, 280, 2.25f * 0.997f * -0.25f},
        {"a rise", 200, -4, true, 196, -3.75f * 0.997f},
        {"switched off", 100, 2, false, 100, 2},
    };
    for (const Case& c : cases) {
        Entity owner;
        owner.y = c.y;
        HasPhysics physics(&owner);
        EXPECT_EQ(physics.speedY, 0) << c.what;
        EXPECT_TRUE(physics.enabled) << c.what;
        physics.speedY = c.speedY;
        physics.enabled = c.enabled;
        physics.update();
        EXPECT_FLOAT_EQ(owner.y, c.yAfter) << c.what;
        EXPECT_FLOAT_EQ(physics.speedY, c.speedAfter) << c.what;
    }
}
