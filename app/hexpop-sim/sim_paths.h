#pragma once
// Folders a simulator run uses: the repository's assets, and scratch folders of its own.

#include <filesystem>

namespace hexpop::simapp {

/// The repository's assets, found from the working folder or above the executable.
std::filesystem::path FindRepositoryAssets();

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
