#pragma once
// Opening the settings database: create it atomically, validate it, and move a damaged file aside.

#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "backends/sqlite/sqlite_handle.h"

namespace engine::sqlite {

/// A stored setting: integers and strings are kept apart, as the memory store does.
using SettingValue = std::variant<int, std::string>;

struct OpenedSettings {
    Db db;  ///< null when no file could be used (the store then runs in memory only)
    std::vector<std::pair<std::string, SettingValue>> rows;
};

/// Opens the settings database at `path` and reads every row. Logs and recovers from every failure.
OpenedSettings OpenSettingsDatabase(const std::filesystem::path& path);

/// Renames `path` (and its -wal/-shm/-journal companions) to `<path>.damaged-<UTC timestamp>`,
/// never replacing an existing file. Returns the new name, or an empty path with `error` set when any
/// part stayed behind (a fresh database must not be opened beside a stale log).
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

}  // namespace engine::sqlite
