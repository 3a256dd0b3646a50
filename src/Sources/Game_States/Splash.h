#pragma once

#include <string>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/State_Manager/AppState.h"

namespace Framework {

class AnimatedButton;

// The title screen: the tour's title art with the title song and a blinking "Tap the screen to
// start!". It fades in from black and out to black, a second each way; a tap outside the top and
// left margins leads into the opening cutscene, the one that runs into the first flight until a
// flight has been made, else the one that leads to the main menu.
class Splash : public AppState, public GuiManager {
public:
    // artwork 0 is the world tour's title art, any other value the USA tour's; the name is only kept.
    Splash(std::string name, int artwork);

    bool initialize() override;
    bool updateTransition(int status, int target) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void destroy() override;
    void onTouch(int type, int id, _TPoint<float> point) override;
    // Clicks are taken (1) and nothing else is.
    int onGetMessage(GuiItem* sender, int message, int param, void* data) override;

    int nextState;  // the cutscene a tap leads to, chosen anew every update
    std::string name;
    float fade = 0;                          // 0 black .. just above 1 clear
    AnimatedButton* hiddenButton = nullptr;  // a child that is never shown
    AnimatorFL titleAnimator;
    int artwork;
};

}  // namespace Framework
