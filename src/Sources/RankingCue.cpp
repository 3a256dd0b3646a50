/*
 * Places a name tag by comparing the bird's distance with the tag's own. Until that distance is
 * reached the position is computed afresh from the gap; afterwards the tag moves by its own
 * growing speed. Drawing uses the same comparison to choose between the crisp label and the
 * blurred one, and reports through a shared static flag that a tag has left the screen.
 */
#include "Sources/RankingCue.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Utils.h"
#include "Sources/Tolvo.h"

namespace Framework {

namespace {

// Screen units the cue stands to the right of x 200 per unit of distance still to go.
constexpr double UNITS_PER_DISTANCE = 3;

float birdDistance() { return Tolvo::getInstance()->distance; }

}  // namespace

bool RankingCue::sUpdateRankCues = false;

RankingCue::RankingCue(int distance, std::string text, int position, bool highlighted)
    : cueDistance(distance), label(std::move(text)), highlight(highlighted), listPosition(position) {
    x = 200;
    y = 350;
    worldSpace = zoomed = false;
    SystemOut::getInstance()->write(strFormat("->>> New RankingCUE: RANK=%i NAME=%s ", cueDistance, label.c_str()));
    setZOrder(-4);
    if (Tolvo::getInstance()->distance >= static_cast<float>(cueDistance)) alive = false;
}

void RankingCue::update() {
    // Covers a tenth of the remaining height each update: from 350 toward 240 the first step is
    // 11, to 339.
    y += (targetY - y) / 10;
    const float distance = birdDistance();
    if (distance < static_cast<float>(cueDistance)) {
        // With 50 still to go the cue stands at 200 + 150 = 350. More than 110 to go puts it past
        // 530, where it is not drawn.
        x = static_cast<float>(200 + (cueDistance - static_cast<double>(distance)) * UNITS_PER_DISTANCE);
        return;
    }
    // The speed grows by 1 each update, so x runs 199, 197, 194 and falls below -100 after about
    // 25 updates.
    exitSpeed += 1;
    x -= exitSpeed;
}

void RankingCue::render(RenderManager& renderer) {
    const float distance = birdDistance();
    if (distance < 25 || x > 530) return;
    if (x < -100) {
        // The cue stays alive here. The flag is shared by all cues, so it tells that one has left
        // but not which.
        sUpdateRankCues = true;
        return;
    }
    const uint32_t dark = highlight ? 0xFF7F7F00 : 0xFF1A6CA4, light = highlight ? 0xFFFFFF00 : 0xFFD0DBF3;
    constexpr float SCALE = 0.75f;
    constexpr unsigned BOTTOM_CENTRE = ALIGN_CENTER + ALIGN_BOTTOM;
    renderer.setColor(0xFF096B91);
    renderer.pushState();
    if (distance < static_cast<float>(cueDistance)) {
        // The label with a light face over its dark shadow.
        renderer.setColor(dark);
        renderer.drawTextScaled(FONT_COMIC2, label, x, y, SCALE, BOTTOM_CENTRE);
        renderer.translate(1, 1, 0);
        renderer.setColor(light);
        renderer.drawTextScaled(FONT_COMIC2, label, x, y, SCALE, BOTTOM_CENTRE);
    } else {
        // Passed: a faint blur of the label trailing away.
        renderer.translate(1, 1, 0);
        renderer.setColor(0x7FFFFFFF);
        // Four half-transparent copies, 5 and 10 units to either side, overlap into the blur.
        for (float dx : {-5.0f, -10.0f, 10.0f, 5.0f})
            renderer.drawTextScaled(FONT_COMIC2, label, x + dx, y, SCALE, BOTTOM_CENTRE);
    }
    renderer.popState();
    // A fresh state, so that the label's shift by 1 does not move the pole as well.
    renderer.pushState();
    renderer.setColor(light);
    renderer.drawLine(x, 320, x, y + 10, 1);
    renderer.translate(-1, -1, 0);
    renderer.setColor(dark);
    renderer.drawLine(x, 320, x, y + 10, 1);
    renderer.popState();
}

}  // namespace Framework
