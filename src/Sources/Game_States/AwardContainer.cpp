/*
 * Draws the texts of one award line and sets the state of the button and tick lent to it. The name
 * and description are copied at construction, while the reward text and the button follow the
 * award's present flags. The owner calls show() or hide() when pages change and render() at each
 * draw.
 */
#include "Sources/Game_States/AwardContainer.h"

#include <cstdint>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Sources/Award.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

struct RowColours {
    uint32_t title, description, reward;
};

// By tour, then by whether the award was got when the row was built.
const RowColours COLOURS[2][2] = {
    {{0xFF999999, 0xFF999999, 0xFF996600}, {0xFF996600, 0xFF006633, 0xFF996600}},  // world tour
    {{0xFFCC3333, 0xFF24478E, 0xFFCC3333}, {0xFFCC3333, 0xFF24478E, 0xFFCC3333}},  // the other tour
};

}  // namespace

AwardContainer::AwardContainer(Award* shownAward)
    : award(shownAward),
      title(shownAward->name),
      description(shownAward->description),
      rewardText(rewardTextOf(*shownAward)),
      gotWhenBuilt(shownAward->got) {}

std::string AwardContainer::rewardTextOf(const Award& a) {
    // For a reward of 500, an award not yet got and one waiting to be cashed in both give "$ 500";
    // one got and already collected gives "$ 0".
    return a.got && !a.pending ? "$ 0" : strFormat("$ %i", a.reward);
}

void AwardContainer::setPosition(float newX, float newY) {
    x = newX;
    y = newY;
}

void AwardContainer::setSize(float w, float h) {
    width = w;
    height = h;
}

void AwardContainer::show() {
    if (cashButton) {
        // The flag is read at each show, so an award cashed in earlier comes back without its
        // button.
        cashButton->setVisible(award->pending);
        cashButton->setEnabled(award->pending);
    }
    if (icon) icon->setVisible(true);
    shown = true;
    if (icon) icon->setEnabled(award->got);
}

void AwardContainer::hide() {
    if (cashButton) cashButton->setVisible(false);
    if (icon) icon->setVisible(false);
    shown = false;
}

void AwardContainer::render(RenderManager& renderer) {
    if (!shown) return;
    // Worked out again at each draw, so the amount drops to "$ 0" as soon as the award is cashed
    // in; the colours stay those chosen at construction.
    rewardText = rewardTextOf(*award);
    const RowColours& colours = COLOURS[GetTour()->getType() == TOUR_CLASSIC ? 0 : 1][gotWhenBuilt ? 1 : 0];
    renderer.pushState();
    renderer.enableColorMultiply();
    renderer.setColor(Color(colours.title));
    renderer.drawText(FONT_COMIC2, title, x, y, ALIGN_LEFT);
    renderer.setColor(Color(colours.description));
    renderer.drawText(FONT_COMIC2, description, x - 20, y + 20, ALIGN_LEFT);
    renderer.setColor(Color(colours.reward));
    renderer.drawText(FONT_COMIC2, rewardText, x + width, y, ALIGN_RIGHT);
    renderer.popState();
}

}  // namespace Framework
