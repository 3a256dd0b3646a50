// An award row drawn with the generated dialogue font: its texts, their colours by tour and by
// whether the award was got, its reward text, and nothing while it is hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Sources/Award.h"
#include "Sources/Game_States/AwardContainer.h"
#include "Sources/TourData.h"
#include "support/AppHarness.h"
#include "support/Captured.h"
#include "support/GlContext.h"
#include "support/Registry.h"
#include "support/Renderer.h"
#include "support/RunFolder.h"

using namespace Framework;

namespace {

// Pixels of a logical rectangle drawn in a shade of the colour: the glyphs' edges blend it with the
// black behind, so each lit pixel is the colour scaled down.
int pixelsOfShade(const Frame& frame, Rect r, uint32_t rgb) {
    int count = 0;
    const int want[3] = {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
    const int wantTop = std::max({want[0], want[1], want[2]});
    // Half-unit steps, so the count is of samples, not of logical units: a 100 x 12 rectangle
    // gives 200 x 24 = 4800 of them.
    for (float y = r.y; y < r.y + r.h; y += 0.5f)
        for (float x = r.x; x < r.x + r.w; x += 0.5f) {
            const uint32_t p = AppHarness::pixelAt(frame, x, y);
            const int got[3] = {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
            const int top = std::max({got[0], got[1], got[2]});
            // Black has to be dropped here, since with top at 0 the ratio test below would hold
            // for any colour. For 0x996600 the brightest channel is 153, so samples whose own
            // brightest is under 76 are skipped.
            if (top < wantTop / 2) continue;
            bool shade = true;
            // Compares got[c] / top with want[c] / wantTop, multiplied out to stay in integers,
            // and lets each channel be 16 off. For 0x996600 and a sample with top 120, green
            // should be 102 * 120 / 153 = 80, so 64 to 96 passes and a grey 120 fails.
            for (int c = 0; c < 3; ++c) shade = shade && std::abs(got[c] * wantTop - want[c] * top) <= 16 * wantTop;
            count += shade;
        }
    return count;
}

class AwardRow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.ok());
        readyRenderer();
        // Each test has its own GL context and a texture dies with its context, so a font
        // registered earlier must go before it is requested again.
        unloadRegistered("FONT", "Fonts/Larkspurn6");
        printedBy([] {
            FONT_COMIC2 = static_cast<Font*>(ResourceManager::getInstance()->getResource("FONT", "Fonts/Larkspurn6"));
        });
        ASSERT_NE(FONT_COMIC2, nullptr);
        award.name = "Penguin";
        award.description = "Exceed 70 mph";
        award.reward = 5000;
    }
    void TearDown() override {
        // The font pointer and the tour are global, so both are put back for the tests that
        // follow.
        FONT_COMIC2 = mFont;
        SwitchTourData(TOUR_CLASSIC);
    }

    // The row as the traveler case places its first line, drawn alone.
    Frame draw(AwardContainer& row) {
        RenderManager& renderer = readyRenderer();
        renderer.clearScreen();
        row.render(renderer);
        return AppHarness::readFrame();
    }

    const Rect TITLE{275, 60, 100, 12}, DESCRIPTION{255, 80, 100, 12}, REWARD{410, 60, 50, 12};

    RunFolder run{true};
    GlContext gl;
    Award award;
    // Read while the fixture is constructed, before SetUp() replaces the font.
    Font* mFont = FONT_COMIC2;
};

}  // namespace

TEST_F(AwardRow, DrawsItsTextsInTheColoursOfTheTourAndOfWhetherTheAwardWasGot) {
    // Only the world tour greys the title and description of an award not got; its reward keeps
    // its colour, and the USA tour draws both states alike.
    const struct {
        TourType tour;
        bool got;
        uint32_t title, description, reward;
    } cases[] = {
        {TOUR_CLASSIC, true, 0x996600, 0x006633, 0x996600},
        {TOUR_CLASSIC, false, 0x999999, 0x999999, 0x996600},
        {TOUR_USA, true, 0xCC3333, 0x24478E, 0xCC3333},
        {TOUR_USA, false, 0xCC3333, 0x24478E, 0xCC3333},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tour " << c.tour << (c.got ? ", got" : ", not got"));
        printedBy([&] { SwitchTourData(c.tour); });
        // The reward text is the same in both states: it drops to zero only for an award that is
        // got and no longer pending.
        award.got = award.pending = c.got;
        AwardContainer row(&award);
        row.setPosition(275, 60);
        row.setSize(185, 65);
        row.show();
        const Frame frame = draw(row);
        EXPECT_GT(pixelsOfShade(frame, TITLE, c.title), 40);
        EXPECT_GT(pixelsOfShade(frame, DESCRIPTION, c.description), 40);
        EXPECT_GT(pixelsOfShade(frame, REWARD, c.reward), 40);
        // The other state's colour must be absent: brown under a grey title, grey under a coloured
        // one.
        EXPECT_EQ(pixelsOfShade(frame, TITLE, c.title == 0x999999 ? 0x996600 : 0x999999), 0);
        EXPECT_EQ(row.rewardText, "$ 5000");
    }
}

TEST_F(AwardRow, ShowsNoMoneyOnceCashedAndNothingWhileHidden) {
    award.got = true;
    award.pending = true;
    AwardContainer row(&award);
    row.setPosition(275, 60);
    row.setSize(185, 65);
    EXPECT_EQ(AwardContainer::rewardTextOf(award), "$ 5000");
    const Frame hiddenAtFirst = draw(row);
    // Spans x 240 to 480 and y 50 to 110, which encloses the three text areas.
    EXPECT_EQ(AppHarness::pixelsLit(hiddenAtFirst, Rect(240, 50, 240, 60)), 0);

    row.show();
    const Frame waiting = draw(row);
    award.pending = false;  // cashed in
    const Frame cashed = draw(row);
    EXPECT_EQ(row.rewardText, "$ 0");
    EXPECT_GT(AppHarness::pixelsDiffering(waiting, cashed, REWARD), 20);
    EXPECT_EQ(AppHarness::pixelsDiffering(waiting, cashed, TITLE), 0);

    row.hide();
    EXPECT_EQ(AppHarness::pixelsLit(draw(row), Rect(240, 50, 240, 60)), 0);
}
