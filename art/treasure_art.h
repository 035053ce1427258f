#pragma once
// Pictures of the treasure room and the gift drop: the empty key slot (the key's dark outline),
// a pointing hand for hints, and the gift box with its lid blown off (the gift drop opening).

#include "platform/engine/sprite.h"

namespace art {

struct TreasureSprites {
    using S = engine::SpritePtr;
    S keySlot;   ///< the treasure key's shape, dark and flat: a key used or not yet found, 128 × 128
    S hand;      ///< a white glove pointing up and to the left, fingertip at the top left, 128 × 128
    S giftOpen;  ///< the gift box open, its lid tilted above it, light rising from inside, 160 × 160
};

/// The sprites; drawn on the first call, then cached for the process.
const TreasureSprites& Treasure();

}  // namespace art
