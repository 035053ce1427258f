#pragma once
// The settings store on disk: one SQLite database, read once into memory at open, written by Save().

#include <filesystem>
#include <memory>

#include "platform/settings_store.h"

namespace engine {

/// Opens (or creates) the settings database at `path`. A file SQLite finds corrupt is moved aside to
/// `<path>.damaged-<timestamp>` (the newest three are kept) and the store starts empty. A file that
/// cannot be used for any other reason stays untouched: the store runs in memory (from the file's rows
/// when they can still be read), SaveProblem() says why, and every Save() tries the file again.
std::unique_ptr<SettingsStore> MakeSqliteSettingsStore(const std::filesystem::path& path);

}  // namespace engine
