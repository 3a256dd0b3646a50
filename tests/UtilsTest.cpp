/*
 * Pins down the free helper functions and the Color type of the framework with tables of inputs
 * and expected results, mostly at the edges of a range, where rounding, clamping or overflow
 * decides the answer. The tests need no set-up and do not depend on each other; the random test
 * seeds its own generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "Framework/Utils.h"

using namespace Framework;

// Each axis is decided alone for a size of 100 by 40. Left beats right and right beats centre, top
// beats bottom and bottom beats centre, so centre, left and bottom together give (0, 40). No flag
// means no offset.
TEST(Utils, AlignOffsetFollowsFlagPrecedence) {
    struct Case {
        unsigned int flags;
        float x, y;
    } cases[] = {
        {0, 0, 0},
        {ALIGN_CENTER, 50, 20},
        {ALIGN_CENTER | ALIGN_RIGHT, 100, 20},
        {ALIGN_LEFT | ALIGN_RIGHT, 0, 0},
        {ALIGN_TOP | ALIGN_BOTTOM, 0, 0},
        {ALIGN_RIGHT | ALIGN_BOTTOM, 100, 40},
        {ALIGN_CENTER | ALIGN_LEFT | ALIGN_BOTTOM, 0, 40},
    };
    for (const Case& c : cases) {
        _TPoint<float> offset = getAlignOffset(_TPoint<float>(100, 40), c.flags);
        EXPECT_EQ(offset.x, c.x) << "flags " << c.flags;
        EXPECT_EQ(offset.y, c.y) << "flags " << c.flags;
    }
}

TEST(Utils, CollisionCountsEveryEdgeAsInside) {
    // The last two numbers are width and height, so the far edges lie at 10 + 30 = 40 and 20 + 40
    // = 60.
    Rect r(10, 20, 30, 40);
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {10, 20, true},  {40, 60, true},   {10, 60, true},  {40, 20, true}, {25, 40, true},
        {9.99f, 30, false}, {40.01f, 30, false}, {20, 19.99f, false}, {20, 60.01f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(checkCollision(_TPoint<float>(c.x, c.y), r), c.inside) << c.x << "," << c.y;
    // A rectangle of zero width still contains the points on its single edge.
    EXPECT_TRUE(checkCollision(_TPoint<float>(5, 5), Rect(5, 0, 0, 10)));
    EXPECT_FALSE(checkCollision(_TPoint<float>(5.1f, 5), Rect(5, 0, 0, 10)));
}

TEST(Utils, EasingCurvesAtTheirEndsAndMiddle) {
    using Ease = float (*)(float, float, float, float);
    for (Ease ease : {easeLinear, easeQuadraticIn, easeQuadraticOut}) {
        EXPECT_FLOAT_EQ(ease(10, 30, 0, 2), 10);
        EXPECT_FLOAT_EQ(ease(10, 30, 2, 2), 30);
    }
    EXPECT_FLOAT_EQ(easeLinear(10, 30, 1, 2), 20);
    // The arguments are start, end, time and duration. Halfway, easing in has covered a quarter of
    // the 20 units, giving 15, and easing out three quarters, giving 25.
    EXPECT_FLOAT_EQ(easeQuadraticIn(10, 30, 1, 2), 15);
    EXPECT_FLOAT_EQ(easeQuadraticOut(10, 30, 1, 2), 25);
    EXPECT_FLOAT_EQ(easeLinear(10, 30, 4, 2), 50);  // no clamping: extrapolates
    for (float t : {0.0f, 1.0f, 2.0f, 5.0f}) EXPECT_EQ(easeNone(10, 30, t, 2), 10);
}

TEST(Utils, GeometryHelpers) {
    EXPECT_FLOAT_EQ(getPointsDistance(_TPoint<float>(0, 0), _TPoint<float>(3, 4)), 5);
    EXPECT_FLOAT_EQ(getPointsQuadDistance(_TPoint<float>(1, 1), _TPoint<float>(4, 5)), 25);
    EXPECT_FLOAT_EQ(getVelocity(_TPoint<float>(-3, 4)), 5);
    EXPECT_FLOAT_EQ(getDeg(getRad(90)), 90);
    EXPECT_FLOAT_EQ(getDegAngleTo(_TPoint<float>(0, 0), _TPoint<float>(0, 1)), 90);
    // A positive angle turns (1, 0) to (0, -1), the opposite sense to getDegAngleTo above, which
    // gives 90 for (0, 1).
    _TPoint<float> p = rotatePoint(_TPoint<float>(1, 0), getRad(90));
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);
}

TEST(Utils, NextPowerOfTwoIsTheSmallestNotBelow) {
    const unsigned int cases[][2] = {{0, 1}, {1, 1}, {3, 4}, {64, 64}, {600, 1024}, {1025, 2048}};
    for (const auto& c : cases) EXPECT_EQ(nextPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(Utils, ColorByteTruncatesAndSaturates) {
    const struct {
        // The channel is scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 127, while
        // 1.02 gives 260.1 and is held at 255.
        float channel;
        uint32_t byte;
    } cases[] = {{-0.1f, 0}, {0, 0}, {0.5f, 127}, {1, 255}, {1.02f, 255}, {1.0099994f, 255}};
    for (const auto& c : cases) EXPECT_EQ(colorByte(c.channel), c.byte) << c.channel;
}

TEST(Utils, AddClampedHoldsAtTheEndsOfTheRangeInsteadOfWrapping) {
    const struct {
        // The sum of INT32_MIN and INT32_MAX is -1: operands of opposite sign cannot overflow and
        // must not be clamped.
        int32_t value, amount, sum;
    } cases[] = {
        {100000001, 1622, 100001623},  {INT32_MAX, 1622, INT32_MAX}, {INT32_MAX, 1, INT32_MAX},
        {INT32_MAX - 1, 1, INT32_MAX}, {INT32_MAX, INT32_MAX, INT32_MAX}, {INT32_MIN, -1, INT32_MIN},
        {INT32_MIN, INT32_MAX, -1},    {-5, 3, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(addClamped(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
}

TEST(Utils, ToIntClampedTruncatesAndHoldsAtTheEndsOfTheRange) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        // 2147483520 is the largest float below 2^31, so it still converts exactly. Casting a
        // larger value or a NaN to int is undefined in C++, so those need an answer chosen
        // beforehand, and NaN gives 0.
        float value;
        int32_t truncated;
    } cases[] = {
        {1622.9f, 1622},         {-3.7f, -3},          {2147483520.0f, 2147483520}, {2147483648.0f, INT32_MAX},
        {3e38f, INT32_MAX},      {inf, INT32_MAX},     {-2147483648.0f, INT32_MIN}, {-3e38f, INT32_MIN},
        {-inf, INT32_MIN},       {std::nanf(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(toIntClamped(c.value), c.truncated) << c.value;
}

TEST(Utils, ColorUnpacksChannels) {
    // The bytes run alpha, red, green, blue from the highest down: 0x80 is 128, 0xFF is 255, 0x40
    // is 64.
    Color c(0x80FF4000u);
    EXPECT_EQ(c.argb, 0x80FF4000u);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 64 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0);
}

TEST(Utils, RandStaysInsideHalfOpenRange) {
    std::srand(1);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 5000; ++i) {
        // The upper bound is excluded, so the 24 possible values run from -12 to 11; 5000 draws
        // leave ample room to meet both ends.
        int v = getRand(-12, 12);
        ASSERT_GE(v, -12);
        ASSERT_LE(v, 11);
        sawLow |= v == -12;
        sawHigh |= v == 11;
        ASSERT_NE(getRand(1000, 1500), 1500);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or inverted range yields its minimum instead of dividing by zero.
    EXPECT_EQ(getRand(7, 7), 7);
    EXPECT_EQ(getRand(9, 3), 9);
}

TEST(Utils, StrFormat) {
    // The cast selects the const char* overload, since a bare nullptr would also fit the
    // std::string pointer used below.
    EXPECT_EQ(strFormat(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(strFormat("%i %%", 57), "57 %");
    std::string fmt = "%s-%d";
    EXPECT_EQ(strFormat(&fmt, "a", 3), "a-3");
    // Longer than the first buffer: every retry must format the arguments afresh.
    for (size_t n : {1023u, 1024u, 1025u, 5000u}) {
        std::string body(n, 'x');
        EXPECT_EQ(strFormat("%s|%d|%s", body.c_str(), 42, "end"), body + "|42|end") << n;
    }
}

TEST(Utils, RunTimeIsZeroWithoutActiveState) {
    // Both readings depend on an active state, and with none they must return zero rather than
    // fail.
    EXPECT_EQ(getUpdateCount(), 0);
    EXPECT_EQ(getRuntime(), 0.0f);
}
