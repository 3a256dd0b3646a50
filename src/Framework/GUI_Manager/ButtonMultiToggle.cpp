/*
 * Steps through a list of states built once in the constructor and draws the current one, by
 * animation or as a box. Clicks and both setState forms change the state through show, which keeps
 * currentState and the animation together. With no states, currentState stays -1 and clicks,
 * setState and render do nothing.
 */
#include "Framework/GUI_Manager/ButtonMultiToggle.h"

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"

namespace Framework {

namespace {
const uint32_t STATE_COLORS[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF00FFFFu, 0xFFFF00FFu, 0xFFFFFF00u};
}

// Without a sprite the animator stays empty (and silent): the states are drawn as boxes.
ButtonMultiToggle::ButtonMultiToggle(int count, SpriteFL* sprite, int firstAnim)
    : animator(sprite ? AnimatorFL(sprite, -1, 60) : AnimatorFL()) {
    // Colours repeat after six states, so state 6 takes the colour of state 0; with firstAnim 10,
    // state 2 plays animation 12.
    for (int i = 0; i < count; ++i) states.push_back({strFormat("State %i", i), STATE_COLORS[i % 6], firstAnim + i});
    if (states.empty()) return;
    show(0);
    if (sprite) animator.play();
}

// Does not check the index: callers must pass one inside states.
void ButtonMultiToggle::show(int index) {
    currentState = index;
    if (animator.sprite) animator.setAnim(states[index].anim, -1);
}

void ButtonMultiToggle::onTouchBegin(_TPoint<float> p) {
    GuiButton::onTouchBegin(p);
    sendToParent(GUI_MSG_PRESS, 0, nullptr);
}

void ButtonMultiToggle::onTouchMove(_TPoint<float>) { sendToParent(GUI_MSG_PRESS, 0, nullptr); }

void ButtonMultiToggle::update() { animator.update(); }

void ButtonMultiToggle::render(RenderManager& renderer) {
    if (!visible || states.empty()) return;
    const float x = rect.x + rect.w / 2, y = rect.y + rect.h / 2;
    if (animator.sprite) {
        animator.defaultTransform.applyTranslation = true;
        animator.defaultTransform.posX = x;
        animator.defaultTransform.posY = y;
        animator.render(renderer);
        return;
    }
    const ButtonState& state = states[currentState];
    renderer.pushState();
    renderer.setColor(state.color);
    renderer.fillRect(rect);
    renderer.popState();
    renderer.drawText(FONT_SMALL, state.name, x, y, ALIGN_CENTER);
}

void ButtonMultiToggle::onClick(_TPoint<float>&) {
    if (!enabled || states.empty()) return;
    // With three states, index 2 gives 3 % 3 = 0.
    show((currentState + 1) % static_cast<int>(states.size()));
    sendToParent(GUI_MSG_CLICK, 0, nullptr);
}

void ButtonMultiToggle::setState(int index) {
    if (states.empty()) return;
    const size_t count = states.size();
    // The cast turns a negative index into a huge number, so one comparison catches both ends: of
    // three states, -1 and 7 both select 2.
    show(static_cast<size_t>(index) < count ? index : static_cast<int>(count) - 1);
}

void ButtonMultiToggle::setState(std::string name) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            show(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace Framework
