#pragma once
// Where the game's own files (the level files, the calibration table) are. An installed game keeps
// them in share/hexpop beside its bin/ folder; a developer's build finds the repository's assets/
// above the build folder. A folder counts when it holds Levels/.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AssetSearch {
    std::filesystem::path found;               ///< empty when no folder qualified
    std::vector<std::filesystem::path> tried;  ///< in the order they were looked at
};

/// `named` alone when it is not empty (an explicit --assets); else `<exe>/../share/hexpop`, then
/// `assets/` in each folder from the executable's up to the root.
AssetSearch FindAssetFolder(const std::filesystem::path& named, const std::filesystem::path& executable);

/// The running program's own path (/proc/self/exe); empty when the system does not say.
std::filesystem::path ExecutablePath();

/// "no assets folder with Levels/ found; tried: A, B, C (use --assets)".
std::string DescribeMissingAssets(const AssetSearch& search);

}  // namespace engine
