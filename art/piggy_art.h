#pragma once
// The piggy bank's pictures: the bank itself (a round pink pig with a coin slot on its back), the
// pieces it bursts into when broken, and a star-shaped sparkle for the break.

#include "platform/engine/sprite.h"

namespace art {

struct PiggySprites {
    using S = engine::SpritePtr;
    S bank;     ///< the pig side-on, facing right, slot on top, 320 × 256
    S shard;    ///< one pink piece of the broken bank, 64 × 64
    S sparkle;  ///< a soft four-pointed white sparkle (tint it), 128 × 128
};

/// The piggy sprites; drawn on the first call, then cached for the process.
const PiggySprites& Piggy();

}  // namespace art
