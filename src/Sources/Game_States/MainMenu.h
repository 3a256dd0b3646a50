#pragma once

#include <array>
#include <string>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/State_Manager/AppState.h"

class MenuFactory;

namespace Framework {

class AnimatedButtonToggle;
class ButtonToggle;
class GuiItem;

// The main menu, the HQ between flights. Its items come from animation 0 of the menu sprite; five
// of them (Fly, Shop, Options, Traveler, About) are selectable toggles of which at most one is on:
// a first tap selects an item, a tap on the selected item performs it. Fly opens selected, so one
// tap starts a flight. While the HQ tutorial waits for the player to enter the shop, every other
// way out is refused by the mentor. A touch in the top-left corner opens the more-games page of the
// host set in TOLVO_MOREGAMES_HOST.
//
// An item missing from the layout is reported once when the menu is built; its behaviour is then
// skipped and the rest of the menu works.
class MainMenu : public AppState, public GuiManager {
public:
    // The one the game registers; made before the entry point runs.
    static MainMenu* getInstance();

    // Builds nothing: the widgets are built each time the menu comes on.
    MainMenu() = default;

    bool initialize() override;
    // A 24-frame fade in and out.
    bool updateTransition(int status, int target) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void destroy() override;
    // The more-games corner takes the touches that begin in it; the items get every other one.
    void onTouch(int type, int id, _TPoint<float> point) override;
    // Acts on the clicks of the items; 0 for any other message.
    int onGetMessage(GuiItem* sender, int msg, int param, void* data) override;

    // Makes the item the only one selected, drawn over the others from the next update on; null
    // selects none.
    void toggle(ButtonToggle* item);
    // A new game for the current tour, saved, straight into a flight.
    void createNewGame();

    float fade = 0;  // 0 to 1 (just above 1 once faded in)
    MenuFactory* menuFactory = nullptr;
    AnimatedButtonToggle* flyItem = nullptr;
    AnimatedButtonToggle* shopItem = nullptr;
    AnimatedButtonToggle* optionsItem = nullptr;
    AnimatedButtonToggle* travelerItem = nullptr;
    AnimatedButtonToggle* aboutItem = nullptr;
    GuiItem* openFeintItem = nullptr;  // hidden
    GuiItem* backItem = nullptr;
    AnimatorFL cornerAnim;  // the more-games corner
    bool unloadOnDestroy = false;
    // A selection changes the drawing order; the items are sorted at the next update, never inside
    // the touch pass that delivered the click.
    bool sortPending = false;

private:
    // The five selectable items, each possibly null.
    std::array<AnimatedButtonToggle*, 5> selectable() const;
    void act(AnimatedButtonToggle* item, int state);
    void enterShop();
    void back();
    // True, with the mentor saying so, while the tutorial only lets the player into the shop.
    bool refusedByTutorial();
    void openMoreGames();
};

}  // namespace Framework
