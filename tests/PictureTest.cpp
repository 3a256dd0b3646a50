/*
 * Covers the picture widget: which animation it plays, where its size comes from and where it
 * draws. The first two tests build sprites in memory and read the animator and the rectangle,
 * while the fixture draws and reads pixels back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Framework/GUI_Manager/Picture.h"
#include "support/MemorySprite.h"
#include "support/WidgetScene.h"

using namespace Framework;

TEST(Picture, PlaysAnimationsCountedFromItsOwn) {
    SpriteFL sprite = memorySprite(12);
    sprite.mAnims[9].duration = 1.0f;  // long enough to see its time run
    Picture picture(&sprite, 7);
    AnimatorFL& animator = *picture.animator;
    EXPECT_EQ(animator.currentAnim, 7);
    // The number counts from the animation given at construction: 7 + 2 is 9.
    picture.playAnim(2);
    EXPECT_EQ(animator.currentAnim, 9);
    EXPECT_EQ(animator.animTime, 0.0f);
    picture.setVisible(false);  // hidden pictures animate all the same
    picture.update();
    const float time = animator.animTime;
    EXPECT_GT(time, 0.0f);
    // Asking for the animation already playing does not restart it. Only resetAnim goes back to
    // time 0, and it leaves the animator paused until the next playAnim.
    picture.playAnim(2);
    EXPECT_EQ(animator.animTime, time);
    picture.resetAnim();
    EXPECT_EQ(animator.animTime, 0.0f);
    EXPECT_EQ(animator.playState, ANIM_PAUSED);
    picture.playAnim(0);
    EXPECT_EQ(animator.currentAnim, 7);
    EXPECT_EQ(animator.playState, ANIM_PLAYING);
}

TEST(Picture, TakesTheFullSizeOfTheSecondTileWhateverItShows) {
    SpriteFL sprite = memorySprite(3);
    sprite.mTiles.resize(2);
    sprite.mTiles[1].w = 30;
    sprite.mTiles[1].h = 12;
    Picture picture(&sprite, 2);
    const Rect r = picture.getRect();  // sized before it is placed: at the origin
    EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}), (std::vector<float>{0, 0, 30, 12}));

    // Without a second tile there is nothing to take a size from, so the width stays 0.
    SpriteFL oneTile = memorySprite(1);
    oneTile.mTiles.resize(1);
    Picture unsized(&oneTile, 0);
    EXPECT_EQ(unsized.getRect().w, 0.0f);
}

class PictureDrawing : public WidgetScene {};

TEST_F(PictureDrawing, TheAnimationsOriginLandsOnTheRectanglesCentre) {
    Picture picture(widgets, 3);  // the white tile, centred on the origin; sized 16 x 16 by tile 1
    picture.setPosition(100, 50, ALIGN_CENTER);
    draw(picture);
    // The tile covers 92 to 108 across and 42 to 58 down, so the two white points lie just inside
    // opposite corners.
    EXPECT_EQ(gl.at(93, 43), WHITE);
    EXPECT_EQ(gl.at(107, 57), WHITE);
    EXPECT_EQ(gl.at(110, 50), BLACK);

    picture.setPosition(100, 50, 0);
    // The rectangle now runs from (100, 50) to (140, 70) with its centre at (120, 60). The tile
    // keeps its 16 x 16, so (130, 60) is black although it is inside the rectangle.
    picture.setSize(40, 20);
    draw(picture);
    EXPECT_EQ(gl.at(126, 66), WHITE);
    EXPECT_EQ(gl.at(130, 60), BLACK);

    picture.setVisible(false);
    draw(picture);
    EXPECT_EQ(gl.at(120, 60), BLACK);
}
