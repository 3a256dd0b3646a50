#pragma once

namespace Framework {

class RenderManager;

// Follows the protagonist across the tour's countries during one flight: at each border it unlocks
// the next country, grants its first award, shows its banner and hands its scenery to the world;
// after the last border of a tour not yet finished it asks the in-game state for the ending.
class Countries {
public:
    Countries();

    void clear();
    // Once per frame while flying: at most one border is taken per frame.
    void update();
    void advanceCountry();
    // The banner of the country just entered.
    void render(RenderManager& renderer);
    // The game-props animation of the banner shown now (country i has animation i + 1), or -1. The
    // first country's banner shows only when a finished tour wraps back to it.
    int bannerAnim() const;

    int current;               // index of the country the protagonist is in
    float nextBorder;          // world x where the current country ends
    float countryBannerTimer;  // seconds of banner left; 0 for none
};

}  // namespace Framework
