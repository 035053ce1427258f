/*
 * Moves one existing point of the strip; an index outside the list logs a warning and changes
 * nothing, so the list must be sized first.
 */
#include "platform/engine/line_renderer.h"

#include <string>

#include "platform/engine/log.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogWarning("LineRenderer::SetPosition: index " + std::to_string(index) + " outside 0.." +
                          std::to_string(positionCount() - 1));
        return;
    }
    positions[index] = p;
}

}  // namespace engine
