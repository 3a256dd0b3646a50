/*
 * Turns touches into a value between 0 and 1 in two steps. Touch handlers only set trackTarget;
 * the next update clamps it, copies it to trackValue and calls onValueChanged if they differ.
 * setTrackBarValue writes both, so update finds no difference and reports nothing.
 */
#include "Framework/GUI_Manager/GuiTrackBar.h"

namespace Framework {

namespace {
// Into 0..1; anything that is not a number becomes 0, so it cannot differ from itself every frame.
float clampUnit(float v) {
    // Negated because comparisons with NaN are false: testing v < 0 would let it through.
    if (!(v >= 0.0f)) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}
}  // namespace

GuiTrackBar::GuiTrackBar() : GuiItem("BUTTON") {}

float GuiTrackBar::targetAt(_TPoint<float> p) const {
    // With rect.x 100 and width 200, a touch at 150 gives 0.25; points outside give values beyond
    // 0..1, which update clamps.
    return rect.w > 0 ? (p.x - rect.x) / rect.w : trackTarget;
}

bool GuiTrackBar::normalise(float v, float& out) const {
    if (trackMax == trackMin) return false;
    out = (v - trackMin) / (trackMax - trackMin);
    return true;
}

void GuiTrackBar::onTouchBegin(_TPoint<float> p) {
    valueAtTouch = trackValue;
    touchPoint = p;
    trackTarget = targetAt(p);
}

void GuiTrackBar::onTouchMove(_TPoint<float> p) {
    touchPoint = p;
    trackTarget = targetAt(p);
}

void GuiTrackBar::onTouchEnd(_TPoint<float>) { sendToParent(GUI_MSG_CLICK, 0, this); }

void GuiTrackBar::onTouchCancelled(_TPoint<float>) {}

void GuiTrackBar::update() {
    trackTarget = clampUnit(trackTarget);
    trackValue = clampUnit(trackValue);
    if (trackTarget != trackValue) {
        trackValue = trackTarget;
        onValueChanged(trackValue);
    }
}

void GuiTrackBar::onValueChanged(float) {}
void GuiTrackBar::onValueChanging(float) {}

void GuiTrackBar::setTrackBarLimits(float min, float max) {
    trackMin = min;
    trackMax = max;
}

void GuiTrackBar::setTrackBarValue(float v) {
    float n;
    if (!normalise(v, n)) return;
    trackTarget = n;
    trackValue = clampUnit(n);
}

// The inverse of normalise: 0.5 over 20 to 60 is 40.
float GuiTrackBar::getTrackBarValue() const { return trackMin + (trackMax - trackMin) * trackValue; }

void GuiTrackBar::setTrackBarIncrement(float i) { normalise(i, trackIncrement); }

}  // namespace Framework
