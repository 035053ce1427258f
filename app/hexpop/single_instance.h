#pragma once
// The window's hold on the data folder: a second copy brings the first one forward, tells the player
// "Hexpop is already running" and ends; the first answers such requests while it runs.

#include <filesystem>
#include <memory>

#include "platform/instance_lock.h"

namespace engine {
class SdlBackend;
}

namespace hexpop {

/// Takes `dataDir` for this copy; false when another copy holds it (it was asked to come forward and
/// the player told). A folder that takes no lock file leaves `lock` null and the game runs on.
bool ClaimDataFolderForWindow(const std::filesystem::path& dataDir,
                              std::unique_ptr<engine::InstanceLock>& lock);

/// Raises the window when another copy asked; looks twice a second (every 30th frame).
void AnswerComeForward(engine::InstanceLock* lock, engine::SdlBackend& backend, long frame);

}  // namespace hexpop
