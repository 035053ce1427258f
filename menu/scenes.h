#pragma once
// The game's scenes by build index, their registration, and the services that outlive them.
// Until the start-up and menu work lands, "Loading" and "Main" are placeholders that move straight
// on to "Level", which then plays the stored map level.

#include <optional>

#include "hubs/level_request.h"
#include "hubs/scene_index.h"

namespace hexpop {

/// Registers "Loading" (0), "Main" (1) and "Level" (2) with the current engine.
void RegisterScenes();
/// Fills the asset catalogue and creates the persistent sound manager (once per engine); the
/// board's sounds are routed to it.
void StartServices();
/// Registers the scenes, starts the services and opens the level scene on `request` (none: the
/// stored map level). The game, the simulator and the level generator start play through it.
void StartGame(std::optional<LevelRequest> request = std::nullopt);

}  // namespace hexpop
