/*
 * Finds the folder that holds Levels/ by testing candidates in order and stopping at the first
 * match. Each path tested is recorded, so DescribeMissingAssets can list them.
 */
#include "platform/asset_dir.h"

namespace fs = std::filesystem;

namespace engine {

namespace {
bool HoldsLevels(const fs::path& dir) {
    // With the error code, a path that cannot be examined counts as a no instead of throwing.
    std::error_code ec;
    return fs::is_directory(dir / "Levels", ec);
}
}  // namespace

AssetSearch FindAssetFolder(const fs::path& named, const fs::path& executable) {
    AssetSearch search;
    if (!named.empty()) {
        search.tried.push_back(named);
        if (HoldsLevels(named)) search.found = named;
        // An explicit folder ends the search even when it fails, so no other folder silently
        // replaces it.
        return search;
    }
    std::vector<fs::path> candidates;
    const fs::path bin = executable.parent_path();
    if (!bin.empty()) {
        // For /opt/x/bin/game this gives /opt/x/share/hexpop; the ".." is removed textually,
        // without touching the disk.
        candidates.push_back((bin / ".." / "share" / "hexpop").lexically_normal());
        for (fs::path dir = bin;; dir = dir.parent_path()) {
            candidates.push_back(dir / "assets");
            // The root is its own parent, so without this check the walk would never end.
            if (dir == dir.root_path() || dir.parent_path() == dir) break;
        }
    }
    for (const fs::path& c : candidates) {
        search.tried.push_back(c);
        if (HoldsLevels(c)) {
            search.found = c;
            break;
        }
    }
    return search;
}

fs::path ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe;
}

std::string DescribeMissingAssets(const AssetSearch& search) {
    std::string text = "no assets folder with Levels/ found; tried: ";
    for (std::size_t i = 0; i < search.tried.size(); ++i) text += (i ? ", " : "") + search.tried[i].string();
    if (search.tried.empty()) text += "nothing (the executable's folder is unknown)";
    return text + " (use --assets)";
}

}  // namespace engine
