/*
 * Gives each hook of a screen a default, so a screen overrides just what it needs. initialize and
 * updateTransition answer true, which lets a plain screen turn on at once and finish a transition
 * in one update.
 */
#include "Framework/State_Manager/AppState.h"

namespace Framework {

void AppState::onAcceleration(float, float, float) {}
bool AppState::initialize() { return true; }
bool AppState::loading() { return true; }
bool AppState::updateTransition(int, int) { return true; }
void AppState::update() {}
bool AppState::processMessages(int, int, void*) { return false; }
void AppState::render(RenderManager&) {}
void AppState::destroy() {}
void AppState::pause() {}
void AppState::unpause() {}
void AppState::onTouch(int, int, _TPoint<float>) {}

}  // namespace Framework
