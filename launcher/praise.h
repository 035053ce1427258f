#pragma once
// Where and how the praise word of a good shot shows: in capitals, and placed so that it never
// leaves the view or slides under the level's top bar while it punches and rises.

#include <string>

#include "platform/engine/math.h"

namespace hexpop {

/// The word as shown: capitals (the word list keeps the words as written).
std::string PraiseCaption(const std::string& word);

/// The praise's start point for a pop at `at`: moved down and in so the word of `characterSize`
/// stays below `topY` and inside ±`halfWidth` (world units) through its punch and rise.
engine::Vec3 PraiseSpot(engine::Vec3 at, const std::string& caption, float characterSize, float topY,
                        float halfWidth);

}  // namespace hexpop
