#pragma once
// The game's scenes by build index, their registration, and the services that outlive them.
// Until the start-up and menu work lands, "Loading" and "Main" are placeholders that move straight
// on to "Level", which then plays the stored map level.

#include "hubs/scene_index.h"

namespace hexpop {

/// Registers "Loading" (0), "Main" (1) and "Level" (2) with the current engine.
void RegisterScenes();
/// Fills the asset catalogue and creates the persistent sound manager (once per engine); the
/// board's sounds are routed to it.
void StartServices();

}  // namespace hexpop
