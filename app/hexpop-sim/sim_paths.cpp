/*
 * Finds the folders a run reads from and makes the throwaway ones it writes to. Missing assets are
 * logged or described, not thrown as errors, while a scratch folder that cannot be made throws
 * from its constructor.
 */
#include "app/hexpop-sim/sim_paths.h"

#include <fstream>
#include <random>
#include <string>

#include "platform/asset_dir.h"
#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace hexpop::simapp {

// Returns a path even when the search fails, so the caller must not take the result as proof that
// the assets exist.
fs::path FindGameAssets(const fs::path& named) {
    const engine::AssetSearch search = engine::FindAssetFolder(named, engine::ExecutablePath());
    if (!search.found.empty()) return search.found;
    engine::Debug::LogError(engine::DescribeMissingAssets(search));
    return named.empty() ? fs::path("assets") : named;
}

std::string DescribeLevelSet(const fs::path& assets) {
    std::error_code ec;
    int files = 0;
    // The error_code forms make a missing Levels folder count as 0 files instead of throwing.
    for (fs::directory_iterator it(assets / "Levels", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".txt") ++files;
    // The table's first paragraph names what wrote the set: "Written by levelgen (seed S, version V)."
    std::string origin = "no calibration table";
    std::ifstream table(assets / "level-calibration.md");
    for (std::string line; table && std::getline(table, line);)
        if (const auto at = line.find("Written by levelgen ("); at != std::string::npos) {
            const auto close = line.find(')', at);
            // 21 is the length of "Written by levelgen (". With that text at 0 and "seed 5,
            // version 1)" after it, the bracket is at 38 and 38 - 0 - 21 = 17 characters are kept.
            // Without a closing bracket the rest of the line is taken.
            origin = "generator " +
                     line.substr(at + 21, close == std::string::npos ? std::string::npos : close - at - 21);
            break;
        }
    return std::to_string(files) + " level files, " + origin + ", in " + assets.string();
}

ScratchFolder::ScratchFolder(const char* what) {
    std::random_device rd;
    // Two random numbers in the name keep runs started side by side out of each other's folder.
    path_ = fs::temp_directory_path() /
            ("hexpop-sim-" + std::string(what) + "-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // Failure to delete is ignored, as an exception leaving a destructor would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace hexpop::simapp
