#pragma once
// A screen-space UI root. UI objects below it are drawn over the world, in hierarchy order,
// canvases by sortingOrder. Canvas units are reference pixels of 1080 × 1920.
//
// A Canvas inside another canvas's subtree is drawn as a canvas of its own (at its sortingOrder),
// but its units stay those of the outermost canvas.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
  public:
    using TaggedAs = Canvas;
    static constexpr EngineKind kEngineKind = EngineKind::Canvas;
    Canvas() : Cloneable(kEngineKind) {}

    int sortingOrder = 0;

    /// Enabled canvases of active objects, by sortingOrder, then the order they were enabled.
    static void SortedCanvases(std::vector<Canvas*>& out);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the CanvasGroups above a UI object say.
struct CanvasGroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Adds the enabled groups on `object`.
    void Apply(const GameObject& object) {
        // Most nodes have no group: look before listing them (the list allocates, every node of
        // every canvas, every frame).
        if (!object.GetComponent<CanvasGroup>()) return;
        for (auto* g : object.GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            alpha *= g->alpha;
            interactable = interactable && g->interactable;
            blocksRaycasts = blocksRaycasts && g->blocksRaycasts;
        }
    }
};

/// One drawn Graphic met by VisitGraphics: its local → canvas map, its local rect, its groups.
struct GraphicVisit {
    Graphic& graphic;
    const Affine& toCanvas;
    Rect rect;
    const CanvasGroupState& groups;
};

namespace detail {
inline bool Collapsed(const Transform& t) {
    Vec3 s = t.localScale();
    return s.x == 0 || s.y == 0;
}
/// `parentRect`: the rect a RectTransform on `node` sizes itself in (RectTransform::parentRect),
/// handed down so a deep node does not climb to the canvas again for each graphic.
template <typename F>
void VisitNode(const Transform& node, const Affine& toCanvas, CanvasGroupState groups, const Rect& parentRect,
               F& visit) {
    const GameObject& object = node.gameObject();
    groups.Apply(object);
    const auto* rt = object.GetComponent<RectTransform>();
    // A missing layout shows as the default square; children of one size in the whole canvas.
    const Rect rect = rt ? rt->RectIn(parentRect) : Rect{-50, -50, 100, 100};
    for (auto& c : object.components()) {
        auto* g = ComponentCast<Graphic>(c.get());
        if (!g || !g->enabled()) continue;
        visit(GraphicVisit{*g, toCanvas, rect, groups});
    }
    const Rect childParent = rt && !object.GetComponent<Canvas>() ? rect : RectTransform::CanvasRectUnits();
    for (Transform* child : node.children()) {
        const GameObject& co = child->gameObject();
        if (!co.activeSelf() || co.destroyed() || Collapsed(*child)) continue;
        if (auto* nested = co.GetComponent<Canvas>(); nested && nested->enabled())
            continue;  // drawn on its own
        Affine m =
            toCanvas * Affine::TRS(child->localPosition(), child->localRotation(), child->localScale());
        VisitNode(*child, m, groups, childParent, visit);
    }
}
}  // namespace detail

/// Calls visit(GraphicVisit) for every enabled Graphic under `canvas`, in hierarchy (draw) order;
/// subtrees scaled to zero and nested canvases are skipped.
template <typename F>
void VisitGraphics(const Canvas& canvas, F&& visit) {
    const Transform& root = canvas.transform();
    CanvasGroupState groups;
    for (const Transform* t = root.parent(); t; t = t->parent()) groups.Apply(t->gameObject());
    Affine toCanvas = RectTransform::LocalToCanvas(root);
    if (toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c == 0) return;  // scaled to nothing
    const auto* rt = root.gameObject().GetComponent<RectTransform>();
    detail::VisitNode(root, toCanvas, groups, rt ? rt->parentRect() : RectTransform::CanvasRectUnits(),
                      visit);
}

}  // namespace engine
