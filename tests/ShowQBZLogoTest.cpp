/*
 * Runs a fading logo screen from black to full and back, once untouched and once with a touch and
 * release in every callback, and expects identical timing. The per-update callback records the
 * alpha and the first request for the next screen; the checks afterwards read that record and the
 * text printed to stderr.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Framework/Render_Manager/RenderManager.h"
#include "Sources/Game_States/ShowQBZLogo.h"
#include "Sources/MainApp.h"
#include "support/Captured.h"
#include "support/RunFolder.h"
#include "support/ScreenStage.h"

using namespace Framework;

TEST(ShowQBZLogo, FadesInHoldsAndFadesOutOver201UpdatesWhateverIsTouched) {
    RunFolder run;                 // no picture: the timing does not depend on it
    RenderManager::getInstance();  // serves the picture's key
    for (bool touched : {false, true}) {
        ShowQBZLogo logo("QBZ_LOGO", MainApp::STATE_LOGOS);
        ScreenStage stage(&logo, MainApp::STATE_QBZ_LOGO, {MainApp::STATE_LOGOS});
        stage.manager.changeState(MainApp::STATE_QBZ_LOGO);
        // Starts with a filler at index 0, so that alphas[n] belongs to update n.
        std::vector<float> alphas(1, 0.0f);  // the alpha drawn after each update, by update number
        int askedAt = 0;
        int updates = 0;
        const Printed printed = printedBy([&] {
            updates = stage.updatesUntilOn(MainApp::STATE_LOGOS, 400, [&](int update) {
                // The update in which the screen goes away adds no entry.
                if (logo.mStatus != STATUS_DEAD) alphas.push_back(logo.alpha);
                if (!askedAt && stage.asked(MainApp::STATE_LOGOS)) askedAt = update;
                if (touched)
                    for (int type : {TOUCH_BEGAN, TOUCH_ENDED}) stage.manager.translateTouch(type, 0, {240, 160});
            });
        });
        EXPECT_EQ(askedAt, 201) << touched;
        EXPECT_EQ(updates, 202) << "gone the update after, with the next screen on; touched " << touched;
        // The filler plus 201 updates; an ASSERT, because the checks below index up to 201.
        ASSERT_EQ(alphas.size(), 202u);
        // Alpha moves by 1/80 = 0.0125 an update: 40 steps give 0.5 and 80 give 1. The first step
        // down is update 122, so update 161 is 40 steps down and 201 is 80.
        const struct {
            int update;
            float alpha;
        } expected[] = {{1, 0.0125f}, {40, 0.5f}, {80, 1}, {100, 1}, {121, 1}, {122, 0.9875f}, {161, 0.5f}, {201, 0}};
        for (const auto& e : expected) EXPECT_NEAR(alphas[e.update], e.alpha, 1e-4) << "update " << e.update;
        // The small tolerance allows for rounding that builds up over the repeated steps.
        for (float alpha : alphas) EXPECT_GT(alpha, -1e-4);
        EXPECT_EQ(countOf(printed.err, "time: "), 201);
        EXPECT_EQ(countOf(printed.err, "alpha: "), 201);
        EXPECT_NE(printed.err.find("time: 1\nalpha: 0\n"), std::string::npos);
        EXPECT_NE(printed.err.find("time: 201\nalpha: 0\n"), std::string::npos);
    }
}
