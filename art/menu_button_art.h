#pragma once
// Icons of the menu's feature buttons that no other screen draws: the lucky wheel, the piggy
// bank, the settings gear, the challenge trophy, the coin video, the rating heart, the album.
// The other buttons reuse the gift, the bubbles and the captives.

#include "platform/engine/sprite.h"

namespace art {

struct MenuButtonSprites {
    using S = engine::SpritePtr;
    S wheel;      ///< a six-slice lucky wheel with its pointer, 128 × 128
    S piggy;      ///< a pink piggy bank with a coin slot, 128 × 128
    S gear;       ///< a white gear (tint it), 128 × 128
    S trophy;     ///< a gold cup, 128 × 128
    S videoCoin;  ///< a coin with a play mark, 128 × 128
    S heart;      ///< a red heart with a shine, 128 × 128
    S mystery;    ///< a grey bubble with a question mark, for a kind not yet announced, 128 × 128
};

/// The button icons; drawn on the first call, then cached for the process.
const MenuButtonSprites& MenuButtons();

}  // namespace art
