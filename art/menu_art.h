#pragma once
// The art of the screens around the levels: the backdrop the loading screen and the menu share,
// and the game's motif, a flower of bubbles in the play colours. Drawn small and stretched, so
// they are ready before the first frame of the loading screen.

#include "platform/engine/sprite.h"

namespace art {

struct MenuSprites {
    using S = engine::SpritePtr;
    S backdrop;  ///< evening sky from soft blue to deep violet with drifting soap bubbles, 270 × 480
    S motif;     ///< seven bubbles in a hexagonal flower, a star in the middle one, 256 × 240
};

/// The menu sprites; drawn on the first call, then cached for the process.
const MenuSprites& Menu();

}  // namespace art
