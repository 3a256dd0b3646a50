#pragma once

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/State_Manager/AppState.h"

namespace Framework {

class CustomSettings;
class GuiItem;

// The options screen: the settings page full screen, with "Back" to the main menu and "Reset",
// which erases the current tour's progress once the player has said yes. The page is built anew
// each time the screen comes on, so it shows the settings of that moment.
class OptionsMenu : public AppState, public GuiManager {
public:
    static OptionsMenu* getInstance();

    bool initialize() override;
    void update() override;
    void render(RenderManager& renderer) override;
    // Deletes the page, which saves the settings record.
    void destroy() override;
    void pause() override;
    void unpause() override;
    void onTouch(int type, int id, _TPoint<float> point) override;
    // The clicks the page passes on; every click counts as handled.
    int onGetMessage(GuiItem* sender, int message, int param, void* data) override;

    GuiItem* backButton = nullptr;             // of the page's layout
    GuiItem* resetButton = nullptr;            // of the page's layout
    CustomSettings* customSettings = nullptr;  // owned, the only child
};

}  // namespace Framework
