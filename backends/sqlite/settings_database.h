#pragma once
// Opening the settings database: create it atomically, validate it, and move aside only a file that
// SQLite shows to be corrupt. Anything else (busy, no descriptors, no permission, a newer format)
// keeps the file where it is: the player's progress is never given up for a passing condition.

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
    Db db;  ///< null when the file cannot be written now (the store then runs in memory)
    /// True when `rows` is what the file holds: it was opened, read through a read-only
    /// connection, or replaced by a fresh one. False: its contents are unknown.
    bool readable = false;
    std::vector<std::pair<std::string, SettingValue>> rows;
    std::string problem;               ///< why `db` is null ("" when it is open)
    std::filesystem::path movedAside;  ///< where a corrupt file went during this open
};

/// Opens the settings database at `path` and reads every row. Logs and recovers from every failure.
OpenedSettings OpenSettingsDatabase(const std::filesystem::path& path);

/// How many moved-aside files are kept beside the settings file; older ones are deleted.
inline constexpr int kMovedAsideKept = 3;

/// Renames `path` (and its -wal/-shm/-journal companions) to `<path>.damaged-<UTC timestamp>`,
/// never replacing an existing file. Returns the new name, or an empty path with `error` set when any
/// part stayed behind (a fresh database must not be opened beside a stale log).
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

/// Deletes all but the newest `keep` moved-aside copies of `path` (with their companions).
void PruneMovedAside(const std::filesystem::path& path, int keep);

}  // namespace engine::sqlite
