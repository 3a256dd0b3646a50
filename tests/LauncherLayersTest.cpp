// The launchers' costume dressing on the generated bird sprite of each tour: the catapult (animation
// 5) and the cannon (animation 6) wear the costume of the glider-class level on the USA tour, inside
// the animation their container layer nests.
#include <gtest/gtest.h>

#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Sources/CannonGameplay.h"
#include "Sources/CatapultGameplay.h"
#include "Sources/GameData.h"
#include "Sources/TourData.h"
#include "support/Captured.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

const char* const COSTUMES[] = {"White 0", "Vorlak Costume 0", "Cannon Costume 0"};

// The visible flags of the three costume layers of an animation, one digit each.
std::string costumesShown(const AnimFL& anim) {
    std::string shown;
    for (const char* name : COSTUMES) {
        const int layer = anim.getLayerIDByName(name);
        shown += layer < 0 ? '-' : anim.layers[layer].visible ? '1' : '0';
    }
    return shown;
}

}  // namespace

TEST(LauncherLayers, OnTheUsaTourTheLauncherWearsTheCostumeOfTheGliderLevel) {
    RunFolder run(true);
    const struct Case {
        TourType tour;
        int anim;
        const char* container;
        void (*dress)(AnimatorFL&);
        int gliderLevel;
        const char* nestedShown;  // White, Vorlak, Cannon inside the nested animation
        const char* shownLayer;   // the layer shown on the launcher itself, if it has it
    } cases[] = {
        {TOUR_USA, 5, "LayerContainer", CatapultGameplay::updateCatapultLayers, -1, "000", ""},
        {TOUR_USA, 5, "LayerContainer", CatapultGameplay::updateCatapultLayers, 0, "100", "White 0"},
        {TOUR_USA, 5, "LayerContainer", CatapultGameplay::updateCatapultLayers, 1, "010", "Vorlak Costume 0"},
        {TOUR_USA, 6, "Body Cannon 1", CannonGameplay::updateCannonLayers, 2, "001", "Cannon Costume 0"},
        {TOUR_USA, 6, "Body Cannon 1", CannonGameplay::updateCannonLayers, -1, "000", ""},
        // The world tour's costume follows the launcher: the launchers change nothing.
        {TOUR_CLASSIC, 5, nullptr, CatapultGameplay::updateCatapultLayers, 1, nullptr, ""},
        {TOUR_CLASSIC, 6, nullptr, CannonGameplay::updateCannonLayers, 2, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tour) + " anim " + std::to_string(c.anim) + " level " +
                     std::to_string(c.gliderLevel));
        SpriteFL bird;
        bird.mName = "Common/Tolvo";
        printedBy([&] {
            SwitchTourData(c.tour);
            bird.load();
        });
        ASSERT_GT(bird.mAnims.size(), size_t(c.anim));
        for (AnimFL& anim : bird.mAnims)
            for (LayerFL& layer : anim.layers) layer.visible = true;
        GameData::getInstance()->gliderLevel = c.gliderLevel;
        AnimatorFL animator(&bird, c.anim, 60);

        c.dress(animator);

        const AnimFL& launcher = bird.mAnims[c.anim];
        if (c.container) {
            const int container = launcher.getLayerIDByName(c.container);
            ASSERT_GE(container, 0) << c.container;
            ASSERT_FALSE(launcher.layers[container].frames.empty());
            const int nested = launcher.layers[container].frames.front().index;
            ASSERT_GE(nested, 0);
            ASSERT_LT(nested, int(bird.mAnims.size()));
            EXPECT_EQ(costumesShown(bird.mAnims[nested]), c.nestedShown);
        } else {
            for (const AnimFL& anim : bird.mAnims) EXPECT_EQ(costumesShown(anim).find('0'), std::string::npos);
        }
        // Only the chosen costume is shown as a layer, where the launcher has one of that name.
        const int own = c.shownLayer[0] ? launcher.getLayerIDByName(c.shownLayer) : -1;
        for (const Param& param : animator.params) {
            EXPECT_EQ(param.type, Param::PARAM_SHOW_LAYER);
            EXPECT_EQ(param.layer, own);
        }
        if (own < 0) {
            EXPECT_TRUE(animator.params.empty());
        }
    }
    printedBy([] { SwitchTourData(TOUR_CLASSIC); });
    GameData::getInstance()->gliderLevel = -1;
}

TEST(LauncherLayers, AContainerThatNestsNoAnimationChangesNothing) {
    SpriteFL sprite;
    sprite.mAnims.resize(2);
    FrameFL nowhere;
    nowhere.kind = FrameFL::KIND_ANIM;
    nowhere.index = 99;
    sprite.mAnims[0].layers = {LayerFL{{nowhere}, true, "LayerContainer"}};
    sprite.mAnims[1].layers = {LayerFL{{}, true, "LayerContainer"}, LayerFL{{}, true, "White 0"}};
    printedBy([] { SwitchTourData(TOUR_USA); });
    GameData::getInstance()->gliderLevel = 0;
    for (int anim : {0, 1}) {
        AnimatorFL animator(&sprite, anim, 60);
        const std::string log = stdoutOf([&] { CatapultGameplay::updateCatapultLayers(animator); });
        EXPECT_NE(log.find("LayerContainer nests no animation"), std::string::npos) << anim;
        EXPECT_TRUE(sprite.mAnims[1].layers[1].visible) << anim;
    }
    printedBy([] { SwitchTourData(TOUR_CLASSIC); });
    GameData::getInstance()->gliderLevel = -1;
}
