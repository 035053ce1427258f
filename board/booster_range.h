#pragma once
// Helpers shared by the booster bubbles: grid look-ups and quest counting.

#include <vector>

#include "board/tile.h"

namespace hexpop {

class BallObject;

/// The cell at (x, y), or null off the grid.
TilePtr CellAt(const TileGrid& grid, int x, int y);
/// The on-grid neighbour cells of (x, y) in direction order.
std::vector<TilePtr> GridNeighbours(const TileGrid& grid, int x, int y);
/// Bubbles in `cells` whose colour index is the player's quest kind.
int CountQuestBubbles(const std::vector<TilePtr>& cells);
/// Adds `tile` unless it is in `range` already.
void AddUnique(std::vector<TilePtr>& range, const TilePtr& tile);
/// One booster hit on `b` (lightning, beam): pop and score, or one hit on wood.
void BoosterHit(BallObject& b, int score);

}  // namespace hexpop
