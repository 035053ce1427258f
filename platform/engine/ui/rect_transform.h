#pragma once
// Layout of a UI object inside its parent's rectangle (or the canvas): anchors, pivot and size on
// the 1080 × 1920 reference canvas. The object's Transform holds the truth (local position is the
// pivot's place relative to the parent's pivot), so transform tweens move UI too. Because the
// position is the truth, lay out a parent before placing children by their anchors: a child keeps
// its place relative to the parent's pivot when the parent is resized later.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace engine {

inline constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

class RectTransform : public Cloneable<RectTransform> {
  public:
    using TaggedAs = RectTransform;
    static constexpr EngineKind kEngineKind = EngineKind::RectTransform;
    RectTransform() : Cloneable(kEngineKind) {}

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
    /// rect() given the parent's rect (a walk down the hierarchy already has it).
    Rect RectIn(const Rect& parent) const;
    /// The rectangle in canvas units (origin at the canvas centre, y up), with scales applied.
    Rect canvasRect() const;
    /// Sets anchors, pivot, size and position in one go.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);
    /// Fills the parent (anchors 0..1, size delta 0).
    void Stretch();

    /// The parent's rect in the parent's local space; the whole canvas under a Canvas or at the top.
    Rect parentRect() const;
    /// Changes the pivot and moves the object so that its rectangle stays where it was.
    void SetPivot(Vec2 pivot);

    /// Maps `t`'s local space to canvas units: the transforms below its outermost Canvas (or
    /// up to the root when there is none).
    static Affine LocalToCanvas(const Transform& t);
    /// The whole reference canvas in canvas units.
    static constexpr Rect CanvasRectUnits() {
        return {-kCanvasWidth / 2, -kCanvasHeight / 2, kCanvasWidth, kCanvasHeight};
    }
};

}  // namespace engine
