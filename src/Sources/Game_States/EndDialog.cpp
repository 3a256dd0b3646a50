#include "Sources/Game_States/EndDialog.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/Game_States/TransitionFade.h"
#include "Sources/MainApp.h"
#include "Sources/TourData.h"

namespace Framework {

bool EndDialog::initialize() {
    SystemOut::getInstance()->write("EndDialog State...");
    fade = 0;
    GetTour()->handleMenuTips(MENU_TIPS_ENDING);
    return true;
}

bool EndDialog::updateTransition(int status, int) { return stepTransitionFade(fade, status); }

void EndDialog::update() {
    // The dialogue is modal: no update runs while a line of it is shown, so the timer waits for it.
    timer += FRAME_TIME;
    if (timer <= 1 || fade < 1) return;
    MainApp::getInstance()->setupMenuLoading(MainApp::STATE_ABOUT);
    mStateManager->changeState(MainApp::STATE_MENU_LOADING);
}

void EndDialog::render(RenderManager& renderer) {
    renderer.pushState();
    renderer.setColor(0xFF000000);
    renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    renderer.popState();
}

}  // namespace Framework
