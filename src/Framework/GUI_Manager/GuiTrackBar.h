#pragma once

#include "Framework/GUI_Manager/GuiItem.h"

namespace Framework {

// The value logic of a slider: a value kept normalised to 0..1 over a range (0 to 100 unless set),
// which jumps to wherever a touch lands in the rectangle at the next update and is then reported
// through onValueChanged.
class GuiTrackBar : public GuiItem {
public:
    GuiTrackBar();

    void onTouchBegin(_TPoint<float> p) override;
    void onTouchMove(_TPoint<float> p) override;
    // Every release inside the slider clicks: GUI_MSG_CLICK with the slider as data.
    void onTouchEnd(_TPoint<float> p) override;
    void onTouchCancelled(_TPoint<float> p) override;
    // Applies the value a touch asked for, and reports it when it changed.
    void update() override;
    virtual void onValueChanged(float value);
    virtual void onValueChanging(float value);

    // The normalised value stays, so the value in the range changes with the limits.
    void setTrackBarLimits(float min, float max);
    // Sets the value at once, clamped to the range, and reports nothing.
    void setTrackBarValue(float v);
    float getTrackBarValue() const;
    // Stored normalised; the slider does not use it.
    void setTrackBarIncrement(float i);

    _TPoint<float> touchPoint;  // where a touch last began or moved
    float trackValue = 1.0f;    // 0 at the left end of rect, 1 at the right end
    float trackTarget = 1.0f;   // asked for by the last touch or setTrackBarValue
    float trackMin = 0.0f;
    float trackMax = 100.0f;
    float trackIncrement = 0.0f;
    float valueAtTouch = 1.0f;  // trackValue when the last touch began

private:
    // Where the point lies along the rectangle; the target as it was for a rectangle of no width.
    float targetAt(_TPoint<float> p) const;
    // Normalises a value of the range; nothing for a range of one value, where every value is it.
    bool normalise(float v, float& out) const;
};

}  // namespace Framework
