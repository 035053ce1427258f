/*
 * Finds the assets folder by trying candidates in order, and ties a randomly named temporary
 * folder to the lifetime of an object.
 */
#include "app/hexpop-sim/sim_paths.h"

#include <random>
#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace hexpop::simapp {

fs::path FindRepositoryAssets() {
    std::vector<fs::path> candidates{fs::current_path() / "assets"};
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // For /a/b/exe this adds /a/b/assets, then /a/assets, and stops before the root. If the link
    // cannot be read, the step is skipped.
    if (!ec)
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path())
            candidates.push_back(dir / "assets");
#ifdef HEXPOP_ASSETS_DIR
    candidates.emplace_back(HEXPOP_ASSETS_DIR);
#endif
    // The first match wins, so the working folder goes before the executable's folders.
    for (const fs::path& c : candidates)
        if (fs::is_directory(c / "Levels", ec)) return c;
    engine::Debug::LogWarning("hexpop-sim: no assets folder with Levels found (use --assets)");
    return "assets";
}

ScratchFolder::ScratchFolder(const char* what) {
    std::random_device rd;
    path_ = fs::temp_directory_path() /
            ("hexpop-sim-" + std::string(what) + "-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace hexpop::simapp
