#pragma once
// The settings store on disk: one SQLite database, read once into memory at open, written by Save().

#include <filesystem>
#include <memory>

#include "platform/settings_store.h"

namespace engine {

/// Opens (or creates) the settings database at `path`. A damaged or foreign file is moved aside to
/// `<path>.damaged-<timestamp>` and the store starts empty; if no file can be used at all, the store
/// keeps working in memory and every Save() reports failure.
std::unique_ptr<SettingsStore> MakeSqliteSettingsStore(const std::filesystem::path& path);

}  // namespace engine
