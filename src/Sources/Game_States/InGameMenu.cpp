/*
 * Shows the settings page as the pause page of a flight and passes updates, drawing and touches on
 * to it. The constructor fills the sprite handles before it builds the page, then looks up the
 * page's buttons by name. A click comes back through onGetMessage, where Back sets the flight
 * state to flying.
 */
#include "Sources/Game_States/InGameMenu.h"

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/AppState.h"
#include "Sources/Game_States/CustomSettings.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/MenuFactory.h"

namespace Framework {

namespace {

// The flight's load list loads neither sprite; a first flight reaches the pause without the menus'.
void fillWhenNull(SpriteFL*& handle, const char* name) {
    // The handle is a reference to the global one, so a sprite loaded here serves later screens
    // too.
    if (!handle) handle = static_cast<SpriteFL*>(ResourceManager::getInstance()->getResource("SPRITEFL", name));
}

}  // namespace

InGameMenu::InGameMenu() {
    fillWhenNull(SPRITE_DIALOGS, "Common/Box_generic");
    fillWhenNull(SPRITE_OPTIONSMENU, "Common/Ingame");
    settingsPage = new CustomSettings(true);
    settingsPage->setPosition(240, 160, ALIGN_CENTER);
    settingsPage->setSize(480, 320);
    addChildItem(settingsPage);
    backButton = settingsPage->plainButton("Back");
    openFeintButton = settingsPage->menuFactory->findChildItem("OpenFeint");
    if (AnimatedButton* reset = settingsPage->plainButton("Reset")) reset->setVisible(false);
}

InGameMenu::~InGameMenu() { deleteAllChildItems(); }

void InGameMenu::update() { childsUpdate(); }

void InGameMenu::render(RenderManager& renderer) {
    renderer.setColor(0xFFFFFF00);
    // The yellow fill covers the whole screen and the black one all but its edge, which leaves the
    // frame.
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
    // The clicked item is told by data, not by the sender. Without a Back button no click can
    // match.
    if (backButton && data == backButton) Game::getInstance()->setState(GAME_FLYING);
    return 1;
}

}  // namespace Framework
