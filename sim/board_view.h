#pragma once
// A read-only view of the board for the bot and the simulator: which cells hold a live bubble,
// what each bubble is now (as a BallType value), and the rows as text.

#include <string>
#include <vector>

#include "board/tile.h"

namespace hexpop {
class BallObject;
}

namespace hexpop::sim {

/// The BallType value that describes `b` as it is now: a thawed ice bubble is its colour, a ghost
/// tells whether it is phased out, a switching black hole whether it is a hole or metal now, a
/// two-colour bubble that lost a colour is the plain colour left.
int CurrentBallType(const BallObject& b);

/// How the board line writes `b`: its current kind, and for the two kinds whose kind alone hides
/// their state the state after a colon — a morph bubble's colour now ("11:3"), a wood bubble's
/// hits left ("52:2").
std::string CellText(const BallObject& b);

/// The live (not removed) bubble of a cell, or null.
const BallObject* LiveBall(const TilePtr& tile);

/// Rows from row 0 down to the lowest row holding a live bubble, each cell's CellText separated by
/// spaces (−1 for empty). An empty board gives no rows.
std::vector<std::string> BoardRows(const TileGrid& grid);

/// Counted bubbles left (live bubbles that are not obstacles).
int CountedBubbles(const TileGrid& grid);

}  // namespace hexpop::sim
