#pragma once
// Colours a drawn shape in groups and places the plan's special bubbles where they do their job.

#include <vector>

#include "content/hex_board.h"
#include "content/level_plan.h"
#include "platform/engine/random.h"

namespace hexpop::content {

/// `count` distinct colour indices 0–5, in a seeded order.
std::vector<int> ChoosePalette(int count, engine::Rng& rng);

/// Replaces every kPaint cell by plain colours in groups of about `blob` cells and every region
/// cell by its region's colour (neighbouring regions differ). With `bandColour` set, region 0
/// takes that colour and the groups avoid it.
void PaintColours(HexBoard& board, const std::vector<int>& palette, int blob, engine::Rng& rng,
                  int bandColour = -1);

/// Puts the plan's special kinds on the painted board.
void PlaceFeatures(const LevelPlan& plan, const std::vector<int>& palette, engine::Rng& rng, HexBoard& board);

/// True for kinds that do not count as bubbles left (metal, ice, wood, soap, keys, holes, clouds).
bool IsObstacle(int kind);
/// Plain colour index of a colour-carrying kind (plain, plus, minus, paint, ghost), else −1.
int ColourOf(int kind);

}  // namespace hexpop::content
