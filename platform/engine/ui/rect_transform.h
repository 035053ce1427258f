#pragma once
// Layout of a UI object inside its parent's rectangle (or the canvas): anchors, pivot and size on
// the 1080 × 1920 reference canvas. The object's Transform holds the truth (local position is the
// pivot's place relative to the parent's pivot), so transform tweens move UI too.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

inline constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

class RectTransform : public Cloneable<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    /// Offset of the pivot from the anchor reference point.
    Vec2 anchoredPosition() const;
    void set_anchoredPosition(Vec2 p);
    /// Size after anchors: parent size × (anchorMax − anchorMin) + sizeDelta.
    Vec2 size() const;
    /// The rectangle in local space (pivot at 0, 0).
    Rect rect() const;
    /// The rectangle in canvas units (origin at the canvas centre, y up), with scales applied.
    Rect canvasRect() const;
    /// Sets anchors, pivot, size and position in one go.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);
    /// Fills the parent (anchors 0..1, size delta 0).
    void Stretch();

    Rect parentRect() const;
};

}  // namespace engine
