#pragma once
// The game's scenes by build index, their registration, and the services that outlive them.
// "Loading" starts the persistent services and opens "Main" or "Level" (menu/loading_scene.h);
// "Main" is the menu (menu/main_scene.h); "Level" plays the stored map level.

#include "hubs/scene_index.h"

namespace hexpop {

/// Registers "Loading" (0), "Main" (1) and "Level" (2) with the current engine.
void RegisterScenes();
/// Fills the asset catalogue and creates the persistent sound manager (once per engine); the
/// board's sounds are routed to it. The loading scene calls it; a tool that opens "Level"
/// directly calls it itself.
void StartServices();

}  // namespace hexpop
