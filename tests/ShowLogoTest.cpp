/*
 * Plays a logo screen on a staged state manager and checks on which update it asks for the title
 * screen. Every case gets a fresh run folder, screen and stage, and a sprite file unless its frame
 * count is negative. Touches are sent throughout, so the expected counts also show that tapping
 * does not cut the animation short.
 */
#include <gtest/gtest.h>

#include "Framework/Render_Manager/RenderManager.h"
#include "Sources/Game_States/ShowLogo.h"
#include "Sources/MainApp.h"
#include "support/AssetFiles.h"
#include "support/Captured.h"
#include "support/RunFolder.h"
#include "support/ScreenStage.h"

using namespace Framework;

TEST(ShowLogo, PlaysItsAnimationOnceAtHalfSpeedThenTheTitleComesOn) {
    const struct {
        int frames;  // -1 writes no sprite
        // At 200 frames a second, 101 frames last 0.505 s; half speed stretches that to 1.01 s,
        // which is 60.6 updates at 60 a second.
        int askedAt;
        const char* why;
    } cases[] = {
        {101, 62, "0.505 s played in 60.6 updates, so 61, and asked for in the update after the end"},
        {301, 182, "1.505 s in 180.6 updates"},
        {-1, 1, "a missing animation counts as ended"},
    };
    for (const auto& c : cases) {
        RunFolder run;
        RenderManager::getInstance();  // serves the sprite's key
        if (c.frames >= 0) writeAsset("Backgrounds/Logos.ttr", timedSprite(c.frames, 200).text());
        ShowLogo logo("LOGO", MainApp::STATE_TITLE_CLASSIC);
        ScreenStage stage(&logo, MainApp::STATE_LOGOS, {MainApp::STATE_TITLE_CLASSIC});
        stage.manager.changeState(MainApp::STATE_LOGOS);
        int askedAt = 0, updates = 0;
        const Printed printed = printedBy([&] {
            updates = stage.updatesUntilOn(MainApp::STATE_TITLE_CLASSIC, 400, [&](int update) {
                // Zero means not asked yet, so the first update that sees the request is the one
                // kept.
                if (!askedAt && stage.asked(MainApp::STATE_TITLE_CLASSIC)) askedAt = update;
                stage.manager.translateTouch(TOUCH_BEGAN, 0, {240, 160});
            });
        });
        EXPECT_EQ(askedAt, c.askedAt) << c.why;
        EXPECT_EQ(updates, c.askedAt + 1) << c.why;
        // The bool compares as 1 or 0: one line when the sprite is missing, none otherwise.
        EXPECT_EQ(countOf(printed.out, "ShowLogo -> Backgrounds/Logos has no animation; skipped"), c.frames < 0)
            << c.why;
        if (c.frames >= 0) {
            EXPECT_EQ(logo.animator.defaultTransform.posX, 240);
            EXPECT_EQ(logo.animator.defaultTransform.posY, 160);
        }
    }
}
