#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Utils.h"
#include "Sources/Bonus.h"

namespace Framework {

class Button;
class RenderManager;

// The phases of the panel's show, as bits: counting up, then paying into the total.
enum ScorePanelPhase {
    PHASE_DISTANCE = 1,
    PHASE_BAGS = 2,
    PHASE_STUNTS = 4,
    PHASE_DONE = 8,
    PHASE_CASH_DISTANCE = 16,
    PHASE_CASH_BAGS = 32,
    PHASE_CASH_STUNTS = 64,
};

// The end-of-flight tally. During a flight it collects the money bags, the new awards and one bonus
// line per stunt kind; once the flight has ended it shows the bird's way along the tour, counts up
// the miles, the bags and the stunts, pays them into a total and offers Retry and Home, either of
// which adds the total to the player's money and saves. The first tap speeds the show up.
class ScorePanel : public GuiManager {
public:
    ScorePanel() = default;
    // Deletes its buttons.
    ~ScorePanel() override;

    // Prepares the show, once the flight has ended.
    void init();
    // One step of the show.
    void update();
    void render(RenderManager& renderer);
    // A touch that begins goes to the buttons; the first one also speeds the show up four times.
    void onTouchBegin(bool inside, int id, _TPoint<float> point);
    void onTouchMove(bool inside, int id, _TPoint<float> point);
    void onTouchEnd(bool inside, int id, _TPoint<float> point);
    // A button pressed pays the total in, raises the best distance, saves and leaves: Retry flies
    // again, Home loads the menus (the traveler case when awards were won).
    int onGetMessage(GuiItem* sender, int message, int param, void* data) override;

    // The Total Cash row: the player's money with the total so far paid in, held at the most the
    // progress record holds, as a button pays it in.
    int32_t totalCash() const;

    // The y of the route arc at screen x.
    static float getDistanceArcY(const float& x);

    std::map<std::string, Bonus> bonusMap;  // by stunt name; emptied as the show counts it
    AnimatorFL bird;                        // the protagonist on the route arc
    int awardsUnlocked = 0;                 // awards granted in this flight
    std::vector<AnimatorFL> countryMarkers;
    AnimatorFL stamp;
    int phase = 0;  // ScorePanelPhase bits
    float arcX = 0, arcY = 0;
    float shownDistance = 0;  // miles
    float bagInterval = 0;    // seconds per bag paid in
    int distanceStep = 0;     // money moved into the total per update
    int stuntStep = 0;
    float stuntInterval = 0;  // seconds per bonus line counted
    bool counting = false;    // money flowed into the total this update
    float speedDivisor = 0;
    int bagsCollected = 0;  // money bags picked up in this flight
    float distanceCash = 0;
    int bagsShown = 0;
    float total = 0;
    float displayedTotal = 0;
    float stuntCash = 0;
    Button* retryButton = nullptr;
    Button* homeButton = nullptr;
    bool fastForward = false;
    std::vector<AnimatorFL> countryDots;
    // Seconds in a phase: the distance's hold, the wait for the next bag, stunt line or bag paid in.
    float distanceTimer = 0, bagTimer = 0, stuntTimer = 0, cashBagTimer = 0;

private:
    // Everything is paid in: the buttons appear.
    void showButtons();
    void updateDistance();
    void updateBags();
    void updateStunts();
    void updatePayments();
    void renderRoute(RenderManager& renderer);
    void renderResults(RenderManager& renderer);
};

}  // namespace Framework
