#pragma once
// The level map's pictures: five landscapes the path winds up through (meadow, beach, snow, lava,
// sky), each a page tall and seamless page after page, with a page that blends one into the next;
// the path itself; the node badges of each landscape; the markers, the highlight and the avatar
// pin. Drawn small and stretched (a page is 1080 × 960 canvas units); the landscapes only for
// the pages in view.

#include <array>

#include "platform/engine/sprite.h"

namespace art {

inline constexpr int kMapLandscapes = 5;
/// The path sways this fraction of the page's width either side of the middle, once per page:
/// x = width × (1/2 − kMapPathSway × sin(2π v)), v from the page's top (0) to its bottom (1).
inline constexpr float kMapPathSway = 300.f / 1080.f;

struct MapSprites {
    using S = engine::SpritePtr;
    S path;                              ///< the winding dotted trail over one page (white, tint it)
    S pathStart;                         ///< the same trail starting at the first page's first node
    std::array<S, kMapLandscapes> node;  ///< the round level badges, one look per landscape
    S glow;                              ///< soft light behind the next level (white, tint it)
    S hard;                              ///< a spiked red ring around a hard level's badge
    S giftDrop;                          ///< a gift under a parachute: the gift drops here
    S avatarPin;                         ///< the marker's pin: a round head, the point at the bottom
    S avatarFace;                        ///< the player's face inside the pin's head (kept upright)
    S burst;                             ///< a star burst shown where a star lands (white, tint it)
};

/// The map sprites; drawn on the first call, then cached for the process.
const MapSprites& Map();

/// A page's ground: a page of `landscape` (its top joins its bottom), or with `blendsUp` that
/// landscape at the bottom turning into the next one (wrapping) at the top. The map shows a few
/// pages at a time, so a ground is made when first asked for (read from the art cache when it
/// has it) and kept while something holds it and while it is among the last few asked for.
engine::SpritePtr MapGround(int landscape, bool blendsUp);
/// How many grounds are kept without anything holding them (the last asked for).
inline constexpr int kMapGroundsKept = 4;

}  // namespace art
