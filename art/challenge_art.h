#pragma once
// The daily challenge's pictures: the puffy cloud that hides the chest until fifteen stars, the
// rays behind a chest ready to open, and the sky panel the cloud and the chest sit on.

#include "platform/engine/sprite.h"

namespace art {

struct ChallengeSprites {
    using S = engine::SpritePtr;
    S cloud;  ///< a white cloud, lit from above with a soft blue underside, 320 × 192
    S rays;   ///< twelve soft golden rays around a clear centre (tint it), 256 × 256
    S sky;    ///< a rounded panel of evening sky with faint stars, 256 × 192 (stretched)
};

/// The challenge sprites; drawn on the first call, then cached for the process.
const ChallengeSprites& Challenge();

}  // namespace art
