#include <gtest/gtest.h>

#include <string>

#include "Framework/mac/TouchTracker.h"
#include "support/Captured.h"

using namespace Framework;

namespace {

// The tracker is a singleton: end and free every touch a previous test left.
TouchTracker* freshTracker() {
    TouchTracker* tracker = TouchTracker::getInstance();
    tracker->cleanTouches();
    tracker->update();
    return tracker;
}

std::string logOf(TouchTracker* tracker, _TPoint<float> position, _TPoint<float> previous, int phase) {
    return stdoutOf([&] { tracker->announceTouch(position, previous, phase); });
}

}  // namespace

TEST(TouchTracker, FollowsEachFingerInItsSlot) {
    TouchTracker* tracker = freshTracker();
    tracker->announceTouch({10, 20}, {0, 0}, 0);
    tracker->announceTouch({30, 40}, {0, 0}, 0);
    tracker->announceTouch({31, 41}, {30, 40}, 1);  // matched by its previous position
    EXPECT_EQ(tracker->mTouches[0].position, (_TPoint<float>{10, 20}));
    EXPECT_EQ(tracker->mTouches[1].position, (_TPoint<float>{31, 41}));
    EXPECT_EQ(tracker->mTouches[1].phase, 1);

    tracker->announceTouch({10, 20}, {99, 99}, 2);  // an end matches the present position too
    EXPECT_EQ(tracker->mTouches[0].phase, 2);
    tracker->update();  // hands it on and frees its slot
    EXPECT_TRUE(tracker->mTouches[0].free);
    EXPECT_FALSE(tracker->mTouches[1].free);

    tracker->announceTouch({50, 60}, {0, 0}, 0);  // the first free slot again
    EXPECT_EQ(tracker->mTouches[0].position, (_TPoint<float>{50, 60}));
    tracker->update();
    EXPECT_EQ(tracker->mTouches[0].phase, 0);  // still down until the next report

    tracker->cleanTouches();
    EXPECT_FALSE(tracker->mTouches[0].free);
    tracker->update();
    for (const Touch& touch : tracker->mTouches) EXPECT_TRUE(touch.free);
}

TEST(TouchTracker, LogsReportsThatFindNoSlot) {
    TouchTracker* tracker = freshTracker();
    for (int i = 0; i < TouchTracker::TOUCH_SLOTS; ++i)
        EXPECT_EQ(logOf(tracker, {float(i), 0}, {0, 0}, 0), "") << i;
    const std::string limit = "Warning: Touch Limit [10] Exceeded\n";
    EXPECT_EQ(logOf(tracker, {11, 0}, {0, 0}, 0), "Sali de began\n" + limit);
    EXPECT_EQ(logOf(tracker, {1, 1}, {500, 500}, 1), "Sali de moved\n" + limit);
    EXPECT_EQ(logOf(tracker, {600, 600}, {500, 500}, 2), "Sali de ended\n" + limit);
    EXPECT_EQ(logOf(tracker, {1, 0}, {1, 0}, 7), limit);
    freshTracker();
}
