#pragma once

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Utils.h"

namespace Framework {

class AnimatedButton;
class RenderManager;

// The pause page: a black page in a thin yellow frame that holds the settings; its Back returns to
// the flight.
class InGameMenu : public GuiManager {
public:
    InGameMenu() = default;
    // Deletes its children.
    ~InGameMenu() override;

    void update();
    void render(RenderManager& renderer);
    void onTouchBegin(bool inside, int id, _TPoint<float> point);
    void onTouchMove(bool inside, int id, _TPoint<float> point);
    void onTouchEnd(bool inside, int id, _TPoint<float> point);
    // A click on Back resumes the flight; every click counts as handled.
    int onGetMessage(GuiItem* sender, int message, int param, void* data) override;

    AnimatedButton* backButton = nullptr;  // not owned: an item of the settings page
};

}  // namespace Framework
