#include <gtest/gtest.h>

#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "support/Captured.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// A sprite in memory: animation 0 lasts 1 s, 1 lasts 0.5 s and is looped, 2 lasts 2 s; each has
// the layers "A" and "B".
SpriteFL timedSprite() {
    SpriteFL sprite;
    for (auto [looped, duration] : {std::pair{false, 1.0f}, {true, 0.5f}, {false, 2.0f}}) {
        AnimFL anim;
        anim.looped = looped;
        anim.duration = duration;
        anim.layers.resize(2);
        anim.layers[0].name = "A";
        anim.layers[1].name = "B";
        sprite.mAnims.push_back(anim);
    }
    return sprite;
}

// Updates until the state is not ANIM_PLAYING or the limit is reached; the number of updates made.
int updatesUntilStopped(AnimatorFL& animator, int limit = 1000) {
    int updates = 0;
    while (animator.playState == ANIM_PLAYING && updates < limit) {
        animator.update();
        ++updates;
    }
    return updates;
}

}  // namespace

TEST(AnimatorFL, DefaultsAndConstruction) {
    AnimatorFL idle;
    EXPECT_EQ(idle.sprite, nullptr);
    EXPECT_EQ(idle.currentAnim, -1);
    EXPECT_EQ(idle.nextAnim, -1);
    EXPECT_EQ(idle.fps, 60);
    EXPECT_EQ(idle.playState, ANIM_IDLE);
    EXPECT_EQ(idle.defaultTransform.scaleX, 1);

    SpriteFL sprite = timedSprite();
    AnimatorFL playing(&sprite, 1, 45);
    EXPECT_EQ(playing.currentAnim, 1);
    EXPECT_EQ(playing.playState, ANIM_PLAYING);
    EXPECT_TRUE(playing.looped);  // the animation's own flag
    EXPECT_EQ(playing.fps, 45);
    AnimatorFL none(&sprite, -1, 60);
    EXPECT_EQ(none.playState, ANIM_IDLE);

    const std::string log = stdoutOf([] { AnimatorFL orphan(nullptr, -1, 60); });
    EXPECT_EQ(log,
              "ERROR in line 388 - file ../src/Framework/Render_Manager/SpriteFL\n"
              "*** WARNING!!!: Initializing animatorFL with a NULL sprite ***\n");

    // A copy owns its own parameters.
    playing.addParam(Param::PARAM_HIDE_ALL, 0);
    AnimatorFL copy = playing;
    copy.cleanParams();
    EXPECT_EQ(playing.params.size(), 1u);
}

TEST(AnimatorFL, OneSecondAtSpeedSixtyEndsAtTheSixtyFirstUpdate) {
    SpriteFL sprite = timedSprite();
    const struct {
        int speed, updates;
    } cases[] = {{60, 61}, {30, 121}};
    for (const auto& c : cases) {
        AnimatorFL animator(&sprite, 0, c.speed);
        for (int i = 1; i < c.updates; ++i) animator.update();
        EXPECT_EQ(animator.playState, ANIM_PLAYING) << c.speed;
        EXPECT_LT(animator.animTime, 1);
        animator.update();
        EXPECT_EQ(animator.playState, ANIM_ENDED) << c.speed;
        const float end = animator.animTime;
        animator.update();  // an ended animator no longer advances
        EXPECT_EQ(animator.animTime, end);
    }
    AnimatorFL sixty(&sprite, 0, 60);
    for (int i = 0; i < 60; ++i) sixty.update();
    EXPECT_EQ(sixty.animTime, 0.9999997f);
}

TEST(AnimatorFL, LoopsChainsAndEnds) {
    SpriteFL sprite = timedSprite();

    // A looped animation keeps playing past its end, its time growing.
    AnimatorFL looping(&sprite, 1, 60);
    EXPECT_EQ(updatesUntilStopped(looping, 100), 100);
    EXPECT_GT(looping.animTime, 1.5f);

    // A queued animation starts at the end of the first pass, at time 0, and the queue empties.
    AnimatorFL chained(&sprite, 1, 60);
    chained.setAnim(1, 2);
    float before = 0;
    while (chained.currentAnim == 1 && before < 1) {
        before = chained.animTime;
        chained.update();
    }
    EXPECT_LT(before, 0.5f);
    EXPECT_EQ(chained.currentAnim, 2);
    EXPECT_EQ(chained.animTime, 0);
    EXPECT_EQ(chained.nextAnim, -1);
    EXPECT_FALSE(chained.looped);
    updatesUntilStopped(chained);
    EXPECT_EQ(chained.playState, ANIM_ENDED);
    EXPECT_GE(chained.animTime, 2);
    EXPECT_LT(chained.animTime, 2.02f);

    // end: a playing animator ends at its next update; a paused one only moves its time.
    AnimatorFL ending(&sprite, 2, 60);
    ending.end();
    EXPECT_EQ(ending.animTime, 2);
    EXPECT_EQ(ending.playState, ANIM_PLAYING);
    ending.update();
    EXPECT_EQ(ending.playState, ANIM_ENDED);
    AnimatorFL paused(&sprite, 2, 60);
    paused.pause();
    paused.end();
    paused.update();
    EXPECT_EQ(paused.playState, ANIM_PAUSED);
    EXPECT_EQ(paused.animTime, 2);
    paused.reset();
    EXPECT_EQ(paused.animTime, 0);
    paused.play();
    EXPECT_LT(updatesUntilStopped(paused), 1000);
    EXPECT_EQ(paused.playState, ANIM_ENDED);

    // The loop switch overrides the animation's flag for this animator only.
    AnimatorFL forced(&sprite, 0, 60);
    forced.setLooped(true);
    EXPECT_EQ(updatesUntilStopped(forced, 200), 200);
    EXPECT_FALSE(sprite.mAnims[0].looped);

    // An animator on a sprite without animations never advances.
    SpriteFL empty;
    AnimatorFL stuck(&empty, 0, 60);
    stuck.update();
    EXPECT_EQ(stuck.animTime, 0);
    stuck.end();
    EXPECT_EQ(stuck.animTime, 0);
}

TEST(AnimatorFL, SettingTheSameAnimationKeepsItsTimeAndDropsTheParameters) {
    SpriteFL sprite = timedSprite();
    AnimatorFL animator(&sprite, 2, 60);
    for (int i = 0; i < 30; ++i) animator.update();
    animator.pause();
    animator.setLooped(true);
    animator.addParam(Param::PARAM_HIDE_LAYER, 1);
    animator.setAnim(2, 0);
    EXPECT_FLOAT_EQ(animator.animTime, 0.5f);
    EXPECT_EQ(animator.playState, ANIM_PAUSED);
    EXPECT_TRUE(animator.looped);
    EXPECT_EQ(animator.nextAnim, 0);
    EXPECT_TRUE(animator.params.empty());

    animator.setAnim(0, -1);  // another one restarts, playing, with its own loop flag
    EXPECT_EQ(animator.animTime, 0);
    EXPECT_EQ(animator.playState, ANIM_PLAYING);
    EXPECT_FALSE(animator.looped);
    EXPECT_EQ(animator.nextAnim, -1);
}

TEST(AnimatorFL, ParametersThatNameNoLayerAreDropped) {
    SpriteFL sprite = timedSprite();
    AnimatorFL animator(&sprite, 0, 60);
    const struct {
        Param::eParams type;
        int layer;
        bool kept;
    } cases[] = {
        {Param::PARAM_HIDE_LAYER, 1, true},     {Param::PARAM_HIDE_LAYER, 2, false},
        {Param::PARAM_SHOW_LAYER, -1, false},   {Param::PARAM_ONLY_LAYER, 0, true},
        {Param::PARAM_ALL_BUT_LAYER, 5, false}, {Param::PARAM_HIDE_ALL, 99, true},
        {Param::PARAM_SHOW_ALL, -4, true},
    };
    for (const auto& c : cases) {
        animator.cleanParams();
        animator.addParam(c.type, c.layer);
        EXPECT_EQ(animator.params.size(), c.kept ? 1u : 0u) << c.type << " " << c.layer;
    }
    animator.cleanParams();
    animator.hideLayerByName("B");
    animator.showLayerByName("A");
    animator.hideLayerByName("C");
    ASSERT_EQ(animator.params.size(), 2u);
    EXPECT_EQ(animator.params[0].type, Param::PARAM_HIDE_LAYER);
    EXPECT_EQ(animator.params[0].layer, 1);
    EXPECT_EQ(animator.params[1].type, Param::PARAM_SHOW_LAYER);
    EXPECT_EQ(animator.params[1].layer, 0);

    // Applying, layer by layer (A, B).
    AnimFL& anim = sprite.mAnims[0];
    const struct {
        Param::eParams type;
        bool before[2], after[2];
    } effects[] = {
        {Param::PARAM_ALL_BUT_LAYER, {false, false}, {true, false}},
        {Param::PARAM_HIDE_LAYER, {true, true}, {true, false}},
        {Param::PARAM_HIDE_ALL, {true, true}, {false, false}},
        {Param::PARAM_SHOW_ALL, {false, false}, {true, true}},
        {Param::PARAM_SHOW_LAYER, {false, false}, {false, true}},
        {Param::PARAM_ONLY_LAYER, {true, true}, {false, true}},
    };
    for (const auto& e : effects) {
        for (int i = 0; i < 2; ++i) anim.layers[i].visible = e.before[i];
        animator.applyParam(&anim, Param{e.type, 1});
        for (int i = 0; i < 2; ++i) EXPECT_EQ(anim.layers[i].visible, e.after[i]) << e.type << " layer " << i;
    }
}

namespace {

// Animation 0: a red tile on layer "Red" at (0, 0) and a green one on layer "Green" at (40, 0),
// for 1 s; animation 1: a blue tile moving from (0, 0) to (200, 0) in 1 s.
class AnimatorDrawing : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        TtrFile file;
        file.tiles = atlasTiles();
        file.anims = {
            {false, {{"Red", {keyAt(0, TILE_RED + 1), keyAt(60, TILE_RED + 1)}}, {"Green", {keyAt(0, TILE_GREEN + 1, 40, 0)}}}},
            {false, {{"Mover", {keyAt(0, TILE_BLUE + 1), keyAt(60, TILE_BLUE + 1, 200, 0)}}}},
        };
        sprite = loadSprite(file);
        ASSERT_NE(sprite, nullptr);
        at.posX = 100;
        at.posY = 100;
    }

    // Draws on a cleared screen.
    void draw(AnimatorFL& animator) {
        renderer.clearScreen();
        animator.render(renderer, at);
    }

    bool redShown() const { return gl.at(108, 108) == RED; }
    bool greenShown() const { return gl.at(148, 108) == GREEN; }

    SpriteFL* sprite = nullptr;
    Transform at;
};

}  // namespace

TEST_F(AnimatorDrawing, LayersShownAndHiddenByName) {
    AnimatorFL animator(sprite, 0, 60);
    draw(animator);
    EXPECT_TRUE(redShown());
    EXPECT_TRUE(greenShown());

    animator.hideLayerByName("Green");
    for (int frame = 0; frame < 2; ++frame) {  // at every draw until the next setAnim
        draw(animator);
        EXPECT_TRUE(redShown());
        EXPECT_FALSE(greenShown());
        EXPECT_EQ(gl.at(148, 108), BLACK);
    }
    // Every layer is visible again after the draw: another animator sees both.
    AnimatorFL other(sprite, 0, 60);
    draw(other);
    EXPECT_TRUE(redShown() && greenShown());

    animator.addParam(Param::PARAM_ONLY_LAYER, 1);
    animator.hideLayerByName("Nowhere");
    draw(animator);
    EXPECT_FALSE(redShown());
    EXPECT_TRUE(greenShown());
    animator.setAnim(0, -1);
    draw(animator);
    EXPECT_TRUE(redShown() && greenShown());
}

TEST_F(AnimatorDrawing, PlayStatesDecideWhatIsDrawn) {
    AnimatorFL animator(sprite, 1, 60);
    for (int i = 0; i < 30; ++i) animator.update();  // half-way: the tile at x 100 + 100
    animator.pause();
    animator.update();
    draw(animator);
    EXPECT_EQ(gl.at(208, 108), BLUE);
    EXPECT_EQ(gl.at(108, 108), BLACK);

    for (int state : {ANIM_STOPPED, ANIM_IDLE}) {
        animator.playState = state;
        draw(animator);
        EXPECT_EQ(gl.at(208, 108), BLACK) << state;
    }

    animator.play();
    updatesUntilStopped(animator);
    EXPECT_EQ(animator.playState, ANIM_ENDED);
    draw(animator);  // its last pose
    EXPECT_EQ(gl.at(308, 108), BLUE);

    // Looped by this animator, the drawing wraps the time: 1.25 s shows 0.25 s.
    animator.setLooped(true);
    animator.animTime = 1.25f;
    draw(animator);
    EXPECT_EQ(gl.at(158, 108), BLUE);
    EXPECT_FALSE(sprite->mAnims[1].looped);

    // The default transform places the animation when none is given.
    AnimatorFL placed(sprite, 1, 60);
    placed.defaultTransform.posX = 20;
    placed.defaultTransform.posY = 250;
    renderer.clearScreen();
    placed.render(renderer);
    EXPECT_EQ(gl.at(28, 258), BLUE);
}

TEST_F(AnimatorDrawing, PlayWithoutAnAnimationDrawsTheFirstWithAWarning) {
    AnimatorFL animator(sprite, -1, 60);
    animator.play();
    std::string log = stdoutOf([&] { draw(animator); });
    EXPECT_TRUE(redShown());
    EXPECT_NE(log.find("Warning: Out of bounds in getAnim (SPRITEFL)"), std::string::npos);
    animator.update();
    EXPECT_EQ(animator.animTime, 0);
}
