#pragma once
// Where the player's data lives on disk: $XDG_DATA_HOME/hexpop/, else $HOME/.local/share/hexpop/,
// unless the app names a folder explicitly (--data-dir).

#include <filesystem>

namespace engine {

/// The default data folder for the given environment values (either may be null); no side effects.
std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home);

/// Where the game keeps what it can make again (rendered art): $XDG_CACHE_HOME/hexpop, else
/// $HOME/.cache/hexpop; empty without either (then nothing is kept). No side effects.
std::filesystem::path DefaultCacheDir(const char* xdgCacheHome, const char* home);

/// The player's data folder (`explicitDir` when not empty, else the default one), created if missing.
/// A folder that cannot be created is logged and still returned; opening files in it then fails softly.
std::filesystem::path PlayerDataDir(const std::filesystem::path& explicitDir = {});

/// The settings database inside a data folder.
std::filesystem::path SettingsFilePath(const std::filesystem::path& dataDir);

}  // namespace engine
