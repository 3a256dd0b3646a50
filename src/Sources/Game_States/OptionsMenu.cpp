/*
 * Hosts the CustomSettings panel as a full-screen state and handles its Back and Reset buttons.
 * The panel is built in initialize and deleted in destroy. Clicks arrive in onGetMessage, where
 * the data argument is compared with the two stored button pointers.
 */
#include "Sources/Game_States/OptionsMenu.h"

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/CustomSettings.h"
#include "Sources/Game_States/MenuFactory.h"
#include "Sources/Game_States/Msgbox.h"
#include "Sources/MainApp.h"

namespace Framework {

// Made at the first call and reused for every visit.
OptionsMenu* OptionsMenu::getInstance() {
    static OptionsMenu* spInstance = new OptionsMenu();
    return spInstance;
}

bool OptionsMenu::initialize() {
    customSettings = new CustomSettings(true);
    customSettings->setPosition(240, 160, ALIGN_CENTER);
    customSettings->setSize(480, 320);
    customSettings->setEnabled(true);
    addChildItem(customSettings);
    backButton = customSettings->plainButton("Back");
    resetButton = customSettings->plainButton("Reset");
    if (GuiItem* openFeint = customSettings->menuFactory->findChildItem("OpenFeint")) openFeint->setVisible(false);
    return true;
}

void OptionsMenu::update() { childsUpdate(); }

void OptionsMenu::render(RenderManager& renderer) { childsRender(renderer); }

// The stored pointers are cleared with the panel, so that none outlives the widgets it names.
void OptionsMenu::destroy() {
    deleteAllChildItems();
    customSettings = nullptr;
    backButton = resetButton = nullptr;
}

void OptionsMenu::pause() {}

void OptionsMenu::unpause() {}

void OptionsMenu::onTouch(int type, int id, _TPoint<float> point) { translateTouch(type, id, point); }

int OptionsMenu::onGetMessage(GuiItem*, int message, int, void* data) {
    if (message != GUI_MSG_CLICK) return 0;
    // The data test keeps a click without an item from matching a button pointer that is null.
    if (data && data == backButton) MainApp::getInstance()->getStateManager()->changeState(MainApp::STATE_MAIN_MENU);
    // The title must stay equal to the one in Msgbox's follow-up table, or no confirmation is
    // shown. "No" has no callback and simply closes the box.
    if (data && data == resetButton)
        Msgbox::YesNo("RESET DATA", "This will erase all your\ngame progress forever!!\nAre you really sure?",
                      GameData::resetGameData, nullptr);
    return 1;
}

}  // namespace Framework
