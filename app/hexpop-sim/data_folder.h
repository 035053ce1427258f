#pragma once
// The simulator's hold on its data folder: one copy of the game per folder (exit 3 for a second),
// and whether the run's progress reached the disk (exit 4 and "saved":false when it did not).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/instance_lock.h"

namespace hexpop::simapp {

inline constexpr int kExitAlreadyRunning = 3, kExitNotSaved = 4;

/// The folder's lock, or nullopt when another copy holds it. A folder that takes no lock file runs on
/// without one (a null lock, logged): nothing can be saved there to roll back.
std::optional<std::unique_ptr<engine::InstanceLock>> ClaimDataFolder(const std::filesystem::path& dataDir);

/// True when the settings store holds nothing unsaved and its last Save landed.
bool ProgressSaved();

/// A JSON object line with "saved":false added at its end.
std::string MarkedUnsaved(std::string line);

}  // namespace hexpop::simapp
