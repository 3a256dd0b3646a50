#pragma once

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Utils.h"

namespace Framework {

class AnimatedButton;
class CustomSettings;
class RenderManager;

// The pause page: a black page in a thin yellow frame that holds the settings page, so that sound,
// steering and calibration can be changed in the middle of a flight; its Back returns to the flight.
// It offers no data reset.
class InGameMenu : public GuiManager {
public:
    // Loads the message boxes' and the settings page's sprites when no screen has yet.
    InGameMenu();
    // Deletes the settings page, which saves the settings record.
    ~InGameMenu() override;

    void update();
    void render(RenderManager& renderer);
    void onTouchBegin(bool inside, int id, _TPoint<float> point);
    void onTouchMove(bool inside, int id, _TPoint<float> point);
    void onTouchEnd(bool inside, int id, _TPoint<float> point);
    // A click on Back resumes the flight; every click counts as handled.
    int onGetMessage(GuiItem* sender, int message, int param, void* data) override;

    AnimatedButton* backButton = nullptr;    // not owned: an item of the settings page
    GuiItem* openFeintButton = nullptr;      // not owned: shown, and a click on it does nothing
    CustomSettings* settingsPage = nullptr;  // owned, the only child
};

}  // namespace Framework
