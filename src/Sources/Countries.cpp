/*
 * Follows the bird along the strip of countries. Update compares the bird's x with the next
 * border; crossing it unlocks the next country, grants its first award, changes the scenery and
 * starts the banner timer, which the render turns into animation time.
 */
#include "Sources/Countries.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Utils.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Sources/World.h"

namespace Framework {

namespace {

constexpr float BANNER_SECONDS = 4.0f;

}  // namespace

Countries::Countries() : current(0), nextBorder(0), countryBannerTimer(0) {
    const auto& countries = CommonData::getInstance()->countries;
    if (!countries.empty()) nextBorder = countries[0].length;
}

void Countries::clear() {
    current = 0;
    nextBorder = 0;
    countryBannerTimer = 0;
}

void Countries::update() {
    if (countryBannerTimer != 0) {
        countryBannerTimer -= FRAME_TIME;
        if (countryBannerTimer < 0) countryBannerTimer = 0;
    }
    const int count = static_cast<int>(CommonData::getInstance()->countries.size());
    // At most one border is crossed per update, so a bird that passes several catches up over the
    // following frames.
    if (count > 0 && current < count && nextBorder < Tolvo::getInstance()->x) advanceCountry();
}

void Countries::advanceCountry() {
    auto& countries = CommonData::getInstance()->countries;
    const int count = static_cast<int>(countries.size());
    if (count == 0) return;
    if (current + 1 >= count && GameData::getInstance()->tourCompleted == 0)
        Game::getInstance()->setState(GAME_ENDING_FADE);
    // With 10 countries, index 9 is followed by 0.
    current = (current + 1) % count;  // past the last country the strip starts again
    if (current == 0) GetTour()->setGameAward(AWARD_TOUR_WRAP);

    CommonData::Country& country = countries[current];
    // Borders add up over the whole flight and do not restart with the strip: lengths of 1000 and
    // 1500 give borders at 1000, 2500 and, after the wrap, 3500.
    nextBorder += country.length;
    country.locked = false;  // before the grant, which a locked country refuses
    Game::getInstance()->setAward(country.awardNames[0]);
    countryBannerTimer = BANNER_SECONDS;
    const auto& m = country.mountains;
    World::getInstance()->setMountains(m[0], m[1], m[2], m[3]);
    World::getInstance()->setLandmark(country.landmark);
}

void Countries::render(RenderManager& renderer) {
    renderer.pushState();
    const int anim = bannerAnim();
    // The timer runs down from 4, so the animation time runs up from 0.
    if (anim != -1 && SPRITE_GAME_PROPS)
        renderer.drawAnim(SPRITE_GAME_PROPS, anim, BANNER_SECONDS - countryBannerTimer, 0, 0, _TPoint<float>(0, 0));
    renderer.popState();
}

int Countries::bannerAnim() const {
    if (countryBannerTimer <= 0) return -1;
    // The first country has no banner until the tour has been completed; otherwise country 2 uses
    // animation 3.
    if (current == 0 && !GameData::getInstance()->tourCompleted) return -1;
    return current + 1;
}

}  // namespace Framework
