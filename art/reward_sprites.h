#pragma once
// Pictures of the reward popup: coin heaps for the four coin rewards, the lucky-spin ticket and
// the soft rays shown behind a reward.

#include <array>

#include "platform/engine/sprite.h"

namespace art {

struct RewardSprites {
    using S = engine::SpritePtr;
    std::array<S, 4> coinPile;  ///< from the biggest heap [0] down to a couple of coins [3], 192 × 192
    S spinTicket;               ///< a lucky-spin ticket with a small wheel, 192 × 128
    S rays;                     ///< white rays fading outwards (tint it), 256 × 256
};

/// The reward sprites; drawn on the first call, then cached for the process.
const RewardSprites& Rewards();

}  // namespace art
