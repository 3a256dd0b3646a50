#pragma once

#include "Framework/GUI_Manager/Button.h"

namespace Framework {

// A touch area laid over a screen's own artwork: a button that draws nothing.
class InvisibleButton : public Button {
public:
    void render(RenderManager& renderer) override;
};

}  // namespace Framework
