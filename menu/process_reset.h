#pragma once
// Returns every static hub and model of the game to its process-start state. Tests call it
// before each test; the simulator and the level generator call it before each level they play.

namespace hexpop {

/// Resets all hub state (hubs/hub_state.h: the models, the hubs' events, the services, the asset
/// catalogue, the level session, the level request, a scene fade in progress). The settings store
/// behind PlayerPrefs is left alone.
void ResetStaticState();

}  // namespace hexpop
