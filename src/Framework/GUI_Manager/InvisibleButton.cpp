/*
 * Draws nothing; all other behaviour is inherited unchanged from Button.
 */
#include "Framework/GUI_Manager/InvisibleButton.h"

namespace Framework {

void InvisibleButton::render(RenderManager&) {}

}  // namespace Framework
