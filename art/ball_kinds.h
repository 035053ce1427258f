#pragma once
// The painters behind Balls(): each draws one bubble look onto a fresh 128 × 128 canvas.

#include "art/canvas.h"

namespace art::kinds {

Canvas Plain(Rgba base);
Canvas MovesBall(Rgba base, bool plus);
Canvas Ghost(Rgba base);
Canvas Paint(Rgba base);
Canvas Duo(Rgba first, Rgba second);
Canvas ColorBlindSymbol(int colorIndex);

Canvas Metal(bool switching);
Canvas BlackHole(bool switching);
/// stage 0: whole ice, 1: cracking, 2: nearly melted.
Canvas Ice(int stage);
/// hitsLeft 2: whole planks, 1: cracked, 0: split.
Canvas Wood(int hitsLeft);
Canvas Cloud();
Canvas Soap();
Canvas KeyBall();
Canvas Morph();
Canvas MorphInner();
/// The captives 0–3: a cat, a panda, a frog and a chick.
Canvas Captive(int which);

/// Booster i in "BOMB", "RAINBOW", "LIGHTNING", "BEAM" order.
Canvas BoosterIcon(int i);
Canvas BoosterBall(int i);
/// i = -1 for the ordinary aim dot.
Canvas AimDot(int i);
Canvas TileHighlight();
Canvas Glow();
Canvas Spark();
/// A blast's shockwave: a thin soft ring.
Canvas Shockwave();

}  // namespace art::kinds
