#pragma once

#include "Framework/GUI_Manager/GuiTrackBar.h"

namespace Framework {

// The horizontal slider: reports each change of its value to the parent (GUI_MSG_VALUE_CHANGED with
// the normalised value) and draws its knob (animation 31 of the options-menu sprite) along its
// rectangle by the value, and its title. The track is the screen's artwork.
class HTrackBar : public GuiTrackBar {
public:
    void render(RenderManager& renderer) override;
    void onValueChanged(float value) override;
    void onValueChanging(float value) override;

    static constexpr int KNOB_ANIM = 31;
};

}  // namespace Framework
