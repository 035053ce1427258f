/*
 * Fades a graphic's own alpha by climbing from its object to the root and multiplying in the alpha
 * of each enabled group.
 */
#include "platform/engine/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/engine/ui/canvas_group.h"

namespace engine {

Color Graphic::effectiveColor() const {
    float alpha = color.a;
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha;
    return color.WithAlpha(alpha);
}

}  // namespace engine
