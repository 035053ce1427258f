#pragma once
// Shapes shared by bubbles and UI art: white vector marks with an outline, the "+2"/"-2" label,
// stars and the golden key.

#include <vector>

#include "art/canvas.h"
#include "art/shapes.h"

namespace art {

/// Strokes polylines with round caps: an outline of `outline` colour, then the `fill` colour.
void StrokeMark(Canvas& cv, const std::vector<std::vector<P>>& lines, float radius, Rgba fill, Rgba outline,
                float outlineWidth = 3.f);
/// The polylines of "+2" (plus) or "-2" (minus) centred at c, `height` pixels tall.
std::vector<std::vector<P>> MovesLabel(P c, float height, bool plus);
/// A five-pointed star's corners (point up).
std::vector<P> StarPoints(P c, float outer, float inner);
/// A shaded star: gold when lit, grey when empty.
void DrawStar(Canvas& cv, P c, float outer, bool lit);
/// A golden key, `size` pixels long, turned by `angle` radians from pointing right.
void DrawKey(Canvas& cv, P c, float size, float angle);

}  // namespace art
