#pragma once
// UI pieces drawn once per process: stars, the key icon, white panels and buttons for 9-slice
// stretching, the slider pill and a small circle. White pieces are meant to be tinted.

#include "platform/engine/sprite.h"

namespace art {

/// Pixels of each edge of `panel` and `button` that must not stretch (9-slice border).
inline constexpr int kPanelBorder = 32;
/// Pixels at each end of `pill` that must not stretch (half its height).
inline constexpr int kPillBorder = 16;

struct UiSprites {
    using S = engine::SpritePtr;
    S starLit;     ///< a gold star
    S starEmpty;   ///< the same star, grey
    S keyIcon;     ///< a golden treasure key
    S panel;       ///< white rounded rectangle, 96 × 96
    S button;      ///< white rounded rectangle with a darker lower lip, 96 × 96
    S pill;        ///< white bar with round ends, 128 × 32
    S circle;      ///< white disc, 64 × 64
    S lock;        ///< a padlock drawn over locked buttons
    S coin;        ///< a gold coin for prices and the coin badge
    S launcher;    ///< the cannon base under the loaded bullet
    S background;  ///< the board's backdrop: a soft vertical gradient with a faint hex texture
    S wall;        ///< a side wall strip (white-lit, tint it), 32 × 128
    S ceiling;     ///< the ceiling bar (white-lit, tint it), 128 × 32
    S confetti;    ///< a small white confetti flake for the win burst
    S gift;        ///< a wrapped gift box with a bow
};

/// The UI sprites; drawn on the first call, then cached for the process.
const UiSprites& Ui();

}  // namespace art
