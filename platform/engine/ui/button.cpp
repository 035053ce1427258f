#include "platform/engine/ui/button.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ui/canvas_group.h"

namespace engine {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

void Button::Click() {
    // A hidden or locked button cannot be tapped, so it cannot be clicked either.
    if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace engine
