#pragma once

#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/State_Manager/AppState.h"

class MenuFactory;

namespace Framework {

class AnimatedButton;
class AnimatedButtonToggle;
class Award;
class AwardContainer;
class Picture;

// Seconds until the traveler-case tutorial moves on after a cash-in; 0 while nothing waits.
extern float gAdvanceTutorialTimer;
// Which scolding a refused Back plays next: the long one while set.
extern bool gFirstTimeThisTipIsShown;

// The traveler case: one page per unlocked country of the current tour, with its flag and its
// award rows, where the money of awards won is cashed in. Pages with awards waiting are marked on
// their country's box. It carries the traveler-case part of the world tour's tutorial, which keeps
// the player here until the first cash-in.
class AchievesMenu : public AppState, public GuiManager {
public:
    static AchievesMenu* getInstance();

    // Builds the pages from the progress record and the award table, and shows the first.
    bool initialize() override;
    void update() override;
    void render(RenderManager& renderer) override;
    void destroy() override;
    void pause() override;
    void unpause() override;
    void onTouch(int type, int id, _TPoint<float> point) override;
    int onGetMessage(GuiItem* sender, int message, int param, void* data) override;

    // Shows the page of country i; the box of the page shown is the one switched off.
    void toggle(int i);
    // Shows the first page with a country box to choose at or after i, wrapping round.
    void toggleEnabled(int i);

    std::string currentCountryName;
    MenuFactory* menuFactory = nullptr;  // owned through the child list
    AnimatedButton* backButton = nullptr;
    AnimatedButton* leftButton = nullptr;
    AnimatedButton* rightButton = nullptr;
    std::vector<AnimatedButtonToggle*> countryButtons;            // by country; null where the layout has none
    std::vector<std::vector<AwardContainer*>> awardRows;          // by country; owned
    std::vector<std::vector<AnimatedButtonToggle*>> cashButtons;  // parallel to awardRows
    int currentCountry = 0;

private:
    AchievesMenu() = default;
    // Pays a waiting award once and retires its button; false when it was not waiting.
    bool cashIn(Award& award, AnimatedButtonToggle* button);
    // Moves a country box between its plain looks and those of a page with awards waiting.
    void markWaiting(int country, bool waiting);

    Picture* flag = nullptr;
    std::vector<bool> markedWaiting;  // by country: the box shows the looks of awards waiting
};

}  // namespace Framework
