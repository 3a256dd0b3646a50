#include "Sources/Game_States/ScorePanel.h"

#include "Framework/State_Manager/AppState.h"

namespace Framework {

ScorePanel::~ScorePanel() { deleteAllChildItems(); }

void ScorePanel::init() {}

void ScorePanel::update() {}

void ScorePanel::render(RenderManager&) {}

void ScorePanel::onTouchBegin(bool, int id, _TPoint<float> point) { translateTouch(TOUCH_BEGAN, id, point); }

void ScorePanel::onTouchMove(bool, int, _TPoint<float>) {}

void ScorePanel::onTouchEnd(bool, int, _TPoint<float>) {}

int ScorePanel::onGetMessage(GuiItem*, int, int, void*) { return 0; }

}  // namespace Framework
