#pragma once
// Returns every static hub and model of the game to its process-start state. Tests call it
// before each test; the simulator and the level generator call it before each level they play.

namespace hexpop {

/// Resets MainModel, RemoteConfig, the hubs, the sound and ad services, the asset catalogue,
/// the level session and the level request. The settings store behind PlayerPrefs is left alone.
void ResetStaticState();

}  // namespace hexpop
