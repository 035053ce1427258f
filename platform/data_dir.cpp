#include "platform/data_dir.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/engine/log.h"

namespace engine {

std::filesystem::path DefaultDataDir(const char* xdgDataHome, const char* home) {
    // The XDG base directory rules say a relative value is invalid and must be ignored.
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "hexpop";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "hexpop";
    // No usable home: keep the data beside the working folder rather than refuse to run.
    return std::filesystem::path("hexpop-data");
}

std::filesystem::path DefaultCacheDir(const char* xdgCacheHome, const char* home) {
    if (xdgCacheHome && *xdgCacheHome && std::filesystem::path(xdgCacheHome).is_absolute())
        return std::filesystem::path(xdgCacheHome) / "hexpop";
    if (home && *home) return std::filesystem::path(home) / ".cache" / "hexpop";
    return {};
}

std::filesystem::path PlayerDataDir(const std::filesystem::path& explicitDir) {
    std::filesystem::path dir =
        explicitDir.empty() ? DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")) : explicitDir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec))
        Debug::LogError("data folder " + dir.string() + " cannot be created: " +
                        (ec ? ec.message() : std::string("a file of that name is in the way")));
    return dir;
}

std::filesystem::path SettingsFilePath(const std::filesystem::path& dataDir) {
    return dataDir / "settings.db";
}

}  // namespace engine
