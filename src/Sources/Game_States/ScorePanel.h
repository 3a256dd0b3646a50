#pragma once

#include <map>
#include <string>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Utils.h"
#include "Sources/Bonus.h"

namespace Framework {

class RenderManager;

// The end-of-flight tally. During a flight it collects the money bags, the new awards and one bonus
// line per stunt kind; once the flight has ended it shows them and pays them into the player's money.
class ScorePanel : public GuiManager {
public:
    ScorePanel() = default;
    // Deletes its buttons.
    ~ScorePanel() override;

    // Prepares the show, once the flight has ended.
    void init();
    void update();
    void render(RenderManager& renderer);
    // A touch that begins goes to the buttons.
    void onTouchBegin(bool inside, int id, _TPoint<float> point);
    void onTouchMove(bool inside, int id, _TPoint<float> point);
    void onTouchEnd(bool inside, int id, _TPoint<float> point);
    int onGetMessage(GuiItem* sender, int message, int param, void* data) override;

    std::map<std::string, Bonus> bonusMap;  // by stunt name
    int awardsUnlocked = 0;                 // awards granted in this flight
    int bagsCollected = 0;                  // money bags picked up in this flight
};

}  // namespace Framework
