// Flights with and without the kite, driven whole through the application object with the generated
// asset folder and steered by tilt readings: the kite opened after the run-up glides the bird far
// beyond where the same flight without gear comes to rest, reporting its stunts on the way. The glide
// and a stunt's caption are saved as screenshots.
#include <gtest/gtest.h>

#include <functional>

#include "Framework/GUI_Manager/Button.h"
#include "Sources/EntityManager.h"
#include "Sources/FlightTrail.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/ScorePanel.h"
#include "Sources/GliderGameplay.h"
#include "Sources/StuntsManager.h"
#include "support/ArtColours.h"
#include "support/FlightHarness.h"
#include "support/UndrawnFrames.h"

using namespace Framework;

namespace {

// The way the tablet is held, as the raw reading of its tilt toward the player (m/s^2): the one
// whose steering value is the given one, found by trying readings until the steering settles there.
float poseFor(FlightHarness& flight, float aim) {
    const float offset = Game::sAccelForceOffset;
    Game::sAccelForceOffset = 0;
    float low = -9.8f, high = 9.8f, y = 0;
    for (int step = 0; step < 24; ++step) {
        y = (low + high) / 2;
        for (int i = 0; i < 120; ++i) flight.tilt(0, y);
        (Game::getAnalogControlPos() < aim ? low : high) = y;
    }
    Game::sAccelForceOffset = offset;
    return y;
}

// Frames, the tablet held in the pose all along, until done or the limit; each frame is handed to
// look first.
void holdUntil(FlightHarness& flight, float pose, const std::function<bool()>& done, int limit,
               const std::function<void()>& look = nullptr) {
    printedBy([&] {
        for (int i = 0; i < limit && !done(); ++i) {
            if (look) look();
            flight.tilt(0, pose);
            flight.frame();
        }
    });
}

TEST(GliderRun, AKiteSteeredByTheTiltGoesFurtherThanTheSameFlightWithoutGearAndReportsItsStunts) {
    FlightHarness flight;
    ASSERT_TRUE(flight.ok());
    // Only the glide far out is read, so the frames before it are not drawn.
    UndrawnFrames undrawn;
    GameData& data = flight.data();
    ASSERT_TRUE(flight.enterFlying());
    // Held so that the nose points a little down: a long, shallow glide.
    const float pose = poseFor(flight, 0.03f);
    ASSERT_NEAR(Game::getAnalogControlPos(), 0.03f, 0.01f);

    // Without gear the bird falls from the cliff and rolls to a stop.
    holdUntil(
        flight, pose, [&] { return flight.flightState() == GAME_SCORE_PANEL; }, 4000);
    ASSERT_EQ(flight.flightState(), GAME_SCORE_PANEL);
    const float bare = data.lastDistance;
    ScorePanel* panel = flight.game()->scorePanel;
    printedBy([&] { flight.framesUntil([&] { return (panel->phase & PHASE_DONE) != 0; }, 3000); });

    // The kite bought, the same flight again.
    data.gliderLevel = 0;
    printedBy([&] {
        flight.tap(144, 294);
        flight.framesUntilState(GAME_INTRO, 300);
        flight.dismissTips();
        flight.framesUntilState(GAME_FLYING, 600);
    });
    ASSERT_EQ(flight.flightState(), GAME_FLYING);
    // The intro took the tablet's pose as its neutral one again: the same aim needs another pose.
    const float again = poseFor(flight, 0.03f);
    Tolvo* bird = flight.bird();
    holdUntil(
        flight, again, [&] { return bird->entranceBehaviour == nullptr; }, 1000);
    ASSERT_EQ(bird->entranceBehaviour, nullptr) << "the run-up is over";
    undrawn.end();
    printedBy([&] {
        flight.tap(378 + 20, 278 + 20);
        flight.frame();
    });
    ASSERT_TRUE(bird->gliderOpen);
    EXPECT_NE(dynamic_cast<GliderGameplay*>(bird->ingameBehaviour), nullptr);

    // Puffs of the trail behind the bird, such as level flight leaves along its body.
    const auto trailPuffs = [] {
        int count = 0;
        for (Entity* e : EntityManager::getInstance()->liveList) count += dynamic_cast<FlightTrail*>(e) != nullptr;
        return count;
    };
    // The first frame of the glide far out, and where the kite flies in it: over the bird on its string,
    // which the nose-down glide turns ahead of it.
    Frame gliding;
    Rect kite;
    bool captionSeen = false, trailSeen = false;
    holdUntil(
        flight, again, [&] { return flight.flightState() == GAME_SCORE_PANEL; }, 6000,
        [&] {
            const Stunt& shown = StuntsManager::getInstance()->currentStunt;
            if (gliding.empty() && bird->gliderOpen && bird->x > 4000) {
                gliding = AppHarness::readFrame();
                const _TPoint<float> seen = flight.birdOnScreen();
                kite = Rect(seen.x, seen.y - 50, 80, 60);
            }
            if (!trailSeen && trailPuffs() >= 4) {
                trailSeen = true;
                AppHarness::screenshot("glider-3-trail");
            }
            if (!captionSeen && shown.active && shown.fadeState == 0 && shown.shownTransform.applyTranslation &&
                bird->x > 4000) {
                captionSeen = true;
                AppHarness::screenshot("glider-2-stunt-caption");
            }
        });
    ASSERT_EQ(flight.flightState(), GAME_SCORE_PANEL);
    ASSERT_FALSE(gliding.empty());
    AppHarness::screenshot(gliding, "glider-1-gliding");
    EXPECT_TRUE(AppHarness::shows(gliding, kite, Art::KITE_YELLOW, 120)) << "the kite";
    EXPECT_TRUE(AppHarness::shows(gliding, kite, Art::RED, 120)) << "the kite";
    EXPECT_TRUE(trailSeen);
    EXPECT_TRUE(captionSeen) << "the glide reported a stunt worth showing";
    EXPECT_FALSE(flight.game()->scorePanel->bonusMap.empty()) << "a bonus line for the panel";
    EXPECT_GT(data.lastDistance, 3 * bare) << bare << " miles without gear";
}

}  // namespace
