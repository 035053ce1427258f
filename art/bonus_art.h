#pragma once
// Pictures of the small menu gifts: the bonus gift's chest cards (free and for a video) with the
// video mark, the coin-video offer's film-and-coin badge, and the rescue album's cells (a lit
// stage for a freed friend, a dark one with a question bubble for a friend still captive).

#include "platform/engine/sprite.h"

namespace art {

struct BonusSprites {
    using S = engine::SpritePtr;
    S cardFree;    ///< a warm gold card behind a free chest, 180 × 190
    S cardVideo;   ///< a blue card behind a chest that costs a video, 180 × 190
    S videoMark;   ///< a round red badge with a white play triangle, 96 × 96
    S coinVideo;   ///< a film frame holding a gold coin, the coin-video offer's picture, 192 × 160
    S superCoins;  ///< a heap of coins under a crown, the coin offer's super reward, 192 × 160
    S cellLit;     ///< a freed friend's album cell: a pale stage in a spotlight, 200 × 240
    S cellDark;    ///< a captive friend's cell: a dark stage with a question bubble, 200 × 240
};

/// The sprites; drawn on the first call, then cached for the process.
const BonusSprites& Bonus();

}  // namespace art
