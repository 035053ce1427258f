#pragma once
// The data folder's lock on Linux: flock on "hexpop.lock" in the folder. A copy that finds it held
// leaves "hexpop.raise" beside it; the holder looks for that file and deletes it as it answers.

#include <filesystem>

#include "platform/instance_lock.h"

namespace engine {

/// Tries to take the lock of `dataDir` without waiting.
InstanceLockAttempt LockDataFolder(const std::filesystem::path& dataDir);

/// Asks the copy holding `dataDir` to bring its window forward; false when the request cannot be left.
bool AskHolderToComeForward(const std::filesystem::path& dataDir);

}  // namespace engine
