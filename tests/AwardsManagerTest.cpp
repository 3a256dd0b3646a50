#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Sources/AwardsManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/TourData.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

// A new game of the world tour, with the awards' countries unlocked as the test needs.
class Awards : public testing::Test {
protected:
    void SetUp() override {
        SwitchTourData(TOUR_CLASSIC);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        data()->initialize();
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override { SetUp(); }

    static void unlock(int country) { data()->countries.at(country).locked = false; }
    static void updateFrames(int frames) {
        for (int i = 0; i < frames; ++i) manager()->update();
    }
    static const Award& award(const std::string& name) { return data()->awards.at(name); }

    static AwardsManager* manager() { return AwardsManager::getInstance(); }
    static CommonData* data() { return CommonData::getInstance(); }

    RunFolder mFolder;
};

}  // namespace

TEST_F(Awards, GrantingIsRefusedForGotAnnouncedLockedAndUnknownAwards) {
    // "Sushi" belongs to Japan (country 1), which a new game has not reached.
    EXPECT_FALSE(manager()->setAward("Sushi"));
    EXPECT_FALSE(award("Sushi").pending);

    unlock(1);
    EXPECT_TRUE(manager()->setAward("Sushi"));
    EXPECT_TRUE(award("Sushi").pending);
    EXPECT_FALSE(award("Sushi").got);  // got only when its announcement ends
    EXPECT_EQ(award("Sushi").bannerTimer, 3.0f);
    EXPECT_FALSE(manager()->setAward("Sushi"));  // being announced
    updateFrames(60);
    EXPECT_FALSE(manager()->setAward("Sushi"));
    EXPECT_GT(award("Sushi").bannerTimer, 0.0f);

    data()->awards.at("Penguin").got = true;
    EXPECT_FALSE(manager()->setAward("Penguin"));
    EXPECT_FALSE(manager()->setAwardSilent("Penguin"));

    const size_t size = data()->awards.size();
    EXPECT_FALSE(manager()->setAward("No such award"));
    EXPECT_FALSE(manager()->setAwardSilent("No such award"));
    EXPECT_EQ(data()->awards.size(), size);  // the table never gains an entry
    EXPECT_EQ(manager()->getAward("No such award"), nullptr);
}

TEST_F(Awards, SilentGrantIsGotAtOnceWithNothingToCashIn) {
    unlock(1);
    EXPECT_TRUE(manager()->setAwardSilent("Kamikaze"));
    EXPECT_TRUE(award("Kamikaze").got);
    EXPECT_FALSE(award("Kamikaze").pending);
    EXPECT_EQ(award("Kamikaze").bannerTimer, 0.0f);
    EXPECT_FALSE(manager()->setAward("Kamikaze"));
}

TEST_F(Awards, AnnouncementsRunOneAtATimeInNameOrder) {
    unlock(1);
    unlock(2);
    // Granted against their name order: "Chicken" < "Penguin" < "Sushi".
    for (const char* name : {"Sushi", "Penguin", "Chicken"}) ASSERT_TRUE(manager()->setAward(name));

    std::vector<std::string> gotOrder;
    std::vector<int> frames;
    int frame = 0, lastEnd = 0;
    while (gotOrder.size() < 3 && frame < 1000) {
        const int gotBefore = static_cast<int>(gotOrder.size());
        manager()->update();
        ++frame;
        EXPECT_EQ(GameData::getInstance()->awardsGot, gotBefore) << "frame " << frame;
        int running = 0;
        for (const char* name : {"Chicken", "Penguin", "Sushi"}) {
            const Award& a = award(name);
            if (a.got && std::find(gotOrder.begin(), gotOrder.end(), name) == gotOrder.end()) {
                gotOrder.push_back(name);
                frames.push_back(frame - lastEnd);
                lastEnd = frame;
            }
            if (!a.got && a.bannerTimer < 3.0f) ++running;
        }
        EXPECT_LE(running, 1) << "frame " << frame;
    }
    EXPECT_EQ(gotOrder, (std::vector<std::string>{"Chicken", "Penguin", "Sushi"}));
    // Each is announced for its own three seconds; the next one starts in the frame the last one ends.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_NEAR(frames[0], 180, 1);
    EXPECT_EQ(frames[1], frames[0] - 1);
    EXPECT_EQ(frames[2], frames[0] - 1);
    manager()->update();
    EXPECT_EQ(GameData::getInstance()->awardsGot, 3);
    for (const char* name : {"Chicken", "Penguin", "Sushi"}) EXPECT_TRUE(award(name).pending) << name;
}

TEST_F(Awards, AwardsGotIsRecountedFromTheTableEveryFrame) {
    GameData::getInstance()->awardsGot = 17;
    manager()->update();
    EXPECT_EQ(GameData::getInstance()->awardsGot, 0);
    data()->awards.at("Ouch!").got = true;
    data()->awards.at("Traveler").got = true;
    manager()->update();
    EXPECT_EQ(GameData::getInstance()->awardsGot, 2);
}

TEST_F(Awards, GetAwardLooksUpByName) {
    testing::internal::CaptureStdout();
    Award* found = manager()->getAward("Greedy");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Getting award... Greedy\n");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &data()->awards.at("Greedy"));
    EXPECT_EQ(found->reward, 50000);
}

TEST_F(Awards, FlightGrantsCountAsNewAwardsOnlyWhenGranted) {
    GameData* record = GameData::getInstance();
    Game::getInstance()->setAward("Sushi");  // Japan still locked
    EXPECT_EQ(record->newAwards, 0);
    unlock(1);
    Game::getInstance()->setAward("Sushi");
    Game::getInstance()->setAward("Sushi");
    EXPECT_EQ(record->newAwards, 1);
}
