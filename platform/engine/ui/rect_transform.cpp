/*
 * Turns anchors, pivot and size delta into rectangles, and converts anchored positions to and from
 * the Transform's local position, where position is kept. Sizes resolve upwards: a rect asks for
 * its parent's rect until a Canvas, a missing parent or a parent without a RectTransform gives the
 * fixed canvas rectangle. No result is cached, so a change to an ancestor shows in the next call.
 */
#include "platform/engine/ui/rect_transform.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/canvas.h"

namespace engine {

namespace {
/// Offset of the anchor reference point from the parent's pivot, in the parent's local space.
Vec2 AnchorReference(const RectTransform& rt) {
    Rect p = rt.parentRect();
    // Between split anchors the pivot picks the point: anchors 0 and 1 with pivot 0.25 on a parent
    // spanning -540 to 540 give -540 + 1080 * 0.25 = -270.
    Vec2 a{mathf::Lerp(rt.anchorMin.x, rt.anchorMax.x, rt.pivot.x),
           mathf::Lerp(rt.anchorMin.y, rt.anchorMax.y, rt.pivot.y)};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}
}  // namespace

Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    // The Canvas test comes first, so a RectTransform on the canvas object itself does not size
    // its children.
    if (!parent || parent->gameObject().GetComponent<Canvas>()) return CanvasRectUnits();
    if (auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->rect();
    return CanvasRectUnits();
}

Vec2 RectTransform::size() const {
    const Rect r = RectIn(parentRect());
    return {r.width, r.height};
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Rect RectTransform::RectIn(const Rect& p) const {
    // With a parent 1080 wide, anchors 0 to 1 and a delta of -40 give 1040; pivot 0.5 then puts
    // the left edge at -520.
    const Vec2 s{p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                 p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy() - AnchorReference(*this);
}

void RectTransform::set_anchoredPosition(Vec2 p) {
    Vec3 local = transform().localPosition();
    Vec2 xy = AnchorReference(*this) + p;
    transform().set_localPosition({xy.x, xy.y, local.z});
}

void RectTransform::Set(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 newSizeDelta, Vec2 position) {
    anchorMin = min;
    anchorMax = max;
    pivot = newPivot;
    sizeDelta = newSizeDelta;
    // Must come last: the anchor reference is computed from the anchors and pivot just written.
    set_anchoredPosition(position);
}

void RectTransform::Stretch() { Set({0, 0}, {1, 1}, pivot, {0, 0}, {0, 0}); }

void RectTransform::SetPivot(Vec2 newPivot) {
    Vec2 s = size();
    // Width 200 with the pivot going from 0.5 to 0 shifts by -100, onto the old left edge.
    Vec2 shift{(newPivot.x - pivot.x) * s.x, (newPivot.y - pivot.y) * s.y};
    // The shift is in this object's own (scaled, rotated) space; the parent sees it transformed.
    Vec2 inParent = Affine::TRS({}, transform().localRotation(), transform().localScale()).ApplyVector(shift);
    Vec3 local = transform().localPosition();
    transform().set_localPosition({local.x + inParent.x, local.y + inParent.y, local.z});
    pivot = newPivot;
}

Affine RectTransform::LocalToCanvas(const Transform& t) {
    // Find the outermost Canvas; its own transform (and everything above) is not part of canvas space.
    const Transform* top = nullptr;
    // The walk goes on to the root after a match, so the last Canvas found is the outermost.
    for (const Transform* n = &t; n; n = n->parent())
        if (n->gameObject().GetComponent<Canvas>()) top = n;
    Affine m;
    for (const Transform* n = &t; n && n != top; n = n->parent())
        m = Affine::TRS(n->localPosition(), n->localRotation(), n->localScale()) * m;
    return m;
}

Rect RectTransform::canvasRect() const {
    Rect r = rect();
    Affine m = LocalToCanvas(transform());
    // Rotation can make any corner the extreme one, so all four go into the axis-aligned bounds.
    Vec3 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
                 m.Apply({r.x, r.y + r.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
