#pragma once
// Helpers shared by the booster bubbles: grid look-ups and quest counting.

#include <optional>
#include <vector>

#include "board/tile.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
}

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
/// Stops the tweens of every bubble in `range` but `self` and, unless it is immune to boosters,
/// hits it with `hit`; returns how many of the hit bubbles are the player's quest kind.
int BlastCells(const std::vector<TilePtr>& range, const BallObject* self, int score,
               void (*hit)(BallObject&, int score));
/// Moves the booster's "Glow" child out beside it to `at` (turned to `up` when given), shows it
/// and destroys it after two seconds, so the flash outlives the booster.
void ReleaseGlow(engine::GameObject& booster, engine::Vec3 at, std::optional<engine::Vec2> up = std::nullopt);

}  // namespace hexpop
