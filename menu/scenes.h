#pragma once
// The game's scenes by build index, their registration, and the services that outlive them.
// "Loading" starts the persistent services and opens "Main" or "Level" (menu/loading_scene.h);
// "Main" is the menu (menu/main_scene.h); "Level" plays the stored map level.

#include <optional>

#include "hubs/level_request.h"
#include "hubs/scene_index.h"

namespace hexpop {

/// Registers "Loading" (0), "Main" (1) and "Level" (2) with the current engine.
void RegisterScenes();
/// Fills the asset catalogue and creates the persistent sound and ad managers (once per engine); the
/// board's sounds are routed to it. The loading scene calls it; a tool that opens "Level"
/// directly calls it itself.
void StartServices();
/// Registers the scenes, starts the services and opens the level scene on `request` (none: the
/// stored map level). The game, the simulator and the level generator start play through it.
void StartGame(std::optional<LevelRequest> request = std::nullopt);

}  // namespace hexpop
