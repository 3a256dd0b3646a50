/*
 * Draws the slider's knob and title, and passes value changes on to the parent as two kinds of
 * message.
 */
#include "Framework/GUI_Manager/HTrackBar.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"

namespace Framework {

void HTrackBar::render(RenderManager& renderer) {
    // With rect.x 100, rect.w 200 and a trackValue of 0.25, the knob stands at x 150.
    renderer.drawAnim(SPRITE_OPTIONSMENU, KNOB_ANIM, 0.0f, rect.x + trackValue * rect.w, rect.y + rect.h / 2,
                      _TPoint<float>(0, 0));
    if (!title.empty()) renderer.drawText(FONT_SMALL, title, rect.x + rect.w / 2, rect.y + rect.h / 2, ALIGN_CENTER);
}

// The value lives only for the call.
void HTrackBar::onValueChanged(float value) { sendToParent(GUI_MSG_VALUE_CHANGED, 0, &value); }

void HTrackBar::onValueChanging(float value) { sendToParent(GUI_MSG_VALUE_CHANGING, 0, &value); }

}  // namespace Framework
