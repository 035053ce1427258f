#pragma once
// Shape makers: each draws a board outline for a plan. Cells to be coloured are marked kPaint
// (coloured in groups later) or kRegion + r (one colour for the whole region r); structural cells
// get their kind at once (metal walls and ledges).

#include "content/hex_board.h"
#include "content/level_plan.h"
#include "platform/engine/random.h"

namespace hexpop::content {

/// Marker of a cell the painter colours in groups.
inline constexpr int kPaint = 100;
/// Marker base of a cell that takes its region's single colour.
inline constexpr int kRegion = 200;

/// Draws the plan's shape onto an empty board of plan.rows rows.
void MakeShape(const LevelPlan& plan, engine::Rng& rng, HexBoard& board);

/// Horizontal centre of cell c in cell widths (0.5 … 10.5 across the board).
inline double CentreX(Cell c) { return c.x + (c.y % 2 == 1 ? 1.0 : 0.5); }

}  // namespace hexpop::content
