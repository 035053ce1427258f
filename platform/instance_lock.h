#pragma once
// One running game per data folder. Two copies would each save from the snapshot they loaded at
// start, so the later save would roll the other's progress back. The holder can be asked to bring
// its window forward. app/ takes the lock through the platform's backend before opening the store.

#include <memory>
#include <string>

namespace engine {

/// What a second copy tells the player (the window and the simulator alike).
inline constexpr const char* kAlreadyRunningMessage = "Hexpop is already running";

/// Held for the life of the process; the operating system lets go of it when the process ends,
/// however it ends.
class InstanceLock {
  public:
    virtual ~InstanceLock() = default;
    /// True once for every request since the last call that this copy come forward.
    virtual bool TakeRaiseRequest() = 0;
};

struct InstanceLockAttempt {
    enum class Outcome {
        Acquired,       ///< `lock` holds the folder
        HeldElsewhere,  ///< another copy runs on this folder
        Unavailable,    ///< no lock file can be made (`error` says why): nothing can be saved there either
    } outcome = Outcome::Unavailable;
    std::unique_ptr<InstanceLock> lock;
    std::string error;
};

}  // namespace engine
