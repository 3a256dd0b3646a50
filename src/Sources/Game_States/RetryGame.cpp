/*
 * Its update asks for the game state at once, so this state draws nothing, takes no touches and
 * has nothing to free.
 */
#include "Sources/Game_States/RetryGame.h"

#include "Framework/State_Manager/StateManager.h"
#include "Sources/MainApp.h"

namespace Framework {

bool RetryGame::initialize() { return true; }

void RetryGame::update() { mStateManager->changeState(MainApp::STATE_GAME); }

void RetryGame::render(RenderManager&) {}
void RetryGame::destroy() {}
void RetryGame::pause() {}
void RetryGame::unpause() {}
void RetryGame::onTouch(int, int, _TPoint<float>) {}

}  // namespace Framework
