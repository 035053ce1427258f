#pragma once
// Folders a run uses: the game's assets, and scratch folders of its own.

#include <filesystem>
#include <string>

namespace hexpop::simapp {

/// The game's assets: `named` when given, else the installed share/hexpop beside bin/, else the
/// repository's assets/ above the executable. Logs the folders tried when none holds Levels/.
std::filesystem::path FindGameAssets(const std::filesystem::path& named = {});

/// "1135 level files, generator seed 20240611, version 1, in DIR": what a level set holds and
/// which generator run wrote it (from its calibration table).
std::string DescribeLevelSet(const std::filesystem::path& assets);

/// A folder of our own under the system's temporary folder, removed when it goes.
class ScratchFolder {
  public:
    explicit ScratchFolder(const char* what);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace hexpop::simapp
