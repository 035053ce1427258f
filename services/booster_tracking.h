#pragma once
// Analytics of the boosters: TrackingManager's per-kind reports chosen by booster, and the map
// levels on which each booster's presses and shots are reported.

#include "hubs/booster.h"

namespace hexpop::BoosterTracking {

/// Its button was pressed on map level `level`.
void Click(Booster booster, int level);
/// The press found no charge and the buy offer opened.
void Offer(Booster booster, int level);
/// A shot of it landed; `uses` counts its reported shots on this level so far.
void Use(Booster booster, int level, int& uses);
/// Charges of it were bought in the level.
void Buy(Booster booster);

}  // namespace hexpop::BoosterTracking
