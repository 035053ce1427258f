#pragma once
// The bubble templates of the asset catalogue, one per template id, and the art that fills the
// catalogue's sprite arrays.

#include "hubs/booster.h"

namespace hexpop {

class AssetsController;

/// Template ids of the four booster bubbles (100 + bullet kind).
inline constexpr int kBombTemplateId = 101, kRainbowTemplateId = 102, kLightningTemplateId = 103,
                     kBeamTemplateId = 104;
constexpr int TemplateIdOf(Booster b) { return kBombTemplateId + static_cast<int>(Index(b)); }

/// Fills every sprite array of the catalogue from the procedural art.
void FillSpritesFromArt(AssetsController& assets);
/// Builds one template per template id (and the booster templates) from the catalogue's sprites.
void BuildBallTemplates(AssetsController& assets);

}  // namespace hexpop
