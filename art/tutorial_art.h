#pragma once
// The level tutorial's pictures: the pointing hand that shows where to aim, and the edge of the
// hole a hint's dark mask leaves over what it points at.

#include "platform/engine/sprite.h"

namespace art {

struct TutorialSprites {
    using S = engine::SpritePtr;
    /// A white glove pointing up, 128 × 160; its fingertip is at the top centre (pixel 64, 8).
    S hand;
    /// White with a round transparent hole (radius 56 of 128), tinted like the mask around it:
    /// laid over the gap the mask leaves, it rounds the gap into a circle.
    S hole;
    /// A white ring, 128 × 128, drawn around the hole so the eye finds it.
    S ring;
};

/// Pixel offset from the hand sprite's centre to its fingertip (y down).
inline constexpr float kHandTipFromCentre = 72;

/// The tutorial sprites; drawn on the first call, then cached for the process.
const TutorialSprites& Tutorial();

}  // namespace art
