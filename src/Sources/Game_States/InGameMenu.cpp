#include "Sources/Game_States/InGameMenu.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/State_Manager/AppState.h"
#include "Sources/Game_States/Game.h"

namespace Framework {

InGameMenu::~InGameMenu() { deleteAllChildItems(); }

void InGameMenu::update() { childsUpdate(); }

void InGameMenu::render(RenderManager& renderer) {
    renderer.setColor(0xFFFFFF00);
    renderer.fillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    renderer.setColor(0xFF000000);
    renderer.fillRect(1, 1, 478, 318);
    childsRender(renderer);
}

void InGameMenu::onTouchBegin(bool, int id, _TPoint<float> point) { translateTouch(TOUCH_BEGAN, id, point); }

void InGameMenu::onTouchMove(bool, int id, _TPoint<float> point) { translateTouch(TOUCH_MOVED, id, point); }

void InGameMenu::onTouchEnd(bool, int id, _TPoint<float> point) { translateTouch(TOUCH_ENDED, id, point); }

int InGameMenu::onGetMessage(GuiItem*, int message, int, void* data) {
    if (message != GUI_MSG_CLICK) return 0;
    if (backButton && data == backButton) Game::getInstance()->setState(GAME_FLYING);
    return 1;
}

}  // namespace Framework
