#pragma once
// The daily quest's pictures: the marks of a step (claimed, current) and the scroll on the
// popup's objective banner.

#include "platform/engine/sprite.h"

namespace art {

struct QuestSprites {
    using S = engine::SpritePtr;
    S claimed;  ///< a green disc with a white tick, 128 × 128
    S current;  ///< an orange disc with a white flag, 128 × 128
    S scroll;   ///< a rolled parchment with a ribbon, 160 × 128
};

/// The quest sprites; drawn on the first call, then cached for the process.
const QuestSprites& Quest();

}  // namespace art
