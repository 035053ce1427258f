#pragma once
// Pictures of the daily calendar and the lucky spin: the calendar's tick and the cover of days
// not yet reached; the prize wheel's face (ten segments, a rim of bulbs), its pointer and hub;
// the progress chests shut and open; the frame of the slot roll.

#include "platform/engine/sprite.h"

namespace art {

/// Segments of the wheel; segment k's middle is 36·k degrees anticlockwise from the top.
inline constexpr int kWheelSegments = 10;

struct LiveRewardSprites {
    using S = engine::SpritePtr;
    S tick;       ///< a green round badge with a white tick, 96 × 96
    S cover;      ///< a violet card with a question mark, covering a day not yet reached, 128 × 128
    S wheel;      ///< the wheel's face, segments alternating in warm and cool colours, 512 × 512
    S pointer;    ///< the red pointer over the wheel's top, tip down, 96 × 128
    S hub;        ///< the wheel's gold centre cap, 128 × 128
    S chestShut;  ///< a closed treasure chest, 128 × 112
    S chestOpen;  ///< the same chest, lid up, light inside, 128 × 112
    S slotFrame;  ///< a gold window framing the slot roll (centre clear), 192 × 192
};

/// The sprites; drawn on the first call, then cached for the process.
const LiveRewardSprites& LiveRewards();

}  // namespace art
