// The tilt tutorial of the first flights: its animation by control mode, its place by the bird, and
// only one at a time, however the one before it ended.
#include <gtest/gtest.h>

#include "Sources/AccelTip.h"
#include "support/BirdScene.h"

using namespace Framework;

using TiltTutorial = BirdScene;

TEST_F(TiltTutorial, ItPlaysTheControlModesAnimationBesideTheBirdUntilItEnds) {
    for (const auto& [mode, anim] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
        Tolvo& bird = airborne(start(), 2000, 3000, 0, 0);
        GameSettings::getInstance()->controlMode = mode;
        auto* tip = new AccelTip();
        EXPECT_EQ(tip->animator.currentAnim, anim) << mode;
        EXPECT_EQ(tip->animator.sprite, SPRITE_TUTORIAL_GUI);
        EXPECT_EQ(tip->x, 1960);
        EXPECT_EQ(tip->y, 2950);
        EXPECT_EQ(tip->zOrder, -50);
        EXPECT_FALSE(tip->collides || tip->touchable);
        EntityManager::getInstance()->addEntity(tip);
        bird.y = 2500;
        printedBy([] { EntityManager::getInstance()->update(); });
        EXPECT_EQ(tip->y, 2400) << "it follows the bird";
        end();
    }

    // Once it has played it goes, and the next one shows.
    start();
    EntityManager* entities = EntityManager::getInstance();
    entities->addEntity(new AccelTip());
    int updates = 0;
    while (!entitiesOf<AccelTip>().empty() && updates < 1000) {
        printedBy([&] { entities->update(); });
        ++updates;
    }
    EXPECT_NEAR(updates, SPRITE_TUTORIAL_GUI->getAnim(1)->duration * 60, 2);
    auto* next = new AccelTip();
    EXPECT_TRUE(next->alive);
    delete next;
}

TEST_F(TiltTutorial, ASecondTipWhileOneShowsEndsAtOnceAndLeavesTheFirstInCharge) {
    start();
    auto* first = new AccelTip();
    auto* second = new AccelTip();
    EXPECT_TRUE(first->alive);
    EXPECT_FALSE(second->alive);
    delete second;
    auto* third = new AccelTip();
    EXPECT_FALSE(third->alive) << "the first still shows";
    delete third;
    delete first;
    auto* fourth = new AccelTip();
    EXPECT_TRUE(fourth->alive) << "the first was deleted before its end";
    delete fourth;
}
