/*
 * Registers a canvas with UiEvents while it is enabled, and lists the active ones by ascending
 * sortingOrder, ties in the order UiEvents holds them.
 */
#include "platform/engine/ui/canvas.h"

#include "platform/engine/ui/ui_events.h"

namespace engine {

void Canvas::OnEnable() { UiEvents::Get().AddCanvas(this); }
void Canvas::OnDisable() { UiEvents::Get().RemoveCanvas(this); }

void Canvas::SortedCanvases(std::vector<Canvas*>& out) {
    // Clearing keeps the capacity, so a vector reused between calls seldom allocates.
    out.clear();
    for (Canvas* c : UiEvents::Get().canvases())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Insertion sort: stable, no allocation, and canvases are few.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j)
            std::swap(out[j - 1], out[j]);
}

}  // namespace engine
