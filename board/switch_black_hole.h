#pragma once
// Switching black holes flip between black hole and metal at every level-state refresh.

#include "board/tile.h"

namespace hexpop {

class BallObject;

/// Flips one switching bubble (nothing for others or removed ones).
void ToggleSwitchBlackHole(BallObject& bubble);
/// Flips every switching bubble on the grid.
void ToggleSwitchBlackHoles(const TileGrid& grid);

}  // namespace hexpop
