/*
 * Claims the data folder for one running copy, and tells and marks whether progress was stored.
 */
#include "app/hexpop-sim/data_folder.h"

#include "backends/linux/linux_instance_lock.h"
#include "platform/engine/log.h"
#include "platform/settings_store.h"

namespace hexpop::simapp {

std::optional<std::unique_ptr<engine::InstanceLock>> ClaimDataFolder(const std::filesystem::path& dataDir) {
    engine::InstanceLockAttempt attempt = engine::LockDataFolder(dataDir);
    switch (attempt.outcome) {
        case engine::InstanceLockAttempt::Outcome::Acquired:
            return std::move(attempt.lock);
        case engine::InstanceLockAttempt::Outcome::HeldElsewhere:
            return std::nullopt;
        case engine::InstanceLockAttempt::Outcome::Unavailable:
            break;
    }
    engine::Debug::LogWarning("hexpop-sim: running without the data folder's lock: " + attempt.error);
    // A null lock inside a filled optional: callers testing the optional carry on, whereas nullopt
    // above means they must stop.
    return std::unique_ptr<engine::InstanceLock>();
}

bool ProgressSaved() {
    // Both are needed: a store may have nothing pending and still report a problem.
    return !engine::PlayerPrefs::HasUnsavedChanges() && engine::PlayerPrefs::SaveProblem().empty();
}

std::string MarkedUnsaved(std::string line) {
    const std::size_t end = line.rfind('}');
    if (end == std::string::npos) return line;
    // Inserts before the last brace, with a comma unless the object is empty: {"a":1} becomes
    // {"a":1,"saved":false}, and {} becomes {"saved":false}.
    line.insert(end, line.compare(end - 1, 1, "{") == 0 ? "\"saved\":false" : ",\"saved\":false");
    return line;
}

}  // namespace hexpop::simapp
