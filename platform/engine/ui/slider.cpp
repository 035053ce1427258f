/*
 * Keeps a value between two limits and shows it by moving the x anchors of the fill and handle
 * rects. set_value() stores the value and updates the visuals before raising onValueChanged, so
 * listeners find the bar already moved. OnEnable() redraws without raising it.
 */
#include "platform/engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/rect_transform.h"

namespace engine {

namespace {
float Clamped(float v, float lo, float hi) {
    // Accepts limits in reverse order, since std::clamp requires lo <= hi.
    return lo <= hi ? std::clamp(v, lo, hi) : std::clamp(v, hi, lo);
}

/// Moves the x anchors of `rt` and keeps its offset from them.
void SetAnchorsX(RectTransform& rt, float minX, float maxX) {
    // Read before the anchors move, because the offset is measured from them.
    Vec2 offset = rt.anchoredPosition();
    rt.anchorMin.x = minX;
    rt.anchorMax.x = maxX;
    rt.set_anchoredPosition(offset);
}
}  // namespace

void Slider::set_value(float v) {
    if (!std::isfinite(v)) {
        Debug::LogWarning("Slider '" + gameObject().name() + "': ignoring non-finite value");
        return;
    }
    v = Clamped(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so input that lands on the current value raises
    // nothing.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Also holds for reversed limits: value 4 from 10 to 0 gives -6 / -10 = 0.6.
    return mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::RemapReferences(const CloneMap& map) {
    map.Remap(fillRect);
    map.Remap(handleRect);
}

void Slider::OnEnable() {
    // Limits may have been set after the value; bring it back in range quietly.
    value_ = Clamped(value_, minValue, maxValue);
    if (wholeNumbers) value_ = std::round(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float f = normalizedValue();
    if (fillRect) SetAnchorsX(*fillRect, 0, f);
    if (handleRect) SetAnchorsX(*handleRect, f, f);
}

}  // namespace engine
